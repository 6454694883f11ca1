#pragma once

#include <QString>
#include <vector>

namespace paylode {

class GridTable;

// Where the cells of a grid table go on paper, in the table's own twips. Measured, it knows the
// shown columns and the height of every row; fitted to a page, the scale that keeps every text at
// least kMinimumPoints, the bands of columns across (a table too wide for the page at that size
// continues its columns on the following pages, its leading columns repeated on each) and the
// rows of each page down.
class GridPrintLayout {
public:
    static constexpr double kMinimumPoints = 7.0;
    static constexpr double kNoteGap = 120.0;  // twips between the last row and the note

    struct Band {
        std::vector<int> cols;  // the shown columns of the band, left to right
        std::vector<double> x;  // the left edge of each table column; other bands' columns have no width
    };

    struct RowPage {
        int firstRow = 0;  // the data rows of the page; none when lastRow < firstRow
        int lastRow = -1;
        bool note = false;  // the note stands under these rows
    };

    // Measures the table at its own size.
    static GridPrintLayout Measure(const GridTable& table);

    // Fits the measured table to a page area `pageWidth` by `pageHeight` twips: the scale, the
    // bands of columns, each headed by the shown columns among the first `repeatedCols`, and the
    // pages of rows, with room for `note` under the last row.
    void FitTo(const GridTable& table, double pageWidth, double pageHeight, int repeatedCols,
               const QString& note);

    // The scale of the table to a page `pageWidth` twips wide: down to the page width, but never
    // below the smallest readable text; up when the table's own text is smaller than that.
    double ScaleFor(double pageWidth) const;
    // Whether the table fits across a page `pageWidth` twips wide without a second band.
    bool FitsAcross(double pageWidth) const;
    double Height() const;

    // Measured.
    std::vector<int> cols;  // the shown columns, left to right
    std::vector<double> x;  // the left edge of each table column; hidden ones share the next
    double width = 0;
    std::vector<double> rowHeight;
    double smallestPoints = 0;  // the smallest text in the table

    // Fitted.
    double scale = 1.0;  // table twips to page twips
    int headerRows = 0;  // the rows that head every page
    double headerHeight = 0;
    double noteHeight = 0;  // with the gap above it
    std::vector<Band> bands;
    std::vector<RowPage> pages;  // down; each is printed once per band

private:
    Band BandOf(const std::vector<int>& bandCols) const;
    void MakeBands(double across, int repeatedCols);
    void MakePages(const GridTable& table, double down);
    double RowsHeight(const RowPage& page) const;
};

}  // namespace paylode
