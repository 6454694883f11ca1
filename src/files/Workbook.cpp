/*
 * Turns the program's tables into an .xlsx workbook with libxlsxwriter. Workbook::Write makes a
 * temporary file and runs one SheetWriter over every requested sheet. The writer puts a title and
 * date on top and copies the visible columns. It reads each data cell with Workbook::ReadCell,
 * which picks money, rate, number, month or text from the cell's text and from its column's header
 * kind (Workbook::ColumnOf). Formats are made once per workbook and shared. Only after
 * libxlsxwriter closes the file are its bytes read back and written over the target atomically.
 */
#include "Workbook.h"

#include <xlsxwriter.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/FileSystem.h"

namespace paylode {

namespace {

// The largest finished workbook read back from the temporary file: 256 << 20 is 268,435,456 bytes.
constexpr std::size_t kMaxWorkbookBytes = 256u << 20;
// Widths are in characters; a long note stops widening its column at this many.
constexpr double kMaxColumnChars = 60;
// Indexed by month minus one, so "Mar" at index 2 gives month 3.
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits with optional thousands commas and decimals ("1,234.5000"); the decimals shown and
// whether commas were written come back so the number format shows the same.
std::optional<double> ReadPlainNumber(std::string_view text, int& decimals, bool& commas) {
    std::string digits;
    std::size_t at = 0;
    decimals = 0;
    commas = false;
    // A comma counts only once a digit has been read, so ",5" fails. Commas are dropped from the
    // digits given to strtod, so "1,234" becomes 1234.
    while (at < text.size() && (IsDigit(text[at]) || (!digits.empty() && text[at] == ','))) {
        if (text[at] == ',') {
            commas = true;
        } else {
            digits += text[at];
        }
        ++at;
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    if (at < text.size() && text[at] == '.') {
        digits += '.';
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            digits += text[at];
            ++decimals;
            ++at;
        }
    }
    // Anything left after the number, or a point with no decimals after it ("12."), means no plain
    // number. ".5" has already failed, because no digit came before the point.
    if (at != text.size() || digits.back() == '.') {
        return std::nullopt;
    }
    // The digits hold no sign; callers apply a leading minus themselves.
    return std::strtod(digits.c_str(), nullptr);
}

// Two decimals with commas give "#,##0.00"; no decimals and no commas give "0".
std::string DecimalFormat(int decimals, bool commas) {
    std::string format = commas ? "#,##0" : "0";
    if (decimals > 0) {
        format += "." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    return format;
}

// Strips spaces only, not tabs; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Two decimals are always shown and up to two more when the value has them, so 5.125 shows
// "5.125".
constexpr const char* kRateFormat = "0.00##";

// A money format with the currency sign before or after the amount ("\"$\"#,##0.00",
// "#,##0.00\" €\""), a minus sign before either.
std::string MoneyFormat(int decimals, const NumberLocale& numbers) {
    std::string sign = numbers.currency;
    // Double quotes are removed because the sign sits inside a quoted literal of the format.
    std::erase(sign, '"');
    const std::string amount = DecimalFormat(decimals, true);
    const std::string shown = numbers.currencyAfter ? amount + "\"" + numbers.currencyGap + sign + "\""
                                                    : "\"" + sign + numbers.currencyGap + "\"" + amount;
    // The part after ';' is the format for negative values: the positive one behind an explicit
    // minus, so the sign stays where the locale puts it.
    return shown + ";-" + shown;
}

// Removes the temporary copy however the write ends.
struct TempFile {
    std::string path;
    // Runs on every return from Workbook::Write, whether it succeeds or fails; an empty path means
    // there is nothing to remove.
    ~TempFile() {
        if (!path.empty()) {
            ::unlink(path.c_str());
        }
    }
};

// Closes a workbook that an early return abandons. The normal path releases it first, so it is
// closed once and the result of the close can be checked.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

// Writes the sheets one after another into a single workbook and shares its formats among them.
// libxlsxwriter owns the formats and frees them at close, so the writer is used only while the
// workbook is open.
class SheetWriter {
public:
    explicit SheetWriter(lxw_workbook* workbook) : workbook_(workbook) {
        bold_ = workbook_add_format(workbook_);
        format_set_bold(bold_);
        title_ = workbook_add_format(workbook_);
        format_set_bold(title_);
        format_set_font_size(title_, 13);
        date_ = workbook_add_format(workbook_);
        format_set_num_format(date_, "d mmm yyyy");
        format_set_align(date_, LXW_ALIGN_LEFT);
    }

    void Write(const WorkbookRequest& request, const WorkbookSheet& sheet) {
        // If libxlsxwriter refuses the sheet name, this sheet is skipped and the others are still
        // written.
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook_, sheet.name.c_str());
        if (worksheet == nullptr) {
            return;
        }
        const GridTable& table = sheet.table;
        // Sheet columns are packed: if column 2 of a four-column table is hidden, columns holds
        // {0, 1, 3}, and table column 3 lands in sheet column 2.
        std::vector<int> columns;
        for (int col = 0; col < table.Cols(); ++col) {
            if (!table.ColHidden(col)) {
                columns.push_back(col);
            }
        }
        // Columns start 8 characters wide. fit grows a column to its longest text plus 2, up to
        // kMaxColumnChars: "Minimum payment" (15 characters) gives 17, and a 100-character note
        // gives 60.
        std::vector<double> widths(columns.size(), 8);
        const auto fit = [&](std::size_t at, const std::string& text) {
            widths[at] =
                std::min(kMaxColumnChars, std::max(widths[at], static_cast<double>(text.size()) + 2));
        };

        worksheet_write_string(worksheet, 0, 0, Trimmed(request.title).c_str(), title_);
        lxw_datetime day{request.year, request.month, request.day, 0, 0, 0};
        worksheet_write_datetime(worksheet, 1, 0, &day, date_);

        // A table with no fixed rows still has its first row treated as the header.
        const int headerRows = std::max(1, table.FixedRows());
        // Rows 0 and 1 hold the title and the date, and row 2 stays empty, so table row r lands on
        // sheet row r + 3.
        const lxw_row_t firstRow = 3;
        std::vector<WorkbookColumn> kinds(columns.size(), WorkbookColumn::Any);
        for (int row = 0; row < table.Rows(); ++row) {
            const auto sheetRow = static_cast<lxw_row_t>(firstRow + static_cast<lxw_row_t>(row));
            for (std::size_t at = 0; at < columns.size(); ++at) {
                const std::string text = Trimmed(table.TextMatrix(row, columns[at]));
                const auto sheetCol = static_cast<lxw_col_t>(at);
                if (row < headerRows) {
                    // Every header row may set its column's kind. A later header row overrides an
                    // earlier one only when it names a kind.
                    if (const WorkbookColumn kind = Workbook::ColumnOf(text); kind != WorkbookColumn::Any) {
                        kinds[at] = kind;
                    }
                    // A caption repeated across the columns is one merged caption on screen.
                    if (at > 0 && !text.empty() && text == Trimmed(table.TextMatrix(row, columns[at - 1]))) {
                        // Only the first cell of a repeated caption gets the text, and the cells
                        // after it do not widen their columns.
                        continue;
                    }
                    worksheet_write_string(worksheet, sheetRow, sheetCol, text.c_str(), bold_);
                    fit(at, text);
                    continue;
                }
                // Empty data cells stay empty and leave the width as it is.
                if (text.empty()) {
                    continue;
                }
                const WorkbookCell cell = Workbook::ReadCell(text, kinds[at], request.numbers);
                // Bold from the table's style, for example on a total row, is combined with the
                // number format into one shared format.
                lxw_format* format = Format(cell.numFormat, table.Style(row, columns[at]).bold);
                switch (cell.kind) {
                    case WorkbookCell::Kind::Text:
                        // Text cells go through LocalNumbers with the request's locale instead of
                        // being written exactly as read.
                        worksheet_write_string(worksheet, sheetRow, sheetCol,
                                               LocalNumbers(text, request.numbers).c_str(), format);
                        break;
                    case WorkbookCell::Kind::Month: {
                        // A month is stored as day 1 of that month and shown through the "mmm
                        // yyyy" format that ReadCell named.
                        lxw_datetime month{cell.year, cell.month, 1, 0, 0, 0};
                        worksheet_write_datetime(worksheet, sheetRow, sheetCol, &month, format);
                        break;
                    }
                    // Money, rates and plain numbers are all stored as numbers; only their formats
                    // differ.
                    default:
                        worksheet_write_number(worksheet, sheetRow, sheetCol, cell.number, format);
                        break;
                }
                fit(at, text);
            }
        }
        for (std::size_t at = 0; at < columns.size(); ++at) {
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(at), static_cast<lxw_col_t>(at),
                                 widths[at], nullptr);
        }
        // Freezes the rows above the first data row. With one header row the split is at sheet row
        // 4, so the title, date, gap and header stay in view.
        worksheet_freeze_panes(worksheet,
                               static_cast<lxw_row_t>(firstRow + static_cast<lxw_row_t>(headerRows)), 0);
    }

private:
    // One format per number format and weight, shared by every cell that uses it.
    lxw_format* Format(const std::string& numFormat, bool bold) {
        if (numFormat.empty() && !bold) {
            // nullptr gives plain, unbolded cells libxlsxwriter's default format.
            return nullptr;
        }
        // "0.00|b" and "0.00|" are separate entries, one bold and one not.
        const std::string key = numFormat + (bold ? "|b" : "|");
        auto found = formats_.find(key);
        if (found == formats_.end()) {
            lxw_format* format = workbook_add_format(workbook_);
            if (!numFormat.empty()) {
                format_set_num_format(format, numFormat.c_str());
            }
            if (bold) {
                format_set_bold(format);
            }
            found = formats_.emplace(key, format).first;
        }
        return found->second;
    }

