/*
 * Keeps a table of text cells in rows and columns whose leading rows and columns can be fixed
 * headers, along with column and row layout, merge flags, lazily created cell styles and total-row
 * marks, all held in d_. Each mutator changes d_ and then calls a Notify helper. A run of data
 * rows is reported as an insert or remove, other structural changes as a reset pair, and inside
 * BeginUpdate/EndUpdate nothing is sent beyond noting that something changed. Merged blocks are
 * not stored but worked out on demand from cell texts and merge flags. Sort, Subtotal, display
 * formatting, JSON save and load, and tab-separated export all work directly on the same row
 * vectors.
 */
#include "GridTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "GridTableJson.h"
#include "NumberFormat.h"
#include "NumberLocale.h"

namespace paylode {

namespace {

// Shared empty string returned by reference for cells and formats outside the table; being static,
// the returned reference stays valid.
const std::string kEmptyText;
// Default style returned for cells whose row has no style vector yet.
const CellStyle kDefaultStyle;

// Lowers only the ASCII letters A to Z and copies every other byte as it is, so sort keys compare
// without regard to case only for plain Latin letters.
std::string LowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// Every cell that holds a character a spreadsheet would take as a cell or line end is quoted,
// with its own quotes doubled, so a two-line cell stays one cell.
void AppendExportCell(std::string& out, const std::string& text) {
    if (text.find_first_of("\t\r\n\"") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    // Example: say "hi" is written as "say ""hi""", with each inner quote doubled inside an outer
    // pair.
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

}  // namespace

// Columns are sized before rows because NewRow takes its cell count from d_.cols.
GridTable::GridTable() {
    d_.cols.resize(2);
    d_.rows.resize(2, NewRow());
    d_.fixedRows = 1;
    d_.fixedCols = 1;
}

// Copies the data only; observers_ and the update state start fresh, so the copy notifies nobody.
GridTable::GridTable(const GridTable& other) : d_(other.d_) {}

// The list is detached before the calls, so an observer that calls RemoveObserver from
// GridDestroyed works on an empty list while the loop runs over the detached one.
GridTable::~GridTable() {
    for (GridObserver* observer : std::exchange(observers_, {})) {
        observer->GridDestroyed();
    }
}

// The source is left with an empty GridTableData, not the two-by-two layout of the default
// constructor, and its observers are not told.
GridTable::GridTable(GridTable&& other) noexcept : d_(std::exchange(other.d_, GridTableData{})) {}

GridTable& GridTable::operator=(const GridTable& other) {
    if (this != &other) {
        // The copy is taken before any notification, so if copying throws, observers are not left
        // between GridAboutToReset and GridReset.
        GridTableData copy = other.d_;
        NotifyAboutToReset();
        d_ = std::move(copy);
        NotifyReset();
    }
    return *this;
}

GridTable& GridTable::operator=(GridTable&& other) noexcept {
    if (this != &other) {
        NotifyAboutToReset();
        // As with the move constructor, the source ends with empty data and its own observers hear
        // nothing.
        d_ = std::exchange(other.d_, GridTableData{});
        NotifyReset();
    }
    return *this;
}

// A fresh row has one empty cell per column and no style vector; styles appear later through
// MutableStyle or Subtotal.
GridTable::RowData GridTable::NewRow() const {
    RowData row;
    row.cells.resize(d_.cols.size());
    return row;
}

int GridTable::Rows() const {
    return static_cast<int>(d_.rows.size());
}

void GridTable::SetRows(int rows) {
    // A negative count is treated as zero.
    rows = std::max(rows, 0);
    if (rows == Rows()) {
        return;
    }
    const int before = Rows();
    // Rows that come or go below the fixed ones are told as such; fixed rows going is a reset.
    if (rows >= d_.fixedRows) {
        // Example: with one fixed row, going from 3 to 5 rows reports Insert 3..4, and going from
        // 5 to 2 reports Remove 2..4, counted before removal.
        const RowChange change = rows > before ? RowChange::Insert : RowChange::Remove;
        const int first = std::min(before, rows);
        const int last = std::max(before, rows) - 1;
        // told is false inside an update; the after-notification is then skipped and EndUpdate
        // sends one reset instead.
        const bool told = NotifyRowsAboutToChange(change, first, last);
        d_.rows.resize(rows, NewRow());
        // Clamping happens before the after-notification, so observers reading Row() see an index
        // inside the table.
        ClampCurrent();
        if (told) {
            NotifyRowsChanged(change, first, last);
        }
        return;
    }
    // Shrinking below the fixed rows cannot be told as a data-row removal, so fixedRows is cut to
    // the new count inside a reset.
    NotifyAboutToReset();
    d_.rows.resize(rows, NewRow());
    d_.fixedRows = std::min(d_.fixedRows, rows);
    ClampCurrent();
    NotifyReset();
}

int GridTable::Cols() const {
    return static_cast<int>(d_.cols.size());
}

void GridTable::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == Cols()) {
        return;
    }
    // Any change of the column count is a reset, since every row's cell vector changes width.
    NotifyAboutToReset();
    ResizeCols(cols);
    d_.fixedCols = std::min(d_.fixedCols, cols);
    ClampCurrent();
    NotifyReset();
}

// A row's style vector is resized only when it already exists, so unstyled rows stay without one.
void GridTable::ResizeCols(int cols) {
    d_.cols.resize(cols);
    for (RowData& row : d_.rows) {
        row.cells.resize(cols);
        if (!row.styles.empty()) {
            row.styles.resize(cols);
        }
    }
}

int GridTable::FixedRows() const {
    return d_.fixedRows;
}

void GridTable::SetFixedRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == d_.fixedRows) {
        return;
    }
    // Changing which rows are fixed changes how every row is drawn, so it is always told as a
    // reset.
    NotifyAboutToReset();
    // More fixed rows than rows makes the table grow, so a layout may set them in any order.
    if (rows > Rows()) {
        d_.rows.resize(rows, NewRow());
    }
    d_.fixedRows = rows;
    NotifyReset();
}

