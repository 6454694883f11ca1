/*
 * Feeds RTF strings to RtfParser::Parse and compares the RichText it builds, paragraph by
 * paragraph and run by run, with what each case expects. Readable documents must parse and give
 * exact runs, alignment and font sizes. Damaged documents must fail with an exact description,
 * which usually names a byte offset. Limit cases pass a Limits with small caps, so that a short
 * document reaches each cap. In every failing case the document must come back empty, whatever it
 * held before.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "platform/RtfParser.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Builds the expected format of a run. The default of 24 half-points is what the parser gives text
// that sets no size, as kPlain shows.
RichTextFormat Format(bool bold, bool italic, bool underline, int halfPoints = 24) {
    RichTextFormat format;
    format.bold = bold;
    format.italic = italic;
    format.underline = underline;
    format.halfPoints = halfPoints;
    return format;
}

// The format that text has when no formatting control word is in force: all switches off, at 24
// half-points.
const RichTextFormat kPlain = Format(false, false, false);

// One readable document, with the whole RichText the parser must produce from it.
struct ReadCase {
    std::string name;
    std::string rtf;
    RichText expected;
};

// Wraps runs in a single paragraph. Left is the default because that is what the parser gives a
// paragraph without an alignment word.
RichText OneParagraph(std::vector<RichTextRun> runs, ParagraphAlign align = ParagraphAlign::Left) {
    RichTextParagraph paragraph;
    paragraph.runs = std::move(runs);
    paragraph.align = align;
    return RichText{{paragraph}};
}

// Lets gtest print a failing case by its name rather than by the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(RtfReadTest, ReadsTheDocument) {
    RichText document;
    const Result result = RtfParser::Parse(GetParam().rtf, document);
    ASSERT_TRUE(result.IsOk()) << result.Description();
    // The paragraph count is asserted before the loop, so that indexing the expected paragraphs
    // stays in range. The plain text printed on failure shows what was actually read.
    ASSERT_EQ(document.paragraphs.size(), GetParam().expected.paragraphs.size()) << document.PlainText();
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        const RichTextParagraph& got = document.paragraphs[p];
        const RichTextParagraph& want = GetParam().expected.paragraphs[p];
        // The alignment enum is cast to int so that gtest can print both values.
        EXPECT_EQ(static_cast<int>(got.align), static_cast<int>(want.align)) << "paragraph " << p;
        // The run count is asserted so that want.runs[r] below stays in range.
        ASSERT_EQ(got.runs.size(), want.runs.size()) << "paragraph " << p << ": " << document.PlainText();
        for (std::size_t r = 0; r < got.runs.size(); ++r) {
            EXPECT_EQ(got.runs[r].text, want.runs[r].text) << "paragraph " << p << " run " << r;
            EXPECT_EQ(got.runs[r].format.bold, want.runs[r].format.bold) << "run " << r;
            EXPECT_EQ(got.runs[r].format.italic, want.runs[r].format.italic) << "run " << r;
            EXPECT_EQ(got.runs[r].format.underline, want.runs[r].format.underline) << "run " << r;
            EXPECT_EQ(got.runs[r].format.halfPoints, want.runs[r].format.halfPoints) << "run " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfReadTest,
    testing::Values(
        ReadCase{"PlainText", R"({\rtf1\ansi Hello, world.})", OneParagraph({{"Hello, world.", kPlain}})},
        ReadCase{"BoldItalicUnderlineSwitchOnAndOff", R"({\rtf1 a\b b\b0 c\i d\i0\ul e\ulnone f})",
                 OneParagraph({{"a", kPlain},
                               {"b", Format(true, false, false)},
                               {"c", kPlain},
                               {"d", Format(false, true, false)},
                               {"e", Format(false, false, true)},
                               {"f", kPlain}})},
        ReadCase{"GroupsKeepTheirFormattingToThemselves", R"({\rtf1 x{\b\fs32 big}y})",
                 OneParagraph({{"x", kPlain}, {"big", Format(true, false, false, 32)}, {"y", kPlain}})},
        // What a text view lays out quickly: 6 to 72 points.
        ReadCase{"FontSizesAreKeptWithinSixToSeventyTwoPoints", R"({\rtf1\fs99999 big\fs1 small\fs0 zero})",
                 OneParagraph({{"big", Format(false, false, false, 144)},
                               {"smallzero", Format(false, false, false, 12)}})},
        ReadCase{"PlainResetsCharacterFormatting", R"({\rtf1\b\i\fs40 A\plain B})",
                 OneParagraph({{"A", Format(true, true, false, 40)}, {"B", kPlain}})},
        ReadCase{"ParagraphsLinesAndTabs", R"({\rtf1 one\par two\line half\tab end\par})",
                 RichText{{RichTextParagraph{{{"one", kPlain}}},
                           RichTextParagraph{{{"two\nhalf\tend", kPlain}}}}}},
        ReadCase{"EmptyParagraphsStay", R"({\rtf1 a\par\par b})",
                 RichText{{RichTextParagraph{{{"a", kPlain}}}, RichTextParagraph{},
                           RichTextParagraph{{{"b", kPlain}}}}}},
        ReadCase{"AlignmentUntilPard", R"({\rtf1\qc Title\par\pard Body\par})",
                 RichText{{RichTextParagraph{{{"Title", kPlain}}, ParagraphAlign::Center},
                           RichTextParagraph{{{"Body", kPlain}}, ParagraphAlign::Left}}}},
        ReadCase{"EscapedBracesAndBackslash", R"({\rtf1 \{a\}\\b})", OneParagraph({{"{a}\\b", kPlain}})},
        ReadCase{"CodePageEscapes", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80 \'93q\'94})",
                 OneParagraph({{"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D", kPlain}})},
        ReadCase{"UnicodeSkipsItsFallbackCharacter", R"({\rtf1 \u8364?5 \uc2\u233\'65\'27x})",
                 OneParagraph({{"\xE2\x82\xAC"
                                "5 \xC3\xA9x",
                                kPlain}})},
        ReadCase{"NegativeUnicodeAndSurrogatePairs", R"({\rtf1\uc0 \u-3913 \u-10179\u-8704 })",
                 OneParagraph({{"\xEF\x82\xB7\xF0\x9F\x98\x80", kPlain}})},
        ReadCase{"TablesAndInformationAreSkipped",
                 R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
                 R"({\info{\title Secret}{\author Me}}Shown})",
                 OneParagraph({{"Shown", kPlain}})},
        ReadCase{"StarredDestinationsAndPicturesAreSkipped",
                 R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknown {nested} text}{\pict\pngblip 89504e47}b})",
                 OneParagraph({{"ab", kPlain}})},
        ReadCase{"BinaryDataIsSkippedAsRawBytes", "{\\rtf1 a{\\pict\\bin4 }{\\}}b}",
                 OneParagraph({{"ab", kPlain}})},
        ReadCase{"FieldShowsItsResultOnly",
                 R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt the site}}.})",
                 OneParagraph({{"see the site.", kPlain}})},
        ReadCase{"LineEndsInTheSourceAreNotText", "{\\rtf1 Pay\r\noff}", OneParagraph({{"Payoff", kPlain}})},
        ReadCase{"TextAfterTheDocumentIsIgnored", std::string("{\\rtf1 a}\r\n\0junk", 16),
                 OneParagraph({{"a", kPlain}})},
        ReadCase{"NestingUpToTheCap",
                 "{\\rtf1 " + std::string(RtfParser::kMaxNesting - 1, '{') + "deep" +
                     std::string(RtfParser::kMaxNesting - 1, '}') + "}",
                 OneParagraph({{"deep", kPlain}})}),
    test::CaseName());

// A document that must be refused, with the exact description the parser must return.
struct DamagedCase {
    std::string name;
    std::string rtf;
    std::string description;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfDamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(RtfDamagedTest, RefusesWithADescription) {
    // The document starts out holding a paragraph, so the emptiness check below shows that a
    // failed parse clears it rather than leaving old content.
    RichText document = OneParagraph({{"old", kPlain}});
    const Result result = RtfParser::Parse(GetParam().rtf, document);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Description(), GetParam().description);
    EXPECT_TRUE(document.paragraphs.empty());
}

// Offsets count from 0. "{\rtf1 " takes bytes 0 to 6, so the first '{' of TooDeep sits at byte 7,
// and the last one, at 7 + kMaxNesting - 1, opens one level too many. The text hard-codes 100, so
// it matches only while kMaxNesting is 100. In "caf\'g9", byte 10 is the backslash that starts the
// escape, and in "{\bin99" byte 8 is the backslash of \bin. Thirty-three letters go one past the
// 32-letter cap.
INSTANTIATE_TEST_SUITE_P(
    Documents, RtfDamagedTest,
    testing::Values(
        DamagedCase{"Empty", "", "not a rich-text document (it does not begin with {\\rtf)"},
        DamagedCase{"PlainTextFile", "Paylode help",
                    "not a rich-text document (it does not begin with {\\rtf)"},
        DamagedCase{"Unclosed", "{\\rtf1 {\\b text}", "the document ends before all its groups are closed"},
        DamagedCase{
            "TooDeep", "{\\rtf1 " + std::string(RtfParser::kMaxNesting, '{'),
            "groups nested deeper than 100 levels at byte " + std::to_string(7 + RtfParser::kMaxNesting - 1)},
        DamagedCase{"BadHexEscape", "{\\rtf1 caf\\'g9}", "a damaged character escape at byte 10"},
        DamagedCase{"HexEscapeCutShort", "{\\rtf1 caf\\'e", "a damaged character escape at byte 10"},
        DamagedCase{"BinaryPastTheEnd", "{\\rtf1 {\\bin99 abc}}",
                    "binary data that runs past the end of the document at byte 8"},
        DamagedCase{"BinaryWithoutLength", "{\\rtf1 \\bin abc}", "binary data without its length at byte 7"},
        DamagedCase{"UnicodeOutOfRange", "{\\rtf1 \\u70000 x}", "a damaged Unicode character at byte 7"},
        DamagedCase{"EndsInABackslash", "{\\rtf1 a\\", "a backslash at the end of the document at byte 8"},
        DamagedCase{"OverlongControlWord", "{\\rtf1 \\" + std::string(33, 'x') + " a}",
                    "a control word longer than 32 letters at byte 7"},
        DamagedCase{"OverlongNumber", "{\\rtf1 \\fs12345678901 a}",
                    "a control word with too long a number at byte 7"}),
    test::CaseName());

// Small limits, so that each is reached by a short document.
struct LimitCase {
    // Declared as a friend inside the struct, this PrintTo is found through argument-dependent
    // lookup.
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string rtf;
    // Empty means the document must be accepted. Otherwise it is the exact refusal message.
    std::string description;  // empty: taken
};

class RtfLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(RtfLimitTest, TakesUpToTheLimitAndRefusesBeyond) {
    // Each cap is set just small enough that the paired cases sit one on each side of it.
    RtfParser::Limits limits;
    limits.maxRuns = 4;
    limits.maxLines = 3;
    limits.maxParagraphBytes = 10;
    limits.maxTextBytes = 20;
    RichText document;
    const Result result = RtfParser::Parse(GetParam().rtf, document, limits);
    if (GetParam().description.empty()) {
        EXPECT_TRUE(result.IsOk()) << result.Description();
        return;
    }
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Description(), GetParam().description);
    EXPECT_TRUE(document.paragraphs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfLimitTest,
    testing::Values(LimitCase{"FourRuns", R"({\rtf1 a\b b\b0 c\b d})", ""},
                    LimitCase{"FiveRuns", R"({\rtf1 a\b b\b0 c\b d\b0 e})",
                              "more than 4 changes of formatting at byte 26"},
                    LimitCase{"ThreeLines", R"({\rtf1 a\par b\line c})", ""},
                    LimitCase{"FourLines", R"({\rtf1 a\par b\line c\par d})",
                              "more than 3 paragraphs and line breaks at byte 28"},
                    LimitCase{"TenBytesInAParagraph", R"({\rtf1 0123456789\par 0123456789})", ""},
                    LimitCase{"ElevenBytesInAParagraph", R"({\rtf1 0123456789\'e9})",
                              "a paragraph longer than 10 bytes at byte 21"},
                    LimitCase{"TwentyOneBytesOfText", R"({\rtf1 0123456789\par 0123456789\par x})",
                              "more than 20 bytes of text at byte 38"}),
    test::CaseName());

// The runs of one paragraph are counted apart from the document's: a paragraph mark starts again.
class RtfParagraphRunsTest : public testing::TestWithParam<LimitCase> {};

TEST_P(RtfParagraphRunsTest, TakesUpToTheLimitInEachParagraphAndRefusesBeyond) {
    RtfParser::Limits limits;
    // Only the per-paragraph cap is lowered here; every other limit keeps its default.
    limits.maxParagraphRuns = 2;
    RichText document;
    const Result result = RtfParser::Parse(GetParam().rtf, document, limits);
    if (GetParam().description.empty()) {
        EXPECT_TRUE(result.IsOk()) << result.Description();
        return;
    }
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Description(), GetParam().description);
    EXPECT_TRUE(document.paragraphs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfParagraphRunsTest,
    testing::Values(LimitCase{"TwoRunsInEachParagraph", R"({\rtf1 a\b b\par\b0 c\b d\par\b0 e\b f})", ""},
                    LimitCase{"ThreeRunsInTheSecondParagraph", R"({\rtf1 a\b b\par\b0 c\b d\b0 e})",
                              "more than 2 changes of formatting in one paragraph at byte 30"},
                    LimitCase{"ALineBreakIsNoNewParagraph", R"({\rtf1 a\line\b b\line\b0 c})",
                              "more than 2 changes of formatting in one paragraph at byte 27"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
