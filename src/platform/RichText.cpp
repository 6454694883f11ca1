/*
 * Joins the runs of each paragraph into one string, putting '\n' between paragraphs and none after
 * the last.
 */
#include "RichText.h"

namespace paylode {

std::string RichText::PlainText() const {
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        for (const RichTextRun& run : paragraphs[i].runs) {
            text += run.text;
        }
    }
    return text;
}

}  // namespace paylode
