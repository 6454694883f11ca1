/*
 * Turns spreadsheet text into checked debt entries in two steps. Read splits the text into rows
 * with ReadRow, taking the separator from the first line. It then looks for a first row that names
 * at least two known fields, and if it finds one that row fixes the columns; otherwise the columns
 * keep the plain order. Check takes a table and a column choice, which a caller may change between
 * the two steps. It builds each row's entry form texts and runs MakeDebtRowTexts on them. Faults
 * carry the text line a row began on, and any fault empties the list of debts.
 */
#include "DebtImport.h"

#include <algorithm>
#include <cctype>

#include "engine/PayoffLimits.h"

namespace paylode {

namespace {

// Indexed by the value of ImportField, so its order must follow the enum's.
constexpr std::array<std::string_view, kImportFieldCount> kFieldNames = {
    "Creditor", "Balance", "Minimum payment", "Rate", "Compounding"};

// Header texts people write, lower case with everything but letters left out.
struct HeaderName {
    std::string_view name;
    ImportField field;
};
// Each entry is matched whole against a header reduced by FieldOfHeader to lower-case letters, and
// each text names one field only.
constexpr HeaderName kHeaderNames[] = {
    {"creditor", ImportField::Creditor},
    {"creditorname", ImportField::Creditor},
    {"name", ImportField::Creditor},
    {"debt", ImportField::Creditor},
    {"account", ImportField::Creditor},
    {"lender", ImportField::Creditor},
    {"balance", ImportField::Balance},
    {"principal", ImportField::Balance},
    {"principalbalance", ImportField::Balance},
    {"currentbalance", ImportField::Balance},
    {"amountowed", ImportField::Balance},
    {"owed", ImportField::Balance},
    {"minimumpayment", ImportField::Payment},
    {"minpayment", ImportField::Payment},
    {"minimum", ImportField::Payment},
    {"min", ImportField::Payment},
    {"payment", ImportField::Payment},
    {"paymentamt", ImportField::Payment},
    {"paymentamount", ImportField::Payment},
    {"monthlypayment", ImportField::Payment},
    {"minimummonthlypayment", ImportField::Payment},
    {"rate", ImportField::Rate},
    {"apr", ImportField::Rate},
    {"interestrate", ImportField::Rate},
    {"interest", ImportField::Rate},
    {"annualrate", ImportField::Rate},
    {"compounding", ImportField::Compounding},
    {"compounded", ImportField::Compounding},
    {"compounds", ImportField::Compounding},
    {"compoundperiod", ImportField::Compounding},
};

// Drops spaces, tabs and carriage returns from both ends; text made only of those gives an empty
// string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// One line's fields; a quoted field may hold the separator, doubled quotes and line breaks, so
// the reading goes on from `at` in the whole text.
std::vector<std::string> ReadRow(std::string_view text, std::size_t& at, char separator, int& line) {
    // A row starts with one empty field, so an empty line reads as one empty field and a line with
    // n separators gives n + 1 fields.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote: "a""b" reads as a"b, and `at`
            // skips the second quote.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                fields.back() += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A line break inside quotes stays in the field and advances the line count, so
                // the rows after it keep their true line numbers.
                if (c == '\n') {
                    ++line;
                }
                fields.back() += c;
            }
        } else if (c == '"' && Trimmed(fields.back()).empty()) {
            fields.back().clear();
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else if (c == '\n') {
            // The row ends here, and `at` moves past the break so the next call starts on the next
            // line; the caller counts this break itself.
            ++at;
            break;
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    // Every field is trimmed after reading, quoted ones included, so " 12 " in quotes still gives
    // 12.
    for (std::string& field : fields) {
        field = Trimmed(field);
    }
    return fields;
}

// A column of -1, or one beyond the end of a short row, gives an empty text rather than failing.
std::string FieldText(const std::vector<std::string>& row, int column) {
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
               ? row[static_cast<std::size_t>(column)]
               : std::string();
}

// "daily", "D" and "Monthly " as the entry form's list holds them.
std::string CompoundingText(const std::string& text) {
    std::string lower;
    for (const char c : text) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Compared in lower case: "D" and "DAILY" give Daily, and an empty cell gives Monthly. Any
    // other text is handed on as written for the form's own check.
    if (lower == "daily" || lower == "d") {
        return "Daily";
    }
    if (lower == "monthly" || lower == "m" || lower.empty()) {
        return "Monthly";
    }
    return text;
}

// The rate as the entry form takes it, with its percent sign: "19.99 %" is 19.99, and "0.9%" is
// 0.9 %, which the form reads as a percentage only with its sign.
std::string RateText(const std::string& text) {
    return Trimmed(text);
}

// Maps the field a failed check names to the import field shown with the fault, so Principal
// reports as Balance; Compounding and Income both report as Compounding.
ImportField FieldOf(DebtField field) {
    switch (field) {
        case DebtField::Creditor:
            return ImportField::Creditor;
        case DebtField::Principal:
            return ImportField::Balance;
        case DebtField::Payment:
            return ImportField::Payment;
        case DebtField::Rate:
            return ImportField::Rate;
        case DebtField::Compounding:
        case DebtField::Income:
            break;
    }
    return ImportField::Compounding;
}

}  // namespace

std::string_view ImportFieldName(ImportField field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

std::string ImportFault::Text() const {
    if (line == 0) {
        return message;
    }
    return "Line " + std::to_string(line) + (field.empty() ? "" : ", " + field) + ": " + message;
}

ImportField DebtImport::FieldOfHeader(std::string_view header) {
    // Only letters survive, lower-cased, so "Min. Payment" becomes minpayment and "APR (%)"
    // becomes apr; digits, spaces and signs vanish.
    std::string letters;
    for (const char c : header) {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    for (const HeaderName& known : kHeaderNames) {
        if (letters == known.name) {
            return known.field;
        }
    }
    return ImportField::Count;
}

ImportTable DebtImport::Read(std::string_view text) {
    ImportTable table;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // the byte-order mark spreadsheets put before UTF-8 text
    }
    // Only the first line picks the separator, and a tab wins. A semicolon is chosen only when
    // that line has no comma, so "Name;Balance;Rate" gives ';' while "a,b;c" gives ','.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    const char separator =
        firstLine.find('\t') != std::string_view::npos ? '\t'
        : firstLine.find(',') == std::string_view::npos && firstLine.find(';') != std::string_view::npos
            ? ';'
            : ',';
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        // This is the line the row begins on. ReadRow may advance `line` through quoted breaks,
        // and the ++line after it counts the row's own closing break.
        const int rowLine = line;
        std::vector<std::string> row = ReadRow(text, at, separator, line);
        ++line;
        // Rows whose fields are all empty, such as blank lines or ",,,", are skipped but still
        // counted in the line numbers.
        if (std::all_of(row.begin(), row.end(), [](const std::string& field) { return field.empty(); })) {
            continue;
        }
        table.rows.push_back(std::move(row));
        table.lines.push_back(rowLine);
    }
    // The plain order, as a debt list file and a copied row hold the fields.
    for (int field = 0; field < kImportFieldCount; ++field) {
        table.columns[static_cast<std::size_t>(field)] = field;
    }
    if (table.rows.empty()) {
        return table;
    }
    // Each field takes the first column naming it; a later column with the same name is ignored
    // and not counted again. A field that no column names stays -1.
    ImportColumns named;
    named.fill(-1);
    int recognised = 0;
    const std::vector<std::string>& first = table.rows.front();
    for (std::size_t col = 0; col < first.size(); ++col) {
        const ImportField field = FieldOfHeader(first[col]);
        if (field != ImportField::Count && named[static_cast<std::size_t>(field)] < 0) {
            named[static_cast<std::size_t>(field)] = static_cast<int>(col);
            ++recognised;
        }
    }
    // Two names make a header: a creditor called "Visa" names no field, and an amount never does.
    if (recognised >= 2) {
        table.hasHeader = true;
        // With a header, the fields it does not name become -1 instead of keeping their
        // plain-order column.
        table.columns = named;
    }
    return table;
}

ImportOutcome DebtImport::Check(const ImportTable& table, const ImportColumns& columns, int listed) {
    ImportOutcome outcome;
    for (const ImportField required :
         {ImportField::Creditor, ImportField::Balance, ImportField::Payment, ImportField::Rate}) {
        // Compounding is the one field that may lack a column. Each missing required column is a
        // fault of its own, and all of them are given before returning.
        if (columns[static_cast<std::size_t>(required)] < 0) {
            outcome.faults.push_back(
                ImportFault{0, "", "No column holds the " + std::string(ImportFieldName(required)) + "."});
        }
    }
    if (!outcome.faults.empty()) {
        return outcome;
    }
    // The header row is not a debt. std::min keeps the count at 0 instead of wrapping when the
    // table has no rows.
    const std::size_t first = table.hasHeader ? 1 : 0;
    const int count = static_cast<int>(table.rows.size() - std::min(first, table.rows.size()));
    if (count == 0) {
        outcome.faults.push_back(ImportFault{0, "", "No debts to import."});
        return outcome;
    }
    // Too many debts is a fault, but the rows are still checked so the user sees every fault at
    // once.
    if (listed + count > MaxDebts) {
        outcome.faults.push_back(ImportFault{0, "",
                                             "The list holds " + std::to_string(listed) + " debts and " +
                                                 std::to_string(count) + " more would be over " +
                                                 std::to_string(MaxDebts) + " debts."});
    }
    const auto column = [&](ImportField field) { return columns[static_cast<std::size_t>(field)]; };
    for (std::size_t row = first; row < table.rows.size(); ++row) {
        const std::vector<std::string>& fields = table.rows[row];
        const int line = table.lines[row];
        DebtFields entry;
        entry.creditor = FieldText(fields, column(ImportField::Creditor));
        entry.principal = FieldText(fields, column(ImportField::Balance));
        entry.payment = FieldText(fields, column(ImportField::Payment));
        entry.rate = RateText(FieldText(fields, column(ImportField::Rate)));
        entry.compounding = CompoundingText(FieldText(fields, column(ImportField::Compounding)));
        // Each field on its own, so every fault of the row is told, not only the first.
        bool rowFailed = false;
        for (int field = 0; field < kImportFieldCount; ++field) {
            // Each pass copies one field of the entry into `alone` and checks it, so a fault found
            // names that field. The other fields keep the texts given here, and the default branch
            // handles Compounding.
            DebtFields alone{"", "x", "1", "1", "14.1", "", "Monthly"};
            switch (static_cast<ImportField>(field)) {
                case ImportField::Creditor:
                    alone.creditor = entry.creditor;
                    break;
                case ImportField::Balance:
                    alone.principal = entry.principal;
                    break;
                case ImportField::Payment:
                    alone.payment = entry.payment;
                    break;
                case ImportField::Rate:
                    alone.rate = entry.rate;
                    break;
                default:
                    alone.compounding = entry.compounding;
                    break;
            }
            const ResultOf<DebtRowTexts, DebtFieldError> checked = MakeDebtRowTexts(alone);
            if (checked.Failed()) {
                rowFailed = true;
                outcome.faults.push_back(
                    ImportFault{line, std::string(ImportFieldName(FieldOf(checked.Error().field))),
                                checked.Error().message});
            }
        }
        // Only when every field passed on its own is the whole entry checked, for faults that come
        // from fields together. The result of that check is the debt kept.
        if (!rowFailed) {
            const ResultOf<DebtRowTexts, DebtFieldError> checked = MakeDebtRowTexts(entry);
            if (checked.Failed()) {
                outcome.faults.push_back(
                    ImportFault{line, std::string(ImportFieldName(FieldOf(checked.Error().field))),
                                checked.Error().message});
            } else {
                outcome.debts.push_back(checked.Value());
            }
        }
    }
    // All or nothing: any fault, even one of the whole file such as too many debts, drops every
    // debt.
    if (!outcome.faults.empty()) {
        outcome.debts.clear();
    }
    return outcome;
}

}  // namespace paylode
