// Help documents that once froze the program: each is either shown (laid out and painted
// offscreen) or refused with its message. How long each takes is measured outside the test.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/RtfParser.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"
#include "windows/HelpCommand.h"
#include "windows/frmHelp.h"

namespace paylode {
namespace {

// Space-separated words whose number cycles 0–99, so the text keeps varying without growing long
// numbers. Words(3) is "word0 word1 word2 ", and every 100 words take 690 bytes.
QByteArray Words(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += "word" + QByteArray::number(i % 100) + ' ';
    }
    return text;
}

QByteArray Repeated(const QByteArray& piece, int count) {
    QByteArray text;
    // Reserved up front because some cases build megabytes; a count of 0 gives an empty array.
    text.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// The 12-byte "{\rtf1\ansi " prefix counts towards the byte positions quoted in the refusal
// messages.
QByteArray Document(const QByteArray& body) {
    return "{\\rtf1\\ansi " + body + "}";
}

// make is a function so that each document, some of them megabytes, is built only when its own
// case runs.
struct HelpDocumentCase {
    friend void PrintTo(const HelpDocumentCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::function<QByteArray()> make;
    // Empty: the document is shown; otherwise the part of the refusal message after the path.
    QString refusal = {};
};

class HelpDocumentLimitsTest : public testing::TestWithParam<HelpDocumentCase> {
protected:
    HelpDocumentLimitsTest() { HelpCommand::SetHelpFolder(dir_.path()); }
    ~HelpDocumentLimitsTest() override { HelpCommand::SetHelpFolder({}); }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
};

TEST_P(HelpDocumentLimitsTest, IsShownOrRefusedWithItsMessage) {
    const QString path = QDir(dir_.path()).absoluteFilePath(QStringLiteral("Overview.rtf"));
    {
        // Inside its own scope so the QFile is closed, and its contents on disk, before LoadHelp
        // reads the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().make());
    }
    if (!GetParam().refusal.isEmpty()) {
        // The refusal is wrapped the same way as every help message: a leading space before it and
        // the trailing sentence after it.
        dialogs_.ExpectMessage(QStringLiteral(" ") + GetParam().refusal.arg(path) +
                                   QStringLiteral(".  Cannot access help file at this time."),
                               MessageIcon::Information, MessageButtons::Ok);
        EXPECT_EQ(HelpCommand::LoadHelp(nullptr, dialogs_), nullptr);
        // Besides the scripted expectation, exactly one message must have been recorded, and on
        // failure the actual text is printed.
        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        EXPECT_TRUE(dialogs_.Messages()[0].text.contains(GetParam().refusal.arg(path)))
            << dialogs_.Messages()[0].text.toStdString();
        return;
    }

    const std::unique_ptr<frmHelp> window = HelpCommand::LoadHelp(nullptr, dialogs_);
    // When the window is missing, the first recorded message says why the document was refused.
    ASSERT_NE(window, nullptr) << dialogs_.Messages().front().text.toStdString();
    window->show();
    // The whole document laid out, and the first screen of it painted.
    EXPECT_GT(window->Document()->documentLayout()->documentSize().height(), 0);
    QApplication::processEvents();
    EXPECT_FALSE(window->rtfHelp()->viewport()->grab().isNull());
    // Every run must come out between 6 and 72 points, so the \fs99999 request has to end up
    // inside that range and \fs144, 72 points, sits exactly at its top.
    for (QTextBlock block = window->Document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const double points = it.fragment().charFormat().fontPointSize();
            ASSERT_TRUE(points >= 6 && points <= 72) << points;
        }
    }
}

// Default limits; the cases below size their documents from these, so changing the defaults
// changes the documents too.
const RtfParser::Limits kLimits;

// `count` paragraphs of `piece` repeated to `bytes` of text, all in the largest font.
QByteArray LargestFontParagraphs(const QByteArray& piece, std::size_t bytes, std::size_t count) {
    // Each paragraph repeats piece bytes/piece.size() times, rounded down, then \par. The 9-byte
    // piece "\b a\b0 b" with 900 bytes gives 100 pieces, each switching bold on and off, so 200
    // runs per paragraph; maxRuns/200 paragraphs then reach maxRuns in total.
    return Document("\\fs144 " + Repeated(Repeated(piece, int(bytes / piece.size())) + "\\par ", int(count)));
}

// Worked sizes: 25000 pieces of four bold switches make 100000 changes, over 20000. 2300
// paragraphs of Words(1000) plus "\par " come to about 15.9 MB. 2000 \line breaks in each of 3
// paragraphs make 6000, over 5000 although there are only 3 paragraphs. Nine paragraphs of 16000
// bytes make 144000 bytes of text, though none passes 16384. Three paragraphs of 4000 runs pass
// the 500-per-paragraph limit while their 12000 runs stay under the document limit.
INSTANTIATE_TEST_SUITE_P(
    Documents, HelpDocumentLimitsTest,
    testing::Values(
        // An 18 KB document in a font of 5,000 points once kept the layout busy for minutes.
        HelpDocumentCase{"HugeFontSizeWithManyWords", [] { return Document("\\fs99999 " + Words(1800)); }},
        HelpDocumentCase{
            "HundredThousandBoldRuns",
            [] { return Document(Repeated("\\b a\\b0 b\\b c\\b0 d\\par ", 25000)); },
            QStringLiteral("Cannot load %1: more than 20000 changes of formatting at byte 115016")},
        HelpDocumentCase{"SixteenMegabytes", [] { return Document(Repeated(Words(1000) + "\\par ", 2300)); },
                         QStringLiteral("The file %1 is too large for a help document")},
        HelpDocumentCase{"OneLongParagraph", [] { return Document(Repeated("x", 20000)); },
                         QStringLiteral("Cannot load %1: a paragraph longer than 16384 bytes at byte 16397")},
        HelpDocumentCase{
            "TooManyParagraphs", [] { return Document(Repeated("a\\par ", 5001)); },
            QStringLiteral("Cannot load %1: more than 5000 paragraphs and line breaks at byte 30018")},
        HelpDocumentCase{
            "TooManyLineBreaks", [] { return Document(Repeated(Repeated("a\\line ", 2000) + "\\par ", 3)); },
            QStringLiteral("Cannot load %1: more than 5000 paragraphs and line breaks at byte 35015")},
        HelpDocumentCase{"TooMuchText", [] { return Document(Repeated(Repeated("x", 16000) + "\\par ", 9)); },
                         QStringLiteral("Cannot load %1: more than 131072 bytes of text at byte 131125")},
        // Few paragraphs of many runs each once kept the window busy for minutes.
        HelpDocumentCase{
            "ThreeParagraphsOfFourThousandBoldRuns",
            [] { return Document(Repeated(Repeated("\\b a\\b0 b", 2000) + "\\par ", 3)); },
            QStringLiteral(
                "Cannot load %1: more than 500 changes of formatting in one paragraph at byte 2266")},
        // The most that is taken of each, all of it in the largest font.
        HelpDocumentCase{"AsManyRunsAsTaken",
                         [] { return LargestFontParagraphs("\\b a\\b0 b", 900, kLimits.maxRuns / 200); }},
        HelpDocumentCase{"AsManyRunsInEachParagraphAsTaken",
                         [] {
                             // maxParagraphRuns*9/2 bytes of the 9-byte piece give
                             // maxParagraphRuns/2 pieces, so maxParagraphRuns runs per paragraph
                             // across maxRuns/maxParagraphRuns paragraphs.
                             return LargestFontParagraphs("\\b a\\b0 b", kLimits.maxParagraphRuns * 9 / 2,
                                                          kLimits.maxRuns / kLimits.maxParagraphRuns);
                         }},
        HelpDocumentCase{"AsManyLinesAsTaken",
                         [] { return LargestFontParagraphs("a", 1, kLimits.maxLines); }},
        HelpDocumentCase{"AsMuchTextAsTaken",
                         [] {
                             // The 11-byte piece fills each paragraph to just under
                             // maxParagraphBytes, and enough paragraphs are made to come close to
                             // maxTextBytes.
                             return LargestFontParagraphs("wide words ", kLimits.maxParagraphBytes,
                                                          kLimits.maxTextBytes / kLimits.maxParagraphBytes);
                         }},
        HelpDocumentCase{"AsManyTabsAsTaken",
                         [] {
                             // A literal tab character, one byte, so each paragraph holds exactly
                             // maxParagraphBytes tabs.
                             return LargestFontParagraphs("\t", kLimits.maxParagraphBytes,
                                                          kLimits.maxTextBytes / kLimits.maxParagraphBytes);
                         }}),
    test::CaseName());

}  // namespace
}  // namespace paylode
