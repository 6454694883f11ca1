/*
 * Runs the main window's list-file commands and its closing prompt from one object parented to the
 * window. Attach wires the File menu actions and the window's close hooks to it. The object keeps
 * the current file path, the options text read from or written to that file, and a stamp of the
 * file taken at the last read or write. Every write goes through WriteList or SaveOptions, which
 * first compare that stamp with the disk. New, Exit and closing all pass through OfferToSave, and
 * each successful open or save emits ListFileUsed.
 */
#include "ListFileCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStandardPaths>

#include "AppServices.h"
#include "ExportCommand.h"
#include "files/ListFile.h"
#include "files/WorkbookSheets.h"
#include "platform/FileSystem.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/NativePath.h"
#include "platform/qt/QtNumberLocale.h"

namespace paylode {

namespace {

QString ListFilterText() {
    return QCoreApplication::translate("ListFileCommands", "paylode Files (*.pyl)");
}
// The extension has no dot; it is added to names typed in Save As and removed from the title when
// the export's name is made.
const std::string kListExtension = "pyl";

// Every way of leaving a changed list asks the same question.
// " File C:/lists/Home.pyl saved "
QString SavedText(const QString& path) {
    return QCoreApplication::translate("ListFileCommands", " File %1 saved ").arg(path);
}
QString SaveQuestionText() {
    return QCoreApplication::translate("ListFileCommands",
                                       " Data has changed.  Do you want to save your changes? ");
}

QString FromText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Created with new and parented to the window, so the window deletes it; Of finds it again as a
// direct child.
ListFileCommands& ListFileCommands::Attach(ListWindow& window, const DataFolderSetup& folders) {
    auto* commands = new ListFileCommands(window, folders);
    QObject::connect(window.mnuNew(), &QAction::triggered, commands, [commands] { commands->NewList(); });
    QObject::connect(window.mnuOpen(), &QAction::triggered, commands, [commands] { commands->OpenList(); });
    QObject::connect(window.mnuSave(), &QAction::triggered, commands, [commands] { commands->SaveList(); });
    QObject::connect(window.mnuSaveAs(), &QAction::triggered, commands,
                     [commands] { commands->SaveListAs(); });
    QObject::connect(window.mnuExport(), &QAction::triggered, commands,
                     [commands] { commands->ExportList(); });
    // Closing the window asks QueryUnload; the window's exit command runs ExitProgram.
    window.SetQueryUnload([commands] { return commands->QueryUnload(); });
    window.SetExitProgram([commands] { commands->ExitProgram(); });
    return *commands;
}

ListFileCommands* ListFileCommands::Of(const QObject& window) {
    return window.findChild<ListFileCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

ListFileCommands::ListFileCommands(ListWindow& window, const DataFolderSetup& folders)
    : QObject(&window.Window()),
      window_(window),
      listFolder_(PathText(folders.listFolder)),
      dataFolder_(PathText(folders.dataFolder)) {
    setObjectName(QStringLiteral("ListFileCommands"));
}

bool ListFileCommands::MayReplaceList() {
    Dialogs& dialogs = window_.Services().dialogs;
    // Only a list with at least one debt prompts; an empty list is replaced without asking. Every
    // answer but Yes reports the cancel.
    if (window_.DebtCount() >= 1 &&
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate(
                            "ListFileCommands",
                            " Opening a new file will overwrite existing data.  Do you want to continue? "),
                        MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate("ListFileCommands", "Open file cancelled"),
                        MessageIcon::Information);
        return false;
    }
    return true;
}

void ListFileCommands::OpenHandedList(const QString& path) {
    if (MayReplaceList()) {
        OpenListFile(path);
    }
}

void ListFileCommands::OpenList() {
    Dialogs& dialogs = window_.Services().dialogs;
    if (!MayReplaceList()) {
        return;
    }
    const std::optional<QString> chosen =
        dialogs.OpenFileName(&window_.Window(), FileDialogRequest{listFolder_, QString(), ListFilterText()});
    // A cancelled dialog and an empty name both end with "No file selected".
    if (!chosen || chosen->isEmpty()) {
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate("ListFileCommands", "No file selected"),
                        MessageIcon::Information);
        return;
    }
    OpenListFile(*chosen);
}

void ListFileCommands::OpenListFile(const QString& path) {
    Dialogs& dialogs = window_.Services().dialogs;
    // The path is compared as text. Reopening the current file is refused and the window is left
    // as it is.
    if (path == currentListFile_) {
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate("ListFileCommands", "File already open "),
                        MessageIcon::Critical);
        return;
    }
    // A path that NotAFile names as some other kind is refused with that kind in the message,
    // before the existence check runs.
    if (const std::optional<std::string> kind = FileSystem::NotAFile(NativePath(path))) {
        dialogs.Message(
            &window_.Window(),
            QCoreApplication::translate("ListFileCommands", "The file %1 is not a list file: it is %2.")
                .arg(path, FromText(*kind)),
            MessageIcon::Critical);
        return;
    }
    if (!CheckFileExists(NativePath(path))) {
        dialogs.Message(
            &window_.Window(),
            QCoreApplication::translate("ListFileCommands",
                                        "Filename : %1\n doesn't exist.  Check specified path and name.")
                .arg(path),
            MessageIcon::Information);
        return;
    }
    // The whole file is read and checked before anything of the window changes.
    // Stamped before reading: a change while it is read counts as a change by another program.
    const std::optional<FileStamp> stamp = FileSystem::Stamp(NativePath(path));
    // What-ifs, options and log are read into locals and reach the window only after Open
    // succeeds; a failed open leaves them as they were.
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    DebtLog log;
    const Result opened =
        ListFile::Open(NativePath(path), window_.vsDebtList(), window_.vsName(), whatIfs, options, log);
    if (opened.Failed()) {
        dialogs.Message(&window_.Window(), FromText(opened.Description()), MessageIcon::Critical);
        return;
    }
    listOptions_ = std::move(options);
    // The stamp taken before the read becomes the base for the next save's check.
    currentStamp_ = stamp;
    window_.text1()->setText(FromText(ListFile::Income(window_.vsName())));
    window_.Text5()->setText(FromText(ListFile::ListName(window_.vsName())));
    window_.SetWhatIfs(std::move(whatIfs));
    window_.SetLog(std::move(log));
    window_.EndUpdateMode();
    SetCaption(PathText(FileSystem::FileTitle(NativePath(path))));
    // The path becomes current before ListFileUsed is emitted, so receivers see the new file.
    currentListFile_ = path;
    emit ListFileUsed(path);
    window_.EnableDebtCommands();
    // Cleared last: the list just read counts as unchanged, so closing it at once does not ask to
    // save.
    window_.SetDataChanged(false);
}

