#include "GridTable.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <utility>

#include "NumberFormat.h"

namespace paylode {

namespace {

const std::string kEmptyText;
const CellStyle kDefaultStyle;

constexpr int kDataRowMark = -2;  // totalGroupCol of a row that is not a total row

std::string LowerAscii(std::string_view text)
{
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
void AppendExportCell(std::string& out, const std::string& text)
{
    if (text.find_first_of("\t\r\n\"") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

using Json = nlohmann::json;

constexpr int kSaveVersion = 1;
constexpr const char* kSaveFormatName = "paylode-grid";
constexpr long long kMaxTwips = 10'000'000;  // about 7 metres: anything more is damage
constexpr long long kMaxFontTenths = 10'000;

// Checks the shape of a saved table before any of it is built, so that a hostile text can
// neither nest deeply nor make the reader hold far more values than a table within the limits.
class ShapeGuard : public nlohmann::json_sax<Json> {
public:
    ShapeGuard(std::size_t maxValues, std::size_t maxStringBytes)
        : maxValues_(maxValues), maxStringBytes_(maxStringBytes)
    {
    }

    const std::string& Problem() const { return problem_; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& text) override { return Text(text) && Value(); }
    bool binary(binary_t&) override { return Fail("it holds binary data"); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t& text) override { return Text(text); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        return Fail("it is not valid JSON (at byte " + std::to_string(position) + ")");
    }

private:
    static constexpr int kMaxDepth = 3;  // the table object, its arrays, their rows

    bool Fail(std::string problem)
    {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return false;
    }
    bool Value() { return ++values_ <= maxValues_ || Fail("it holds more values than a table may have"); }
    bool Text(const string_t& text)
    {
        return text.size() <= maxStringBytes_ || Fail("a text is longer than a cell may be");
    }
    bool Open() { return (++depth_ <= kMaxDepth || Fail("it is nested too deeply")) && Value(); }
    bool Close()
    {
        --depth_;
        return true;
    }

    std::size_t maxValues_;
    std::size_t maxStringBytes_;
    std::size_t values_ = 0;
    int depth_ = 0;
    std::string problem_;
};

// Thrown only inside Load, which turns it into its failure.
struct Damage {
    std::string problem;
};

const Json& Member(const Json& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end()) {
        throw Damage{std::string("\"") + name + "\" is missing"};
    }
    return *it;
}

long long IntegerIn(const Json& value, long long low, long long high, const std::string& what)
{
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(high) && static_cast<long long>(number) >= low) {
            return static_cast<long long>(number);
        }
    } else if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number >= low && number <= high) {
            return number;
        }
    }
    throw Damage{what + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
}

bool Boolean(const Json& value, const std::string& what)
{
    if (!value.is_boolean()) {
        throw Damage{what + " is not true or false"};
    }
    return value.get<bool>();
}

std::string Text(const Json& value, std::size_t maxBytes, const std::string& what)
{
    if (!value.is_string()) {
        throw Damage{what + " is not a text"};
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        throw Damage{what + " is too long"};
    }
    return text;
}

const Json& ArrayOf(const Json& value, std::size_t minSize, std::size_t maxSize, const std::string& what)
{
    if (!value.is_array() || value.size() < minSize || value.size() > maxSize) {
        throw Damage{what + (minSize == maxSize ? " does not have " + std::to_string(minSize) + " entries"
                                                 : " is not a list of at most " + std::to_string(maxSize))};
    }
    return value;
}

std::string At(const char* what, std::size_t index) { return std::string(what) + " " + std::to_string(index); }

}  // namespace

GridTable::GridTable()
{
    d_.cols.resize(2);
    d_.rows.resize(2, NewRow());
    d_.fixedRows = 1;
    d_.fixedCols = 1;
}

GridTable::GridTable(const GridTable& other) : d_(other.d_) {}

GridTable::GridTable(GridTable&& other) noexcept : d_(std::exchange(other.d_, TableData{})) {}

