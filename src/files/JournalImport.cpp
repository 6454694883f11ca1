/*
 * Turns comma- or tab-separated statement balances into journal entries for the debts of a plan
 * list. DebtImport::Read splits the text into rows, each with its source line number; the first
 * row is matched against known header names to find each field's column. Every later row is then
 * read field by field, and each problem becomes a fault naming the line and the field. Faults from
 * all rows are gathered rather than stopping at the first, and the entries are handed back only
 * when there is no fault at all.
 */
#include "JournalImport.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Count is not a field: it sizes the column and name arrays, so a new field goes before it, with
// its name at the same place in kFieldNames.
enum class JournalField { Month, Debt, Balance, Payment, Count };
constexpr int kFieldCount = static_cast<int>(JournalField::Count);
constexpr std::array<const char*, kFieldCount> kFieldNames = {"Month", "Debt", "Balance", "Payment"};

struct HeaderName {
    std::string_view name;  // lower case, letters only
    JournalField field;
};

// Header spellings as Letters leaves them, so "Statement Month" and "amount_paid" match
// "statementmonth" and "amountpaid"; several spellings may lead to one field.
constexpr std::array kHeaderNames = {
    HeaderName{"month", JournalField::Month},        HeaderName{"statementmonth", JournalField::Month},
    HeaderName{"date", JournalField::Month},         HeaderName{"debt", JournalField::Debt},
    HeaderName{"creditor", JournalField::Debt},      HeaderName{"creditorname", JournalField::Debt},
    HeaderName{"row", JournalField::Debt},           HeaderName{"rownumber", JournalField::Debt},
    HeaderName{"balance", JournalField::Balance},    HeaderName{"statementbalance", JournalField::Balance},
    HeaderName{"payment", JournalField::Payment},    HeaderName{"paid", JournalField::Payment},
    HeaderName{"amountpaid", JournalField::Payment},
};

// Keeps only the letters, lowered: "Amount Paid" becomes "amountpaid".
std::string Letters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return letters;
}

// Lowers every character but keeps spaces and punctuation, so a creditor matches only when those
// agree too.
std::string Lower(std::string_view text) {
    std::string lower;
    for (const char c : text) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

using Columns = std::array<int, kFieldCount>;

// An absent column (-1, for instance when there is no Payment header) or a row shorter than that
// column gives the empty string; it lives in a static, so the reference stays valid after the
// call.
const std::string& Field(const std::vector<std::string>& row, const Columns& columns, JournalField field) {
    static const std::string kEmpty;
    const int column = columns[static_cast<std::size_t>(field)];
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
               ? row[static_cast<std::size_t>(column)]
               : kEmpty;
}

// Only finite amounts of 0 or more are taken: "-5" gives nothing.
std::optional<double> Amount(const std::string& text) {
    const std::optional<double> amount = NumericValue(text);
    if (!amount || !std::isfinite(*amount) || *amount < 0) {
        return std::nullopt;
    }
    return amount;
}

// The debt a text names: its row in entry order, or its creditor (in any case); -1 for none,
// -2 for a creditor two debts share.
int DebtNamed(const std::string& text, const PlanDebts& list) {
    // A number is tried as a row first: with three debts, "2" gives index 1, while "4" or "1.5"
    // falls through to the creditor match, so a creditor literally called "2" is never matched by
    // name.
    const std::optional<double> row = NumericValue(text);
    if (row && *row == std::floor(*row) && *row >= 1 && *row <= static_cast<double>(list.debts.size())) {
        return static_cast<int>(*row) - 1;
    }
    const std::string wanted = Lower(text);
    int found = -1;
    for (std::size_t i = 0; i < list.debts.size(); ++i) {
        if (Lower(list.debts[i].creditor) == wanted) {
            // A second creditor with the same name ends the search at once.
            if (found >= 0) {
                return -2;
            }
            found = static_cast<int>(i);
        }
    }
    return found;
}

}  // namespace

