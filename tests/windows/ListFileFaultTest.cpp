// The window's list file commands when the file system fails them: a full disk and a read-only
// list leave the old file byte for byte, say so, and keep the window open with its list.
#include <sys/stat.h>

#include <QAction>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>

#include "../platform/SmallDisk.h"
#include "ListFileCommandsFixture.h"
#include "files/OptionsFile.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;

// Fills the disk to the last byte.
void Fill(const test::SmallDisk& disk) {
    // The loop stops at the first write the stream reports as failed; the file is closed when the
    // stream leaves scope.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
}

// What a command works with.
struct Parts {
    // The parts are held as references, so each case's lambda acts on the fixture's own window,
    // dialogs and commands.
    frmDebReduction& window;
    ScriptedDialogs& dialogs;
    ListFileCommands& commands;
};

struct FullDiskCase {
    friend void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }
    // name is what PrintTo prints and what the instance is named after.
    std::string name;
    // Runs the command that saves into `path`.
    std::function<void(Parts parts)> run;
    // The prompts that come before its failure.
    std::function<void(ScriptedDialogs& dialogs, const QString& path)> asks = [](ScriptedDialogs&,
                                                                                 const QString&) {};
};

class FullDiskTest : public ListFileCommandsTest, public testing::WithParamInterface<FullDiskCase> {
protected:
    // The disk holds 256 KiB, which keeps filling it to the last byte quick.
    FullDiskTest() : disk_(256 * 1024) {}

    test::SmallDisk disk_;
};

TEST_P(FullDiskTest, KeepsTheOldFileAndTheWindowWithItsList) {
    // The test is skipped where the small disk could not be mounted.
    if (!disk_.Mounted()) {
        GTEST_SKIP() << disk_.SkipReason();
    }
    const QString path = QString::fromStdString(disk_ / "list.pyl");
    AddDebts(2);
    dialogs.ExpectSaveFileName(path);
    ExpectSaved(path);
    window.mnuSaveAs()->trigger();
    // The bytes of a successful save are kept, to compare against after the failed one.
    const std::string old = ReadText(path.toStdString());
    Fill(disk_);
    // Thirty more debts need more room than the old file took, on a disk that now has none.
    AddDebts(30);
    ASSERT_TRUE(window.DataChanged());

    // The case queues the prompts its command shows before the write; Save and SaveOptions have
    // none.
    GetParam().asks(dialogs, path);
    // The message ends with the system's text for ENOSPC and a period.
    dialogs.ExpectMessage(QStringLiteral("The file ") + path + QStringLiteral(" was not saved: ") +
                              QString::fromUtf8(std::strerror(ENOSPC)) + QStringLiteral("."),
                          MessageIcon::None, MessageButtons::Ok);
    GetParam().run(Parts{window, dialogs, commands});

    EXPECT_EQ(ReadText(path.toStdString()), old);
    EXPECT_TRUE(window.isVisible());
    // 2 saved debts plus 30 added make 32, and none may be lost.
    EXPECT_EQ(window.DebtCount(), 32);
    EXPECT_TRUE(window.DataChanged());
    // The current file remains the path on the full disk.
    EXPECT_EQ(commands.CurrentListFile(), path);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullDiskTest,
    testing::Values(FullDiskCase{"Save", [](Parts parts) { parts.window.mnuSave()->trigger(); }},
                    FullDiskCase{"SaveAs", [](Parts parts) { parts.window.mnuSaveAs()->trigger(); },
                                 [](ScriptedDialogs& dialogs, const QString& path) {
                                     // Save As onto the same path asks the overwrite question
                                     // first.
                                     dialogs.ExpectSaveFileName(path);
                                     dialogs.ExpectMessage(kOverwriteList, MessageIcon::Question,
                                                           MessageButtons::YesNo, MessageAnswer::Yes);
                                 }},
                    FullDiskCase{
                        "SaveOptions",
                        [](Parts parts) {
                            // SaveOptions writes into the list file too, and returns false when
                            // that write fails.
                            EXPECT_FALSE(parts.commands.SaveOptions(SavedOptions{"3", "1", "5", "120"}));
                        }},
                    FullDiskCase{"ClosePromptSave", [](Parts parts) { EXPECT_FALSE(parts.window.close()); },
                                 [](ScriptedDialogs& dialogs, const QString&) {
                                     // Yes at the close question saves into the existing file,
                                     // without a dialog.
                                     dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question,
                                                           MessageButtons::YesNoCancel, MessageAnswer::Yes);
                                 }},
                    FullDiskCase{"ExitPromptSave", [](Parts parts) { parts.window.mnuExit()->trigger(); },
                                 [](ScriptedDialogs& dialogs, const QString&) {
                                     dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question,
                                                           MessageButtons::YesNoCancel, MessageAnswer::Yes);
                                 }}),
    test::CaseName());