GridTable& GridTable::operator=(const GridTable& other)
{
    if (this != &other) {
        TableData copy = other.d_;
        NotifyAboutToReset();
        d_ = std::move(copy);
        NotifyReset();
    }
    return *this;
}

GridTable& GridTable::operator=(GridTable&& other) noexcept
{
    if (this != &other) {
        NotifyAboutToReset();
        d_ = std::exchange(other.d_, TableData{});
        NotifyReset();
    }
    return *this;
}

GridTable::RowData GridTable::NewRow() const
{
    RowData row;
    row.cells.resize(d_.cols.size());
    return row;
}

int GridTable::Rows() const { return static_cast<int>(d_.rows.size()); }

void GridTable::SetRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == Rows()) {
        return;
    }
    NotifyAboutToReset();
    d_.rows.resize(rows, NewRow());
    d_.fixedRows = std::min(d_.fixedRows, rows);
    ClampCurrent();
    NotifyReset();
}

int GridTable::Cols() const { return static_cast<int>(d_.cols.size()); }

void GridTable::SetCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == Cols()) {
        return;
    }
    NotifyAboutToReset();
    ResizeCols(cols);
    d_.fixedCols = std::min(d_.fixedCols, cols);
    ClampCurrent();
    NotifyReset();
}

void GridTable::ResizeCols(int cols)
{
    d_.cols.resize(cols);
    for (RowData& row : d_.rows) {
        row.cells.resize(cols);
        if (!row.styles.empty()) {
            row.styles.resize(cols);
        }
    }
}

int GridTable::FixedRows() const { return d_.fixedRows; }

void GridTable::SetFixedRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == d_.fixedRows) {
        return;
    }
    NotifyAboutToReset();
    // More fixed rows than rows makes the table grow, so a layout may set them in any order.
    if (rows > Rows()) {
        d_.rows.resize(rows, NewRow());
    }
    d_.fixedRows = rows;
    NotifyReset();
}

int GridTable::FixedCols() const { return d_.fixedCols; }

void GridTable::SetFixedCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == d_.fixedCols) {
        return;
    }
    NotifyAboutToReset();
    if (cols > Cols()) {
        ResizeCols(cols);
    }
    d_.fixedCols = cols;
    NotifyReset();
}

int GridTable::Row() const { return d_.row; }

void GridTable::SetRow(int row)
{
    if (row >= 0 && row < Rows()) {
        d_.row = row;
    }
}

int GridTable::Col() const { return d_.col; }
int GridTable::RowSel() const { return d_.rowSel; }
int GridTable::ColSel() const { return d_.colSel; }

void GridTable::ClampCurrent()
{
    const int lastRow = std::max(Rows() - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    d_.row = std::clamp(d_.row, 0, lastRow);
    d_.rowSel = std::clamp(d_.rowSel, 0, lastRow);
    d_.col = std::clamp(d_.col, 0, lastCol);
    d_.colSel = std::clamp(d_.colSel, 0, lastCol);
}

const std::string& GridTable::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return kEmptyText;
    }
    return d_.rows[row].cells[col];
}

void GridTable::SetTextMatrix(int row, int col, std::string text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return;
    }
    d_.rows[row].cells[col] = std::move(text);
    NotifyCellsChanged(row, col, row, col);
}

