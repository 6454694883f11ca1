/*
 * Writes and reads the debts' terms member as a GridTable with a header row and one row per
 * setting. Member walks the what-ifs in a fixed order: each debt's minimum rule, rate steps and
 * fee, then the budget changes, the yearly one-offs and the custom order, with the creditor copied
 * into the note for a reader. Read sends each data row through ReadRow into a ReadState, then runs
 * CheckDebtTerms on each debt's gathered terms, and only then overwrites a copy of `whatIfs` and
 * moves it into place. Read needs `whatIfs` to already hold the plan member's one-offs, because
 * yearly rows are checked against their count.
 */
#include "DebtTermsFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

#include "ListFile.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "engine/WhatIfFields.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Count is not a column but the column total, and kHeaders must list its texts in the same order
// as these values.
enum class TermsColumn { Kind, Number, Month, Rule, Rate, Amount, Deferred, Note, Count };
constexpr int kColumns = static_cast<int>(TermsColumn::Count);
constexpr std::array<const char*, kColumns> kHeaders = {"Kind", "Number", "Month",    "Rule",
                                                        "Rate", "Amount", "Deferred", "Note"};

constexpr std::string_view kMinimumKind = "minimum";
constexpr std::string_view kStepKind = "step";
constexpr std::string_view kFeeKind = "fee";
constexpr std::string_view kBudgetKind = "budget";
constexpr std::string_view kYearlyKind = "yearly";
constexpr std::string_view kOrderKind = "order";

constexpr std::string_view kPercentRule = "percent";
constexpr std::string_view kInterestRule = "interest";
constexpr std::string_view kDeferred = "deferred";

// What the member calls itself in a refusal.
const std::string kWhat = "its debts' terms (" + std::string(ListFile::kTermsMember) + ")";

const std::string& Cell(const GridTable& table, int row, TermsColumn col) {
    return table.TextMatrix(row, static_cast<int>(col));
}

struct Row {
    std::string_view kind;
    std::string number;
    std::string month;
    std::string rule;
    std::string rate;
    std::string amount;
    std::string deferred;
    std::string note;
};

// Appends one row after the last and fills every column, so fields a kind does not use are written
// as empty text.
void AddRow(GridTable& table, const Row& cells) {
    const int row = table.Rows();
    table.SetRows(row + 1);
    const std::array<std::string, kColumns> texts = {
        std::string(cells.kind), cells.number, cells.month, cells.rule, cells.rate, cells.amount,
        cells.deferred,          cells.note};
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(row, col, texts[static_cast<std::size_t>(col)]);
    }
}

std::string Money(double amount) {
    return FormatNumber(amount, kListMoneyFormat);
}

// An amount of money of 0 or more, kept to the cent as the list keeps its amounts.
std::optional<double> MoneyCell(const std::string& text) {
    // The `!(*typed >= 0)` form also refuses NaN, since every comparison with NaN is false; the
    // value is then formatted with Money and parsed back, so what is read is rounded exactly as
    // Member would write it.
    const std::optional<double> typed = NumericValue(text);
    if (!typed || !std::isfinite(*typed) || !(*typed >= 0) || *typed > kMaxAmount) {
        return std::nullopt;
    }
    return CellAmount(Money(*typed));
}

// A percentage of the balance from 0 to 100, kept to four decimals.
std::optional<double> PercentCell(const std::string& text) {
    const std::optional<double> typed = NumericValue(text);
    if (!typed || !std::isfinite(*typed)) {
        return std::nullopt;
    }
    // The range is checked on the rounded value, so text that rounds to exactly 100 at four
    // decimals passes even if it was slightly above.
    const double kept = CellAmount(FormatNumber(*typed, kRateFormat));
    if (!(kept >= 0 && kept <= 100)) {
        return std::nullopt;
    }
    // Turns a negative zero, which passes the range check above because -0.0 >= 0, into a plain 0.
    return kept == 0 ? 0.0 : kept;
}

// A whole number from 1 to `most` written with digits alone and no leading zero.
int WholeCell(const std::string& text, int most) {
    // 0 means refusal, since valid results start at 1; nine digits at most keeps `value * 10`
    // within an int, and the leading-zero test refuses both "07" and "0". For example,
    // WholeCell("7", 12) gives 7 and WholeCell("13", 12) gives 0.
    if (text.empty() || text.size() > 9 || text.front() == '0') {
        return 0;
    }
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        value = value * 10 + (digit - '0');
    }
    // With `most` at 0, as when the plan holds no one-offs, every text is refused.
    return value <= most ? value : 0;
}

