#include "RtfParser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace paylode {

namespace {

// These two bound the work for each control word: a longer word, or a longer number, fails in
// ReadControl instead of being read on.
constexpr std::size_t kMaxControlWordLetters = 32;
// Ten digits, with the sign, stay far inside the range of long long, so building the parameter
// cannot overflow.
constexpr std::size_t kMaxParameterDigits = 10;
// Written for a low surrogate with no high one before it, and for a high surrogate that never gets
// its low half.
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 above 127 where it differs from Latin-1; the gaps stand for themselves.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point in 1 to 4 UTF-8 bytes. For example, 0x20AC becomes E2 82 AC: 0xE0|0x2,
// then 0x80|((0x20AC>>6)&0x3F) = 0x82, then 0x80|0x2C = 0xAC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Only ASCII letters count, so a control word's name ends at the first digit, minus sign, space or
// any other byte.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a byte that is not a hex digit, which ControlSymbol treats as a damaged \'
// escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Destinations whose text is not part of the document's body.
bool IsSkippedDestination(std::string_view word) {
    // A word in this list starts a skipped destination only when it is the first thing in its
    // group; ControlWord checks that.
    static constexpr std::array<std::string_view, 22> kSkipped = {
        "fonttbl", "colortbl", "stylesheet", "info",     "pict",      "header",
        "headerl", "headerr",  "headerf",    "footer",   "footerl",   "footerr",
        "footerf", "footnote", "object",     "fldinst",  "listtable", "listoverridetable",
        "revtbl",  "filetbl",  "nonshppict", "themedata"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

// Returns 0 for any word not in the table, and ControlWord takes that 0 to mean the word names no
// character.
char32_t SpecialCharacter(std::string_view word) {
    struct Named {
        std::string_view word;
        char32_t c;
    };
    static constexpr std::array<Named, 9> kNamed = {{{"emdash", 0x2014},
                                                     {"endash", 0x2013},
                                                     {"bullet", 0x2022},
                                                     {"lquote", 0x2018},
                                                     {"rquote", 0x2019},
                                                     {"ldblquote", 0x201C},
                                                     {"rdblquote", 0x201D},
                                                     {"emspace", 0x2003},
                                                     {"enspace", 0x2002}}};
    for (const Named& named : kNamed) {
        if (named.word == word) {
            return named.c;
        }
    }
    return 0;
}

// One Reader serves one Parse call. It keeps views of the input and of the limits, so both must
// outlive it, and it builds document_ privately until Read succeeds.
class Reader {
public:
    Reader(std::string_view rtf, const RtfParser::Limits& limits) : rtf_(rtf), limits_(limits) {}

    // Skips leading spaces and line ends and requires {\rtf, then handles one byte or control per
    // step until the outermost group closes. `document` is assigned only when reading succeeds.
    Result Read(RichText& document) {
        while (pos_ < rtf_.size() && (rtf_[pos_] == ' ' || rtf_[pos_] == '\r' || rtf_[pos_] == '\n')) {
            ++pos_;
        }
        if (rtf_.substr(pos_, 5) != "{\\rtf") {
            return Result::Failure("not a rich-text document (it does not begin with {\\rtf)");
        }
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                // Checked before the push, so the stack never holds more than kMaxNesting states
                // and the 101st open brace fails.
                if (static_cast<int>(stack_.size()) >= RtfParser::kMaxNesting) {
                    return Fail("groups nested deeper than " + std::to_string(RtfParser::kMaxNesting) +
                                " levels");
                }
                // A high surrogate cannot pair across a group boundary, so it is written as U+FFFD
                // here.
                FlushSurrogate();
                stack_.push_back(state_);
                // Fallback characters never run on past a brace.
                pendingFallback_ = 0;
                // Lets \* or a destination word that comes right after the brace mark the group as
                // skipped.
                groupStart_ = true;
                ++pos_;
            } else if (c == '}') {
                FlushSurrogate();
                // stack_ is never empty here: reading starts at a '{', and the loop breaks as soon
                // as the outermost group closes.
                state_ = stack_.back();
                stack_.pop_back();
                pendingFallback_ = 0;
                groupStart_ = false;
                ++pos_;
                if (stack_.empty()) {
                    break;  // the document's own group is closed; what follows is not part of it
                }
            } else if (c == '\\') {
                if (Result control = ReadControl(); control.Failed()) {
                    return control;
                }
            } else {
                ++pos_;
                groupStart_ = false;
                // Raw control bytes, CR and LF among them, carry no meaning in this format. Only a
                // tab becomes text, and none of them uses up a fallback count.
                if (c == '\r' || c == '\n' || static_cast<unsigned char>(c) < 0x20) {
                    if (c == '\t') {
                        Emit(U'\t');
                    }
                    continue;
                }
                if (ConsumeFallback()) {
                    continue;
                }
                // Each raw byte becomes exactly one character through the code page.
                Emit(FromCodePage(static_cast<unsigned char>(c)));
            }
            // Limits are checked after every step, so reading stops at the first one passed and
            // reports the position of the step that passed it.
            if (!overLimit_.empty()) {
                return Fail(overLimit_);
            }
        }
        // Input that runs out inside a group is refused, and no byte position is given.
        if (!stack_.empty()) {
            return Result::Failure("the document ends before all its groups are closed");
        }
        FlushSurrogate();
        // Text after the last \par still makes a paragraph, but an empty tail adds none: "{\rtf1
        // a\par}" gives the single paragraph "a".
        EndParagraph(false);
        // Closing the last paragraph counts a line, which can pass maxLines here.
        if (!overLimit_.empty()) {
            return Fail(overLimit_);
        }
        document = std::move(document_);
        return Result::Ok();
    }

private:
    // The formatting that a group saves on entry and gets back on exit.
    struct State {
        RichTextFormat format;
        ParagraphAlign align = ParagraphAlign::Left;
        bool skip = false;      // inside a destination that is not shown
        int fallbackChars = 1;  // \ucN: characters that stand in for each \uN
    };

    // Adds the current byte offset. Callers that reject a control set pos_ back to its backslash
    // first, so the offset points at the backslash.
    Result Fail(const std::string& what) const {
        return Result::Failure(what + " at byte " + std::to_string(pos_));
    }

    // A non-letter after the backslash is a control symbol. Otherwise the letters form the word,
    // then an optional '-' and digits form the parameter, and one space after it is swallowed. For
    // example, "\fs28 x" gives word "fs" with parameter 28 and leaves pos_ at 'x'.
    Result ReadControl() {
        const std::size_t start = pos_;
        ++pos_;  // the backslash
        if (pos_ >= rtf_.size()) {
            pos_ = start;
            return Fail("a backslash at the end of the document");
        }
        const char c = rtf_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            return ControlSymbol(c, start);
        }
        const std::size_t wordStart = pos_;
        while (pos_ < rtf_.size() && IsLetter(rtf_[pos_])) {
            ++pos_;
        }
        const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
        if (word.size() > kMaxControlWordLetters) {
            pos_ = start;
            return Fail("a control word longer than " + std::to_string(kMaxControlWordLetters) + " letters");
        }
        bool hasParameter = false;
        long long parameter = 0;
        const bool negative = pos_ < rtf_.size() && rtf_[pos_] == '-';
        if (negative) {
            ++pos_;
        }
        const std::size_t digitsStart = pos_;
        while (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) {
            // Fails on the eleventh digit, before that digit is added.
            if (pos_ - digitsStart >= kMaxParameterDigits) {
                pos_ = start;
                return Fail("a control word with too long a number");
            }
            parameter = parameter * 10 + (rtf_[pos_] - '0');
            ++pos_;
        }
        hasParameter = pos_ > digitsStart;
        // "\b-" with no digits is refused, not read as a word without a parameter.
        if (negative && !hasParameter) {
            pos_ = start;
            return Fail("a control word with a minus sign but no number");
        }
        if (negative) {
            parameter = -parameter;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') {
            ++pos_;  // the delimiter belongs to the word
        }
        return ControlWord(word, hasParameter, parameter, start);
    }

