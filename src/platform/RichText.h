#pragma once

#include <string>
#include <vector>

namespace paylode {

// A document as the help reader understands it: paragraphs of runs of equally formatted text.
// Text is UTF-8; a line break inside a paragraph is '\n', a tab '\t'.

enum class ParagraphAlign { Left, Center, Right, Justify };

struct RichTextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // font size in half points, 12 points unless the document says otherwise

    bool operator==(const RichTextFormat&) const = default;
};

struct RichTextRun {
    std::string text;
    RichTextFormat format;

    bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
    std::vector<RichTextRun> runs;
    ParagraphAlign align = ParagraphAlign::Left;

    bool operator==(const RichTextParagraph&) const = default;
};

struct RichText {
    std::vector<RichTextParagraph> paragraphs;

    // The text of every paragraph, paragraphs joined by '\n'.
    std::string PlainText() const;
};

}  // namespace paylode
