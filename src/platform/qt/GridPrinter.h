#pragma once

#include <QString>

#include "platform/GridTable.h"
#include "platform/Result.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace paylode {

class GridPrintLayout;

// Puts a grid table on paper as its view shows it: hidden columns left out, merged cells merged,
// cell styles and coloured total rows kept. The fixed rows head every page. A table wider than
// the page is scaled down to the page width, but no text gets smaller than 7 points: a table too
// wide for that continues its columns on the following pages, with its leading columns repeated.
// A long table runs over as many pages as it needs, each with a head line (two texts of the
// caller's, left and right) and a foot line (the document name and the page number).
//
// The device's page layout (paper, orientation, margins) is the caller's; the painting keeps to
// the device's paint area.
class GridPrinter {
public:
    struct Options {
        QString documentName;  // at the foot of every page
        QString headLeft;      // at the head of every page, to the left
        QString headRight;     // and to the right
        QString note;          // a paragraph under the table, on the last page
        int repeatedCols = 0;  // the leading columns that head every band of a table too wide
    };

    GridPrinter(const GridTable& table, Options options);

    [[nodiscard]] Result Print(QPagedPaintDevice& device) const;

    // The number of pages Print() gives on that device.
    int PageCount(QPagedPaintDevice& device) const;

    // Whether the table wants landscape paper: when it is wider than tall, or when it would not
    // fit across the page upright without continuing its columns on further pages.
    bool WantsLandscape(const QPageLayout& page) const;

private:
    struct Page;

    Page PageArea(QPagedPaintDevice& device) const;
    GridPrintLayout Fit(const Page& page) const;
    // The head and foot lines of a page, in page twips.
    void PaintMarginLines(QPainter& painter, const Page& page, int pageNumber, int pageCount) const;

    const GridTable& table_;
    Options options_;
};

}  // namespace paylode
