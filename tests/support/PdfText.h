#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace paylode {

// What a printed PDF holds, read back with poppler's tools (pdftotext, pdfinfo, pdftoppm).
struct PdfText {
    // The text of one page (1-based), or of every page when `page` is 0; lines as laid out.
    static QString Text(const QString& pdfPath, int page = 0);
    static int PageCount(const QString& pdfPath);
    // The size of one page (1-based) in points, as it stands: wider than high in landscape.
    static QSizeF PageSize(const QString& pdfPath, int page = 1);
    // The document's title as its properties give it.
    static QString Title(const QString& pdfPath);
    // One page drawn at `dpi`.
    static QImage PageImage(const QString& pdfPath, int page, int dpi = 50);
};

}  // namespace paylode
