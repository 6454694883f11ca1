/*
 * Tests the "Open Recent" submenu of the File menu. The fixture points the user-scope native
 * settings at a folder of its own and clears the recent lists before and after each test, so tests
 * never see each other's entries. EntryTexts emits aboutToShow, as opening the menu would, and
 * then reads the texts of the non-separator actions. The tests cover where the submenu sits, the
 * newest-first order, the cap of eight, the dropping of a missing file with a message, and the
 * Clear entry.
 */
#include "windows/RecentLists.h"

#include <QMenu>
#include <QSettings>

#include "ListFileCommandsFixture.h"

namespace paylode {
namespace {

// The recent lists live in settings of a folder of the test's own, never in the user's.
class RecentListsTest : public ListFileCommandsTest {
protected:
    RecentListsTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_.Path()));
        // The settings path is set before this call, so the clear acts on the test's folder.
        RecentLists::Clear();
    }
    ~RecentListsTest() override { RecentLists::Clear(); }

    QStringList EntryTexts() {
        // The entries are read only after this signal, so each test sees them as a user opening
        // the menu would.
        recent.Menu()->aboutToShow();
        QStringList texts;
        for (QAction* action : recent.Menu()->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        return texts;
    }

    test::TempFolder settings_;
    RecentLists& recent = RecentLists::Attach(window, commands);
};

TEST_F(RecentListsTest, FileMenuOffersTheRecentListsAfterOpen) {
    auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    const QList<QAction*> actions = file->actions();
    const qsizetype open = actions.indexOf(window.mnuOpen());
    ASSERT_GE(open, 0);
    // The submenu must be the action directly after Open.
    EXPECT_EQ(actions[open + 1]->menu(), recent.Menu());
    EXPECT_EQ(recent.Menu()->title(), QStringLiteral("Open &Recent"));
    // With no lists, Clear is the only entry.
    EXPECT_EQ(EntryTexts(), QStringList{QStringLiteral("&Clear")});
}

TEST_F(RecentListsTest, SavedAndOpenedListsComeFirstAndReopen) {
    const QString smith = SaveTwoDebtsAs("smith.pyl");
    window.StartNewList();
    const QString jones = SaveTwoDebtsAs("jones.pyl");
    // jones was saved last, so it comes first.
    EXPECT_EQ(RecentLists::Lists(), (QStringList{jones, smith}));
    // Each entry shows a numbered accelerator and the bare file name, not the folder.
    EXPECT_EQ(EntryTexts(), (QStringList{QStringLiteral("&1 jones.pyl"), QStringLiteral("&2 smith.pyl"),
                                         QStringLiteral("&Clear")}));

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    // Reopening smith moves it back to the front ahead of jones.
    recent.OpenRecent(smith);
    ExpectTwoDebtsOpenFrom(smith);
    EXPECT_EQ(RecentLists::Lists(), (QStringList{smith, jones}));
}

TEST_F(RecentListsTest, KeepsTheLastEight) {
    for (int list = 0; list < 10; ++list) {
        RecentLists::Add(Path("list" + std::to_string(list) + ".pyl"));
    }
    // Ten adds keep list9 down to list2. Re-adding list5 moves it to the front without a
    // duplicate, giving list5, list9, list8, list7, list6, list4, list3, list2, so list1 is gone.
    RecentLists::Add(Path("list5.pyl"));
    const QStringList lists = RecentLists::Lists();
    ASSERT_EQ(lists.size(), 8);
    EXPECT_EQ(lists.front(), Path("list5.pyl"));
    EXPECT_EQ(lists[1], Path("list9.pyl"));
    EXPECT_EQ(lists.count(Path("list5.pyl")), 1);
    EXPECT_FALSE(lists.contains(Path("list1.pyl")));
}

TEST_F(RecentListsTest, AListThatIsGoneIsTakenOffWithAMessage) {
    RecentLists::Add(Path("gone.pyl"));
    RecentLists::Add(Path("other.pyl"));
    dialogs.ExpectMessage(QStringLiteral("Filename : ") + Path("gone.pyl") +
                              QStringLiteral("\n doesn't exist.  It is taken off the recent lists."),
                          MessageIcon::Information, MessageButtons::Ok);

    // gone.pyl was never written, so the open fails and shows the expected message.
    recent.OpenRecent(Path("gone.pyl"));

    EXPECT_EQ(RecentLists::Lists(), QStringList{Path("other.pyl")});
    // Nothing from the missing file is loaded.
    EXPECT_EQ(window.DebtCount(), 0);
}

TEST_F(RecentListsTest, ClearEmptiesTheListFromTheMenu) {
    RecentLists::Add(Path("a.pyl"));
    // Called only to fill the menu, so that the Clear action exists to be found.
    EntryTexts();
    QAction* shown = nullptr;
    for (QAction* action : recent.Menu()->actions()) {
        if (action->text() == QStringLiteral("&Clear")) {
            shown = action;
        }
    }
    ASSERT_NE(shown, nullptr);
    shown->trigger();
    EXPECT_TRUE(RecentLists::Lists().isEmpty());
    // After Clear, only the Clear entry is left.
    EXPECT_EQ(EntryTexts(), QStringList{QStringLiteral("&Clear")});
}

}  // namespace
}  // namespace paylode
