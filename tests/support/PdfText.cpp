/*
 * Runs poppler's command-line tools as child processes and reads their standard output to learn a
 * printed PDF's text, page count, page size, title and one page drawn as an image. Run is the only
 * place a process is started. A tool that does not finish, crashes or exits non-zero adds a
 * non-fatal test failure and gives an empty string, so the callers return empty text, 0 or a null
 * image instead of stopping the test. InfoField and PageSize pick single lines out of pdfinfo's
 * report with multiline regular expressions.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace paylode {

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        // An empty result parses to nothing, so PageCount then gives 0 and Title gives an empty
        // string.
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString InfoField(const QString& pdfPath, const QString& field) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdfPath});
    // For "Pages" this becomes ^Pages:\s*(.*)$; the field goes in unescaped, so it must hold no
    // pattern characters. A field that is absent captures an empty string.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

}  // namespace

QString PdfText::Text(const QString& pdfPath, int page) {
    QStringList arguments{QStringLiteral("-layout")};
    // A page of 0 or less leaves out -f and -l, so pdftotext reads every page.
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    // The output name "-" sends the text to standard output, which Run captures.
    arguments << pdfPath << QStringLiteral("-");
    // Typesetting joins letters such as "ff" into one ligature glyph; read them as letters.
    return Run(QStringLiteral("pdftotext"), arguments).normalized(QString::NormalizationForm_KC);
}

int PdfText::PageCount(const QString& pdfPath) {
    return InfoField(pdfPath, QStringLiteral("Pages")).toInt();
}

QSizeF PdfText::PageSize(const QString& pdfPath, int page) {
    // Asking for a page range makes pdfinfo report that page's own "Page N size" and "Page N rot"
    // lines.
    const QString info = Run(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdfPath});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page\\s+%1 size:\\s*([0-9.]+) x ([0-9.]+)").arg(page),
                           QRegularExpression::MultilineOption)
            .match(info);
    const QRegularExpressionMatch rotation =
        QRegularExpression(QStringLiteral("^Page\\s+%1 rot:\\s*([0-9]+)").arg(page),
                           QRegularExpression::MultilineOption)
            .match(info);
    EXPECT_TRUE(size.hasMatch()) << info.toStdString();
    const QSizeF media(size.captured(1).toDouble(), size.captured(2).toDouble());
    // A rotation of 90 or 270 leaves 90 after % 180, so width and height swap; 0, 180 or a missing
    // rot line keeps the media size.
    return rotation.captured(1).toInt() % 180 == 90 ? media.transposed() : media;
}

QString PdfText::Title(const QString& pdfPath) {
    return InfoField(pdfPath, QStringLiteral("Title"));
}

QImage PdfText::PageImage(const QString& pdfPath, int page, int dpi) {
    // The directory and its PNG are removed when dir goes out of scope, which is after the QImage
    // below has loaded the file.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    // With -singlefile pdftoppm adds no page number to the prefix, so the file is prefix.png; if
    // it was not written the image is null.
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace paylode
