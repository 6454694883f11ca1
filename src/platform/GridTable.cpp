#include "GridTable.h"

#include <algorithm>
#include <charconv>
#include <climits>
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

// Reads a saved table in one pass, holding the cells as they come and the small parts as JSON
// values. Whatever the text, it never nests deeper than a saved table does and never holds more
// than a table within the limits: a hostile text fails early instead of filling memory.
class TableReader : public nlohmann::json_sax<Json> {
public:
    explicit TableReader(const GridTable::LoadLimits& limits)
        : maxRows_(static_cast<std::size_t>(std::max(limits.maxRows, 0))),
          maxCols_(static_cast<std::size_t>(std::max(limits.maxCols, 0))),
          maxCellChars_(limits.maxCellChars) {}

    static constexpr std::size_t kTotalRowWidth = 2;
    static constexpr std::size_t kStyleWidth = 8;

    Json scalars = Json::object();
    Json columns = Json::array();
    std::vector<std::vector<std::string>> cells;
    std::vector<long long> heights;
    std::vector<long long> mergeRows;
    std::vector<long long> totalRows;  // kTotalRowWidth numbers each
    std::vector<long long> styles;     // kStyleWidth numbers each

    const std::string& Problem() const { return problem_; }
    bool Has(std::string_view part) const {
        return std::find(seen_.begin(), seen_.end(), part) != seen_.end();
    }

    bool null() override { return Fail("it holds an empty value"); }
    bool boolean(bool value) override { return Small(value); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Anything beyond a long long is out of every range checked later.
        return Number(static_cast<long long>(std::min<number_unsigned_t>(value, LLONG_MAX)));
    }
    bool number_float(number_float_t, const string_t&) override {
        return Fail("it holds a number that is not whole");
    }
    bool string(string_t& text) override {
        const bool cell = depth_ == 3 && part_ == Part::Cells;
        if (text.size() > (cell ? maxCellChars_ : std::max<std::size_t>(maxCellChars_, 64))) {
            return Fail("a text is longer than a cell may be");
        }
        if (cell) {
            std::vector<std::string>& row = cells.back();
            if (row.size() >= maxCols_) {
                return Fail("a row has more cells than the table has columns");
            }
            row.push_back(std::move(text));
            return true;
        }
        return Small(std::move(text));
    }
    bool binary(binary_t&) override { return Fail("it holds binary data"); }
    bool start_object(std::size_t) override {
        ++depth_;
        if (depth_ == 1 || (depth_ == 3 && part_ == Part::Columns && columns.size() < maxCols_)) {
            if (depth_ == 3) {
                columns.push_back(Json::object());
            }
            return true;
        }
        return Fail(depth_ == 3 ? "it has more columns than a table may have"
                                : "a part of it is not in its place");
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            return RootKey(name);
        }
        if (columns.back().size() >= 8 || name.size() > 16) {
            return Fail("a column has unknown parts");
        }
        key_ = std::move(name);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        if (depth_ == 2 && part_ != Part::Scalar) {
            return true;
        }
        if (depth_ == 3) {
            switch (part_) {
                case Part::Cells:
                    if (cells.size() >= maxRows_) {
                        return Fail("it has more rows than a table may have");
                    }
                    cells.emplace_back().reserve(ExpectedCols());
                    return true;
                case Part::TotalRows:
                    entryStart_ = totalRows.size();
                    return totalRows.size() / kTotalRowWidth < maxRows_ || Fail("it has too many total rows");
                case Part::Styles:
                    entryStart_ = styles.size();
                    return styles.size() / kStyleWidth < maxRows_ * maxCols_ ||
                           Fail("it has too many styles");
                default:
                    break;
            }
        }
        return Fail("a part of it is not in its place");
    }
    bool end_array() override {
        if (depth_ == 3 && part_ == Part::TotalRows && totalRows.size() - entryStart_ != kTotalRowWidth) {
            return Fail("a total row mark does not have 2 entries");
        }
        if (depth_ == 3 && part_ == Part::Styles && styles.size() - entryStart_ != kStyleWidth) {
            return Fail("a cell style does not have 8 entries");
        }
        --depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        return Fail("it is not valid JSON (at byte " + std::to_string(position) + ")");
    }