int GridTable::FixedCols() const {
    return d_.fixedCols;
}

void GridTable::SetFixedCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == d_.fixedCols) {
        return;
    }
    NotifyAboutToReset();
    // Growing the fixed columns past the column count adds columns to every row, as SetFixedRows
    // adds rows.
    if (cols > Cols()) {
        ResizeCols(cols);
    }
    d_.fixedCols = cols;
    NotifyReset();
}

int GridTable::Row() const {
    return d_.row;
}

void GridTable::SetRow(int row) {
    // An out-of-range row is ignored; RowSel and the column stay as they were and no observer is
    // told.
    if (row >= 0 && row < Rows()) {
        d_.row = row;
    }
}

int GridTable::Col() const {
    return d_.col;
}
int GridTable::RowSel() const {
    return d_.rowSel;
}
int GridTable::ColSel() const {
    return d_.colSel;
}

void GridTable::ClampCurrent() {
    // With no rows or no columns the upper bound is held at 0 because std::clamp needs low not
    // above high, so the current cell becomes 0,0.
    const int lastRow = std::max(Rows() - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    d_.row = std::clamp(d_.row, 0, lastRow);
    d_.rowSel = std::clamp(d_.rowSel, 0, lastRow);
    d_.col = std::clamp(d_.col, 0, lastCol);
    d_.colSel = std::clamp(d_.colSel, 0, lastCol);
}

const std::string& GridTable::TextMatrix(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return kEmptyText;
    }
    return d_.rows[row].cells[col];
}

void GridTable::SetTextMatrix(int row, int col, std::string text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return;
    }
    d_.rows[row].cells[col] = std::move(text);
    // A one-cell range; inside an update this only marks the update as changed.
    NotifyCellsChanged(row, col, row, col);
}

