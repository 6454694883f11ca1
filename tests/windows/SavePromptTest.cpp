// The "Data has changed" prompts of Close, Exit and New: Yes saves and goes on, No goes on without
// saving, Cancel (also Escape and the prompt's close box) keeps everything as it was.
#include <QAction>
#include <ostream>

#include "../platform/TempFolder.h"
#include "ListFileCommandsFixture.h"
#include "files/ListFile.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;

enum class Command { Close, Exit, New };

struct PromptCase {
    // Lets googletest print a case by its name in failure output.
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    Command command;
    MessageAnswer answer;
};

// Each parameter pairs one command with one answer to the save question.
class SavePromptTest : public ListFileCommandsTest, public testing::WithParamInterface<PromptCase> {
protected:
    // Close goes through the window's own close. Exit and New are triggered from their menu
    // actions.
    void Run(Command command) {
        switch (command) {
            case Command::Close:
                window.close();
                break;
            case Command::Exit:
                Trigger(window.mnuExit());
                break;
            case Command::New:
                Trigger(window.mnuNew());
                break;
        }
    }

    // Whether the command went on: the window closed, or a new list was started.
    bool WentOn(Command command) const {
        // New has gone on once the debts are cleared. Close and Exit have gone on once the window
        // is hidden. After a cancelled New the three debts remain, so this is false.
        return command == Command::New ? window.DebtCount() == 0 : !window.isVisible();
    }
};

TEST_P(SavePromptTest, AnswersAsTheUserMeans) {
    const PromptCase& c = GetParam();
    const QString path = SaveTwoDebtsAs("list.pyl");
    // Adding a third debt makes an unsaved change on top of the two saved ones.
    Add({"Third", "300", "30", "3"});
    // The file's bytes before the command, to show later that Cancel and No write nothing.
    const std::string savedBefore = ReadText(path.toStdString());

    // Every way out asks in the same words: Exit once read "Do you want save your changes?".
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel, c.answer);
    // Only Yes writes the file, so a save is expected only then.
    if (c.answer == MessageAnswer::Yes) {
        ExpectSaved(path);
    }
    Run(c.command);

    // Cancel keeps the window, its three debts, the changed flag, the current file and the file's
    // content as they were.
    if (c.answer == MessageAnswer::Cancel) {
        EXPECT_FALSE(WentOn(c.command));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.DebtCount(), 3);
        EXPECT_TRUE(window.DataChanged());
        EXPECT_EQ(commands.CurrentListFile(), path);
        EXPECT_EQ(ReadText(path.toStdString()), savedBefore);
        return;
    }
    EXPECT_TRUE(WentOn(c.command));
    GridTable debts;
    GridTable names;
    // The file is read back from disk to see what was written.
    ASSERT_TRUE(ListFile::Open(path.toStdString(), debts, names).IsOk());
    // Rows() counts the header row too. Yes saved three debts, while No left the two saved before.
    EXPECT_EQ(debts.Rows() - 1, c.answer == MessageAnswer::Yes ? 3 : 2);
}

// Nine cases, each of the three commands with each of the three answers.
INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest,
                         testing::Values(PromptCase{"CloseYes", Command::Close, MessageAnswer::Yes},
                                         PromptCase{"CloseNo", Command::Close, MessageAnswer::No},
                                         PromptCase{"CloseCancel", Command::Close, MessageAnswer::Cancel},
                                         PromptCase{"ExitYes", Command::Exit, MessageAnswer::Yes},
                                         PromptCase{"ExitNo", Command::Exit, MessageAnswer::No},
                                         PromptCase{"ExitCancel", Command::Exit, MessageAnswer::Cancel},
                                         PromptCase{"NewYes", Command::New, MessageAnswer::Yes},
                                         PromptCase{"NewNo", Command::New, MessageAnswer::No},
                                         PromptCase{"NewCancel", Command::New, MessageAnswer::Cancel}),
                         test::CaseName());

TEST_F(ListFileCommandsTest, NewStartsAnEmptyUntitledList) {
    SaveTwoDebtsAs("list.pyl");
    // Double-clicking row 1 puts the form into update mode, so the test also shows that New leaves
    // it.
    window.vsDebtList().SetRow(1);
    window.vsDebtList_DblClick();
    ASSERT_TRUE(window.InUpdateMode());

    Trigger(window.mnuNew());

    EXPECT_EQ(window.DebtCount(), 0);
    // Only the header row is left.
    EXPECT_EQ(window.vsDebtList().Rows(), 1);
    EXPECT_TRUE(window.Text5()->text().isEmpty());
    EXPECT_TRUE(window.text1()->text().isEmpty());
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
    EXPECT_FALSE(window.InUpdateMode());
    EXPECT_FALSE(window.cmdView()->isEnabled());
    // With no file, the title has no file name.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paylode"));
    EXPECT_EQ(commands.CurrentListFile(), QString());
    // The new list counts as unchanged, so leaving it asks nothing.
    EXPECT_FALSE(window.DataChanged());
}

// After New, Save asks for a name: the new list never lands in the file that was open.
TEST_F(ListFileCommandsTest, SaveAfterNewAsksForAFileAndLeavesTheOldOne) {
    const QString path = SaveTwoDebtsAs("sample.pyl");
    const std::string sample = ReadText(path.toStdString());
    // New drops the current file, so the next Save asks for a name.
    Trigger(window.mnuNew());
    Add({"Other", "50", "5", "5"});

    dialogs.ExpectSaveFileName(Path("other.pyl"));
    ExpectSaved(Path("other.pyl"));
    Trigger(window.mnuSave());

    // sample.pyl keeps exactly the bytes it had before New.
    EXPECT_EQ(ReadText(path.toStdString()), sample);
    EXPECT_EQ(commands.CurrentListFile(), Path("other.pyl"));
    // The title is the caption followed by the new file name and a closing parenthesis.
    EXPECT_EQ(window.windowTitle(), kCaption + QStringLiteral("other.pyl)"));
}

TEST_F(ListFileCommandsTest, ClosingAfterEditingOnlyTheNameAsks) {
    SaveTwoDebtsAs("list.pyl");
    window.Text5()->setFocus();
    // Typing into the name field alone marks the list as changed.
    QTest::keyClicks(window.Text5(), QStringLiteral(" 2024"));

    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::Cancel);
    // A cancelled prompt makes close() return false, and the typed name stays.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("Household 2024"));
}

}  // namespace
}  // namespace paylode