    // Handles a backslash followed by a non-letter; pos_ is already past the symbol when this is
    // called.
    Result ControlSymbol(char c, std::size_t start) {
        // Only the first control in a group sees groupStart_ as true; it is cleared for whatever
        // follows.
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        if (c == '\'') {
            // Two hex digits must follow \'. A truncated "\'4" at the end of the input, or "\'g1",
            // fails with pos_ at the backslash.
            if (pos_ + 2 > rtf_.size() || HexValue(rtf_[pos_]) < 0 || HexValue(rtf_[pos_ + 1]) < 0) {
                pos_ = start;
                return Fail("a damaged character escape");
            }
            // For example, \'e9 gives 14*16+9 = 233, which FromCodePage passes on as U+00E9.
            const int byte = HexValue(rtf_[pos_]) * 16 + HexValue(rtf_[pos_ + 1]);
            pos_ += 2;
            if (!ConsumeFallback()) {
                Emit(FromCodePage(static_cast<unsigned char>(byte)));
            }
            return Result::Ok();
        }
        if (c == '*') {
            // \* marks the group as skipped only when it is the group's first control; anywhere
            // else it has no effect.
            if (atGroupStart) {
                state_.skip = true;  // a destination that a reader may ignore, and this one does
            }
            return Result::Ok();
        }
        // The remaining symbols also use up a pending fallback count.
        if (ConsumeFallback()) {
            return Result::Ok();
        }
        switch (c) {
            case '\\':
            case '{':
            case '}':
                Emit(static_cast<char32_t>(c));
                break;
            case '~':
                Emit(0x00A0);
                break;
            case '_':
                Emit(0x2011);
                break;
            case '\r':
            case '\n':
                // A backslash before a raw line end is a paragraph mark.
                EndParagraph(true);
                break;
            default:
                break;  // \- (optional hyphen) and symbols of no meaning here
        }
        return Result::Ok();
    }

