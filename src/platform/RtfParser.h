#pragma once

#include <cstddef>
#include <string_view>

#include "Result.h"
#include "RichText.h"

namespace paylode {

// Reads the common subset of rich text format that word processors write for a plain document:
// groups, paragraphs (\par, \pard, \ql \qc \qr \qj), line breaks and tabs, bold, italic,
// underline and font size (\b \i \ul \fs \plain), characters through the document's code page
// (\'hh, raw bytes above 127) and Unicode (\uN with \ucN fallbacks), escaped braces and
// backslashes. Font and colour tables, style sheets, document information, pictures, page
// headers and footers and every destination marked \* are skipped, \binN data as raw bytes.
//
// The text comes from outside the program, so every malformed piece is refused with a
// description that says what is wrong and where, and nesting is capped so that no document can
// exhaust the reader. What the reader hands on is bounded too, so that a text view can lay any
// accepted document out quickly: font sizes are kept within 6 to 72 points, and a document with
// more formatting runs, lines or text, or longer paragraphs or paragraphs of more runs, than the
// limits is refused.
class RtfParser {
public:
    static constexpr int kMaxNesting = 100;
    static constexpr int kMinHalfPoints = 12;
    static constexpr int kMaxHalfPoints = 144;

    // Far beyond what a help document needs, and small enough that the largest document taken, in
    // the largest font, is laid out quickly and stays a few million pixels high: Qt's layout
    // stalls on documents of large fonts past about eight million.
    struct Limits {
        std::size_t maxRuns = 20000;            // runs of equal formatting in the whole document
        std::size_t maxParagraphRuns = 500;     // runs of equal formatting in one paragraph
        std::size_t maxLines = 5000;            // paragraphs and line breaks
        std::size_t maxParagraphBytes = 16384;  // the text of one paragraph, in UTF-8
        std::size_t maxTextBytes = 128 * 1024;  // the text of the whole document, in UTF-8
    };

    // Replaces `document` with the text of `rtf`; on failure `document` is left empty.
    [[nodiscard]] static Result Parse(std::string_view rtf, RichText& document, const Limits& limits);
    [[nodiscard]] static Result Parse(std::string_view rtf, RichText& document) {
        return Parse(rtf, document, Limits{});
    }
};

}  // namespace paylode