void GridTable::SetFormatString(std::string_view format) {
    // Row 0 holds the header texts, so an empty table first grows to one row.
    if (Rows() == 0) {
        SetRows(1);
    }
    std::vector<std::string>& header = d_.rows[0].cells;
    std::size_t start = 0;
    for (std::size_t col = 0; col < header.size(); ++col) {
        const std::size_t bar = format.find('|', start);
        // Example: "Name|Amount" on three columns sets header[0] to Name and header[1] to Amount
        // and leaves header[2] as it was; pieces beyond the last column are dropped.
        header[col] = std::string(format.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    NotifyCellsChanged(0, 0, 0, Cols() - 1);
}

void GridTable::AddItem(std::string_view tabSeparated, int beforeRow) {
    // -1 means append; any other value outside 0..Rows() drops the call.
    if (beforeRow == -1) {
        beforeRow = Rows();
    }
    if (beforeRow < 0 || beforeRow > Rows()) {
        return;
    }
    RowData row = NewRow();
    std::size_t start = 0;
    // Pieces are split on tabs just as SetFormatString splits on bars: missing pieces leave empty
    // cells and extra pieces are dropped.
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
        const std::size_t tab = tabSeparated.find('\t', start);
        row.cells[col] =
            std::string(tabSeparated.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    // Inserting among the fixed rows is told as a reset; fixedRows keeps its count.
    if (beforeRow < d_.fixedRows) {
        NotifyAboutToReset();
        d_.rows.insert(d_.rows.begin() + beforeRow, std::move(row));
        NotifyReset();
        return;
    }
    const bool told = NotifyRowsAboutToChange(RowChange::Insert, beforeRow, beforeRow);
    d_.rows.insert(d_.rows.begin() + beforeRow, std::move(row));
    if (told) {
        NotifyRowsChanged(RowChange::Insert, beforeRow, beforeRow);
    }
}

void GridTable::RemoveItem(int row) {
    if (row < 0 || row >= Rows()) {
        return;
    }
    // Removing a fixed row changes the header, so it is a reset and fixedRows drops by one;
    // removing a data row is told as a one-row removal.
    const bool fixed = row < d_.fixedRows;
    bool told = false;
    if (fixed) {
        NotifyAboutToReset();
    } else {
        told = NotifyRowsAboutToChange(RowChange::Remove, row, row);
    }
    d_.rows.erase(d_.rows.begin() + row);
    if (fixed) {
        --d_.fixedRows;
    }
    // The current row follows its row when a row above it goes. Example: with row 5 current and
    // row 2 removed, the current row becomes 4.
    if (d_.row > row) {
        --d_.row;
    }
    ClampCurrent();
    if (fixed) {
        NotifyReset();
    } else if (told) {
        NotifyRowsChanged(RowChange::Remove, row, row);
    }
}

void GridTable::Clear() {
    // Total-row marks and cell styles go with the texts: a table laid out again after Clear must
    // not keep yellow rows that would be skipped by the next totals.
    NotifyAboutToReset();
    // Cells are emptied in place, so each row keeps its column count and height.
    for (RowData& row : d_.rows) {
        std::fill(row.cells.begin(), row.cells.end(), std::string());
        row.styles.clear();
        row.totalGroupCol = kDataRowMark;
    }
    NotifyReset();
}

// The values are taken as given and then pulled into the table by ClampCurrent; a selection change
// notifies no observer.
void GridTable::Select(int row, int col, int rowSel, int colSel) {
    d_.row = row;
    d_.col = col;
    d_.rowSel = rowSel;
    d_.colSel = colSel;
    ClampCurrent();
}

void GridTable::Sort(SortSetting setting) {
    // None and any other setting leave the rows as they are.
    if (setting != SortSetting::GenericAscending && setting != SortSetting::NumericAscending &&
        setting != SortSetting::NumericDescending) {
        return;
    }
    const int col = d_.col;
    if (col < 0 || col >= Cols()) {
        return;
    }
    int first = d_.fixedRows;
    int last = Rows() - 1;
    // With a multi-row selection only the selected data rows are sorted. Example: with one fixed
    // row and six rows, Row 4 and RowSel 2 sort rows 2..4, while Row equal to RowSel sorts rows
    // 1..5.
    if (d_.row != d_.rowSel) {
        first = std::max(first, std::min(d_.row, d_.rowSel));
        last = std::min(last, std::max(d_.row, d_.rowSel));
    }
    // With fewer than two rows there is nothing to order.
    if (last <= first) {
        return;
    }

    struct Key {
        double number = 0.0;
        bool isNumber = false;
        std::string text;  // lowered, for texts that are not numbers
    };
    const int count = last - first + 1;
    std::vector<Key> keys(count);
    // Keys are computed once per row, so the comparator never parses text again.
    for (int i = 0; i < count; ++i) {
        const std::string& cell = d_.rows[first + i].cells[col];
        Key& key = keys[i];
        if (setting == SortSetting::GenericAscending) {
            if (const std::optional<double> number = CellNumber(cell)) {
                key.number = *number;
                key.isNumber = true;
            } else {
                key.text = LowerAscii(cell);
            }
        } else {
            key.number = CellAmount(cell);
            key.isNumber = true;
        }
    }
    // Sorting an index permutation means each RowData is moved only once, after the order is
    // final.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Key& ka = keys[a];
        const Key& kb = keys[b];
        // The descending order compares amounts only, so isNumber plays no part there.
        if (setting == SortSetting::NumericDescending) {
            return ka.number > kb.number;
        }
        if (ka.isNumber != kb.isNumber) {
            return ka.isNumber;  // numbers before texts
        }
        return ka.isNumber ? ka.number < kb.number : ka.text < kb.text;
    });

    NotifyAboutToReset();
    std::vector<RowData> sorted;
    sorted.reserve(count);
    // Rows are moved into a temporary vector in the new order and then back over first..last; rows
    // outside that range stay where they are.
    for (int index : order) {
        sorted.push_back(std::move(d_.rows[first + index]));
    }
    std::move(sorted.begin(), sorted.end(), d_.rows.begin() + first);
    NotifyReset();
}

int GridTable::ColWidth(int col) const {
    // Outside the table the default width is returned rather than failing.
    return col >= 0 && col < Cols() ? d_.cols[col].width : kDefaultColWidth;
}

void GridTable::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    // A negative width means the default width.
    d_.cols[col].width = twips < 0 ? kDefaultColWidth : twips;
    NotifyLayoutChanged();
}

