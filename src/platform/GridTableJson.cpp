/*
 * Saves a grid table as JSON text and loads it back, checking every part of a loaded text against
 * limits. The writer builds the text by hand in a fixed key order: the scalars, then the columns,
 * the cells row by row, the heights, and sparse lists of merged rows, total-row marks and runs of
 * cell styles. Loading has two stages. TableReader, a SAX handler, gathers the text into plain
 * vectors and small JSON values and stops at anything out of shape or over a limit.
 * ReadGridTableJson then checks ranges, counts and indexes against the scalars and builds the
 * GridTableData. The helpers throw Damage, which the load turns into a failed result, as it does
 * with allocation and library errors.
 */
#include "GridTableJson.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <new>
#include <nlohmann/json.hpp>
#include <utility>

#include "JsonString.h"

namespace paylode {

namespace {

// The writer compares each style run with this value and saves only runs that differ from it. The
// reader's resize fills unstyled cells with the same default, so skipped runs come back unchanged.
const CellStyle kDefaultStyle;

using Json = nlohmann::json;

// Written on every save; a load accepts only this exact version.
constexpr int kSaveVersion = 1;
// A load whose "format" value is not this exact text is rejected as not a saved table.
constexpr const char* kSaveFormatName = "paylode-grid";
constexpr long long kMaxTwips = 10'000'000;  // about 7 metres: anything more is damage
// Upper bound for a loaded style's font size, in tenths.
constexpr long long kMaxFontTenths = 10'000;

// Reads a saved table in one pass, holding the cells as they come and the small parts as JSON
// values. Whatever the text, it never nests deeper than a saved table does and never holds more
// than a table within the limits: a hostile text fails early instead of filling memory.
class TableReader : public nlohmann::json_sax<Json> {
public:
    // Negative limits are clamped to 0, so such a table may hold no rows or columns at all.
    explicit TableReader(const GridLoadLimits& limits)
        : maxRows_(static_cast<std::size_t>(std::max(limits.maxRows, 0))),
          maxCols_(static_cast<std::size_t>(std::max(limits.maxCols, 0))),
          maxCellChars_(limits.maxCellChars) {}

    // A totalRows entry is [row, group column]; a styles entry has the eight numbers the writer
    // lists for a run.
    static constexpr std::size_t kTotalRowWidth = 2;
    static constexpr std::size_t kStyleWidth = 8;

    // Plain root values keyed by their names, and one JSON object per column in text order.
    Json scalars = Json::object();
    Json columns = Json::array();
    // Cells go straight from the parser into these vectors, with no JSON tree, which keeps a large
    // table cheap to read.
    std::vector<std::vector<std::string>> cells;
    std::vector<long long> heights;
    std::vector<long long> mergeRows;
    // Flat lists: for example, two total rows arrive as four numbers, and entryStart_ marks where
    // each entry began.
    std::vector<long long> totalRows;  // kTotalRowWidth numbers each
    std::vector<long long> styles;     // kStyleWidth numbers each

    // The first reason recorded by Fail; later failures never replace it.
    const std::string& Problem() const { return problem_; }
    // seen_ holds views of the kParts literals, which live as long as the program, so the views
    // stay valid after parsing.
    bool Has(std::string_view part) const {
        return std::find(seen_.begin(), seen_.end(), part) != seen_.end();
    }