TEST_F(ListFileCommandsTest, AReadOnlyListIsRefusedWithAClearMessage) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    ::chmod(path.toLocal8Bit().constData(), 0444);
    const std::string old = ReadText(path.toStdString());
    Add({"Third", "300", "30", "3"});

    // For a read-only file the message says so itself, rather than giving the system's error text.
    dialogs.ExpectMessage(
        QStringLiteral("The file ") + path + QStringLiteral(" was not saved: it is read-only."),
        MessageIcon::None, MessageButtons::Ok);
    Trigger(window.mnuSave());

    EXPECT_EQ(ReadText(path.toStdString()), old);
    EXPECT_TRUE(window.DataChanged());
}

// Every field filled to the brim (a text longer than any field takes): the list opens again with
// every text whole, in ASCII and in CJK, whose characters take three bytes each.
TEST_F(ListFileCommandsTest, TheLongestTextsTheFormTakesComeBackWhole) {
    // Two passes are made, one with an ASCII fill character and one with a CJK character; each
    // pass enters one debt and sets the list name.
    for (const QChar fill : {QChar(u'w'), QChar(0x503A)}) {
        const QString longest(1000, fill);
        window.CreditorBox()->setText(longest);
        // The amount is followed by 1000 spaces.
        window.Text3()->setText(QStringLiteral("1000") + QString(1000, QChar(u' ')));
        window.PaymentBox()->setText(QStringLiteral("25"));
        // The rate is followed by 1000 fill characters.
        window.Text7()->setText(QStringLiteral("14.1") + longest);
        window.cmdEnter()->click();
        window.Text5()->setText(longest);
        // The count is 1 after the first pass and 2 after the second; on a mismatch the number of
        // messages is printed.
        ASSERT_EQ(window.DebtCount(), fill == QChar(u'w') ? 1 : 2) << dialogs.Messages().size();
    }
    const QString name = window.Text5()->text();
    const std::string table = window.vsDebtList().Save();
    dialogs.ExpectSaveFileName(Path("long.pyl"));
    ExpectSaved(Path("long.pyl"));
    Trigger(window.mnuSaveAs());
    Trigger(window.mnuNew());

    dialogs.ExpectOpenFileName(Path("long.pyl"));
    Trigger(window.mnuOpen());

    EXPECT_EQ(window.vsDebtList().Save(), table);
    EXPECT_EQ(window.Text5()->text(), name);
    // The name comes back cut to kMaxFieldLength characters.
    EXPECT_EQ(window.Text5()->text().size(), frmDebReduction::kMaxFieldLength);
    // Row 2 holds the second debt, because row 0 is the header row; its creditor is all CJK, at
    // the full length.
    EXPECT_EQ(window.vsDebtList().TextMatrix(2, 1),
              QString(frmDebReduction::kMaxFieldLength, QChar(0x503A)).toStdString());
}

// The results window's amount box takes as much as a line edit does; the options keep all of it.
TEST_F(ListFileCommandsTest, TheLongestOptionTextsComeBackWhole) {
    SaveTwoDebtsAs("list.pyl");
    // A QLineEdit's default maximum length is 32767 characters; in CJK that is three bytes each in
    // UTF-8.
    const std::string amount = QString(QLineEdit().maxLength(), QChar(0x503A)).toStdString();
    const SavedOptions options{"3", "1", "99", amount};

    ASSERT_TRUE(commands.SaveOptions(options));

    EXPECT_EQ(commands.ReadOptions(), options);
}

}  // namespace
}  // namespace paylode