int GridTable::RowHeight(int row) const {
    return row >= 0 && row < Rows() ? d_.rows[row].height : kDefaultRowHeight;
}

void GridTable::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows()) {
        return;
    }
    // A negative height means the default height.
    d_.rows[row].height = twips < 0 ? kDefaultRowHeight : twips;
    NotifyLayoutChanged();
}

bool GridTable::ColHidden(int col) const {
    return col >= 0 && col < Cols() && d_.cols[col].hidden;
}

void GridTable::SetColHidden(int col, bool hidden) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].hidden = hidden;
    NotifyLayoutChanged();
}

const std::string& GridTable::ColFormat(int col) const {
    return col >= 0 && col < Cols() ? d_.cols[col].format : kEmptyText;
}

void GridTable::SetColFormat(int col, std::string format) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].format = std::move(format);
    NotifyLayoutChanged();
}

bool GridTable::WordWrap() const {
    return d_.wordWrap;
}

void GridTable::SetWordWrap(bool wrap) {
    // Notifies even when the value is unchanged, as the other layout setters here do.
    d_.wordWrap = wrap;
    NotifyLayoutChanged();
}

MergeSetting GridTable::MergeCells() const {
    return d_.mergeCells;
}

void GridTable::SetMergeCells(MergeSetting setting) {
    d_.mergeCells = setting;
    NotifyLayoutChanged();
}

bool GridTable::MergeRow(int row) const {
    return row >= 0 && row < Rows() && d_.rows[row].merge;
}

