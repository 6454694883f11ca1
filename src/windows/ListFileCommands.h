#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "ListWindow.h"
#include "files/DataFolder.h"
#include "files/OptionsFile.h"
#include "platform/FileSystem.h"

namespace paylode {

// The list file commands of the main window ("New", "Open", "Save", "Save As", "Export", "Exit"),
// its closing prompt, and the program-wide state they keep: the current list file, the folder of the
// list dialogs and the data folder. It belongs to the window and lives as long as it, and knows the
// window only as a `ListWindow`.
class ListFileCommands : public QObject {
    Q_OBJECT
public:
    // Gives the window its File menu commands and its closing prompt.
    static ListFileCommands& Attach(ListWindow& window, const DataFolderSetup& folders);
    // The commands attached to a window; nullptr when none are.
    static ListFileCommands* Of(const QObject& window);

    // File > New: offers to save a changed list (Yes, No, Cancel), then starts an empty, untitled
    // list.
    void NewList();
    // File > Open: offers to discard a list that has debts, asks for the file and opens it.
    void OpenList();
    // Opens the list file at `path`, as File > Open does once the file is chosen: the file a user
    // named when starting the program (a double-click on it in a file manager).
    void OpenListFile(const QString& path);
    // File > Open with the file already chosen: a list a second start handed over. The same
    // question about the list on screen, the same refusals.
    void OpenHandedList(const QString& path);
    // Both return whether the list was saved.
    bool SaveList();
    bool SaveListAs();
    void ExportList();

    // The closing prompt: whether the window may close. Cancel (Escape, the prompt's close box)
    // and a "Yes" whose save fails or is cancelled keep the window open with its list.
    bool QueryUnload();
    // File, "Exit": the same offer to save with its own wording, then the end of the program.
    void ExitProgram();

    // "Save Options" of the results window: asks for a list file first when none is current (a
    // cancel saves nothing). Returns whether the options were stored.
    bool SaveOptions(const SavedOptions& options);
    // The options the list has (read with it, or stored by "Save Options"); nothing when none.
    std::optional<SavedOptions> ReadOptions() const;

    const QString& CurrentListFile() const { return currentListFile_; }

signals:
    // A list file was opened or saved: it is the current one, and holds what the window shows.
    void ListFileUsed(const QString& path);

public:
    const QString& ListFolder() const { return listFolder_; }
    const QString& DataFolder() const { return dataFolder_; }

private:
    ListFileCommands(ListWindow& window, const DataFolderSetup& folders);

    // File > Open's question before a list with debts is replaced: whether to go on.
    bool MayReplaceList();
    enum class SaveTarget { CurrentFile, ChosenFile };
    bool WriteList(const QString& path, SaveTarget target);
    // Before the current file is written over: whether it is as it was when it was opened or last
    // saved, or the user agrees to replace what another program wrote there.
    bool MayOverwrite(const QString& path);
    // The current file is as this window last read or wrote it.
    void RememberStamp();
    // Asks whether to save when the list has changed: whether the command may go on (Yes and
    // saved, or No). Cancel and a failed save stop it.
    bool OfferToSave();
    void ShowSaveFailure(const QString& description);
    void SetCaption(const QString& fileTitle);

    ListWindow& window_;
    QString currentListFile_;
    // The list's saved options as its file holds them, and how the file was when read or written.
    std::optional<std::string> listOptions_;
    std::optional<FileStamp> currentStamp_;
    QString listFolder_;
    QString dataFolder_;
    bool exiting_ = false;
};

}  // namespace paylode
