/*
 * Writes the calculator's results in three forms: the results grid as a plain text table of all
 * its columns, a narrow table of eight chosen columns fitted within 100 characters, and JSON with
 * the grid's texts plus each run's debts and payment schedules. Widths count UTF-8 characters by
 * skipping continuation bytes, so columns line up for non-ASCII names whose characters each take
 * one column. Cells are flattened to one line before they are measured. When the outcome has
 * advice, it follows the table in both text forms.
 */
#include "CalcOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/PayoffOutcome.h"
#include "platform/GridTable.h"
#include "platform/JsonString.h"

namespace paylode {

namespace {

// The width of a text in characters: UTF-8 continuation bytes take no room.
std::size_t DisplayWidth(std::string_view text) {
    // Counts the bytes whose top two bits are not 10: "café" is five bytes, é being C3 A9, and
    // counts as 4.
    std::size_t width = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++width;
        }
    }
    return width;
}

std::string OneLine(std::string text) {
    // Each newline, carriage return or tab becomes one space, so a two-line cell keeps both parts
    // on one row and the table's rows stay one line each.
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') {
            c = ' ';
        }
    }
    return text;
}

void WriteJsonString(std::ostream& out, std::string_view text) {
    std::string json;
    AppendJsonString(json, text);
    out << json;
}

// Full double precision; JSON has no infinity or NaN, so those are null.
void WriteJsonNumber(std::ostream& out, double value) {
    // isfinite is false for both infinities and NaN.
    if (!std::isfinite(value)) {
        out << "null";
        return;
    }
    char text[32];
    // %.17g gives enough significant digits to read the same double back: 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    out << text;
}

void WriteDebt(std::ostream& out, const DebtEntry& debt) {
    out << "{\"EntryNo\":" << debt.EntryNo << ",\"Creditor\":";
    WriteJsonString(out, debt.Creditor);
    const auto number = [&out](const char* name, double value) {
        out << ",\"" << name << "\":";
        WriteJsonNumber(out, value);
    };
    number("Principal", debt.Principal);
    number("Rate", debt.Rate);
    out << ",\"Compounding\":";
    // A debt without compounding is written as an empty string, not null.
    WriteJsonString(out, debt.Compounding ? CompoundingText(*debt.Compounding) : "");
    number("MinPayment", debt.MinPayment);
    number("OldTotalPaid", debt.OldTotalPaid);
    number("OldInterest", debt.OldInterest);
    number("OldPayments", debt.OldPayments);
    number("RolloverAmt", debt.RolloverAmt);
    number("AdditionalAmt", debt.AdditionalAmt);
    number("RolloverPayment", debt.RolloverPayment);
    out << ",\"NewPayments\":" << debt.NewPayments;
    number("NewInterest", debt.NewInterest);
    number("NewTotalPaid", debt.NewTotalPaid);
    number("SavedTotal", debt.SavedTotal);
    number("SavedPayments", debt.SavedPayments);
    number("SavedInterest", debt.SavedInterest);
    out << '}';
}

void WritePayment(std::ostream& out, const ScheduleEntry& entry) {
    out << "{\"PaymentNo\":" << entry.PaymentNo << ",\"Creditor\":";
    WriteJsonString(out, entry.Creditor);
    out << ",\"BeginBalance\":";
    WriteJsonNumber(out, entry.BeginBalance);
    out << ",\"Interest\":";
    WriteJsonNumber(out, entry.Interest);
    out << ",\"Payment\":";
    WriteJsonNumber(out, entry.Payment);
    out << ",\"EndBalance\":";
    WriteJsonNumber(out, entry.EndBalance);
    out << '}';
}

void WriteRun(std::ostream& out, const PayoffRun& run, int count) {
    out << "{\"option\":" << OrderInfo(run.order).labelNumber << ",\"debts\":[";
    // Debts are indexed from 1 to count; index 0 is never written.
    for (int i = 1; i <= count; ++i) {
        out << (i > 1 ? ",\n" : "\n");
        WriteDebt(out, run.Debts[i]);
    }
    out << "],\"schedule\":[";
    // One array per debt in the same order, each holding that debt's payments; a debt without
    // payments gives [].
    for (int i = 1; i <= count; ++i) {
        out << (i > 1 ? ",\n[" : "\n[");
        bool first = true;
        for (const ScheduleEntry& entry : run.Schedule.Payments(i)) {
            out << (first ? "\n" : ",\n");
            first = false;
            WritePayment(out, entry);
        }
        out << ']';
    }
    out << "]}";
}