void GridTable::SetFormatString(std::string_view format)
{
    if (Rows() == 0) {
        SetRows(1);
    }
    std::vector<std::string>& header = d_.rows[0].cells;
    std::size_t start = 0;
    for (std::size_t col = 0; col < header.size(); ++col) {
        const std::size_t bar = format.find('|', start);
        header[col] = std::string(format.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    NotifyCellsChanged(0, 0, 0, Cols() - 1);
}

void GridTable::AddItem(std::string_view tabSeparated, int beforeRow)
{
    if (beforeRow == -1) {
        beforeRow = Rows();
    }
    if (beforeRow < 0 || beforeRow > Rows()) {
        return;
    }
    RowData row = NewRow();
    std::size_t start = 0;
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
        const std::size_t tab = tabSeparated.find('\t', start);
        row.cells[col] = std::string(tabSeparated.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    NotifyAboutToReset();
    d_.rows.insert(d_.rows.begin() + beforeRow, std::move(row));
    NotifyReset();
}

void GridTable::RemoveItem(int row)
{
    if (row < 0 || row >= Rows()) {
        return;
    }
    NotifyAboutToReset();
    d_.rows.erase(d_.rows.begin() + row);
    if (row < d_.fixedRows) {
        --d_.fixedRows;
    }
    if (d_.row > row) {
        --d_.row;
    }
    ClampCurrent();
    NotifyReset();
}

void GridTable::Clear()
{
    // Total-row marks and cell styles go with the texts: a table laid out again after Clear must
    // not keep yellow rows that would be skipped by the next totals.
    NotifyAboutToReset();
    for (RowData& row : d_.rows) {
        std::fill(row.cells.begin(), row.cells.end(), std::string());
        row.styles.clear();
        row.totalGroupCol = kDataRowMark;
    }
    NotifyReset();
}

void GridTable::Select(int row, int col, int rowSel, int colSel)
{
    d_.row = row;
    d_.col = col;
    d_.rowSel = rowSel;
    d_.colSel = colSel;
    ClampCurrent();
}

void GridTable::Sort(SortSetting setting)
{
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
    if (d_.row != d_.rowSel) {
        first = std::max(first, std::min(d_.row, d_.rowSel));
        last = std::min(last, std::max(d_.row, d_.rowSel));
    }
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
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Key& ka = keys[a];
        const Key& kb = keys[b];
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
    for (int index : order) {
        sorted.push_back(std::move(d_.rows[first + index]));
    }
    std::move(sorted.begin(), sorted.end(), d_.rows.begin() + first);
    NotifyReset();
}

int GridTable::ColWidth(int col) const
{
    return col >= 0 && col < Cols() ? d_.cols[col].width : kDefaultColWidth;
}

void GridTable::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].width = twips < 0 ? kDefaultColWidth : twips;
    NotifyLayoutChanged();
}

int GridTable::RowHeight(int row) const
{
    return row >= 0 && row < Rows() ? d_.rows[row].height : kDefaultRowHeight;
}

void GridTable::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows()) {
        return;
    }
    d_.rows[row].height = twips < 0 ? kDefaultRowHeight : twips;
    NotifyLayoutChanged();
}

bool GridTable::ColHidden(int col) const { return col >= 0 && col < Cols() && d_.cols[col].hidden; }

void GridTable::SetColHidden(int col, bool hidden)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].hidden = hidden;
    NotifyLayoutChanged();
}

const std::string& GridTable::ColFormat(int col) const
{
    return col >= 0 && col < Cols() ? d_.cols[col].format : kEmptyText;
}

void GridTable::SetColFormat(int col, std::string format)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].format = std::move(format);
    NotifyLayoutChanged();
}

bool GridTable::WordWrap() const { return d_.wordWrap; }

void GridTable::SetWordWrap(bool wrap)
{
    d_.wordWrap = wrap;
    NotifyLayoutChanged();
}

MergeSetting GridTable::MergeCells() const { return d_.mergeCells; }

void GridTable::SetMergeCells(MergeSetting setting)
{
    d_.mergeCells = setting;
    NotifyLayoutChanged();
}

bool GridTable::MergeRow(int row) const { return row >= 0 && row < Rows() && d_.rows[row].merge; }

void GridTable::SetMergeRow(int row, bool merge)
{
    if (row < 0 || row >= Rows()) {
        return;
    }
    d_.rows[row].merge = merge;
    NotifyLayoutChanged();
}

bool GridTable::MergeCol(int col) const { return col >= 0 && col < Cols() && d_.cols[col].merge; }

void GridTable::SetMergeCol(int col, bool merge)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].merge = merge;
    NotifyLayoutChanged();
}

