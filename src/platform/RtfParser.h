#pragma once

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
// exhaust the reader.
class RtfParser {
public:
    static constexpr int kMaxNesting = 100;

    // Replaces `document` with the text of `rtf`; on failure `document` is left empty.
    [[nodiscard]] static Result Parse(std::string_view rtf, RichText& document);
};

}  // namespace paylode