bool ListFileCommands::SaveList() {
    // An untitled list is saved through Save As.
    if (currentListFile_.isEmpty()) {
        return SaveListAs();
    }
    if (!WriteList(currentListFile_, SaveTarget::CurrentFile)) {
        return false;
    }
    // Restamped after the write, so the next save compares against this version rather than the
    // one opened.
    RememberStamp();
    window_.Services().dialogs.Message(&window_.Window(), SavedText(currentListFile_),
                                       MessageIcon::Information);
    window_.SetDataChanged(false);
    emit ListFileUsed(currentListFile_);
    return true;
}

bool ListFileCommands::SaveListAs() {
    Dialogs& dialogs = window_.Services().dialogs;
    const std::optional<QString> chosen =
        dialogs.SaveFileName(&window_.Window(), FileDialogRequest{listFolder_, QString(), ListFilterText()});
    // nullopt means the dialog was cancelled; an empty text means it was confirmed without a name.
    if (!chosen) {
        // A cancelled Save As is reported like a failure; no file has been touched.
        ShowSaveFailure(QCoreApplication::translate("ListFileCommands", "Cancel was selected. "));
        return false;
    }
    if (chosen->isEmpty()) {
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate("ListFileCommands", "Enter a file name!"),
                        MessageIcon::Critical);
        return false;
    }
    // A name typed without an extension would be missing from File > Open's filter.
    const QString path = PathText(FileSystem::WithDefaultExtension(NativePath(*chosen), kListExtension));
    if (CheckFileExists(NativePath(path)) &&
        dialogs.Message(
            &window_.Window(),
            QCoreApplication::translate("ListFileCommands",
                                        "File already exists, contents will be over written.  Do you want to "
                                        "continue? "),
            MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        return false;
    }
    // The folder is remembered even when the write then fails, so the next dialog opens there.
    listFolder_ = PathText(FileSystem::FolderOf(NativePath(path)));
    if (!WriteList(path, SaveTarget::ChosenFile)) {
        return false;
    }
    // Caption, current path and stamp change only after a successful write; a failed Save As keeps
    // the previous current file.
    SetCaption(PathText(FileSystem::FileTitle(NativePath(path))));
    dialogs.Message(&window_.Window(), SavedText(path), MessageIcon::Information);
    currentListFile_ = path;
    RememberStamp();
    window_.SetDataChanged(false);
    emit ListFileUsed(path);
    return true;
}

