/*
 * Loads an RTF help file into a QTextDocument. LoadFile checks that the path is an existing file
 * within the size limit, then reads the bytes and has RtfParser turn them into paragraphs and
 * runs. Only when parsing succeeds does Fill rebuild the document from them. Each failure returns
 * a Result that names the absolute path and leaves the document as it was.
 */
#include "RtfDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/RtfParser.h"

namespace paylode {

namespace {

Qt::Alignment ToQt(ParagraphAlign align) {
    switch (align) {
        case ParagraphAlign::Center:
            return Qt::AlignHCenter;
        case ParagraphAlign::Right:
            return Qt::AlignRight;
        case ParagraphAlign::Justify:
            return Qt::AlignJustify;
        case ParagraphAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Gives the absolute path for the messages, so the user sees where the file was looked for.
std::string Native(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

}  // namespace

Result RtfDocument::LoadFile(const QString& path, QTextDocument& document) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Result::Failure("File not found: " + Native(path));
    }
    if (!info.isFile()) {
        return Result::Failure("Not a file: " + Native(path));
    }
    // The size is checked before the file is opened, so an oversized file is refused without being
    // read.
    if (info.size() > kMaxFileBytes) {
        return Result::Failure("The file " + Native(path) + " is too large for a help document");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result::Failure("Cannot read " + Native(path) + ": " + file.errorString().toStdString());
    }
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return Result::Failure("Cannot read " + Native(path) + ": " + file.errorString().toStdString());
    }
    RichText text;
    const Result parsed = RtfParser::Parse(std::string_view(bytes.constData(), bytes.size()), text);
    if (parsed.Failed()) {
        return Result::Failure("Cannot load " + Native(path) + ": " + parsed.Description());
    }
    Fill(text, document);
    return Result::Ok();
}

void RtfDocument::Fill(const RichText& text, QTextDocument& document) {
    // The inserts between beginEditBlock and endEditBlock form a single undo step.
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const QFont base = document.defaultFont();
    for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
        const RichTextParagraph& paragraph = text.paragraphs[p];
        QTextBlockFormat block;
        block.setAlignment(ToQt(paragraph.align));
        // A cleared document already holds one empty block. The first paragraph formats that block
        // instead of inserting a new one, which leaves no blank line at the top.
        if (p == 0) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block);
        }
        for (const RichTextRun& run : paragraph.runs) {
            QTextCharFormat format;
            // Each run keeps the document's default font families; only weight, slant, underline
            // and size come from the run. Sizes are stored in half points, so 24 gives 12 pt.
            format.setFontFamilies(base.families());
            format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.format.italic);
            format.setFontUnderline(run.format.underline);
            format.setFontPointSize(run.format.halfPoints / 2.0);
            QString chunk = QString::fromStdString(run.text);
            // A line break inside a paragraph is Qt's line separator, not a new block.
            chunk.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(chunk, format);
        }
    }
    cursor.endEditBlock();
}

}  // namespace paylode
