#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GridTableData.h"
#include "Result.h"

namespace paylode {

// Sort settings, as the program passes them to Sort().
enum class SortSetting {
    None = 0,
    GenericAscending = 1,  // numbers compare as numbers, other texts as texts
    NumericAscending = 3,
    NumericDescending = 4,
};

// A block of cells shown as one, rows row1..row2 and columns col1..col2 (inclusive).
struct GridSpan {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;

    bool operator==(const GridSpan&) const = default;
};

// What a view observes. Rows added or taken out one run at a time come as rows inserted or removed,
// other structural changes as a reset; cell edits as a range.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void GridAboutToReset() = 0;
    virtual void GridReset() = 0;
    // Rows first..last (inclusive) are about to be inserted, and then are; an observer that does
    // not follow rows sees a reset.
    virtual void GridRowsAboutToBeInserted(int /*first*/, int /*last*/) { GridAboutToReset(); }
    virtual void GridRowsInserted(int /*first*/, int /*last*/) { GridReset(); }
    // Rows first..last (inclusive, counted before they go) are about to be removed, and then are.
    virtual void GridRowsAboutToBeRemoved(int /*first*/, int /*last*/) { GridAboutToReset(); }
    virtual void GridRowsRemoved(int /*first*/, int /*last*/) { GridReset(); }
    virtual void GridCellsChanged(int row1, int col1, int row2, int col2) = 0;
    virtual void GridLayoutChanged() = 0;  // widths, heights, hidden columns, merges, styles
    // The table is being destroyed and has already forgotten this observer: drop every pointer
    // to it. Nothing else is sent afterwards.
    virtual void GridDestroyed() = 0;
};