void GridTable::SetMergeRow(int row, bool merge) {
    if (row < 0 || row >= Rows()) {
        return;
    }
    d_.rows[row].merge = merge;
    NotifyLayoutChanged();
}

bool GridTable::MergeCol(int col) const {
    return col >= 0 && col < Cols() && d_.cols[col].merge;
}

void GridTable::SetMergeCol(int col, bool merge) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].merge = merge;
    NotifyLayoutChanged();
}

bool GridTable::CellMerges(int row, int col) const {
    // Decides whether a cell may take part in a merge at all; callers have already range-checked
    // row and col.
    switch (d_.mergeCells) {
        case MergeSetting::Never:
            return false;
        // FixedOnly lets a cell merge only when it lies in a fixed row or a fixed column.
        case MergeSetting::FixedOnly:
            if (row >= d_.fixedRows && col >= d_.fixedCols) {
                return false;
            }
            break;
        case MergeSetting::Free:
            break;
    }
    // Empty cells never merge, so runs of blanks stay separate cells.
    return !d_.rows[row].cells[col].empty();
}

bool GridTable::MergesRight(int row, int col) const {
    // Merging right needs the row's merge flag, two mergeable cells and equal texts; the last
    // column never merges right.
    if (row < 0 || row >= Rows() || col < 0 || col + 1 >= Cols() || !d_.rows[row].merge) {
        return false;
    }
    const std::vector<std::string>& cells = d_.rows[row].cells;
    return CellMerges(row, col) && CellMerges(row, col + 1) && cells[col] == cells[col + 1];
}

bool GridTable::MergesDown(int row, int col) const {
    if (row < 0 || row + 1 >= Rows() || col < 0 || col >= Cols() || !d_.cols[col].merge) {
        return false;
    }
    // A fixed row and a data row never merge with each other.
    if ((row < d_.fixedRows) != (row + 1 < d_.fixedRows)) {
        return false;
    }
    // A row's own merge wins: a cell already in a merged row block does not merge downwards.
    const auto inRowBlock = [this](int r, int c) { return MergesRight(r, c) || MergesRight(r, c - 1); };
    return CellMerges(row, col) && CellMerges(row + 1, col) &&
           d_.rows[row].cells[col] == d_.rows[row + 1].cells[col] && !inRowBlock(row, col) &&
           !inRowBlock(row + 1, col);
}

GridSpan GridTable::MergedSpanAt(int row, int col) const {
    GridSpan span{row, col, row, col};
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return span;
    }
    // Row merges win: a cell inside a horizontal block is extended only sideways.
    if (MergesRight(row, col) || MergesRight(row, col - 1)) {
        // Example: in a merge row with "A" in columns 1..3 and other texts in 0 and 4, starting
        // from column 2 the span grows to col1 1 and col2 3.
        while (MergesRight(row, span.col1 - 1)) {
            --span.col1;
        }
        while (MergesRight(row, span.col2)) {
            ++span.col2;
        }
        return span;
    }
    // Otherwise the block is extended up and down the column; MergesDown rejects row -1, so the
    // upward walk stops at the top.
    while (MergesDown(span.row1 - 1, col)) {
        --span.row1;
    }
    while (MergesDown(span.row2, col)) {
        ++span.row2;
    }
    return span;
}

std::vector<GridSpan> GridTable::MergedSpans(int firstRow, int lastRow, int firstCol, int lastCol) const {
    std::vector<GridSpan> spans;
    // With Never there are no blocks, so the scan is skipped.
    if (d_.mergeCells == MergeSetting::Never) {
        return spans;
    }
    firstRow = std::max(firstRow, 0);
    firstCol = std::max(firstCol, 0);
    lastRow = std::min(lastRow, Rows() - 1);
    lastCol = std::min(lastCol, Cols() - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            // Each block is reported once, from its first cell inside the range.
            if ((col > firstCol && MergesRight(row, col - 1)) ||
                (row > firstRow && MergesDown(row - 1, col))) {
                continue;
            }
            const GridSpan span = MergedSpanAt(row, col);
            // A single cell is not a block and is not reported.
            if (span.row1 != span.row2 || span.col1 != span.col2) {
                spans.push_back(span);
            }
        }
    }
    return spans;
}

