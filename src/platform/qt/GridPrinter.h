#pragma once

#include <QString>

#include "platform/GridTable.h"
#include "platform/Result.h"

class QPagedPaintDevice;

namespace paylode {

// Puts a grid table on paper as its view shows it: hidden columns left out, merged cells merged,
// cell styles and coloured total rows kept. The fixed rows head every page, a table wider than the
// page is scaled down to the page width rather than cut, and a long table runs over as many pages
// as it needs, each with the document name and its page number at the foot.
//
// The device's page layout (paper, orientation, margins) is the caller's; the painting keeps to
// the device's paint area.
class GridPrinter {
public:
    GridPrinter(const GridTable& table, QString documentName);

    [[nodiscard]] Result Print(QPagedPaintDevice& device) const;

    // The number of pages Print() gives on that device.
    int PageCount(QPagedPaintDevice& device) const;

private:
    struct Layout;

    Layout Measure(QPagedPaintDevice& device) const;

    const GridTable& table_;
    QString documentName_;
};

}  // namespace paylode