bool GridTable::CellMerges(int row, int col) const
{
    switch (d_.mergeCells) {
        case MergeSetting::Never:
            return false;
        case MergeSetting::FixedOnly:
            if (row >= d_.fixedRows && col >= d_.fixedCols) {
                return false;
            }
            break;
        case MergeSetting::Free:
            break;
    }
    return !d_.rows[row].cells[col].empty();
}

bool GridTable::MergesRight(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col + 1 >= Cols() || !d_.rows[row].merge) {
        return false;
    }
    const std::vector<std::string>& cells = d_.rows[row].cells;
    return CellMerges(row, col) && CellMerges(row, col + 1) && cells[col] == cells[col + 1];
}

bool GridTable::MergesDown(int row, int col) const
{
    if (row < 0 || row + 1 >= Rows() || col < 0 || col >= Cols() || !d_.cols[col].merge) {
        return false;
    }
    if ((row < d_.fixedRows) != (row + 1 < d_.fixedRows)) {
        return false;
    }
    // A row's own merge wins: a cell already in a merged row block does not merge downwards.
    const auto inRowBlock = [this](int r, int c) { return MergesRight(r, c) || MergesRight(r, c - 1); };
    return CellMerges(row, col) && CellMerges(row + 1, col) &&
           d_.rows[row].cells[col] == d_.rows[row + 1].cells[col] && !inRowBlock(row, col) &&
           !inRowBlock(row + 1, col);
}

GridSpan GridTable::MergedSpanAt(int row, int col) const
{
    GridSpan span{row, col, row, col};
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) {
        return span;
    }
    if (MergesRight(row, col) || MergesRight(row, col - 1)) {
        while (MergesRight(row, span.col1 - 1)) {
            --span.col1;
        }
        while (MergesRight(row, span.col2)) {
            ++span.col2;
        }
        return span;
    }
    while (MergesDown(span.row1 - 1, col)) {
        --span.row1;
    }
    while (MergesDown(span.row2, col)) {
        ++span.row2;
    }
    return span;
}

std::vector<GridSpan> GridTable::MergedSpans(int firstRow, int lastRow, int firstCol, int lastCol) const
{
    std::vector<GridSpan> spans;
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
            if ((col > firstCol && MergesRight(row, col - 1)) || (row > firstRow && MergesDown(row - 1, col))) {
                continue;
            }
            const GridSpan span = MergedSpanAt(row, col);
            if (span.row1 != span.row2 || span.col1 != span.col2) {
                spans.push_back(span);
            }
        }
    }
    return spans;
}

const CellStyle& GridTable::Style(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || d_.rows[row].styles.empty()) {
        return kDefaultStyle;
    }
    return d_.rows[row].styles[col];
}

CellStyle* GridTable::MutableStyle(int row, int col)
{
    std::vector<CellStyle>& styles = d_.rows[row].styles;
    if (styles.empty()) {
        styles.resize(Cols());
    }
    return &styles[col];
}

template <typename Change>
void GridTable::ChangeStyles(int row1, int col1, int row2, int col2, Change change)
{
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

void GridTable::SetFontSize(int row1, int col1, int row2, int col2, double points)
{
    const int tenths = points > 0 ? static_cast<int>(std::lround(points * 10)) : 0;
    ChangeStyles(row1, col1, row2, col2, [tenths](CellStyle& style) { style.fontSizeTenths = tenths; });
}

void GridTable::SetBold(int row1, int col1, int row2, int col2, bool bold)
{
    ChangeStyles(row1, col1, row2, col2, [bold](CellStyle& style) { style.bold = bold; });
}

void GridTable::SetSelectionAlignment(CellAlign align)
{
    ChangeStyles(d_.row, d_.col, d_.rowSel, d_.colSel, [align](CellStyle& style) { style.align = align; });
}

void GridTable::SetColAlignment(int col, CellAlign align)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    d_.cols[col].align = align;
    NotifyLayoutChanged();
}

CellAlign GridTable::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? d_.cols[col].align : CellAlign::Default;
}