const CellStyle& GridTable::Style(int row, int col) const {
    // A row without a style vector has every cell at the default style.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || d_.rows[row].styles.empty()) {
        return kDefaultStyle;
    }
    return d_.rows[row].styles[col];
}

CellStyle* GridTable::MutableStyle(int row, int col) {
    // The caller must pass a cell inside the table; ChangeStyles clips its range before calling.
    std::vector<CellStyle>& styles = d_.rows[row].styles;
    if (styles.empty()) {
        // The style vector is created on first use with one entry per column.
        styles.resize(Cols());
    }
    return &styles[col];
}

template <typename Change>
void GridTable::ChangeStyles(int row1, int col1, int row2, int col2, Change change) {
    // Corners may come in either order and are clipped to the table; on an empty table the loops
    // do not run, but a layout change is still told.
    const int firstRow = std::max(std::min(row1, row2), 0);
    const int lastRow = std::min(std::max(row1, row2), Rows() - 1);
    const int firstCol = std::max(std::min(col1, col2), 0);
    const int lastCol = std::min(std::max(col1, col2), Cols() - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            change(*MutableStyle(row, col));
        }
    }
    NotifyLayoutChanged();
}

void GridTable::SetFontSize(int row1, int col1, int row2, int col2, double points) {
    // Sizes are kept in tenths of a point. Example: 10.5 points gives 105, and zero or a negative
    // size gives 0.
    const int tenths = points > 0 ? static_cast<int>(std::lround(points * 10)) : 0;
    ChangeStyles(row1, col1, row2, col2, [tenths](CellStyle& style) { style.fontSizeTenths = tenths; });
}

void GridTable::SetBold(int row1, int col1, int row2, int col2, bool bold) {
    ChangeStyles(row1, col1, row2, col2, [bold](CellStyle& style) { style.bold = bold; });
}

void GridTable::SetSelectionAlignment(CellAlign align) {
    // The selection corners come from Row/Col and RowSel/ColSel, in either order.
    ChangeStyles(d_.row, d_.col, d_.rowSel, d_.colSel, [align](CellStyle& style) { style.align = align; });
}

void GridTable::SetColAlignment(int col, CellAlign align) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].align = align;
    NotifyLayoutChanged();
}

CellAlign GridTable::ColAlignment(int col) const {
    return col >= 0 && col < Cols() ? d_.cols[col].align : CellAlign::Default;
}