    // Applies a control word to state_ or to the output. A word not handled below has no effect.
    Result ControlWord(std::string_view word, bool hasParameter, long long parameter, std::size_t start) {
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        // \bin is handled before the skip and fallback checks, so its bytes are always passed over
        // and never read as text or controls.
        if (word == "bin") {
            if (!hasParameter || parameter < 0) {
                pos_ = start;
                return Fail("binary data without its length");
            }
            // Compares what is left in unsigned form, so a length past the end is refused before
            // pos_ moves.
            if (static_cast<unsigned long long>(parameter) > rtf_.size() - pos_) {
                pos_ = start;
                return Fail("binary data that runs past the end of the document");
            }
            pos_ += static_cast<std::size_t>(parameter);
            return Result::Ok();
        }
        // A destination word anywhere other than first in its group falls through to the checks
        // below.
        if (atGroupStart && IsSkippedDestination(word)) {
            state_.skip = true;
            return Result::Ok();
        }
        if (word == "u") {
            if (!hasParameter || parameter < -32768 || parameter > 65535) {
                pos_ = start;
                return Fail("a damaged Unicode character");
            }
            EmitUtf16(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            pendingFallback_ = state_.fallbackChars;
            return Result::Ok();
        }
        // Any other control word that comes while a fallback is pending counts as a fallback
        // character and has no effect.
        if (ConsumeFallback()) {
            return Result::Ok();
        }
        // A word without a parameter, or with a nonzero one, turns its property on: \b sets bold
        // and \b0 clears it.
        const bool on = !hasParameter || parameter != 0;
        if (word == "b") {
            state_.format.bold = on;
        } else if (word == "i") {
            state_.format.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw") {
            state_.format.underline = on;
        } else if (word == "ulnone") {
            state_.format.underline = false;
        } else if (word == "fs") {
            // \fs is given in half points and clamped to 12..144. \fs300 gives 144, and \fs with
            // no number goes back to 24.
            state_.format.halfPoints =
                hasParameter ? static_cast<int>(std::clamp<long long>(parameter, RtfParser::kMinHalfPoints,
                                                                      RtfParser::kMaxHalfPoints))
                             : RichTextFormat{}.halfPoints;
        } else if (word == "plain") {
            // Resets character formatting only; alignment stays as it is.
            state_.format = RichTextFormat{};
        } else if (word == "pard") {
            state_.align = ParagraphAlign::Left;
        } else if (word == "ql") {
            state_.align = ParagraphAlign::Left;
        } else if (word == "qc") {
            state_.align = ParagraphAlign::Center;
        } else if (word == "qr") {
            state_.align = ParagraphAlign::Right;
        } else if (word == "qj") {
            state_.align = ParagraphAlign::Justify;
        } else if (word == "par" || word == "page" || word == "row" || word == "sect") {
            EndParagraph(true);
        } else if (word == "line") {
            Emit(U'\n');
        } else if (word == "tab" || word == "cell") {
            Emit(U'\t');
        } else if (word == "uc") {
            state_.fallbackChars = hasParameter ? static_cast<int>(std::clamp(parameter, 0LL, 16LL)) : 1;
        } else if (word == "ansicpg") {
            // Only code page 1252 changes how bytes 0x80..0x9F read; under any other page each
            // byte is its own code point.
            codePage_ = hasParameter ? static_cast<int>(parameter) : 1252;
        } else if (const char32_t special = SpecialCharacter(word); special != 0) {
            Emit(special);
        }
        return Result::Ok();
    }

    // After \uN the next characters are the fallback for readers without Unicode: dropped.
    bool ConsumeFallback() {
        // Uses up one pending count and returns true; returns false when none is pending.
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return true;
        }
        return false;
    }

    char32_t FromCodePage(unsigned char byte) const {
        // Bytes 0x80..0x9F come from the table under code page 1252; for example, byte 0x85
        // becomes kCp1252High[5].
        if (byte >= 0x80 && byte < 0xA0 && codePage_ == 1252) {
            return kCp1252High[byte - 0x80];
        }
        return byte;  // Latin-1 and the other single-byte pages agree below 128
    }

