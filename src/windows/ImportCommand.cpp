/*
 * Brings debts into the main window's list from a file or the clipboard, and copies selected rows
 * out. Attach adds "Import Debts..." to the File menu before Export and binds the Copy and Paste
 * keys to the debt table. A file goes through a size-limited read, the parse and the column
 * preview; pasted text skips the preview. Both paths end in Take, which checks every row against
 * the list as it stands and adds all or none.
 */
#include "ImportCommand.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <algorithm>

#include "ImportPreviewDialog.h"
#include "engine/DebtListLayout.h"
#include "frmDebReduction.h"
#include "platform/FileSystem.h"
#include "platform/qt/GridView.h"
#include "platform/qt/NativePath.h"

namespace paylode {

namespace {

// A debt list of a hundred rows is a few kilobytes; a larger file is no debt list.
constexpr std::size_t kMaxImportBytes = 4u << 20;

std::optional<ImportCommand::Choice> ShowPreview(QWidget* parent, const ImportTable& table) {
    ImportPreviewDialog dialog(table, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The columns and header choice as the person left them in the preview.
    return ImportCommand::Choice{dialog.Columns(), dialog.FirstRowIsHeader()};
}

}  // namespace

ImportCommand::ImportCommand(frmDebReduction& window)
    : QObject(&window), window_(window), preview_(ShowPreview) {}

ImportCommand& ImportCommand::Attach(frmDebReduction& window) {
    auto* command = new ImportCommand(window);
    auto* import = new QAction(QCoreApplication::translate("ImportCommand", "&Import Debts..."), &window);
    import->setObjectName(QStringLiteral("mnuImport"));
    if (auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        file->insertAction(window.mnuExport(), import);
    }
    connect(import, &QAction::triggered, command, [command] { command->ImportDebts(); });

    // The table's own keys: the text boxes keep theirs for their text.
    QWidget* table = window.vsDebtListView();
    // WidgetShortcut makes the key fire only while the table itself has the focus.
    auto* paste = new QShortcut(QKeySequence::Paste, table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, command,
            [command] { command->PasteDebts(QApplication::clipboard()->text().toStdString()); });
    auto* copy = new QShortcut(QKeySequence::Copy, table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, command, [command] {
        const std::string rows = command->CopiedRows();
        if (!rows.empty()) {
            QApplication::clipboard()->setText(QString::fromStdString(rows));
        }
    });
    return *command;
}

void ImportCommand::ImportDebts() {
    Dialogs& dialogs = window_.Services().dialogs;
    FileDialogRequest request;
    request.filterName = QCoreApplication::translate("ImportCommand", "Debt lists (*.csv *.tsv *.txt)");
    const std::optional<QString> chosen = dialogs.OpenFileName(&window_, request);
    // Cancelled or empty: nothing is read and nothing is said.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const std::string path = NativePath(*chosen);
    const ResultOf<std::string> text = FileSystem::ReadFile(path, kMaxImportBytes);
    if (text.Failed()) {
        dialogs.Message(&window_,
                        QCoreApplication::translate("ImportCommand", "File not imported - ") +
                            QString::fromStdString(text.Description()) + QStringLiteral(" : ") + *chosen,
                        MessageIcon::Critical);
        return;
    }
    ImportTable table = DebtImport::Read(text.Value());
    const std::optional<Choice> choice = preview_(&window_, table);
    if (!choice) {
        return;
    }
    // The preview's header choice replaces the one the parse read from the text.
    table.hasHeader = choice->hasHeader;
    Take(table, choice->columns);
}

void ImportCommand::PasteDebts(const std::string& text) {
    const ImportTable table = DebtImport::Read(text);
    // Text with no rows, such as an empty clipboard, is ignored without a message.
    if (table.rows.empty()) {
        return;
    }
    // Pasted text uses the columns the parse found, with no preview.
    Take(table, table.columns);
}

void ImportCommand::Take(const ImportTable& table, const ImportColumns& columns) {
    // The list's current debt count goes into the check along with the rows.
    const ImportOutcome outcome = DebtImport::Check(table, columns, window_.DebtCount());
    if (!outcome.faults.empty()) {
        // Any fault stops the whole import: every fault is listed, one per line, and no row is
        // added.
        QString text = QCoreApplication::translate("ImportCommand", "No debts were added:");
        for (const ImportFault& fault : outcome.faults) {
            text += QLatin1Char('\n') + QString::fromStdString(fault.Text());
        }
        window_.Services().dialogs.Message(&window_, text, MessageIcon::Critical);
        return;
    }
    window_.AddDebts(outcome.debts);
}

std::string ImportCommand::CopiedRows() const {
    const GridTable& table = window_.vsDebtList();
    // Row 0 is never copied. With Row 4 and RowSel 2, first is 2 and last is 4, so rows 2 to 4 are
    // copied whichever way the selection ran.
    const int first = std::max(1, std::min(table.Row(), table.RowSel()));
    const int last = std::max(table.Row(), table.RowSel());
    // No current row, or a selection past the last row, copies nothing and leaves the clipboard as
    // it was.
    if (table.Row() <= 0 || last >= table.Rows()) {
        return {};
    }
    std::string text;
    for (int row = first; row <= last; ++row) {
        // Each row becomes creditor, principal, payment, rate and compounding, separated by tabs
        // and ending in a newline.
        text += table.TextMatrix(row, DebtListColumns::Creditor) + '\t' +
                table.TextMatrix(row, DebtListColumns::Principal) + '\t' +
                table.TextMatrix(row, DebtListColumns::Payment) + '\t' +
                table.TextMatrix(row, DebtListColumns::Rate) + '\t' +
                table.TextMatrix(row, DebtListColumns::Compounding) + '\n';
    }
    return text;
}

}  // namespace paylode
