// The running program's side of a second start: the list handed over opens as File > Open opens
// a chosen file, and never under a window that is open over the main window.
#include "windows/HandOverCommand.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "ListFileCommandsFixture.h"

namespace paylode {
namespace {

constexpr int kPatienceMs = 10000;

class HandOverCommandTest : public ListFileCommandsTest {
protected:
    HandOverCommandTest() : handOver(HandOverCommand::Attach(window)) {}

    // Two files of the same list; "other.pyl" is the one open.
    QString TwoFiles() {
        const QString first = SaveTwoDebtsAs("list.pyl");
        dialogs.ExpectSaveFileName(Path("other.pyl"));
        ExpectSaved(Path("other.pyl"));
        window.mnuSaveAs()->trigger();
        EXPECT_EQ(commands.CurrentListFile(), Path("other.pyl"));
        return first;
    }

    HandOverCommand& handOver;
};

TEST_F(HandOverCommandTest, TheListHandedOverAsksAndOpensAsFileOpenDoes) {
    const QString list = TwoFiles();

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    dialogs.ExpectMessage(QStringLiteral("Open file cancelled"), MessageIcon::Information,
                          MessageButtons::Ok);
    handOver.Receive(list);
    EXPECT_EQ(commands.CurrentListFile(), Path("other.pyl"));

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectMessage(QStringLiteral("Filename : ") + Path("gone.pyl") +
                              QStringLiteral("\n doesn't exist.  Check specified path and name."),
                          MessageIcon::Information, MessageButtons::Ok);
    handOver.Receive(Path("gone.pyl"));
    EXPECT_EQ(commands.CurrentListFile(), Path("other.pyl"));

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectMessage(QStringLiteral("File already open "), MessageIcon::Critical, MessageButtons::Ok);
    handOver.Receive(Path("other.pyl"));

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    handOver.Receive(list);
    ExpectTwoDebtsOpenFrom(list);
    dialogs.VerifyAllShown();
}

// The results or plan window, or a message, is open: it comes to the front, and the list opens
// once it has closed, never under it.
TEST_F(HandOverCommandTest, AWindowOpenOverTheMainWindowComesFirst) {
    const QString list = TwoFiles();
    QDialog results(&window);
    results.setWindowModality(Qt::ApplicationModal);
    results.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &results);

    handOver.Receive(Path("gone.pyl"));
    handOver.Receive(list);
    QTest::qWait(50);
    EXPECT_EQ(commands.CurrentListFile(), Path("other.pyl"));
    EXPECT_TRUE(results.isVisible());

    // Only the last list handed over opens.
    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    results.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return commands.CurrentListFile() == list; }, kPatienceMs));
    ExpectTwoDebtsOpenFrom(list);
    dialogs.VerifyAllShown();
}

TEST_F(HandOverCommandTest, WithoutAListTheWindowComesBackAndNothingIsAsked) {
    AddDebts(1);
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, kPatienceMs));

    handOver.Receive(QString());

    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.DebtCount(), 1);
    EXPECT_TRUE(commands.CurrentListFile().isEmpty());
}

}  // namespace
}  // namespace paylode