private:
    enum class Part { Scalar, Columns, Cells, Heights, MergeRows, TotalRows, Styles };

    bool Fail(std::string problem) {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return false;
    }

    bool RootKey(const std::string& name) {
        static const std::pair<const char*, Part> kParts[] = {
            {"format", Part::Scalar},       {"version", Part::Scalar},      {"rows", Part::Scalar},
            {"cols", Part::Scalar},         {"fixedRows", Part::Scalar},    {"fixedCols", Part::Scalar},
            {"row", Part::Scalar},          {"col", Part::Scalar},          {"rowSel", Part::Scalar},
            {"colSel", Part::Scalar},       {"wordWrap", Part::Scalar},     {"mergeCells", Part::Scalar},
            {"columns", Part::Columns},     {"cells", Part::Cells},         {"heights", Part::Heights},
            {"mergeRows", Part::MergeRows}, {"totalRows", Part::TotalRows}, {"styles", Part::Styles}};
        for (const auto& [known, part] : kParts) {
            if (name == known) {
                if (Has(known)) {
                    return Fail("\"" + name + "\" is there twice");
                }
                seen_.push_back(known);
                part_ = part;
                key_ = name;
                return true;
            }
        }
        return Fail("it has an unknown part");
    }

    // A value that goes into one of the small JSON parts.
    template <typename Value>
    bool Small(Value&& value) {
        if (depth_ == 1 && part_ == Part::Scalar) {
            scalars[key_] = std::forward<Value>(value);
            return true;
        }
        if (depth_ == 3 && part_ == Part::Columns) {
            columns.back()[key_] = std::forward<Value>(value);
            return true;
        }
        return Fail("a part of it is not in its place");
    }

    // The column count, once read, saves regrowing every row.
    std::size_t ExpectedCols() const {
        const auto cols = scalars.find("cols");
        if (cols != scalars.end() && cols->is_number_integer() && cols->get<long long>() >= 0) {
            return std::min(static_cast<std::size_t>(cols->get<long long>()), maxCols_);
        }
        return 0;
    }

    bool Number(long long value) {
        if (depth_ == 2 && (part_ == Part::Heights || part_ == Part::MergeRows)) {
            std::vector<long long>& list = part_ == Part::Heights ? heights : mergeRows;
            if (list.size() >= maxRows_) {
                return Fail("it has more row entries than a table may have");
            }
            list.push_back(value);
            return true;
        }
        if (depth_ == 3 && part_ == Part::TotalRows) {
            totalRows.push_back(value);
            return totalRows.size() - entryStart_ <= kTotalRowWidth || Fail("a total row mark is too long");
        }
        if (depth_ == 3 && part_ == Part::Styles) {
            styles.push_back(value);
            return styles.size() - entryStart_ <= kStyleWidth || Fail("a cell style is too long");
        }
        return Small(value);
    }

    std::size_t maxRows_;
    std::size_t maxCols_;
    std::size_t maxCellChars_;
    int depth_ = 0;
    Part part_ = Part::Scalar;
    std::string key_;
    std::size_t entryStart_ = 0;
    std::vector<std::string_view> seen_;
    std::string problem_;
};

// Thrown only inside Load, which turns it into its failure.
struct Damage {
    std::string problem;
};

const Json& Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) {
        throw Damage{std::string("\"") + name + "\" is missing"};
    }
    return *it;
}