bool ListFileCommands::MayOverwrite(const QString& path) {
    // Only the current file with a known stamp is guarded. A new path, or one never stamped, is
    // written without asking; Save As onto the current path is still checked.
    if (path != currentListFile_ || !currentStamp_) {
        return true;
    }
    const std::optional<FileStamp> now = FileSystem::Stamp(NativePath(path));
    // A file that is gone holds nothing to lose; the save writes it again.
    if (!now || *now == *currentStamp_) {
        return true;
    }
    return window_.Services().dialogs.Message(
               &window_.Window(),
               QCoreApplication::translate(
                   "ListFileCommands", "%1 was changed by another program since you opened it. Overwrite it?")
                   .arg(PathText(FileSystem::FileTitle(NativePath(path)))),
               MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void ListFileCommands::RememberStamp() {
    currentStamp_ = FileSystem::Stamp(NativePath(currentListFile_));
}

bool ListFileCommands::WriteList(const QString& path, SaveTarget target) {
    if (!MayOverwrite(path)) {
        return false;
    }
    // The income and list name boxes are copied into vsName first, so the file holds what the
    // window shows.
    ListFile::WriteNames(window_.vsName(), Typed(window_.text1()->text()),
                         window_.Text5()->text().toStdString());
    // The user agreed to replace a chosen file; the current file is never replaced by surprise.
    const Result saved = ListFile::Save(
        NativePath(path), window_.vsDebtList(), window_.vsName(),
        target == SaveTarget::ChosenFile ? ListFile::Unreadable::Replace : ListFile::Unreadable::Refuse,
        listOptions_, window_.WhatIfs(), window_.Log());
    if (saved.Failed()) {
        ShowSaveFailure(FromText(saved.Description()));
        return false;
    }
    return true;
}

void ListFileCommands::ShowSaveFailure(const QString& description) {
    window_.Services().dialogs.Message(&window_.Window(), description, MessageIcon::None);
}

void ListFileCommands::SetCaption(const QString& fileTitle) {
    window_.Window().setWindowTitle(
        QCoreApplication::translate("ListFileCommands",
                                    "Paylode -  Debt Reduction Calculator and Analyzer ( %1)")
            .arg(fileTitle));
}

void ListFileCommands::ExportList() {
    Dialogs& dialogs = window_.Services().dialogs;
    // Refused only when there is neither a file nor a debt; a saved list with no debts still
    // exports.
    if (currentListFile_.isEmpty() && window_.DebtCount() == 0) {
        dialogs.Message(&window_.Window(),
                        QCoreApplication::translate("ListFileCommands", "No Data To Export!"),
                        MessageIcon::Critical);
        return;
    }
    // The list file's name with the export's extension beside it; an unsaved list goes to the
    // user's documents.
    ExportRequest request{window_.vsDebtList(), " " + window_.Text5()->text().toStdString(),
                          QCoreApplication::translate("ListFileCommands", "Debt List.xls"),
                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    // C:/lists/Home.pyl gives the preset name Home.xls in C:/lists.
    if (!currentListFile_.isEmpty()) {
        const std::string path = NativePath(currentListFile_);
        request.presetName = PathText(FileSystem::TitleWithout(path, kListExtension) + ".xls");
        request.presetFolder = PathText(FileSystem::FolderOf(path));
    }
    request.workbookSheets = {DebtsSheet(window_.vsDebtList())};
    ExportTable(dialogs, &window_.Window(), request);
}

bool ListFileCommands::OfferToSave() {
    if (!window_.DataChanged()) {
        return true;
    }
    // Yes returns the save's result, so a cancelled or failed save stops the command. No goes on
    // without saving, and Cancel or Ok stop it.
    switch (window_.Services().dialogs.Message(&window_.Window(), SaveQuestionText(), MessageIcon::Question,
                                               MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            return SaveList();
        case MessageAnswer::No:
            return true;
        case MessageAnswer::Ok:
        case MessageAnswer::Cancel:
            break;
    }
    return false;
}

bool ListFileCommands::QueryUnload() {
    // After ExitProgram has asked, exiting_ lets the close pass without a second prompt.
    return exiting_ || OfferToSave();
}

void ListFileCommands::ExitProgram() {
    if (!OfferToSave()) {
        return;
    }
    // The window closes without asking again; with it the program ends.
    exiting_ = true;
    window_.Window().close();
}

void ListFileCommands::NewList() {
    if (!OfferToSave()) {
        return;
    }
    window_.StartNewList();
    // The next Save asks for a file name instead of writing the new list over the last one.
    currentListFile_.clear();
    listOptions_.reset();
    currentStamp_.reset();
}

bool ListFileCommands::SaveOptions(const SavedOptions& options) {
    // With no current file, Save As runs first; if it is cancelled or fails, the options are not
    // stored.
    if (currentListFile_.isEmpty() && (!SaveListAs() || currentListFile_.isEmpty())) {
        return false;
    }
    if (!MayOverwrite(currentListFile_)) {
        return false;
    }
    // The options go into the current list file. The member text is then kept so that later list
    // saves write them again. The restamp stops this write from looking like another program's
    // change.
    const Result saved = OptionsFile::Save(NativePath(currentListFile_), options);
    if (saved.Failed()) {
        ShowSaveFailure(FromText(saved.Description()));
        return false;
    }
    listOptions_ = OptionsFile::Member(options);
    RememberStamp();
    return true;
}

std::optional<SavedOptions> ListFileCommands::ReadOptions() const {
    // An untitled list has no options, even if some text was kept.
    if (currentListFile_.isEmpty() || !listOptions_) {
        return std::nullopt;
    }
    return OptionsFile::FromMember(*listOptions_);
}

}  // namespace paylode