// The creditor of each "#" of the list, made once so that reading stays linear.
std::unordered_map<std::string, std::string> CreditorsByNumber(const GridTable& debtList) {
    // Starts at row 1 to skip the header; if two rows share a "#", the later row's creditor wins.
    std::unordered_map<std::string, std::string> creditors;
    for (int row = 1; row < debtList.Rows(); ++row) {
        creditors[debtList.TextMatrix(row, DebtListColumns::Number)] =
            debtList.TextMatrix(row, DebtListColumns::Creditor);
    }
    return creditors;
}

std::string CreditorOf(const std::unordered_map<std::string, std::string>& creditors,
                       const std::string& number) {
    const auto found = creditors.find(number);
    // An unknown number gives an empty creditor, so Member writes an empty note for it.
    return found == creditors.end() ? std::string() : found->second;
}

// What reading the rows gathers before it is checked as a whole.
struct ReadState {
    std::unordered_map<std::string, std::string> creditors;
    std::vector<DebtTermsEntry> terms;  // in the order the member first names their debts
    // The index in `terms` of each debt's entry, so repeated rows for a debt add to the same
    // entry.
    std::unordered_map<std::string, std::size_t> termsOf;
    // Debts that already have a minimum row, so that a second one is refused.
    std::set<std::string> withRule;
    // Debts that already have a fee row, for the same reason.
    std::set<std::string> withFee;
    // Zero-based places of the one-offs marked yearly; a second mark of the same place is refused.
    std::set<std::size_t> yearly;
    // Guards `order` against naming a debt twice, while `order` keeps the row order.
    std::set<std::string> ordered;
    std::vector<std::string> order;
    std::vector<BudgetChange> budgetChanges;
    // How many one-offs the plan member holds, the highest number a yearly row may give.
    std::size_t oneOffs = 0;
};

// The debt must be in the list before any kind-specific check. Order rows create no terms entry,
// so a debt named only in the order gets none.
Result ReadDebtRow(const GridTable& table, int row, std::string_view kind, ReadState& state) {
    const std::string& number = Cell(table, row, TermsColumn::Number);
    if (state.creditors.find(number) == state.creditors.end()) {
        return Result::Failure("it is for debt '" + number + "', which is not in the list");
    }
    if (kind == kOrderKind) {
        if (!state.ordered.insert(number).second) {
            return Result::Failure("debt '" + number + "' has a second place in the order");
        }
        state.order.push_back(number);
        return Result::Ok();
    }
    // The current size is the index a new entry will get; if the debt is already present, `place`
    // points to its existing index and nothing is added.
    const auto [place, added] = state.termsOf.emplace(number, state.terms.size());
    if (added) {
        state.terms.push_back(DebtTermsEntry{number, {}});
    }
    DebtTerms& terms = state.terms[place->second].terms;
    if (kind == kMinimumKind) {
        if (!state.withRule.insert(number).second) {
            return Result::Failure("debt '" + number + "' has a second minimum payment rule");
        }
        const std::string& rule = Cell(table, row, TermsColumn::Rule);
        if (rule != kPercentRule && rule != kInterestRule) {
            return Result::Failure("'" + rule + "' is not a minimum payment rule (percent or interest)");
        }
        const std::optional<double> percent = PercentCell(Cell(table, row, TermsColumn::Rate));
        if (!percent) {
            return Result::Failure("its percentage of the balance must be a number from 0 to 100");
        }
        const std::optional<double> floor = MoneyCell(Cell(table, row, TermsColumn::Amount));
        if (!floor) {
            return Result::Failure("its floor must be an amount of 0 or more");
        }
        terms.minimum = MinimumRule{rule == kPercentRule ? MinimumRule::Kind::PercentOfBalance
                                                         : MinimumRule::Kind::InterestPlusPercent,
                                    *percent, *floor};
    } else if (kind == kStepKind) {
        // The month must parse as YYYY-MM and fall within the what-if range.
        const std::optional<YearMonth> until = ParseIsoMonth(Cell(table, row, TermsColumn::Month));
        if (!until || !IsWhatIfMonth(*until)) {
            return Result::Failure("its month must be a month from " + IsoMonthText(kFirstWhatIfMonth) +
                                   " to " + IsoMonthText(kLastWhatIfMonth) + " written as YYYY-MM");
        }
        const ResultOf<RateField> rate = CheckPromoRate(Cell(table, row, TermsColumn::Rate));
        if (rate.Failed()) {
            return Result::Failure(rate.Error());
        }
        const std::string& deferred = Cell(table, row, TermsColumn::Deferred);
        if (!deferred.empty() && deferred != kDeferred) {
            return Result::Failure("'" + deferred + "' is neither deferred nor empty");
        }
        // Steps are appended in row order, and no ordering between them is checked here; the flag
        // is set only for the exact text "deferred".
        terms.steps.push_back(RateStep{rate.Value().rate, *until, deferred == kDeferred});
    } else {
        // Only "fee" reaches this branch, since ReadRow passes only minimum, step, fee and order
        // to this function.
        if (!state.withFee.insert(number).second) {
            return Result::Failure("debt '" + number + "' has a second annual fee");
        }
        // Here the month is a month of the year, 1 to 12, not a YYYY-MM month as in step rows.
        const int month = WholeCell(Cell(table, row, TermsColumn::Month), 12);
        if (month == 0) {
            return Result::Failure("its month must be a month of the year from 1 to 12");
        }
        const std::optional<double> amount = MoneyCell(Cell(table, row, TermsColumn::Amount));
        if (!amount) {
            return Result::Failure("its fee must be an amount of 0 or more");
        }
        terms.fee = AnnualFee{*amount, month};
    }
    return Result::Ok();
}

