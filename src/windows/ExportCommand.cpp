/*
 * Writes a table through the save dialog, either as a workbook or as tab-separated text.
 * ExportTable asks for the name, completes it with ".xls", asks before overwriting, then picks the
 * writer from the name's ending. ExportWorkbook builds that writer's title, date and sheets. Every
 * outcome past the dialog is told in a message.
 */
#include "ExportCommand.h"

#include <QCoreApplication>
#include <QDate>

#include "files/Export.h"
#include "platform/FileSystem.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/NativePath.h"

namespace paylode {

WorkbookRequest ExportWorkbook(const ExportRequest& request) {
    WorkbookRequest workbook;
    // With no first line, the preset name titles the workbook, without its ".xls" ending.
    workbook.title = request.firstLine ? *request.firstLine
                                       : FileSystem::TitleWithout(NativePath(request.presetName), "xls");
    // The date is the local clock's today, read once so that year, month and day agree.
    const QDate today = QDate::currentDate();
    workbook.year = today.year();
    workbook.month = today.month();
    workbook.day = today.day();
    workbook.numbers = DisplayNumbers();
    workbook.sheets = request.workbookSheets;
    if (workbook.sheets.empty()) {
        workbook.sheets.push_back(WorkbookSheet{request.sheetName, request.table});
    }
    return workbook;
}

std::optional<QString> ExportTable(Dialogs& dialogs, QWidget* parent, const ExportRequest& request) {
    FileDialogRequest dialog;
    dialog.initialFolder = request.presetFolder;
    dialog.fileName = request.presetName;
    dialog.filterName = kExportFilters;
    const std::optional<QString> chosen = dialogs.SaveFileName(parent, dialog);
    if (!chosen) {
        return std::nullopt;
    }
    // An accepted dialog with an empty name writes nothing, and the empty name is still returned.
    if (chosen->isEmpty()) {
        dialogs.Message(parent, QCoreApplication::translate("ExportCommand", "Enter a file name!"),
                        MessageIcon::Critical);
        return chosen;
    }
    const std::string path = FileSystem::WithDefaultExtension(NativePath(*chosen), "xls");
    const QString name = PathText(path);
    if (CheckFileExists(path) &&
        dialogs.Message(parent,
                        QCoreApplication::translate(
                            "ExportCommand",
                            "File already exists - contents will be over written.  Do you want to "
                            "continue? "),
                        MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        // Any answer but Yes leaves the file untouched, yet the name is returned so the dialog
        // offers it again.
        return name;
    }
    // The ending is compared without case: "Plan.XLSX" gets the workbook, while "plan.xls" or
    // "plan.txt" gets the tab-separated file with the first line.
    const Result written = name.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)
                               ? Workbook::Write(path, ExportWorkbook(request))
                               : Export::WriteExportFile(path, request.table, request.firstLine);
    if (written.Failed()) {
        dialogs.Message(parent,
                        QCoreApplication::translate("ExportCommand", "File not exported - ") +
                            QString::fromStdString(written.Description()) + QStringLiteral(" : ") + name,
                        MessageIcon::Critical);
        return name;
    }
    dialogs.Message(parent,
                    QCoreApplication::translate("ExportCommand", "File exported - File name : ") + name,
                    MessageIcon::Information);
    return name;
}

}  // namespace paylode
