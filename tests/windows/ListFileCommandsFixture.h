#pragma once

#include <QAction>
#include <QFileInfo>
#include <QString>
#include <string>

#include "../platform/TempFolder.h"
#include "MainWindowFixture.h"
#include "windows/ListFileCommands.h"

namespace paylode {

// The main window with its list file commands, working in a fresh folder of its own.

inline const QString kCaption = QStringLiteral("Paylode -  Debt Reduction Calculator and Analyzer ( ");
inline const QString kOverwriteList =
    QStringLiteral("File already exists, contents will be over written.  Do you want to continue? ");
inline const QString kOpenOverwrite =
    QStringLiteral(" Opening a new file will overwrite existing data.  Do you want to continue? ");
// The one question of every way out of a changed list: closing, quitting, a new list.
inline const QString kSaveQuestion = QStringLiteral(" Data has changed.  Do you want to save your changes? ");

class ListFileCommandsTest : public MainWindowFixture {
protected:
    ListFileCommandsTest()
        : commands(ListFileCommands::Attach(window, DataFolderSetup{folder_.Path(), folder_.Path(), {}})) {}

    QString Path(const std::string& name) const { return QString::fromStdString(folder_ / name); }

    void ExpectSaved(const QString& path) {
        dialogs.ExpectMessage(QStringLiteral(" File ") + path + QStringLiteral(" saved "),
                              MessageIcon::Information, MessageButtons::Ok);
    }

    // A list of two debts with its name and income, saved as `name` through "Save As".
    QString SaveTwoDebtsAs(const std::string& name) {
        AddDebts(2);
        window.Text5()->setText(QStringLiteral("Household"));
        window.text1()->setText(QStringLiteral("3200"));
        dialogs.ExpectSaveFileName(Path(name));
        ExpectSaved(Path(name));
        window.mnuSaveAs()->trigger();
        return Path(name);
    }

    // The list that SaveTwoDebtsAs wrote is open from `path`, as it was saved.
    void ExpectTwoDebtsOpenFrom(const QString& path) {
        EXPECT_EQ(window.DebtCount(), 2);
        EXPECT_EQ(window.Text5()->text(), QStringLiteral("Household"));
        EXPECT_EQ(window.text1()->text(), QStringLiteral("3200"));
        EXPECT_EQ(window.windowTitle(), kCaption + QFileInfo(path).fileName() + QStringLiteral(")"));
        EXPECT_EQ(commands.CurrentListFile(), path);
        EXPECT_FALSE(window.DataChanged());
        EXPECT_TRUE(window.cmdView()->isEnabled());
    }

    void Trigger(QAction* action) {
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    test::TempFolder folder_;
    ListFileCommands& commands;
};

}  // namespace paylode