void GridTable::Subtotal(const SubtotalRequest& request)
{
    const int cols = Cols();
    if (request.totalCol < 0 || request.totalCol >= cols || request.groupCol < -1 || request.groupCol >= cols) {
        return;
    }
    const std::string& format = request.format.empty() ? d_.cols[request.totalCol].format : request.format;
    const auto fill = [&](RowData& total, double sum, const std::string& group, bool created) {
        if (created) {
            total.totalGroupCol = request.groupCol;
            if (request.groupCol >= 0) {
                total.cells[request.groupCol] = "Total " + group;
            } else if (cols > 0) {
                total.cells[0] = "Total";
            }
        }
        if (!request.caption.empty()) {
            total.cells[0] = request.caption;
        }
        total.cells[request.totalCol] = format.empty() ? PlainNumberText(sum) : FormatNumber(sum, format);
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

    NotifyAboutToReset();
    const int rows = Rows();
    if (request.groupCol < 0) {
        double sum = 0.0;
        RowData* existing = nullptr;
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
        for (; r < std::min(d_.fixedRows, rows); ++r) {
            out.push_back(std::move(d_.rows[r]));
        }
        while (r < rows) {
            if (isTotal(d_.rows[r])) {
                out.push_back(std::move(d_.rows[r++]));
                continue;
            }
            const std::string group = d_.rows[r].cells[request.groupCol];
            double sum = 0.0;
            while (r < rows && !isTotal(d_.rows[r]) && d_.rows[r].cells[request.groupCol] == group) {
                sum += CellAmount(d_.rows[r].cells[request.totalCol]);
                out.push_back(std::move(d_.rows[r++]));
            }
            if (r < rows && d_.rows[r].totalGroupCol == request.groupCol) {
                fill(d_.rows[r], sum, group, false);
                out.push_back(std::move(d_.rows[r++]));
            } else {
                RowData total = NewRow();
                fill(total, sum, group, true);
                out.push_back(std::move(total));
            }
        }
        d_.rows = std::move(out);
    }
    NotifyReset();
}

bool GridTable::IsTotalRow(int row) const
{
    return row >= 0 && row < Rows() && d_.rows[row].totalGroupCol != kDataRowMark;
}

void GridTable::BeginUpdate() { ++updateDepth_; }

void GridTable::EndUpdate()
{
    if (updateDepth_ == 0) {
        return;
    }
    if (--updateDepth_ == 0 && changedInUpdate_) {
        changedInUpdate_ = false;
        NotifyAboutToReset();
        NotifyReset();
    }
}

void GridTable::AddObserver(GridObserver* observer)
{
    if (observer != nullptr && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void GridTable::RemoveObserver(GridObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// Observers are called over a copy of the list, so one may remove itself while it is told.
void GridTable::NotifyAboutToReset()
{
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridAboutToReset();
    }
}

void GridTable::NotifyReset()
{
    if (updateDepth_ > 0) {
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridReset();
    }
}

void GridTable::NotifyCellsChanged(int row1, int col1, int row2, int col2)
{
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridCellsChanged(row1, col1, row2, col2);
    }
}

void GridTable::NotifyLayoutChanged()
{
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    for (GridObserver* observer : std::vector<GridObserver*>(observers_)) {
        observer->GridLayoutChanged();
    }
}

std::string GridTable::Save() const
{
    Json columns = Json::array();
    for (const ColData& col : d_.cols) {
        columns.push_back({{"width", col.width},
                           {"hidden", col.hidden},
                           {"format", col.format},
                           {"align", static_cast<int>(col.align)},
                           {"merge", col.merge}});
    }
    Json cells = Json::array();
    Json heights = Json::array();
    Json mergeRows = Json::array();
    Json totalRows = Json::array();
    Json styles = Json::array();
    for (std::size_t r = 0; r < d_.rows.size(); ++r) {
        const RowData& row = d_.rows[r];
        cells.push_back(row.cells);
        heights.push_back(row.height);
        if (row.merge) {
            mergeRows.push_back(r);
        }
        if (row.totalGroupCol != kDataRowMark) {
            totalRows.push_back({r, row.totalGroupCol});
        }
        for (std::size_t c = 0; c < row.styles.size(); ++c) {
            const CellStyle& style = row.styles[c];
            if (style != kDefaultStyle) {
                styles.push_back({r, c, style.fontSizeTenths, style.bold ? 1 : 0, static_cast<int>(style.align),
                                  style.backColour, style.foreColour});
            }
        }
    }
    const Json table = {{"format", kSaveFormatName},
                        {"version", kSaveVersion},
                        {"rows", Rows()},
                        {"cols", Cols()},
                        {"fixedRows", d_.fixedRows},
                        {"fixedCols", d_.fixedCols},
                        {"row", d_.row},
                        {"col", d_.col},
                        {"rowSel", d_.rowSel},
                        {"colSel", d_.colSel},
                        {"wordWrap", d_.wordWrap},
                        {"mergeCells", static_cast<int>(d_.mergeCells)},
                        {"columns", std::move(columns)},
                        {"cells", std::move(cells)},
                        {"heights", std::move(heights)},
                        {"mergeRows", std::move(mergeRows)},
                        {"totalRows", std::move(totalRows)},
                        {"styles", std::move(styles)}};
    // A cell that is not valid UTF-8 cannot be JSON: its bad bytes are saved as U+FFFD.
    return table.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result GridTable::Load(std::string_view json, const LoadLimits& limits)
{
    const auto damaged = [](const std::string& problem) {
        return Result::Failure("The table is damaged: " + problem + ".");
    };
    if (json.size() > limits.maxTextBytes) {
        return damaged("it is larger than a table may be");
    }
    const std::size_t maxRows = static_cast<std::size_t>(std::max(limits.maxRows, 0));
    const std::size_t maxCols = static_cast<std::size_t>(std::max(limits.maxCols, 0));
    // Every cell, its height and style, and a little for the rest.
    const std::size_t maxValues = (maxRows + 1) * (maxCols + 1) * 9 + 8 * (maxRows + maxCols) + 64;
    ShapeGuard guard(maxValues, std::max<std::size_t>(limits.maxCellChars, 64));
    if (!Json::sax_parse(json.begin(), json.end(), &guard)) {
        return damaged(guard.Problem().empty() ? "it is not valid JSON" : guard.Problem());
    }
    try {
        const Json root = Json::parse(json.begin(), json.end());
        if (!root.is_object()) {
            throw Damage{"it is not a table"};
        }
        if (Member(root, "format") != kSaveFormatName) {
            throw Damage{"it is not a saved table"};
        }
        IntegerIn(Member(root, "version"), kSaveVersion, kSaveVersion, "its version");

        TableData data;
        const auto rows = static_cast<std::size_t>(IntegerIn(Member(root, "rows"), 0, limits.maxRows, "rows"));
        const auto cols = static_cast<std::size_t>(IntegerIn(Member(root, "cols"), 0, limits.maxCols, "cols"));
        const long long lastRow = std::max<long long>(static_cast<long long>(rows) - 1, 0);
        const long long lastCol = std::max<long long>(static_cast<long long>(cols) - 1, 0);
        data.fixedRows = static_cast<int>(IntegerIn(Member(root, "fixedRows"), 0, rows, "fixedRows"));
        data.fixedCols = static_cast<int>(IntegerIn(Member(root, "fixedCols"), 0, cols, "fixedCols"));
        data.row = static_cast<int>(IntegerIn(Member(root, "row"), 0, lastRow, "row"));
        data.col = static_cast<int>(IntegerIn(Member(root, "col"), 0, lastCol, "col"));
        data.rowSel = static_cast<int>(IntegerIn(Member(root, "rowSel"), 0, lastRow, "rowSel"));
        data.colSel = static_cast<int>(IntegerIn(Member(root, "colSel"), 0, lastCol, "colSel"));
        data.wordWrap = Boolean(Member(root, "wordWrap"), "wordWrap");
        const long long merge = IntegerIn(Member(root, "mergeCells"), 0, 5, "mergeCells");
        if (merge != 0 && merge != 1 && merge != 5) {
            throw Damage{"mergeCells is not 0, 1 or 5"};
        }
        data.mergeCells = static_cast<MergeSetting>(merge);

        const Json& columns = ArrayOf(Member(root, "columns"), cols, cols, "columns");
        data.cols.resize(cols);
        for (std::size_t c = 0; c < cols; ++c) {
            const Json& column = columns[c];
            if (!column.is_object()) {
                throw Damage{At("column", c) + " is not a column"};
            }
            ColData& col = data.cols[c];
            col.width = static_cast<int>(IntegerIn(Member(column, "width"), 0, kMaxTwips, At("width of column", c)));
            col.hidden = Boolean(Member(column, "hidden"), At("hidden of column", c));
            col.format = Text(Member(column, "format"), limits.maxCellChars, At("format of column", c));
            col.align = static_cast<CellAlign>(IntegerIn(Member(column, "align"), 0, 3, At("align of column", c)));
            col.merge = Boolean(Member(column, "merge"), At("merge of column", c));
        }

        const Json& cells = ArrayOf(Member(root, "cells"), rows, rows, "cells");
        const Json& heights = ArrayOf(Member(root, "heights"), rows, rows, "heights");
        data.rows.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) {
            RowData& row = data.rows[r];
            const Json& texts = ArrayOf(cells[r], cols, cols, At("row", r));
            row.cells.reserve(cols);
            for (std::size_t c = 0; c < cols; ++c) {
                row.cells.push_back(Text(texts[c], limits.maxCellChars, At("cell of row", r)));
            }
            row.height = static_cast<int>(IntegerIn(heights[r], 0, kMaxTwips, At("height of row", r)));
        }
        for (const Json& index : ArrayOf(Member(root, "mergeRows"), 0, rows, "mergeRows")) {
            data.rows[IntegerIn(index, 0, lastRow, "a merged row")].merge = true;
        }
        for (const Json& mark : ArrayOf(Member(root, "totalRows"), 0, rows, "totalRows")) {
            ArrayOf(mark, 2, 2, "a total row mark");
            RowData& row = data.rows[IntegerIn(mark[0], 0, lastRow, "a total row")];
            row.totalGroupCol = static_cast<int>(IntegerIn(mark[1], -1, lastCol, "a total row's group column"));
        }
        for (const Json& entry : ArrayOf(Member(root, "styles"), 0, rows * cols, "styles")) {
            ArrayOf(entry, 7, 7, "a cell style");
            if (rows == 0 || cols == 0) {
                throw Damage{"a cell style has no cell"};
            }
            RowData& row = data.rows[IntegerIn(entry[0], 0, lastRow, "a styled row")];
            const long long c = IntegerIn(entry[1], 0, lastCol, "a styled column");
            if (row.styles.empty()) {
                row.styles.resize(cols);
            }
            CellStyle& style = row.styles[c];
            style.fontSizeTenths = static_cast<int>(IntegerIn(entry[2], 0, kMaxFontTenths, "a font size"));
            style.bold = IntegerIn(entry[3], 0, 1, "a bold mark") == 1;
            style.align = static_cast<CellAlign>(IntegerIn(entry[4], 0, 3, "an alignment"));
            style.backColour = static_cast<Colour>(IntegerIn(entry[5], 0, 0xFFFFFFFF, "a back colour"));
            style.foreColour = static_cast<Colour>(IntegerIn(entry[6], 0, 0xFFFFFFFF, "a fore colour"));
        }

        NotifyAboutToReset();
        d_ = std::move(data);
        NotifyReset();
        return Result::Ok();
    } catch (const Damage& damage) {
        return damaged(damage.problem);
    } catch (const std::bad_alloc&) {
        return damaged("it is too large to read");
    } catch (const std::exception& error) {
        return damaged(error.what());
    }
}

std::string GridTable::TextExport() const
{
    std::string out;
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