long long IntegerIn(const Json& value, long long low, long long high, const std::string& what) {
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

bool Boolean(const Json& value, const std::string& what) {
    if (!value.is_boolean()) {
        throw Damage{what + " is not true or false"};
    }
    return value.get<bool>();
}

std::string Text(const Json& value, std::size_t maxBytes, const std::string& what) {
    if (!value.is_string()) {
        throw Damage{what + " is not a text"};
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        throw Damage{what + " is too long"};
    }
    return text;
}

long long InRange(long long value, long long low, long long high, const std::string& what) {
    if (value < low || value > high) {
        throw Damage{what + " is not from " + std::to_string(low) + " to " + std::to_string(high)};
    }
    return value;
}

// The length of the valid UTF-8 sequence that starts at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// A JSON string; bytes that are not UTF-8 cannot be JSON and are written as U+FFFD.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
            out.append(text, i, length);
            i += length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

std::string At(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

}  // namespace

GridTable::GridTable() {
    d_.cols.resize(2);
    d_.rows.resize(2, NewRow());
    d_.fixedRows = 1;
    d_.fixedCols = 1;
}

GridTable::GridTable(const GridTable& other) : d_(other.d_) {}

GridTable::~GridTable() {
    for (GridObserver* observer : std::exchange(observers_, {})) {
        observer->GridDestroyed();
    }
}

GridTable::GridTable(GridTable&& other) noexcept : d_(std::exchange(other.d_, TableData{})) {}

GridTable& GridTable::operator=(const GridTable& other) {
    if (this != &other) {
        TableData copy = other.d_;
        NotifyAboutToReset();
        d_ = std::move(copy);
        NotifyReset();
    }
    return *this;
}

GridTable& GridTable::operator=(GridTable&& other) noexcept {
    if (this != &other) {
        NotifyAboutToReset();
        d_ = std::exchange(other.d_, TableData{});
        NotifyReset();
    }
    return *this;
}

GridTable::RowData GridTable::NewRow() const {
    RowData row;
    row.cells.resize(d_.cols.size());
    return row;
}

int GridTable::Rows() const {
    return static_cast<int>(d_.rows.size());
}

void GridTable::SetRows(int rows) {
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

int GridTable::Cols() const {
    return static_cast<int>(d_.cols.size());
}

void GridTable::SetCols(int cols) {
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
    NotifyCellsChanged(row, col, row, col);
}

void GridTable::SetFormatString(std::string_view format) {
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

void GridTable::AddItem(std::string_view tabSeparated, int beforeRow) {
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
        row.cells[col] =
            std::string(tabSeparated.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    NotifyAboutToReset();
    d_.rows.insert(d_.rows.begin() + beforeRow, std::move(row));
    NotifyReset();
}

void GridTable::RemoveItem(int row) {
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

void GridTable::Clear() {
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

void GridTable::Select(int row, int col, int rowSel, int colSel) {
    d_.row = row;
    d_.col = col;
    d_.rowSel = rowSel;
    d_.colSel = colSel;
    ClampCurrent();
}

void GridTable::Sort(SortSetting setting) {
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

int GridTable::ColWidth(int col) const {
    return col >= 0 && col < Cols() ? d_.cols[col].width : kDefaultColWidth;
}

void GridTable::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) {
        return;
    }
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

bool GridTable::MergesRight(int row, int col) const {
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

std::vector<GridSpan> GridTable::MergedSpans(int firstRow, int lastRow, int firstCol, int lastCol) const {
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
            if ((col > firstCol && MergesRight(row, col - 1)) ||
                (row > firstRow && MergesDown(row - 1, col))) {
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

const CellStyle& GridTable::Style(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || d_.rows[row].styles.empty()) {
        return kDefaultStyle;
    }
    return d_.rows[row].styles[col];
}

CellStyle* GridTable::MutableStyle(int row, int col) {
    std::vector<CellStyle>& styles = d_.rows[row].styles;
    if (styles.empty()) {
        styles.resize(Cols());
    }
    return &styles[col];
}

template <typename Change>
void GridTable::ChangeStyles(int row1, int col1, int row2, int col2, Change change) {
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
    const int tenths = points > 0 ? static_cast<int>(std::lround(points * 10)) : 0;
    ChangeStyles(row1, col1, row2, col2, [tenths](CellStyle& style) { style.fontSizeTenths = tenths; });
}

void GridTable::SetBold(int row1, int col1, int row2, int col2, bool bold) {
    ChangeStyles(row1, col1, row2, col2, [bold](CellStyle& style) { style.bold = bold; });
}

void GridTable::SetSelectionAlignment(CellAlign align) {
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
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string GridTable::DisplayText(int row, int col) const {
    const std::string& text = TextMatrix(row, col);
    if (row < FixedRows() || col < FixedCols()) {
        return text;
    }
    const std::string& format = ColFormat(col);
    if (format.empty()) {
        return text;
    }
    const std::optional<double> value = PlainNumber(text);
    return value ? FormatNumber(*value, format) : text;
}

CellAlign GridTable::DisplayAlignment(int row, int col) const {
    CellAlign align = Style(row, col).align;
    if (align == CellAlign::Default) {
        align = ColAlignment(col);
    }
    if (align != CellAlign::Default) {
        return align;
    }
    // Like a spreadsheet: amounts to the right, texts to the left.
    const bool fixed = row < FixedRows() || col < FixedCols();
    return !fixed && CellNumber(TextMatrix(row, col)) ? CellAlign::RightCenter : CellAlign::LeftCenter;
}

void GridTable::Subtotal(const SubtotalRequest& request) {
    const int cols = Cols();
    if (request.totalCol < 0 || request.totalCol >= cols || request.groupCol < -1 ||
        request.groupCol >= cols) {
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

bool GridTable::IsTotalRow(int row) const {
    return row >= 0 && row < Rows() && d_.rows[row].totalGroupCol != kDataRowMark;
}

void GridTable::BeginUpdate() {
    ++updateDepth_;
}

void GridTable::EndUpdate() {
    if (updateDepth_ == 0) {
        return;
    }
    if (--updateDepth_ == 0 && changedInUpdate_) {
        changedInUpdate_ = false;
        NotifyAboutToReset();
        NotifyReset();
    }
}

void GridTable::AddObserver(GridObserver* observer) {
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void GridTable::RemoveObserver(GridObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// Observers are called over a copy of the list, so one may remove itself while it is told.
void GridTable::NotifyAboutToReset() {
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
    // Written directly rather than through a JSON tree: a long schedule is saved before every
    // export and print, and a tree of its cells would cost seconds.
    std::string out;
    std::size_t textBytes = 0;
    for (const RowData& row : d_.rows) {
        for (const std::string& cell : row.cells) {
            textBytes += cell.size() + 3;
        }
    }
    out.reserve(textBytes + d_.rows.size() * 8 + 512);
    const auto field = [&out](const char* name) {
        out += out.size() > 1 ? ",\"" : "\"";
        out += name;
        out += "\":";
    };
    const auto number = [&out](long long value) { out += std::to_string(value); };
    const auto boolean = [&out](bool value) { out += value ? "true" : "false"; };

    out += '{';
    field("format");
    AppendJsonString(out, kSaveFormatName);
    field("version");
    number(kSaveVersion);
    field("rows");
    number(Rows());
    field("cols");
    number(Cols());
    field("fixedRows");
    number(d_.fixedRows);
    field("fixedCols");
    number(d_.fixedCols);
    field("row");
    number(d_.row);
    field("col");
    number(d_.col);
    field("rowSel");
    number(d_.rowSel);
    field("colSel");
    number(d_.colSel);
    field("wordWrap");
    boolean(d_.wordWrap);
    field("mergeCells");
    number(static_cast<int>(d_.mergeCells));

    field("columns");
    out += '[';
    for (std::size_t c = 0; c < d_.cols.size(); ++c) {
        const ColData& col = d_.cols[c];
        out += c > 0 ? ",{\"width\":" : "{\"width\":";
        number(col.width);
        out += ",\"hidden\":";
        boolean(col.hidden);
        out += ",\"format\":";
        AppendJsonString(out, col.format);
        out += ",\"align\":";
        number(static_cast<int>(col.align));
        out += ",\"merge\":";
        boolean(col.merge);
        out += '}';
    }
    out += ']';

    field("cells");
    out += '[';
    for (std::size_t r = 0; r < d_.rows.size(); ++r) {
        out += r > 0 ? ",[" : "[";
        const std::vector<std::string>& cells = d_.rows[r].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) {
                out += ',';
            }
            AppendJsonString(out, cells[c]);
        }
        out += ']';
    }
    out += ']';

    field("heights");
    out += '[';
    for (std::size_t r = 0; r < d_.rows.size(); ++r) {
        if (r > 0) {
            out += ',';
        }
        number(d_.rows[r].height);
    }
    out += ']';

    const auto list = [&](const char* name, const auto& each) {
        field(name);
        out += '[';
        const std::size_t start = out.size();
        for (std::size_t r = 0; r < d_.rows.size(); ++r) {
            each(r, d_.rows[r], out.size() == start ? "[" : ",[");
        }
        out += ']';
    };
    list("mergeRows", [&](std::size_t r, const RowData& row, const char*) {
        if (row.merge) {
            if (out.back() != '[') {
                out += ',';
            }
            number(static_cast<long long>(r));
        }
    });
    list("totalRows", [&](std::size_t r, const RowData& row, const char* open) {
        if (row.totalGroupCol != kDataRowMark) {
            out += open;
            number(static_cast<long long>(r));
            out += ',';
            number(row.totalGroupCol);
            out += ']';
        }
    });
    // Styles as runs of equal styles along a row: [row, first col, last col, font size in
    // tenths, bold, alignment, back colour, fore colour].
    list("styles", [&](std::size_t r, const RowData& row, const char*) {
        for (std::size_t c = 0; c < row.styles.size();) {
            const CellStyle& style = row.styles[c];
            std::size_t last = c;
            while (last + 1 < row.styles.size() && row.styles[last + 1] == style) {
                ++last;
            }
            if (style != kDefaultStyle) {
                out += out.back() == '[' ? "[" : ",[";
                for (long long value :
                     {static_cast<long long>(r), static_cast<long long>(c), static_cast<long long>(last),
                      static_cast<long long>(style.fontSizeTenths),
                      static_cast<long long>(style.bold ? 1 : 0), static_cast<long long>(style.align),
                      static_cast<long long>(style.backColour), static_cast<long long>(style.foreColour)}) {
                    if (out.back() != '[') {
                        out += ',';
                    }
                    number(value);
                }
                out += ']';
            }
            c = last + 1;
        }
    });
    out += '}';
    return out;
}

Result GridTable::Load(std::string_view json, const LoadLimits& limits) {
    const auto damaged = [](const std::string& problem) {
        return Result::Failure("The table is damaged: " + problem + ".");
    };
    if (json.size() > limits.maxTextBytes) {
        return damaged("it is larger than a table may be");
    }
    try {
        TableReader reader(limits);
        if (!Json::sax_parse(json.begin(), json.end(), &reader)) {
            return damaged(reader.Problem().empty() ? "it is not valid JSON" : reader.Problem());
        }
        const Json& root = reader.scalars;
        if (Member(root, "format") != kSaveFormatName) {
            throw Damage{"it is not a saved table"};
        }
        IntegerIn(Member(root, "version"), kSaveVersion, kSaveVersion, "its version");

        TableData data;
        const auto rows =
            static_cast<std::size_t>(IntegerIn(Member(root, "rows"), 0, limits.maxRows, "rows"));
        const auto cols =
            static_cast<std::size_t>(IntegerIn(Member(root, "cols"), 0, limits.maxCols, "cols"));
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

        // Each list must be there, even when empty.
        for (const char* part : {"columns", "cells", "heights", "mergeRows", "totalRows", "styles"}) {
            if (!reader.Has(part)) {
                throw Damage{std::string("\"") + part + "\" is missing"};
            }
        }
        if (reader.columns.size() != cols) {
            throw Damage{"columns does not have " + std::to_string(cols) + " entries"};
        }
        data.cols.resize(cols);
        for (std::size_t c = 0; c < cols; ++c) {
            const Json& column = reader.columns[c];
            ColData& col = data.cols[c];
            col.width =
                static_cast<int>(IntegerIn(Member(column, "width"), 0, kMaxTwips, At("width of column", c)));
            col.hidden = Boolean(Member(column, "hidden"), At("hidden of column", c));
            col.format = Text(Member(column, "format"), limits.maxCellChars, At("format of column", c));
            col.align =
                static_cast<CellAlign>(IntegerIn(Member(column, "align"), 0, 3, At("align of column", c)));
            col.merge = Boolean(Member(column, "merge"), At("merge of column", c));
        }

        if (reader.cells.size() != rows) {
            throw Damage{"cells does not have " + std::to_string(rows) + " rows"};
        }
        if (reader.heights.size() != rows) {
            throw Damage{"heights does not have " + std::to_string(rows) + " entries"};
        }
        data.rows.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) {
            RowData& row = data.rows[r];
            if (reader.cells[r].size() != cols) {
                throw Damage{At("row", r) + " does not have " + std::to_string(cols) + " cells"};
            }
            row.cells = std::move(reader.cells[r]);
            row.height = static_cast<int>(InRange(reader.heights[r], 0, kMaxTwips, At("height of row", r)));
        }
        for (long long index : reader.mergeRows) {
            data.rows[InRange(index, 0, lastRow, "a merged row")].merge = true;
        }
        const std::vector<long long>& marks = reader.totalRows;
        for (std::size_t i = 0; i < marks.size(); i += TableReader::kTotalRowWidth) {
            RowData& row = data.rows[InRange(marks[i], 0, lastRow, "a total row")];
            row.totalGroupCol =
                static_cast<int>(InRange(marks[i + 1], -1, lastCol, "a total row's group column"));
        }
        const std::vector<long long>& styles = reader.styles;
        for (std::size_t i = 0; i < styles.size(); i += TableReader::kStyleWidth) {
            const long long* entry = &styles[i];
            RowData& row = data.rows[InRange(entry[0], 0, lastRow, "a styled row")];
            const long long first = InRange(entry[1], 0, lastCol, "a styled column");
            const long long last = InRange(entry[2], first, lastCol, "a styled column");
            CellStyle style;
            style.fontSizeTenths = static_cast<int>(InRange(entry[3], 0, kMaxFontTenths, "a font size"));
            style.bold = InRange(entry[4], 0, 1, "a bold mark") == 1;
            style.align = static_cast<CellAlign>(InRange(entry[5], 0, 3, "an alignment"));
            style.backColour = static_cast<Colour>(InRange(entry[6], 0, 0xFFFFFFFF, "a back colour"));
            style.foreColour = static_cast<Colour>(InRange(entry[7], 0, 0xFFFFFFFF, "a fore colour"));
            if (row.styles.empty()) {
                row.styles.resize(cols);
            }
            std::fill(row.styles.begin() + first, row.styles.begin() + last + 1, style);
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

std::string GridTable::TextExport() const {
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