void WriteTableText(std::ostream& out, const GridTable& table) {
    // All cells are read first, so every column's width is known before any line is written.
    std::vector<std::vector<std::string>> cells(table.Rows());
    std::vector<std::size_t> widths(table.Cols(), 0);
    for (int row = 0; row < table.Rows(); ++row) {
        for (int col = 0; col < table.Cols(); ++col) {
            cells[row].push_back(OneLine(table.DisplayText(row, col)));
            widths[col] = std::max(widths[col], DisplayWidth(cells[row].back()));
        }
    }
    for (const std::vector<std::string>& row : cells) {
        std::string line;
        for (std::size_t col = 0; col < row.size(); ++col) {
            if (col > 0) {
                line += "  ";
            }
            line += row[col];
            // Pads each cell to its column's widest cell plus the two-space gap before the next
            // column.
            line.append(widths[col] - DisplayWidth(row[col]), ' ');
        }
        // On a line of only spaces find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased and an empty row prints as a blank line.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

// The narrow table's columns: where each comes from in the results table, and its heading.
struct NarrowColumn {
    // Index of the column in the results table that this narrow column copies.
    int col;
    const char* heading;
    bool number;  // right-aligned
};

constexpr int kCreditorCol = 2;
constexpr std::size_t kNarrowWidth = 100;
// The creditor column is never narrower than this, even when the line then runs past 100
// characters.
constexpr std::size_t kShortestCreditor = 8;
constexpr NarrowColumn kNarrowColumns[] = {
    {1, "#", true},
    {kCreditorCol, "Creditor", false},
    {3, "Principal", true},
    {6, "Old Pmts", true},
    {7, "Old Interest", true},
    {12, "New Pmts", true},
    {13, "New Interest", true},
    {16, "Saved", true},
};

// A number of payments without the years and months that follow it on its second line.
std::string FirstWord(const std::string& text) {
    // Leading spaces are skipped and a blank text gives "". After OneLine, "36\n3 years" reads "36
    // 3 years" and gives "36".
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = text.find(' ', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The first `width` characters of a text, the last of them "…" when it is longer.
std::string CutTo(const std::string& text, std::size_t width) {
    // Otherwise copies characters until the width-th one would begin, then adds "…": at width 8,
    // "Store Card With A Rather Long Name" becomes "Store C…", eight characters in all.
    if (DisplayWidth(text) <= width) {
        return text;
    }
    std::string cut;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++shown == width) {
            break;
        }
        cut += text[i];
    }
    return cut + "\u2026";
}

// Words joined into lines of at most `width` characters.
void WriteWrapped(std::ostream& out, const std::string& text, std::size_t width) {
    // Splits on any whitespace, so runs of spaces collapse. A word longer than width is not cut;
    // it stands alone on its own line.
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        if (!line.empty() && DisplayWidth(line) + 1 + DisplayWidth(word) > width) {
            out << line << '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        out << line << '\n';
    }
}

}  // namespace

void WriteNarrowResultsText(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome) {
    constexpr std::size_t kCount = std::size(kNarrowColumns);
    // The cells of every row below the headers, and where each option's rows begin.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> labels;
    std::vector<std::size_t> widths(kCount);
    // Widths start at the headings' widths, so no column is narrower than its heading.
    for (std::size_t i = 0; i < kCount; ++i) {
        widths[i] = DisplayWidth(kNarrowColumns[i].heading);
    }
    // Starts below the fixed header rows; the headings come from kNarrowColumns instead.
    for (int row = results.FixedRows(); row < results.Rows(); ++row) {
        std::vector<std::string> cells;
        const bool total = results.IsTotalRow(row);
        for (const NarrowColumn& column : kNarrowColumns) {
            std::string text = OneLine(results.DisplayText(row, column.col));
            // Old and New Pmts keep only the count. A total row's creditor cell is replaced by
            // "Total".
            if (column.col == 6 || column.col == 12) {
                text = FirstWord(text);
            } else if (total && column.col == kCreditorCol) {
                text = "Total";
            }
            cells.push_back(text);
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(cells[i]));
        }
        // Column 0 names each row's option. Total rows get an empty label, so they never start a
        // new section.
        labels.push_back(total ? std::string() : OneLine(results.DisplayText(row, 0)));
        rows.push_back(std::move(cells));
    }
    // The creditor gives up what the line needs beyond its width.
    std::size_t others = 2 * (kCount - 1);
    // Sums the widths of every column but the creditor, plus 14 for the seven two-space gaps.
    for (std::size_t i = 0; i < kCount; ++i) {
        others += kNarrowColumns[i].col == kCreditorCol ? 0 : widths[i];
    }
    std::size_t& creditor = widths[1];
    // The creditor takes its widest cell, cut to what 100 leaves. With others at 80 it gets at
    // most 20. When others is 100 or more, min(kNarrowWidth, others) keeps the subtraction from
    // wrapping, giving 0, which is raised to 8.
    creditor = std::max(kShortestCreditor, std::min(creditor, kNarrowWidth - std::min(kNarrowWidth, others)));

    const auto writeLine = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t i = 0; i < kCount; ++i) {
            // Only the creditor can be cut, since every other width is already its column's widest
            // cell. Number columns are right-aligned by padding in front.
            const std::string text = CutTo(cells[i], widths[i]);
            const std::string pad(widths[i] - DisplayWidth(text), ' ');
            line += (i > 0 ? "  " : "") + (kNarrowColumns[i].number ? pad + text : text + pad);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    std::vector<std::string> headings;
    for (const NarrowColumn& column : kNarrowColumns) {
        headings.emplace_back(column.heading);
    }
    // After a stop the rows are empty: the headings stand alone.
    if (rows.empty() || labels.front().empty()) {
        writeLine(headings);
    }
    std::string lastLabel;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A row with every cell empty is skipped entirely.
        if (std::all_of(rows[r].begin(), rows[r].end(),
                        [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        if (!labels[r].empty() && labels[r] != lastLabel) {
            // A blank line comes before each new option's label, except when it is on the first
            // row.
            out << (r > 0 ? "\n" : "") << labels[r] << '\n';
            writeLine(headings);
            lastLabel = labels[r];
        }
        writeLine(rows[r]);
    }
    if (outcome.advice) {
        out << '\n';
        // The advice is wrapped to the narrow table's 100 characters, where WriteResultsText
        // prints it as one line.
        WriteWrapped(out, OneLine(*outcome.advice), kNarrowWidth);
    }
}

void WriteResultsText(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome) {
    // Every column, each padded to its widest cell, and nothing is cut.
    WriteTableText(out, results);
    if (outcome.advice) {
        out << '\n' << OneLine(*outcome.advice) << '\n';
    }
}

void WriteResultsJson(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome) {
    // An empty Order means the best-option choice, written as the string "best", so "option" is
    // either a number or that string.
    const std::optional<PayoffOrder> order = outcome.SelectedOption.Order();
    out << "{\"option\":";
    if (order) {
        out << OrderInfo(*order).labelNumber;
    } else {
        out << "\"best\"";
    }
    out << ",\n\"bestOption\":";
    if (outcome.BestOption) {
        out << OrderInfo(*outcome.BestOption).labelNumber;
    } else {
        out << "null";
    }
    out << ",\n\"advice\":";
    if (outcome.advice) {
        WriteJsonString(out, *outcome.advice);
    } else {
        out << "null";
    }
    out << ",\n\"results\":[";
    // Every row, the header rows included, with TextMatrix's raw texts rather than DisplayText.
    for (int row = 0; row < results.Rows(); ++row) {
        out << (row > 0 ? ",\n[" : "\n[");
        for (int col = 0; col < results.Cols(); ++col) {
            if (col > 0) {
                out << ',';
            }
            WriteJsonString(out, results.TextMatrix(row, col));
        }
        out << ']';
    }
    out << "],\n\"runs\":[";
    // The debt count is capped at MaxDebts, and each run writes debts 1 through that count.
    const int count = std::min(outcome.DebtCount, MaxDebts);
    for (std::size_t i = 0; i < outcome.runs.size(); ++i) {
        out << (i > 0 ? ",\n" : "");
        WriteRun(out, outcome.runs[i], count);
    }
    out << "]}\n";
}

}  // namespace paylode