namespace {

// The value of a text written as a plain number ("480.5", "-3", "36"), nothing for any other text.
std::optional<double> PlainNumber(std::string_view text) {
    // An empty text, or one with a leading plus, is not a plain number.
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A value that is not finite is rejected as well.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string GridTable::DisplayText(int row, int col) const {
    // The cells keep the program's form; what is shown is in the chosen locale's.
    const std::string& text = TextMatrix(row, col);
    // Header cells are never reformatted.
    if (row < FixedRows() || col < FixedCols()) {
        return Displayed(text);
    }
    const std::string& format = ColFormat(col);
    if (format.empty()) {
        return Displayed(text);
    }
    // Only a plain number is reformatted; any text that PlainNumber rejects is passed on as
    // stored.
    const std::optional<double> value = PlainNumber(text);
    return Displayed(value ? FormatNumber(*value, format) : text);
}

CellAlign GridTable::DisplayAlignment(int row, int col) const {
    CellAlign align = Style(row, col).align;
    // A cell's own alignment wins, then its column's.
    if (align == CellAlign::Default) {
        align = ColAlignment(col);
    }
    if (align != CellAlign::Default) {
        return align;
    }
    // Like a spreadsheet: amounts to the right, texts to the left.
    const bool fixed = row < FixedRows() || col < FixedCols();
    // Only data cells are inspected for a number; fixed cells go left.
    return !fixed && CellNumber(TextMatrix(row, col)) ? CellAlign::RightCenter : CellAlign::LeftCenter;
}

void GridTable::Subtotal(const SubtotalRequest& request) {
    const int cols = Cols();
    // A bad total column, or a group column below -1 or past the table, drops the request before
    // anything is told.
    if (request.totalCol < 0 || request.totalCol >= cols || request.groupCol < -1 ||
        request.groupCol >= cols) {
        return;
    }
    // An empty request format falls back to the column's format; when both are empty the sum is
    // written by PlainNumberText.
    const std::string& format = request.format.empty() ? d_.cols[request.totalCol].format : request.format;
    const auto fill = [&](RowData& total, double sum, const std::string& group, bool created) {
        // Only a newly created total row gets its group mark and default caption, so an existing
        // total row keeps its captions when refilled.
        if (created) {
            total.totalGroupCol = request.groupCol;
            if (request.groupCol >= 0) {
                total.cells[request.groupCol] = "Total " + group;
            } else if (cols > 0) {
                total.cells[0] = "Total";
            }
        }
        // A caption replaces column 0 on every call that carries one; a call without one leaves
        // the earlier caption.
        if (!request.caption.empty()) {
            total.cells[0] = request.caption;
        }
        total.cells[request.totalCol] = format.empty() ? PlainNumberText(sum) : FormatNumber(sum, format);
        // Colours and bold reach every column of the total row; bold is only ever added here,
        // never cleared.
        if (request.backColour != kNoColour || request.foreColour != kNoColour || request.bold) {
            if (total.styles.empty()) {
                total.styles.resize(cols);
            }
            for (CellStyle& style : total.styles) {
                if (request.backColour != kNoColour) {
                    style.backColour = request.backColour;
                }
                if (request.foreColour != kNoColour) {
                    style.foreColour = request.foreColour;
                }
                style.bold = style.bold || request.bold;
            }
        }
    };
    const auto isTotal = [](const RowData& row) { return row.totalGroupCol != kDataRowMark; };

    // The whole pass is told as one reset, since total rows can be inserted anywhere.
    NotifyAboutToReset();
    const int rows = Rows();
    if (request.groupCol < 0) {
        double sum = 0.0;
        RowData* existing = nullptr;
        // Every non-total data row is summed; the first total row marked -1 is reused wherever it
        // lies, else a new one is appended.
        for (int r = d_.fixedRows; r < rows; ++r) {
            RowData& row = d_.rows[r];
            if (!isTotal(row)) {
                sum += CellAmount(row.cells[request.totalCol]);
            } else if (row.totalGroupCol == -1 && existing == nullptr) {
                existing = &row;
            }
        }
        if (existing != nullptr) {
            fill(*existing, sum, kEmptyText, false);
        } else {
            RowData total = NewRow();
            fill(total, sum, kEmptyText, true);
            d_.rows.push_back(std::move(total));
        }
    } else {
        // Rebuilt in one pass, so that many groups cost no more than a few.
        std::vector<RowData> out;
        out.reserve(d_.rows.size() + 16);
        int r = 0;
        // Fixed rows are carried over first, unchanged and not summed.
        for (; r < std::min(d_.fixedRows, rows); ++r) {
            out.push_back(std::move(d_.rows[r]));
        }
        while (r < rows) {
            // A total row that does not directly follow a run, including totals of other
            // groupings, passes through untouched and ends any run.
            if (isTotal(d_.rows[r])) {
                out.push_back(std::move(d_.rows[r++]));
                continue;
            }
            // The group text is copied, not referenced, because the row it comes from is moved
            // into out below.
            const std::string group = d_.rows[r].cells[request.groupCol];
            double sum = 0.0;
            // A run ends at a total row, a different group text or the end. Example: A 10, A 5, B
            // 2 gives A, A, Total A 15, B, Total B 2.
            while (r < rows && !isTotal(d_.rows[r]) && d_.rows[r].cells[request.groupCol] == group) {
                sum += CellAmount(d_.rows[r].cells[request.totalCol]);
                out.push_back(std::move(d_.rows[r++]));
            }
            // A total row of the same group column right after the run is refilled, so a second
            // call updates Total A and Total B in place.
            if (r < rows && d_.rows[r].totalGroupCol == request.groupCol) {
                fill(d_.rows[r], sum, group, false);
                out.push_back(std::move(d_.rows[r++]));
            } else {
                RowData total = NewRow();
                fill(total, sum, group, true);
                out.push_back(std::move(total));
            }
        }
        // Replacing the vector drops the moved-from rows left in the old one.
        d_.rows = std::move(out);
    }
    NotifyReset();
}

bool GridTable::IsTotalRow(int row) const {
    return row >= 0 && row < Rows() && d_.rows[row].totalGroupCol != kDataRowMark;
}

void GridTable::BeginUpdate() {
    // Calls may nest; only the depth is kept.
    ++updateDepth_;
}

void GridTable::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateDepth_ == 0) {
        return;
    }
    // Only the outermost EndUpdate reports, and only when a notification was held back meanwhile.
    if (--updateDepth_ == 0 && changedInUpdate_) {
        changedInUpdate_ = false;
        NotifyAboutToReset();
        NotifyReset();
    }
}