    // No saved part holds null, so a null anywhere ends the parse.
    bool null() override { return Fail("it holds an empty value"); }
    bool boolean(bool value) override { return Small(value); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    // For example, 2^64-1 becomes LLONG_MAX here and then fails every later range check, rather
    // than wrapping to a negative number.
    bool number_unsigned(number_unsigned_t value) override {
        // Anything beyond a long long is out of every range checked later.
        return Number(static_cast<long long>(std::min<number_unsigned_t>(value, LLONG_MAX)));
    }
    // The parser reports even 3.0 as a float, so only numbers written without a fraction or
    // exponent are accepted.
    bool number_float(number_float_t, const string_t&) override {
        return Fail("it holds a number that is not whole");
    }
    bool string(string_t& text) override {
        // A cell string is one directly inside a row array of "cells". It is capped at
        // maxCellChars_. Other strings get at least 64 bytes, so the format name still fits under
        // a tiny cap; a column format is checked again against maxCellChars during the load.
        const bool cell = depth_ == 3 && part_ == Part::Cells;
        if (text.size() > (cell ? maxCellChars_ : std::max<std::size_t>(maxCellChars_, 64))) {
            return Fail("a text is longer than a cell may be");
        }
        if (cell) {
            // A row exists here because start_array pushes one before any string can arrive at
            // this depth in "cells".
            std::vector<std::string>& row = cells.back();
            // This only bounds memory; whether each row has exactly "cols" cells is checked after
            // the parse.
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
        // Objects are allowed only as the root (depth 1) or as column entries inside "columns"
        // (depth 3). Stopping at maxCols_ ends a long column list before it grows.
        if (depth_ == 1 || (depth_ == 3 && part_ == Part::Columns && columns.size() < maxCols_)) {
            if (depth_ == 3) {
                columns.push_back(Json::object());
            }
            return true;
        }
        return Fail(depth_ == 3 ? "it has more columns than a table may have"
                                : "a part of it is not in its place");
    }
    // Below the root, keys occur only in column objects, because start_object admits no other
    // nested object.
    bool key(string_t& name) override {
        if (depth_ == 1) {
            return RootKey(name);
        }
        // A column may hold up to 8 keys of up to 16 bytes each. Key names are not checked here,
        // and the load ignores any it does not use.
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
        // Every list part opens its array at depth 2; an array given as the value of a scalar key
        // fails.
        if (depth_ == 2 && part_ != Part::Scalar) {
            return true;
        }
        // Only "cells", "totalRows" and "styles" hold arrays inside their arrays; other parts hold
        // only numbers there.
        if (depth_ == 3) {
            switch (part_) {
                case Part::Cells:
                    if (cells.size() >= maxRows_) {
                        return Fail("it has more rows than a table may have");
                    }
                    cells.emplace_back().reserve(ExpectedCols());
                    return true;
                case Part::TotalRows:
                    // Remembering where the entry starts lets Number and end_array measure its
                    // length.
                    entryStart_ = totalRows.size();
                    return totalRows.size() / kTotalRowWidth < maxRows_ || Fail("it has too many total rows");
                case Part::Styles:
                    entryStart_ = styles.size();
                    // At most one style entry per cell of the largest allowed table.
                    return styles.size() / kStyleWidth < maxRows_ * maxCols_ ||
                           Fail("it has too many styles");
                default:
                    break;
            }
        }
        return Fail("a part of it is not in its place");
    }
    bool end_array() override {
        // An entry must have exactly its width when it closes. For example, [3] in totalRows
        // fails, which lets the load read marks[i + 1] and entry[7] without further checks.
        if (depth_ == 3 && part_ == Part::TotalRows && totalRows.size() - entryStart_ != kTotalRowWidth) {
            return Fail("a total row mark does not have 2 entries");
        }
        if (depth_ == 3 && part_ == Part::Styles && styles.size() - entryStart_ != kStyleWidth) {
            return Fail("a cell style does not have 8 entries");
        }
        // The depth is lowered only after the checks, which test for depth 3.
        --depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The byte position makes a broken text easier to locate.
        return Fail("it is not valid JSON (at byte " + std::to_string(position) + ")");
    }

private:
    // Which root key the parse is inside, as set by RootKey.
    enum class Part { Scalar, Columns, Cells, Heights, MergeRows, TotalRows, Styles };

    // Returning false makes sax_parse stop at once; handlers can return the result of Fail
    // directly.
    bool Fail(std::string problem) {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return false;
    }

    // Each of the 18 known root keys may appear once and in any order; any other key fails.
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
                // The literal is stored rather than name, because name belongs to the parser and
                // is not kept.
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
        // A plain value at the root, stored under the root key just read.
        if (depth_ == 1 && part_ == Part::Scalar) {
            scalars[key_] = std::forward<Value>(value);
            return true;
        }
        // A value inside a column object, stored under the column key just read.
        if (depth_ == 3 && part_ == Part::Columns) {
            columns.back()[key_] = std::forward<Value>(value);
            return true;
        }
        return Fail("a part of it is not in its place");
    }

    // The column count, once read, saves regrowing every row.
    std::size_t ExpectedCols() const {
        // This only helps when "cols" comes before "cells", as the writer puts it. If it is
        // missing, negative or not an integer, rows start empty and grow as needed.
        const auto cols = scalars.find("cols");
        if (cols != scalars.end() && cols->is_number_integer() && cols->get<long long>() >= 0) {
            return std::min(static_cast<std::size_t>(cols->get<long long>()), maxCols_);
        }
        return 0;
    }

    // Routes a number: heights and mergeRows hold bare numbers at depth 2, total rows and styles
    // hold them inside entries at depth 3, and anything else goes to the small parts.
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
            // Fails as soon as an entry passes its width, so an overlong entry stops before it can
            // grow further.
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
    // 0 outside the root, 1 in the root object, 2 in a root list or column list, and 3 inside a
    // list's entry or a column object.
    int depth_ = 0;
    Part part_ = Part::Scalar;
    // The last key read, at the root or inside a column.
    std::string key_;
    std::size_t entryStart_ = 0;
    std::vector<std::string_view> seen_;
    std::string problem_;
};

// Thrown only inside Load, which turns it into its failure.
struct Damage {
    // The text is appended after "The table is damaged: " in the failed result.
    std::string problem;
};

// Throws Damage when the key is missing, so each required field costs only one line at the call.
const Json& Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) {
        throw Damage{std::string("\"") + name + "\" is missing"};
    }
    return *it;
}

// Accepts a signed or unsigned JSON integer within [low, high]; booleans, texts and floats throw.
// In the unsigned branch, the test against high runs first, so a value above LLONG_MAX is never
// cast to a negative number.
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
    // Returns a copy, because the JSON value belongs to the reader.
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        throw Damage{what + " is too long"};
    }
    return text;
}