    lxw_workbook* workbook_;
    lxw_format* bold_ = nullptr;
    lxw_format* title_ = nullptr;
    lxw_format* date_ = nullptr;
    std::map<std::string, lxw_format*> formats_;
};

}  // namespace

// Matching is by substring and case-sensitive, though "rate" is matched in both cases. Text names
// are checked first, so a header holding both kinds, such as "Plan rate", gives Text.
WorkbookColumn Workbook::ColumnOf(const std::string& header) {
    // Names, notes and plans stay text even when they read as numbers ("2024", "7-Eleven").
    for (const char* name : {"Creditor", "Note", "Plan"}) {
        if (header.find(name) != std::string::npos) {
            return WorkbookColumn::Text;
        }
    }
    return header.find("Rate") != std::string::npos || header.find("rate") != std::string::npos
               ? WorkbookColumn::Rate
               : WorkbookColumn::Any;
}

WorkbookCell Workbook::ReadCell(const std::string& text, WorkbookColumn column, const NumberLocale& numbers) {
    WorkbookCell cell;
    // Text columns and empty cells return Kind::Text with an empty format.
    if (column == WorkbookColumn::Text || text.empty()) {
        return cell;
    }
    std::string_view rest(text);
    // Only one leading minus is taken. It can apply to money, rates and numbers, but it rules out
    // a month.
    const bool negative = rest.front() == '-';
    if (negative) {
        rest.remove_prefix(1);
    }
    int decimals = 0;
    bool commas = false;
    // Only "$" marks money, whatever sign the locale shows. A "$" with no readable amount after it
    // returns as text without trying the other kinds.
    if (!rest.empty() && rest.front() == '$') {
        if (const std::optional<double> amount = ReadPlainNumber(rest.substr(1), decimals, commas)) {
            cell.kind = WorkbookCell::Kind::Money;
            cell.number = negative ? -*amount : *amount;
            cell.numFormat = MoneyFormat(decimals, numbers);
        }
        return cell;
    }
    // The size check rules out a lone "%". Spaces before the sign are dropped, so "19.99 %" and
    // "19.99%" read the same.
    if (rest.size() > 1 && rest.back() == '%') {
        std::string_view number = rest.substr(0, rest.size() - 1);
        while (!number.empty() && number.back() == ' ') {
            number.remove_suffix(1);
        }
        if (const std::optional<double> rate = ReadPlainNumber(number, decimals, commas)) {
            cell.kind = WorkbookCell::Kind::Rate;
            cell.number = negative ? -*rate : *rate;
            // The percent sign is a quoted literal, so "19.99 %" is stored as 19.99, not 0.1999.
            cell.numFormat = std::string(kRateFormat) + "\" %\"";
        }
        return cell;
    }
    // "-1,234.50" in an Any column gives -1234.5 with "#,##0.00". "7.5" in a Rate column gives 7.5
    // with kRateFormat, whatever its own decimals.
    if (const std::optional<double> number = ReadPlainNumber(rest, decimals, commas)) {
        cell.number = negative ? -*number : *number;
        if (column == WorkbookColumn::Rate) {
            cell.kind = WorkbookCell::Kind::Rate;
            cell.numFormat = kRateFormat;
        } else {
            cell.kind = WorkbookCell::Kind::Number;
            cell.numFormat = DecimalFormat(decimals, commas);
        }
        return cell;
    }
    // "Mar 2031"
    if (!negative && text.size() == 8 && text[3] == ' ') {
        const auto name =
            std::find(kMonthNames.begin(), kMonthNames.end(), std::string_view(text).substr(0, 3));
        if (name != kMonthNames.end() && std::all_of(text.begin() + 4, text.end(), IsDigit)) {
            cell.kind = WorkbookCell::Kind::Month;
            cell.year = std::atoi(text.c_str() + 4);
            cell.month = static_cast<int>(name - kMonthNames.begin()) + 1;
            cell.numFormat = "mmm yyyy";
            // A year before 1900, which spreadsheet dates do not reach, undoes the month so the
            // cell is written as text.
            if (cell.year < 1900) {
                cell = WorkbookCell{};
            }
        }
    }
    return cell;
}