// One row's setting taken into `state`, or what is wrong with it.
Result ReadRow(const GridTable& table, int row, ReadState& state) {
    const std::string& kind = Cell(table, row, TermsColumn::Kind);
    if (kind == kMinimumKind || kind == kStepKind || kind == kFeeKind || kind == kOrderKind) {
        return ReadDebtRow(table, row, kind, state);
    }
    if (kind == kBudgetKind) {
        const std::optional<YearMonth> month = ParseIsoMonth(Cell(table, row, TermsColumn::Month));
        if (!month || !IsWhatIfMonth(*month)) {
            return Result::Failure("its month must be a month from " + IsoMonthText(kFirstWhatIfMonth) +
                                   " to " + IsoMonthText(kLastWhatIfMonth) + " written as YYYY-MM");
        }
        // Months must strictly increase, so a second change for 2027-09 right after one for
        // 2027-09 is refused.
        if (!state.budgetChanges.empty() && !(state.budgetChanges.back().month < *month)) {
            return Result::Failure("its month must come after the budget change before it");
        }
        const std::optional<double> extra = MoneyCell(Cell(table, row, TermsColumn::Amount));
        if (!extra) {
            return Result::Failure("its extra amount must be an amount of 0 or more");
        }
        state.budgetChanges.push_back(BudgetChange{*month, *extra});
        return Result::Ok();
    }
    if (kind == kYearlyKind) {
        // The number is a one-based place among the plan's one-offs: with 3 one-offs, "2" is
        // accepted and stored as index 1, while "4" is refused.
        const int oneOff = WholeCell(Cell(table, row, TermsColumn::Number), static_cast<int>(state.oneOffs));
        if (oneOff == 0) {
            return Result::Failure("it marks one-off payment '" + Cell(table, row, TermsColumn::Number) +
                                   "', which the plan does not hold");
        }
        if (!state.yearly.insert(static_cast<std::size_t>(oneOff - 1)).second) {
            return Result::Failure("it marks one-off payment " + std::to_string(oneOff) + " a second time");
        }
        return Result::Ok();
    }
    return Result::Failure("'" + kind + "' is not a debt's term or a setting of the plan");
}

}  // namespace

// Any of the three is enough: terms, a custom order, or at least one one-off paid yearly.
bool DebtTermsFile::Holds(const PlanWhatIfs& whatIfs) {
    return !whatIfs.TermsEmpty() || !whatIfs.settings.customOrder.empty() ||
           std::any_of(whatIfs.oneOffs.begin(), whatIfs.oneOffs.end(),
                       [](const OneOffPayment& payment) { return payment.yearly; });
}