    void EmitUtf16(char16_t unit) {
        if (unit >= 0xD800 && unit < 0xDC00) {
            FlushSurrogate();
            highSurrogate_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            if (highSurrogate_ == 0) {
                Emit(kReplacement);
                return;
            }
            const char32_t c = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) +
                               (static_cast<char32_t>(unit) - 0xDC00);
            highSurrogate_ = 0;
            Emit(c);
            return;
        }
        Emit(unit);
    }

    void FlushSurrogate() {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            Emit(kReplacement);
        }
    }

    void Emit(char32_t c) {
        // Text inside skipped destinations is dropped before any run or limit is counted.
        if (state_.skip) {
            return;
        }
        // Any other character arriving while a high surrogate is held first writes U+FFFD for that
        // surrogate.
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            Emit(kReplacement);
        }
        // A new run starts only when the formatting differs from the last run's, so "a\b b\b0 c"
        // makes three runs.
        if (paragraph_.runs.empty() || !(paragraph_.runs.back().format == state_.format)) {
            // Counted before the run is added: the run that would pass the limit is never added,
            // and its character is lost as reading stops.
            if (++runs_ > limits_.maxRuns) {
                OverLimit("more than " + std::to_string(limits_.maxRuns) + " changes of formatting");
                return;
            }
            // Qt lays a paragraph out in time that grows faster than its runs: the document's
            // runs crowded into a few paragraphs would keep the window busy for minutes.
            if (++paragraphRuns_ > limits_.maxParagraphRuns) {
                OverLimit("more than " + std::to_string(limits_.maxParagraphRuns) +
                          " changes of formatting in one paragraph");
                return;
            }
            paragraph_.runs.push_back({{}, state_.format});
        }
        // A line break inside a paragraph counts against maxLines just as a paragraph does.
        if (c == U'\n') {
            CountLine();
        }
        std::string& text = paragraph_.runs.back().text;
        const std::size_t before = text.size();
        AppendUtf8(text, c);
        // Counts the UTF-8 bytes just added, so a three-byte character adds 3 to both totals.
        paragraphBytes_ += text.size() - before;
        textBytes_ += text.size() - before;
        // These limits are recorded after the text is appended; Read stops at the end of the step.
        if (paragraphBytes_ > limits_.maxParagraphBytes) {
            OverLimit("a paragraph longer than " + std::to_string(limits_.maxParagraphBytes) + " bytes");
        }
        if (textBytes_ > limits_.maxTextBytes) {
            OverLimit("more than " + std::to_string(limits_.maxTextBytes) + " bytes of text");
        }
    }

    // Every line takes the height of its font, whatever it holds.
    void CountLine() {
        // Under the default limits, the 5001st paragraph or line break records the failure.
        if (++lines_ > limits_.maxLines) {
            OverLimit("more than " + std::to_string(limits_.maxLines) + " paragraphs and line breaks");
        }
    }

    // The first limit passed ends the reading at the next step.
    void OverLimit(std::string what) {
        // Later limits passed in the same step keep the first description.
        if (overLimit_.empty()) {
            overLimit_ = std::move(what);
        }
    }

    // `always`: a paragraph mark ends even an empty paragraph; the end of the document only a
    // paragraph that holds text.
    void EndParagraph(bool always) {
        // Paragraph marks inside skipped destinations end nothing.
        if (state_.skip || (!always && paragraph_.runs.empty())) {
            return;
        }
        CountLine();
        // When the line count passes maxLines, the paragraph is not added and Read fails with that
        // description.
        if (!overLimit_.empty()) {
            return;
        }
        // The alignment in force at the mark applies to the whole paragraph, so a \qc anywhere
        // before the \par centres it.
        paragraph_.align = state_.align;
        document_.paragraphs.push_back(std::move(paragraph_));
        // Resets the counters for one paragraph; runs_, lines_ and textBytes_ keep counting over
        // the whole document.
        paragraph_ = {};
        paragraphBytes_ = 0;
        paragraphRuns_ = 0;
    }

    std::string_view rtf_;
    const RtfParser::Limits& limits_;
    std::size_t pos_ = 0;
    std::size_t runs_ = 0;
    std::size_t paragraphRuns_ = 0;
    std::size_t lines_ = 0;
    std::size_t paragraphBytes_ = 0;
    std::size_t textBytes_ = 0;
    std::string overLimit_;
    std::vector<State> stack_;
    State state_;
    int codePage_ = 1252;
    int pendingFallback_ = 0;
    // 0 means no high surrogate is held; no high surrogate has the value 0.
    char16_t highSurrogate_ = 0;
    // True only between a '{' and the first thing read after it.
    bool groupStart_ = false;
    RichTextParagraph paragraph_;
    RichText document_;
};

}  // namespace

Result RtfParser::Parse(std::string_view rtf, RichText& document, const Limits& limits) {
    // Cleared before reading, so on failure the caller gets an empty document rather than one it
    // held before.
    document = RichText{};
    return Reader(rtf, limits).Read(document);
}

}  // namespace paylode
