/*
 * Tests HelpCommand::LoadHelp directly. It reads Overview.rtf from the folder given to
 * SetHelpFolder and returns a modal frmHelp window holding the parsed document. When the file is
 * missing or damaged, it instead shows an information message through the dialogs object and
 * returns nullptr. The cases cover formatting kept from the RTF, re-reading the file on each call,
 * the shipped document's topics, and the section heading each window opens at. Each test starts in
 * its own temporary folder, some repoint to the shipped docs folder, and the destructor resets the
 * folder to empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

#include "support/ScriptedDialogs.h"
#include "windows/HelpCommand.h"
#include "windows/frmHelp.h"

namespace paylode {
namespace {

class HelpCommandTest : public testing::Test {
protected:
    HelpCommandTest() { HelpCommand::SetHelpFolder(dir_.path()); }
    ~HelpCommandTest() override { HelpCommand::SetHelpFolder({}); }

    void WriteHelp(const QByteArray& rtf) {
        QFile file(dir_.filePath(QStringLiteral("Overview.rtf")));
        // Truncate so that a shorter rewrite never leaves the tail of the earlier document behind;
        // the file is closed when the QFile is destroyed at the end of the function.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rtf);
    }

    // Absolute, because the expected messages quote the path in that form.
    QString HelpPath() const { return QDir(dir_.path()).absoluteFilePath(QStringLiteral("Overview.rtf")); }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
};

TEST_F(HelpCommandTest, MissingDocumentShowsTheMessageAndNoWindow) {
    dialogs_.ExpectMessage(
        QStringLiteral(" File not found: %1.  Cannot access help file at this time.").arg(HelpPath()),
        MessageIcon::Information, MessageButtons::Ok);
    EXPECT_EQ(HelpCommand::LoadHelp(nullptr, dialogs_), nullptr);
}

TEST_F(HelpCommandTest, DamagedDocumentShowsWhatIsWrong) {
    // Neither the outer group nor the bold group is closed, which the message reports as the
    // document ending with groups still open.
    WriteHelp("{\\rtf1 Paylode {\\b help");
    dialogs_.ExpectMessage(
        QStringLiteral(" Cannot load %1: the document ends before all its groups are closed.  "
                       "Cannot access help file at this time.")
            .arg(HelpPath()),
        MessageIcon::Information, MessageButtons::Ok);
    EXPECT_EQ(HelpCommand::LoadHelp(nullptr, dialogs_), nullptr);
}

TEST_F(HelpCommandTest, DocumentIsShownWithItsFormatting) {
    // \qc centres the title, \b and \fs36 make it bold at 18 points (RTF sizes are half-points),
    // \pard resets the paragraph, and \fs22 with \i ... \i0 italicises only the word "each".
    WriteHelp(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qc\\b\\fs36 Paylode Help\\b0\\par\\pard\\fs22 Enter "
        "\\i each\\i0  debt.\\par}");
    const std::unique_ptr<frmHelp> window = HelpCommand::LoadHelp(nullptr, dialogs_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Paylode Help"));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->rtfHelp()->objectName(), QStringLiteral("rtfHelp"));
    const QTextDocument& document = *window->Document();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Paylode Help\nEnter each debt."));

    const QTextBlock title = document.firstBlock();
    // Masked because the alignment flags can also carry vertical bits.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(titleFormat.fontPointSize(), 18.0);
    bool italicEach = false;
    // Scans the second paragraph's fragments; italicEach stays false unless "each" ended up as a
    // fragment of its own, i.e. the italic switch split the run there.
    for (auto it = title.next().begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == QStringLiteral("each")) {
            italicEach = it.fragment().charFormat().fontItalic();
        }
    }
    EXPECT_TRUE(italicEach);
}

TEST_F(HelpCommandTest, DocumentIsReadAgainOnEveryRequest) {
    WriteHelp("{\\rtf1 First edition}");
    // Two loads with a rewrite between them: the second load must show the new text, so no earlier
    // document is reused.
    EXPECT_EQ(HelpCommand::LoadHelp(nullptr, dialogs_)->Document()->toPlainText(),
              QStringLiteral("First edition"));
    WriteHelp("{\\rtf1 Second edition}");
    EXPECT_EQ(HelpCommand::LoadHelp(nullptr, dialogs_)->Document()->toPlainText(),
              QStringLiteral("Second edition"));
}

TEST_F(HelpCommandTest, ShippedHelpDocumentLoadsWithEveryTopic) {
    // The document that the build copies beside the program.
    HelpCommand::SetHelpFolder(QDir::cleanPath(QStringLiteral(PAYLODE_TEST_DATA "/../../../docs")));
    const std::unique_ptr<frmHelp> window = HelpCommand::LoadHelp(nullptr, dialogs_);
    ASSERT_NE(window, nullptr);
    const QString text = window->Document()->toPlainText();
    for (const char* topic :
         {"Entering your debts", "Pay High Interest Loans First", "Pay Lowest Balances First",
          "Find The Best Option", "Rollover Method", "Additional Amount Applied to Payment",
          "Reading the results table", "View Payment Schedule", "File > Save", "File > Open",
          "Export results", "Print Results", "A short example"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }
    // A backslash or the font name in the plain text would mean RTF markup was kept as text
    // instead of being consumed.
    EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << "a control word showed as text";
    EXPECT_FALSE(text.contains(QStringLiteral("Times New Roman"))) << "the font table showed as text";
}

// One section and the heading its window must open at; name serves both as the printed value and
// as the generated test name.
struct SectionCase {
    friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    HelpSection section;
    QString heading;  // the paragraph at the top of the view
};

class HelpSections : public HelpCommandTest, public ::testing::WithParamInterface<SectionCase> {};

// Each window's Help opens the shipped document with its own section at the top of the view.
TEST_P(HelpSections, OpenAtTheWindowsHeading) {
    const SectionCase& c = GetParam();
    HelpCommand::SetHelpFolder(QDir::cleanPath(QStringLiteral(PAYLODE_TEST_DATA "/../../../docs")));
    const std::unique_ptr<frmHelp> window = HelpCommand::LoadHelp(nullptr, dialogs_, c.section);
    ASSERT_NE(window, nullptr);
    // Shown first, so the view has a size and a layout before the cursor and the scrolled position
    // are read.
    window->show();
    QTextBrowser* view = window->rtfHelp();
    // Two checks: the cursor sits in the heading's block, and the block at point (4, 4), the
    // top-left corner of the viewport, is that heading. Together they mean the heading is scrolled
    // to the top.
    EXPECT_EQ(view->textCursor().block().text().trimmed(), c.heading);
    EXPECT_EQ(view->cursorForPosition(QPoint(4, 4)).block().text().trimmed(), c.heading);
}

// The name generator yields test names such as
// Windows/HelpSections.OpenAtTheWindowsHeading/Results.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpSections,
    ::testing::Values(SectionCase{"Top", HelpSection::Top, QStringLiteral("Paylode Help")},
                      SectionCase{"MainWindow", HelpSection::DebtList, QStringLiteral("Entering your debts")},
                      SectionCase{"Results", HelpSection::Results,
                                  QStringLiteral("Calculating your results")},
                      SectionCase{"Schedule", HelpSection::Schedule, QStringLiteral("The payment schedule")},
                      SectionCase{"Plan", HelpSection::Plan, QStringLiteral("Your debt-free plan")}),
    [](const ::testing::TestParamInfo<SectionCase>& tested) { return std::string(tested.param.name); });

// A document without the section's heading opens at its top.
TEST_F(HelpCommandTest, ADocumentWithoutTheHeadingOpensAtTheTop) {
    WriteHelp("{\\rtf1 First line\\par Second line\\par}");
    // The Plan heading appears nowhere in this document, so the cursor must stay at position 0.
    const std::unique_ptr<frmHelp> window = HelpCommand::LoadHelp(nullptr, dialogs_, HelpSection::Plan);
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(window->rtfHelp()->textCursor().position(), 0);
}

}  // namespace
}  // namespace paylode