void GridTable::AddObserver(GridObserver* observer) {
    // Null pointers and observers already registered are ignored, so each observer is told once
    // per event.
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void GridTable::RemoveObserver(GridObserver* observer) {
    // Removing an observer that is not registered does nothing.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// Observers are called over a copy of the list, so one may remove itself while it is told.
void GridTable::NotifyAboutToReset() {
    // Inside an update the reset is only recorded; the NotifyReset that follows stays silent too.
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridAboutToReset();
    }
}

void GridTable::NotifyReset() {
    if (updateDepth_ > 0) {
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridReset();
    }
}

// Returns whether observers were told, so the caller sends the matching after-notification only
// then.
bool GridTable::NotifyRowsAboutToChange(RowChange change, int first, int last) {
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return false;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        if (change == RowChange::Insert) {
            observer->GridRowsAboutToBeInserted(first, last);
        } else {
            observer->GridRowsAboutToBeRemoved(first, last);
        }
    }
    return true;
}

// Has no update check of its own; callers reach it only after NotifyRowsAboutToChange returned
// true.
void GridTable::NotifyRowsChanged(RowChange change, int first, int last) {
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        if (change == RowChange::Insert) {
            observer->GridRowsInserted(first, last);
        } else {
            observer->GridRowsRemoved(first, last);
        }
    }
}

void GridTable::NotifyCellsChanged(int row1, int col1, int row2, int col2) {
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridCellsChanged(row1, col1, row2, col2);
    }
}

void GridTable::NotifyLayoutChanged() {
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridLayoutChanged();
    }
}

std::string GridTable::Save() const {
    return WriteGridTableJson(d_);
}

Result GridTable::Load(std::string_view json, const LoadLimits& limits) {
    // The text is parsed into a separate value first, so a failure returns before any observer is
    // told and leaves d_ untouched.
    ResultOf<GridTableData> read = ReadGridTableJson(json, limits);
    if (read.Failed()) {
        return Result::Failure(read.Description());
    }
    NotifyAboutToReset();
    d_ = std::move(read).Value();
    NotifyReset();
    return Result::Ok();
}

std::string GridTable::TextExport() const {
    std::string out;
    // Every row ends with CR LF, the last one included; a table without rows gives an empty
    // string.
    for (const RowData& row : d_.rows) {
        for (std::size_t col = 0; col < row.cells.size(); ++col) {
            if (col > 0) {
                out += '\t';
            }
            AppendExportCell(out, row.cells[col]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace paylode