// For numbers already read into the flat lists as long long.
long long InRange(long long value, long long low, long long high, const std::string& what) {
    if (value < low || value > high) {
        throw Damage{what + " is not from " + std::to_string(low) + " to " + std::to_string(high)};
    }
    return value;
}

// An index into the rows or columns of the table being read: one that the table does not have (an
// empty table has none) would write past its end.
std::size_t IndexIn(long long index, std::size_t count, const char* what, const char* kind) {
    // The sign is tested first, so the unsigned cast only ever sees values that are not negative.
    if (index < 0 || static_cast<unsigned long long>(index) >= count) {
        throw Damage{std::string(what) + " names " + kind + " " + std::to_string(index) +
                     ", which the table " + (count == 0 ? "does not have: it has none" : "does not have")};
    }
    return static_cast<std::size_t>(index);
}

// Builds names for messages, for example "width of column 3".
std::string At(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

}  // namespace

// Keys are written in the order the reader benefits from: "rows" and "cols" come before "cells",
// so each row can be reserved at its final width.
std::string WriteGridTableJson(const GridTableData& table) {
    // Written directly rather than through a JSON tree: a long schedule is saved before every
    // export and print, and a tree of its cells would cost seconds.
    std::string out;
    std::size_t textBytes = 0;
    for (const GridRowData& row : table.rows) {
        for (const std::string& cell : row.cells) {
            // Two quotes and a comma for each cell. Escapes can make the text longer, in which
            // case the string simply grows.
            textBytes += cell.size() + 3;
        }
    }
    // The rows * 8 covers heights and other per-row entries, and 512 covers the scalars and
    // punctuation; this is an estimate, not a bound.
    out.reserve(textBytes + table.rows.size() * 8 + 512);
    const auto field = [&out](const char* name) {
        // After the opening '{' the size is 1, so every field except the first gets a leading
        // comma.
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
    number(static_cast<long long>(table.rows.size()));
    field("cols");
    number(static_cast<long long>(table.cols.size()));
    field("fixedRows");
    number(table.fixedRows);
    field("fixedCols");
    number(table.fixedCols);
    field("row");
    number(table.row);
    field("col");
    number(table.col);
    field("rowSel");
    number(table.rowSel);
    field("colSel");
    number(table.colSel);
    field("wordWrap");
    boolean(table.wordWrap);
    field("mergeCells");
    // Saved as the enum's number (0, 1 or 5), which the load checks against that set.
    number(static_cast<int>(table.mergeCells));

    field("columns");
    out += '[';
    for (std::size_t c = 0; c < table.cols.size(); ++c) {
        const GridColData& col = table.cols[c];
        // Every column has all five keys, which the load requires.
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
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Each row is written with all of its cells, so the load's count checks against "rows" and
        // "cols" hold.
        out += r > 0 ? ",[" : "[";
        const std::vector<std::string>& cells = table.rows[r].cells;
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
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (r > 0) {
            out += ',';
        }
        number(table.rows[r].height);
    }
    out += ']';

    // open is "[" until something has been written after the list's '[' and ",[" after that, so
    // rows that write nothing do not leave stray commas.
    const auto list = [&](const char* name, const auto& each) {
        field(name);
        out += '[';
        const std::size_t start = out.size();
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            each(r, table.rows[r], out.size() == start ? "[" : ",[");
        }
        out += ']';
    };
    // Plain row indices: for example, merged rows 2 and 5 give [2,5]. The comma is decided by the
    // last character, so open is not used.
    list("mergeRows", [&](std::size_t r, const GridRowData& row, const char*) {
        if (row.merge) {
            if (out.back() != '[') {
                out += ',';
            }
            number(static_cast<long long>(r));
        }
    });
    list("totalRows", [&](std::size_t r, const GridRowData& row, const char* open) {
        // Data rows are skipped, and a grand total is written with -1: for example, row 4 gives
        // [4,-1].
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
    list("styles", [&](std::size_t r, const GridRowData& row, const char*) {
        // Equal neighbours form one run. For example, styles [A, A, default, B] in row 2 give
        // [2,0,1,…A…] and [2,3,3,…B…], and the default run is left out.
        for (std::size_t c = 0; c < row.styles.size();) {
            const CellStyle& style = row.styles[c];
            std::size_t last = c;
            while (last + 1 < row.styles.size() && row.styles[last + 1] == style) {
                ++last;
            }
            if (style != kDefaultStyle) {
                // The last character is the list's '[' only before the first entry; after an entry
                // it is ']'.
                out += out.back() == '[' ? "[" : ",[";
                for (long long value :
                     {static_cast<long long>(r), static_cast<long long>(c), static_cast<long long>(last),
                      static_cast<long long>(style.fontSizeTenths),
                      static_cast<long long>(style.bold ? 1 : 0), static_cast<long long>(style.align),
                      static_cast<long long>(style.backColour), static_cast<long long>(style.foreColour)}) {
                    // A comma goes before every value except the first after the entry's '['.
                    if (out.back() != '[') {
                        out += ',';
                    }
                    number(value);
                }
                out += ']';
            }
            // The next run starts just after this one, so each cell is visited once.
            c = last + 1;
        }
    });
    out += '}';
    return out;
}

// Checks the size, parses with the limits, validates the scalars, and then checks the lists
// against them. Every problem becomes a failed result with a message, because Damage, allocation
// failures and library exceptions are all caught below.
ResultOf<GridTableData> ReadGridTableJson(std::string_view json, const GridLoadLimits& limits) {
    const auto damaged = [](const std::string& problem) {
        return ResultOf<GridTableData>::Failure("The table is damaged: " + problem + ".");
    };
    // Checked before parsing, so an oversized text costs nothing.
    if (json.size() > limits.maxTextBytes) {
        return damaged("it is larger than a table may be");
    }
    try {
        TableReader reader(limits);
        // sax_parse returns false when a handler returns false or the text is not valid JSON.
        if (!Json::sax_parse(json.begin(), json.end(), &reader)) {
            return damaged(reader.Problem().empty() ? "it is not valid JSON" : reader.Problem());
        }
        const Json& root = reader.scalars;
        // A format that is missing throws from Member; a format that is not a text compares
        // unequal and fails here.
        if (Member(root, "format") != kSaveFormatName) {
            throw Damage{"it is not a saved table"};
        }
        // The value is used only for the check, since low and high are both kSaveVersion.
        IntegerIn(Member(root, "version"), kSaveVersion, kSaveVersion, "its version");

        GridTableData data;
        const auto rows =
            static_cast<std::size_t>(IntegerIn(Member(root, "rows"), 0, limits.maxRows, "rows"));
        const auto cols =
            static_cast<std::size_t>(IntegerIn(Member(root, "cols"), 0, limits.maxCols, "cols"));
        // The cursor and the selection of an empty table stay at 0, as the table keeps them.
        const long long lastRow = std::max<long long>(static_cast<long long>(rows) - 1, 0);
        const long long lastCol = std::max<long long>(static_cast<long long>(cols) - 1, 0);
        // fixedRows may equal rows, so every row can be fixed.
        data.fixedRows = static_cast<int>(IntegerIn(Member(root, "fixedRows"), 0, rows, "fixedRows"));
        data.fixedCols = static_cast<int>(IntegerIn(Member(root, "fixedCols"), 0, cols, "fixedCols"));
        // For example, with 10 rows the cursor row must be 0 to 9.
        data.row = static_cast<int>(IntegerIn(Member(root, "row"), 0, lastRow, "row"));
        data.col = static_cast<int>(IntegerIn(Member(root, "col"), 0, lastCol, "col"));
        data.rowSel = static_cast<int>(IntegerIn(Member(root, "rowSel"), 0, lastRow, "rowSel"));
        data.colSel = static_cast<int>(IntegerIn(Member(root, "colSel"), 0, lastCol, "colSel"));
        data.wordWrap = Boolean(Member(root, "wordWrap"), "wordWrap");
        // The range check comes first, then the allowed set, so 3 fails here.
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
        // The exact count catches a text with fewer columns than "cols"; the reader only stopped
        // texts with too many.
        if (reader.columns.size() != cols) {
            throw Damage{"columns does not have " + std::to_string(cols) + " entries"};
        }
        data.cols.resize(cols);
        for (std::size_t c = 0; c < cols; ++c) {
            const Json& column = reader.columns[c];
            GridColData& col = data.cols[c];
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
        // Rows start as default values; their cells are moved out of the reader rather than
        // copied.
        data.rows.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) {
            GridRowData& row = data.rows[r];
            if (reader.cells[r].size() != cols) {
                throw Damage{At("row", r) + " does not have " + std::to_string(cols) + " cells"};
            }
            row.cells = std::move(reader.cells[r]);
            row.height = static_cast<int>(InRange(reader.heights[r], 0, kMaxTwips, At("height of row", r)));
        }
        // A row named more than once is simply marked again.
        for (long long index : reader.mergeRows) {
            data.rows[IndexIn(index, rows, "a merged row", "row")].merge = true;
        }
        const std::vector<long long>& marks = reader.totalRows;
        // end_array ensured the list length is a multiple of 2, so marks[i + 1] is always in
        // range.
        for (std::size_t i = 0; i < marks.size(); i += TableReader::kTotalRowWidth) {
            // If a row has more than one mark, the last one wins.
            GridRowData& row = data.rows[IndexIn(marks[i], rows, "a total row", "row")];
            // -1 marks a grand total; any other group column must be one of the table's.
            row.totalGroupCol =
                marks[i + 1] == -1
                    ? -1
                    : static_cast<int>(IndexIn(marks[i + 1], cols, "a total row's group", "column"));
        }
        const std::vector<long long>& styles = reader.styles;
        // Each entry has exactly 8 numbers, as end_array ensured.
        for (std::size_t i = 0; i < styles.size(); i += TableReader::kStyleWidth) {
            const long long* entry = &styles[i];
            GridRowData& row = data.rows[IndexIn(entry[0], rows, "a cell style", "row")];
            const std::size_t first = IndexIn(entry[1], cols, "a cell style", "column");
            const std::size_t last = IndexIn(entry[2], cols, "a cell style", "column");
            if (last < first) {
                throw Damage{"a cell style ends before it starts"};
            }
            CellStyle style;
            style.fontSizeTenths = static_cast<int>(InRange(entry[3], 0, kMaxFontTenths, "a font size"));
            style.bold = InRange(entry[4], 0, 1, "a bold mark") == 1;
            style.align = static_cast<CellAlign>(InRange(entry[5], 0, 3, "an alignment"));
            // Colours were saved as non-negative numbers, so the no-colour value fits within this
            // range.
            style.backColour = static_cast<Colour>(InRange(entry[6], 0, 0xFFFFFFFF, "a back colour"));
            style.foreColour = static_cast<Colour>(InRange(entry[7], 0, 0xFFFFFFFF, "a fore colour"));
            // A row with no style entry keeps an empty styles vector. The first entry for a row
            // fills it with default styles, one per column.
            if (row.styles.empty()) {
                row.styles.resize(cols);
            }
            // Later entries overwrite any cells they share with earlier ones.
            std::fill(row.styles.begin() + static_cast<std::ptrdiff_t>(first),
                      row.styles.begin() + static_cast<std::ptrdiff_t>(last) + 1, style);
        }

        return data;
    } catch (const Damage& damage) {
        return damaged(damage.problem);
    } catch (const std::bad_alloc&) {
        // For example, growth of the reader's vectors or of the table's rows while loading.
        return damaged("it is too large to read");
    } catch (const std::exception& error) {
        // Other standard exceptions, such as JSON type errors, pass their own message through.
        return damaged(error.what());
    }
}

}  // namespace paylode