Result Workbook::Write(const std::string& path, const WorkbookRequest& request) {
    // libxlsxwriter writes to a path of its own; the finished file is then put in place as every
    // save is, so a failed export leaves the old file whole.
    std::error_code error;
    // The same folder holds libxlsxwriter's target file and its working files (options.tmpdir).
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return Result::Failure("no folder for temporary files: " + error.message());
    }
    std::string pattern = (folder / "paylode-workbook-XXXXXX").string();
    // mkstemp fills in the XXXXXX and creates the file, which reserves the name. Only the path is
    // needed, so the descriptor is closed at once.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        return Result::Failure("no temporary file could be made in " + folder.string());
    }
    ::close(descriptor);
    TempFile temp{pattern};

    lxw_workbook_options options{};
    // With constant memory off, libxlsxwriter keeps each sheet in memory until close, so cells
    // need not arrive in strict row order.
    options.constant_memory = LXW_FALSE;
    std::string tmpdir = folder.string();
    options.tmpdir = tmpdir.data();
    {
        // The inner block finishes the workbook before its file is read back.
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(temp.path.c_str(), &options));
        if (!workbook) {
            return Result::Failure("the workbook could not be started");
        }
        SheetWriter writer(workbook.get());
        for (const WorkbookSheet& sheet : request.sheets) {
            writer.Write(request, sheet);
        }
        // The file is complete only once this close succeeds.
        const lxw_error closed = workbook_close(workbook.release());
        if (closed != LXW_NO_ERROR) {
            return Result::Failure(lxw_strerror(closed));
        }
    }
    // Fails rather than copy a file larger than kMaxWorkbookBytes.
    const ResultOf<std::string> bytes = FileSystem::ReadFile(temp.path, kMaxWorkbookBytes);
    if (bytes.Failed()) {
        return Result::Failure(bytes.Description());
    }
    return FileSystem::WriteFileAtomically(path, bytes.Value());
}

}  // namespace paylode
