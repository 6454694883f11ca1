#pragma once

#include <QString>

#include "platform/Result.h"
#include "platform/RichText.h"

class QTextDocument;

namespace paylode {

// Rich-text files shown in a Qt text view: Qt reads no RTF itself, so the file goes through our
// own reader and its paragraphs and runs become the document's blocks and character formats.
class RtfDocument {
public:
    // The largest file taken as a help document.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // Replaces `document` with the file's text. A missing, unreadable or damaged file leaves
    // `document` alone and is described for the user ("File not found: ...").
    [[nodiscard]] static Result LoadFile(const QString& path, QTextDocument& document);

    static void Fill(const RichText& text, QTextDocument& document);
};

}  // namespace paylode