JournalImportOutcome JournalImport::Read(std::string_view text, const PlanDebts& list) {
    JournalImportOutcome outcome;
    const ImportTable table = DebtImport::Read(text);
    if (table.rows.empty()) {
        outcome.faults.push_back(ImportFault{0, {}, "The file holds no statement balances."});
        return outcome;
    }
    Columns columns;
    // -1 marks a field whose column has not been found.
    columns.fill(-1);
    const std::vector<std::string>& header = table.rows.front();
    for (std::size_t col = 0; col < header.size(); ++col) {
        const std::string letters = Letters(header[col]);
        for (const HeaderName& known : kHeaderNames) {
            // The `< 0` test keeps the leftmost column: with both "Date" and "Month" present, the
            // first of them is used and the other ignored.
            if (letters == known.name && columns[static_cast<std::size_t>(known.field)] < 0) {
                columns[static_cast<std::size_t>(known.field)] = static_cast<int>(col);
            }
        }
    }
    // Payment is optional. The first missing required field is reported on the header's line, and
    // reading stops, since no row can be read without that column.
    for (const JournalField needed : {JournalField::Month, JournalField::Debt, JournalField::Balance}) {
        if (columns[static_cast<std::size_t>(needed)] < 0) {
            outcome.faults.push_back(ImportFault{table.lines.front(),
                                                 kFieldNames[static_cast<std::size_t>(needed)],
                                                 "the first line must name the columns Month, Debt, Balance "
                                                 "and, if there is one, Payment"});
            return outcome;
        }
    }
    std::vector<JournalEntry> entries;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const std::vector<std::string>& row = table.rows[r];
        const int line = table.lines[r];
        // Each fault carries the row's line taken from table.lines, which runs parallel to rows.
        const auto fault = [&](JournalField field, std::string message) {
            outcome.faults.push_back(
                ImportFault{line, kFieldNames[static_cast<std::size_t>(field)], std::move(message)});
        };
        // A field that fails keeps its default value; the entry is still pushed but dropped below,
        // because a fault was recorded.
        JournalEntry entry;
        const std::string& monthText = Field(row, columns, JournalField::Month);
        if (const std::optional<YearMonth> month = ParseIsoMonth(monthText)) {
            entry.month = *month;
        } else {
            fault(JournalField::Month, "'" + monthText + "' is not a month written as YYYY-MM");
        }
        const std::string& debtText = Field(row, columns, JournalField::Debt);
        const int debt = DebtNamed(debtText, list);
        if (debt == -2) {
            fault(JournalField::Debt,
                  "two debts of the list are called '" + debtText + "'; give its row number");
        } else if (debt < 0) {
            fault(JournalField::Debt, "'" + debtText +
                                          "' is neither a creditor of the list nor a row from 1 to " +
                                          std::to_string(list.debts.size()));
        } else {
            // The entry names its debt by the list's entry number, not by its position;
            // entryNumbers runs parallel to debts.
            entry.entryNumber = list.entryNumbers[static_cast<std::size_t>(debt)];
        }
        const std::string& balanceText = Field(row, columns, JournalField::Balance);
        if (const std::optional<double> balance = Amount(balanceText)) {
            entry.balance = *balance;
        } else {
            fault(JournalField::Balance, "'" + balanceText + "' is not an amount of 0 or more");
        }
        const std::string& paymentText = Field(row, columns, JournalField::Payment);
        // An empty cell leaves the payment unset, while "0" is a payment of 0.
        if (!paymentText.empty()) {
            if (const std::optional<double> payment = Amount(paymentText)) {
                entry.payment = *payment;
            } else {
                fault(JournalField::Payment, "'" + paymentText + "' is not an amount of 0 or more");
            }
        }
        entries.push_back(std::move(entry));
    }
    // All or nothing: a single fault on any row leaves entries empty.
    if (outcome.faults.empty()) {
        outcome.entries = std::move(entries);
    }
    return outcome;
}

}  // namespace paylode