// The table that holds every list of the program: text cells whose first rows and columns
// may be fixed header cells, counted from 0 together with the fixed ones.
class GridTable {
public:
    GridTable();
    // A copy or move takes the cells and layout, never the observers or an open update.
    GridTable(const GridTable& other);
    GridTable(GridTable&& other) noexcept;
    // This table's observers see the replacement as a reset.
    GridTable& operator=(const GridTable& other);
    GridTable& operator=(GridTable&& other) noexcept;
    // Tells every observer, so that none keeps a pointer to a table that is gone.
    ~GridTable();

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int rows);
    int FixedCols() const;
    void SetFixedCols(int cols);

    // The current row: set by a click in the view; 0 when no data row is selected.
    int Row() const;
    void SetRow(int row);

    // An empty text outside the table. The reference lasts until the table next changes.
    const std::string& TextMatrix(int row, int col) const;
    // Ignored outside the table.
    void SetTextMatrix(int row, int col, std::string text);

    // Header texts separated by "|", written into row 0; the column count stays.
    void SetFormatString(std::string_view format);

    // Inserts a row of the tab-separated pieces of text before `beforeRow`, or at the end when -1.
    void AddItem(std::string_view tabSeparated, int beforeRow = -1);
    // Ignored outside the table.
    void RemoveItem(int row);
    // Empties every cell and forgets cell styles and total rows; rows, columns, sizes, formats and
    // merge settings stay.
    void Clear();

    // Sets the current row and column too, as a click does.
    void Select(int row, int col, int rowSel, int colSel);
    int Col() const;
    int RowSel() const;
    int ColSel() const;
    // Sorts every non-fixed row (when Row equals RowSel; else the selected rows) on column Col;
    // whole rows move with their heights, styles and total marks, and equal keys keep their
    // order. Money and rate texts compare by their amounts (CellAmount); the generic setting
    // puts numbers, in order, before texts, compared without regard to case.
    void Sort(SortSetting setting);

    int ColWidth(int col) const;  // twips
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;  // twips
    void SetRowHeight(int row, int twips);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    // Display format for the numbers the table writes itself (totals); cells keep their texts.
    const std::string& ColFormat(int col) const;
    void SetColFormat(int col, std::string format);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);

    MergeSetting MergeCells() const;
    void SetMergeCells(MergeSetting setting);
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    // The merged blocks that touch rows firstRow..lastRow and columns firstCol..lastCol, each with
    // its whole extent (it may reach outside the range). Only blocks of two cells or more; empty
    // texts never merge; fixed and data rows never merge with each other. Costs the range plus
    // the reach of the blocks at its edges, so a view asks for its visible cells on each paint.
    std::vector<GridSpan> MergedSpans(int firstRow, int lastRow, int firstCol, int lastCol) const;
    // The block that holds a cell (the cell alone when it is not merged).
    GridSpan MergedSpanAt(int row, int col) const;

    // A cell's own style; a view falls back to ColAlignment when its alignment is Default.
    const CellStyle& Style(int row, int col) const;
    void SetFontSize(int row1, int col1, int row2, int col2, double points);
    void SetBold(int row1, int col1, int row2, int col2, bool bold);
    // Centres (or aligns) the cells of the current selection.
    void SetSelectionAlignment(CellAlign align);
    void SetColAlignment(int col, CellAlign align);
    CellAlign ColAlignment(int col) const;

    // The text a view shows for a cell: a data cell that holds a plain number is shown in its
    // column's format when the column has one; every other cell shows its text as it is. Its
    // amounts are written in the form of DisplayNumbers() (NumberLocale.h).
    std::string DisplayText(int row, int col) const;
    // How a view aligns a cell: its own alignment, else its column's, else amounts to the right and
    // texts (and header cells) to the left. Never Default.
    CellAlign DisplayAlignment(int row, int col) const;

    // Totals go below the rows they total.
    struct SubtotalRequest {
        int groupCol = -1;  // -1: one total over all data rows
        int totalCol = 0;
        std::string format;  // empty: the column's ColFormat
        Colour backColour = kNoColour;
        Colour foreColour = kNoColour;
        bool bold = false;
        std::string caption;  // empty: the table's own caption
    };
    // Sums the total column (CellAmount of each data row) over each run of equal group-column
    // texts into a total row below the run, or over all data rows into one total row at the end.
    // A later call for the same group fills the same total rows; total rows are never summed
    // again. A new total row is captioned "Total " + the group's text in the group column, or
    // "Total" in column 0; a request's caption goes into column 0 and stays through later calls
    // without one. The colours and bold apply to the whole total row.
    void Subtotal(const SubtotalRequest& request);
    bool IsTotalRow(int row) const;

    // Data rows added by SetRows or AddItem come as rows inserted, data rows taken out by SetRows or
    // RemoveItem as rows removed; other changes of rows and columns, Sort, Clear, Load and Subtotal
    // as GridAboutToReset before and GridReset after; SetTextMatrix as GridCellsChanged; layout
    // setters as GridLayoutChanged. Between BeginUpdate and the matching EndUpdate (pairs may
    // nest) nothing is sent; the outermost EndUpdate then sends GridAboutToReset and GridReset
    // once, if anything changed.
    void BeginUpdate();
    void EndUpdate();

    // An observer stays until it is removed or the table is destroyed (GridDestroyed).
    void AddObserver(GridObserver* observer);
    void RemoveObserver(GridObserver* observer);

    // The whole table, cells and layout, as JSON text (GridTableJson).
    std::string Save() const;
    using LoadLimits = GridLoadLimits;
    // Replaces the whole table; a damaged or oversized text leaves the table as it was.
    [[nodiscard]] Result Load(std::string_view json, const LoadLimits& limits);
    [[nodiscard]] Result Load(std::string_view json) { return Load(json, LoadLimits{}); }
    // Tab-separated text of every cell, fixed ones included, one line per row.
    std::string TextExport() const;

private:
    using RowData = GridRowData;
    using ColData = GridColData;

    RowData NewRow() const;
    void ResizeCols(int cols);
    CellStyle* MutableStyle(int row, int col);
    template <typename Change>
    void ChangeStyles(int row1, int col1, int row2, int col2, Change change);
    bool CellMerges(int row, int col) const;
    bool MergesRight(int row, int col) const;
    bool MergesDown(int row, int col) const;
    void ClampCurrent();

    void NotifyAboutToReset();
    void NotifyReset();
    enum class RowChange { Insert, Remove };
    // False inside an update, which is told as one reset at its end.
    bool NotifyRowsAboutToChange(RowChange change, int first, int last);
    void NotifyRowsChanged(RowChange change, int first, int last);
    void NotifyCellsChanged(int row1, int col1, int row2, int col2);
    void NotifyLayoutChanged();

    GridTableData d_;
    std::vector<GridObserver*> observers_;
    int updateDepth_ = 0;
    bool changedInUpdate_ = false;
};

}  // namespace paylode