std::string DebtTermsFile::Member(const PlanWhatIfs& whatIfs, const GridTable& debtList) {
    GridTable table;
    table.SetCols(kColumns);
    table.SetRows(1);
    table.SetFixedRows(1);
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(0, col, kHeaders[static_cast<std::size_t>(col)]);
    }
    // Built once so that finding each row's creditor does not rescan the list.
    const std::unordered_map<std::string, std::string> creditors = CreditorsByNumber(debtList);
    for (const DebtTermsEntry& entry : whatIfs.terms) {
        const std::string creditor = CreditorOf(creditors, entry.entryNumber);
        const DebtTerms& terms = entry.terms;
        // A Fixed minimum writes no row.
        if (terms.minimum.kind != MinimumRule::Kind::Fixed) {
            const bool percent = terms.minimum.kind == MinimumRule::Kind::PercentOfBalance;
            AddRow(table, Row{kMinimumKind,
                              entry.entryNumber,
                              {},
                              std::string(percent ? kPercentRule : kInterestRule),
                              FormatNumber(terms.minimum.percent, kRateFormat),
                              Money(terms.minimum.floor),
                              {},
                              creditor});
        }
        for (const RateStep& step : terms.steps) {
            AddRow(table, Row{kStepKind,
                              entry.entryNumber,
                              IsoMonthText(step.until),
                              {},
                              RateCellText(step.rate),
                              {},
                              step.deferred ? std::string(kDeferred) : std::string(),
                              creditor});
        }
        if (terms.fee) {
            AddRow(table, Row{kFeeKind,
                              entry.entryNumber,
                              std::to_string(terms.fee->month),
                              {},
                              {},
                              Money(terms.fee->amount),
                              {},
                              creditor});
        }
    }
    for (const BudgetChange& change : whatIfs.budgetChanges) {
        AddRow(table, Row{kBudgetKind, {}, IsoMonthText(change.month), {}, {}, Money(change.extra), {}, {}});
    }
    // One-offs are written as i + 1 so that ReadRow's one-based check accepts them and maps them
    // back to index i.
    for (std::size_t i = 0; i < whatIfs.oneOffs.size(); ++i) {
        if (whatIfs.oneOffs[i].yearly) {
            AddRow(table,
                   Row{kYearlyKind, std::to_string(i + 1), {}, {}, {}, {}, {}, whatIfs.oneOffs[i].note});
        }
    }
    for (const std::string& number : whatIfs.settings.customOrder) {
        AddRow(table, Row{kOrderKind, number, {}, {}, {}, {}, {}, CreditorOf(creditors, number)});
    }
    return table.Save();
}

Result DebtTermsFile::Read(std::string_view member, const GridTable& debtList, PlanWhatIfs& whatIfs) {
    GridTable table;
    if (const Result loaded = table.Load(member, ListFile::TableLimits()); loaded.Failed()) {
        return Result::Failure(kWhat + " are damaged (" + loaded.Description() + ")");
    }
    // A header row and all eight columns are required; further columns are not read.
    if (table.Rows() < 1 || table.Cols() < kColumns) {
        return Result::Failure(kWhat + " are not laid out as such");
    }
    ReadState state;
    state.creditors = CreditorsByNumber(debtList);
    state.oneOffs = whatIfs.oneOffs.size();
    // Row numbers in refusals count data rows from 1, as the table's own rows do after the header.
    for (int row = 1; row < table.Rows(); ++row) {
        if (const Result taken = ReadRow(table, row, state); taken.Failed()) {
            return Result::Failure(kWhat + " in row " + std::to_string(row) + " are refused (" +
                                   taken.Error() + ")");
        }
    }
    for (const DebtTermsEntry& entry : state.terms) {
        // The same checks the plan makes of terms typed in its window.
        if (const Result planned = CheckDebtTerms(entry.terms, state.creditors[entry.entryNumber]);
            planned.Failed()) {
            return Result::Failure(kWhat + " are refused (" + planned.Description() + ")");
        }
    }
    // Works on a copy so that any earlier failure leaves the caller's `whatIfs` unchanged;
    // `terms`, budget changes and the order are replaced outright rather than merged.
    PlanWhatIfs read = whatIfs;
    read.terms = std::move(state.terms);
    read.budgetChanges = std::move(state.budgetChanges);
    for (std::size_t i = 0; i < read.oneOffs.size(); ++i) {
        // One-offs the member does not mark become non-yearly, whatever `whatIfs` said before.
        read.oneOffs[i].yearly = state.yearly.count(i) > 0;
    }
    read.settings.customOrder = std::move(state.order);
    whatIfs = std::move(read);
    return Result::Ok();
}

}  // namespace paylode
