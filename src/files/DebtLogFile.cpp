/*
 * Writes a debt log, made of the plan being followed, its journal entries and due days, as one
 * table of six text columns, and reads it back. Each row's Kind cell says what the row holds and
 * which of the Debt, Month, Amount, Payment and Note cells it uses. Member writes the follow row
 * first, then its start balances and settings, then journal entries and due days. Read walks the
 * rows through ReadRow, which dispatches on the kind and keeps a ReadState for duplicate checks
 * and for pieces settled only at the end. Start and setting rows need the follow row before them,
 * and the plan's promotional rates and one-off payments travel in the follow row's Note as a
 * nested PlanWhatIfsFile member.
 */
#include "DebtLogFile.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "ListFile.h"
#include "PlanWhatIfsFile.h"
#include "engine/DebtListLayout.h"
#include "engine/WhatIfFields.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// The column order of every row; kHeaders gives the same order as row 0's texts.
enum class LogColumn { Kind, Debt, Month, Amount, Payment, Note, Count };
constexpr int kColumns = static_cast<int>(LogColumn::Count);
constexpr std::array<const char*, kColumns> kHeaders = {"Kind", "Debt", "Month", "Amount", "Payment", "Note"};

// The texts of the Kind cell; ReadRow picks a reader for a row by matching its kind against these.
constexpr std::string_view kFollowKind = "follow";
constexpr std::string_view kStartKind = "start";
constexpr std::string_view kEntryKind = "entry";
constexpr std::string_view kDueKind = "due";
constexpr std::string_view kChangeKind = "change";
constexpr std::string_view kCustomKind = "custom";
constexpr std::string_view kMinimumKind = "minimum";
constexpr std::string_view kStepKind = "step";
constexpr std::string_view kFeeKind = "fee";
// The Note of a minimum row names its rule with one of these two texts; any other text is refused.
constexpr std::string_view kPercentRule = "percent-of-balance";
constexpr std::string_view kInterestRule = "interest-plus-percent";
// A step row whose Note holds this text marks the step as deferred; any other Note leaves it not
// deferred.
constexpr std::string_view kDeferred = "deferred";

// The highest "#" a list gives its debts.
constexpr int kMaxEntryNumber = 32767;

// Returns a reference into the table, so it must not outlive the table.
const std::string& Cell(const GridTable& table, int row, LogColumn col) {
    return table.TextMatrix(row, static_cast<int>(col));
}

// One row's cells in column order; `kind` views one of the constants above.
struct Row {
    std::string_view kind;
    std::string debt;
    std::string month;
    std::string amount;
    std::string payment;
    std::string note;
};

void AddRow(GridTable& table, const Row& cells) {
    // Grows the table by one row and fills all six cells, so rows appear in the order AddRow is
    // called.
    const int row = table.Rows();
    table.SetRows(row + 1);
    const std::array<std::string, kColumns> texts = {
        std::string(cells.kind), cells.debt, cells.month, cells.amount, cells.payment, cells.note};
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(row, col, texts[static_cast<std::size_t>(col)]);
    }
}

// A debt list of only the numbers of the followed plan's debts: the what-ifs of the plan are
// written and read by the plan's own member, which names its debts by these numbers.
GridTable NumbersOnly(const FollowedPlan& plan) {
    // Row 0 is the fixed header, and row i + 1 holds the number of the plan's i-th start balance;
    // every other column stays empty. The debt list is built fresh on both write and read, so both
    // sides name the same debts.
    GridTable debts;
    debts.SetCols(DebtListColumns::Count);
    debts.SetRows(1 + static_cast<int>(plan.startBalances.size()));
    debts.SetFixedRows(1);
    for (std::size_t i = 0; i < plan.startBalances.size(); ++i) {
        debts.SetTextMatrix(static_cast<int>(i) + 1, DebtListColumns::Number,
                            plan.startBalances[i].entryNumber);
    }
    return debts;
}

bool IsEntryNumber(std::string_view text) {
    // Accepts 1 to 32767 with no leading zero and no sign: "7" passes, while "07", "-3" and
    // "40000" fail. The five-digit cap keeps the sum within an int.
    if (text.empty() || text.size() > 5 || text.front() == '0') {
        return false;
    }
    int number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        number = number * 10 + (digit - '0');
    }
    return number <= kMaxEntryNumber;
}

std::optional<double> Amount(std::string_view text) {
    const std::optional<double> amount = NumericValue(text);
    // Refuses text that is not a number, infinities, NaN and negatives; 0 is accepted.
    if (!amount || !std::isfinite(*amount) || *amount < 0) {
        return std::nullopt;
    }
    return amount;
}

// What reading the rows keeps between them.
struct ReadState {
    // The debts already given a start balance or a due day, so a second one for the same debt is
    // refused.
    std::unordered_set<std::string> startDebts;
    std::unordered_set<std::string> dueDebts;
    // Kept as raw text and read only after all rows, because the start balances that name the
    // plan's debts may come after the follow row.
    std::string whatIfs;                // the followed plan's, read once its debts are known
    std::vector<JournalEntry> entries;  // recorded together at the end
    // The debts already placed in the custom order, so one debt cannot come twice.
    std::unordered_set<std::string> customDebts;
    // Holds an index into plan.whatIfs.terms, not a reference, because push_back may move the
    // vector's items.
    std::unordered_map<std::string, std::size_t> termsOf;  // where each debt's terms are
};

// The terms of debt `entryNumber` in the followed plan, made when its first row comes.
DebtTerms& TermsOf(FollowedPlan& plan, ReadState& state, const std::string& entryNumber) {
    // For a number seen before, emplace keeps its index. For a new one it stores the index of the
    // entry appended next: with two debts' terms already there, the first row for "3" gets index
    // 2.
    const auto [place, added] = state.termsOf.emplace(entryNumber, plan.whatIfs.terms.size());
    if (added) {
        plan.whatIfs.terms.push_back(DebtTermsEntry{entryNumber, {}});
    }
    return plan.whatIfs.terms[place->second].terms;
}

Result ReadDebt(const GridTable& table, int row, std::string& debt) {
    // The cell is copied even when it is refused, so the message can quote it.
    debt = Cell(table, row, LogColumn::Debt);
    if (!IsEntryNumber(debt)) {
        return Result::Failure("its debt '" + debt + "' is not a # from 1 to " +
                               std::to_string(kMaxEntryNumber));
    }
    return Result::Ok();
}

Result ReadMonth(const GridTable& table, int row, YearMonth& month) {
    const std::optional<YearMonth> read = ParseIsoMonth(Cell(table, row, LogColumn::Month));
    // A month must both parse as YYYY-MM and fall in the what-if range; either failure gives the
    // same message.
    if (!read || !IsWhatIfMonth(*read)) {
        return Result::Failure("its month must be a month from " + IsoMonthText(kFirstWhatIfMonth) + " to " +
                               IsoMonthText(kLastWhatIfMonth) + " written as YYYY-MM");
    }
    month = *read;
    return Result::Ok();
}

Result ReadAmount(const GridTable& table, int row, LogColumn col, const std::string& what, double& amount) {
    const std::optional<double> read = Amount(Cell(table, row, col));
    if (!read) {
        return Result::Failure("its " + what + " '" + Cell(table, row, col) +
                               "' is not an amount of 0 or more");
    }
    amount = *read;
    return Result::Ok();
}

Result ReadFollow(const GridTable& table, int row, ReadState& state, DebtLog& log) {
    // Only one follow row is taken; a second is refused rather than replacing the first.
    if (log.plan) {
        return Result::Failure("it is a second plan being followed");
    }
    FollowedPlan plan;
    if (Result read = ReadMonth(table, row, plan.start); read.Failed()) {
        return read;
    }
    if (Result read = ReadAmount(table, row, LogColumn::Amount, "extra amount", plan.extra); read.Failed()) {
        return read;
    }
    if (Result read = ReadAmount(table, row, LogColumn::Payment, "budget", plan.budget); read.Failed()) {
        return read;
    }
    // The Debt cell of a follow row holds the key of the payoff order, and the Minimums order is
    // refused as a plan to follow.
    const std::string& key = Cell(table, row, LogColumn::Debt);
    const std::optional<PayoffOrder> order = PayoffOrderFromKey(key);
    if (!order || *order == PayoffOrder::Minimums) {
        return Result::Failure("'" + key + "' is not an order of the plan");
    }
    plan.order = *order;
    // The Note is only kept here and is read after all rows, once the start balances give the debt
    // numbers.
    state.whatIfs = Cell(table, row, LogColumn::Note);
    log.plan = std::move(plan);
    return Result::Ok();
}

Result ReadStart(const GridTable& table, int row, ReadState& state, DebtLog& log) {
    if (!log.plan) {
        return Result::Failure("it is a start balance before the plan being followed");
    }
    StartBalance start;
    if (Result read = ReadDebt(table, row, start.entryNumber); read.Failed()) {
        return read;
    }
    if (!state.startDebts.insert(start.entryNumber).second) {
        return Result::Failure("debt '" + start.entryNumber + "' has a second start balance");
    }
    if (Result read = ReadAmount(table, row, LogColumn::Amount, "start balance", start.balance);
        read.Failed()) {
        return read;
    }
    // The Payment cell is optional; when it is empty, deferredCarried keeps the value StartBalance
    // gives it.
    if (!Cell(table, row, LogColumn::Payment).empty()) {
        if (Result read =
                ReadAmount(table, row, LogColumn::Payment, "deferred interest", start.deferredCarried);
            read.Failed()) {
            return read;
        }
    }
    log.plan->startBalances.push_back(std::move(start));
    return Result::Ok();
}

// Journal entries need no follow row and may come anywhere; they are gathered and turned into the
// journal once all rows are read.
Result ReadEntry(const GridTable& table, int row, std::vector<JournalEntry>& entries) {
    JournalEntry entry;
    if (Result read = ReadDebt(table, row, entry.entryNumber); read.Failed()) {
        return read;
    }
    if (Result read = ReadMonth(table, row, entry.month); read.Failed()) {
        return read;
    }
    if (Result read = ReadAmount(table, row, LogColumn::Amount, "balance", entry.balance); read.Failed()) {
        return read;
    }
    // An empty Payment cell leaves the entry without a payment, which Member writes back as an
    // empty cell.
    if (!Cell(table, row, LogColumn::Payment).empty()) {
        double payment = 0;
        if (Result read = ReadAmount(table, row, LogColumn::Payment, "payment", payment); read.Failed()) {
            return read;
        }
        entry.payment = payment;
    }
    entries.push_back(std::move(entry));
    return Result::Ok();
}

Result ReadDue(const GridTable& table, int row, ReadState& state, DebtLog& log) {
    DueDay due;
    if (Result read = ReadDebt(table, row, due.entryNumber); read.Failed()) {
        return read;
    }
    if (!state.dueDebts.insert(due.entryNumber).second) {
        return Result::Failure("debt '" + due.entryNumber + "' has a second due day");
    }
    // The due day sits in the Amount column and must be a whole number from kFirstDueDay to
    // kLastDueDay, so "15.5" is refused.
    const std::string& day = Cell(table, row, LogColumn::Amount);
    const std::optional<double> value = NumericValue(day);
    if (!value || *value != std::floor(*value) || *value < kFirstDueDay || *value > kLastDueDay) {
        return Result::Failure("its due day '" + day + "' is not a day from " + std::to_string(kFirstDueDay) +
                               " to " + std::to_string(kLastDueDay));
    }
    due.day = static_cast<int>(*value);
    log.dueDays.push_back(std::move(due));
    return Result::Ok();
}

// The rows of the followed plan beyond its start balances: budget changes, the person's own order
// and the debts' terms.
Result ReadPlanRow(const std::string& kind, const GridTable& table, int row, ReadState& state,
                   FollowedPlan& plan) {
    // A budget change names no debt; it takes a month and an extra amount and is appended in row
    // order.
    if (kind == kChangeKind) {
        BudgetChange change;
        if (Result read = ReadMonth(table, row, change.month); read.Failed()) {
            return read;
        }
        if (Result read = ReadAmount(table, row, LogColumn::Amount, "extra amount", change.extra);
            read.Failed()) {
            return read;
        }
        plan.whatIfs.budgetChanges.push_back(change);
        return Result::Ok();
    }
    // Every other setting kind names a debt, and the debt is checked before the kind is looked at.
    std::string debt;
    if (Result read = ReadDebt(table, row, debt); read.Failed()) {
        return read;
    }
    if (kind == kCustomKind) {
        if (!state.customDebts.insert(debt).second) {
            return Result::Failure("debt '" + debt + "' comes twice in the order");
        }
        plan.whatIfs.settings.customOrder.push_back(debt);
        return Result::Ok();
    }
    // Finds or makes this debt's terms, so minimum, step and fee rows for one debt may come in any
    // order and mix with other debts' rows.
    DebtTerms& terms = TermsOf(plan, state, debt);
    // A minimum row takes the rule from Note, the percent from Amount and the floor from Payment.
    // A second minimum row for the same debt overwrites the first.
    if (kind == kMinimumKind) {
        const std::string& rule = Cell(table, row, LogColumn::Note);
        if (rule != kPercentRule && rule != kInterestRule) {
            return Result::Failure("'" + rule + "' is not a rule of a minimum payment");
        }
        terms.minimum.kind = rule == kPercentRule ? MinimumRule::Kind::PercentOfBalance
                                                  : MinimumRule::Kind::InterestPlusPercent;
        if (Result read = ReadAmount(table, row, LogColumn::Amount, "percent", terms.minimum.percent);
            read.Failed()) {
            return read;
        }
        return ReadAmount(table, row, LogColumn::Payment, "floor", terms.minimum.floor);
    }
    if (kind == kStepKind) {
        // A step row gives the month the rate lasts until, the rate as entered and, through Note,
        // whether it is deferred. Steps are appended in row order.
        RateStep step;
        if (Result read = ReadMonth(table, row, step.until); read.Failed()) {
            return read;
        }
        double rate = 0;
        if (Result read = ReadAmount(table, row, LogColumn::Amount, "rate", rate); read.Failed()) {
            return read;
        }
        step.rate = AnnualRate(rate);
        step.deferred = Cell(table, row, LogColumn::Note) == kDeferred;
        terms.steps.push_back(step);
        return Result::Ok();
    }
    // Only the fee kind is left, because ReadRow sends nothing else here. The fee's month comes
    // from the Payment cell as a whole number from 1 to 12, and a later fee row for the same debt
    // replaces the earlier one.
    AnnualFee fee;
    if (Result read = ReadAmount(table, row, LogColumn::Amount, "fee", fee.amount); read.Failed()) {
        return read;
    }
    const std::optional<double> month = NumericValue(Cell(table, row, LogColumn::Payment));
    if (!month || *month != std::floor(*month) || *month < 1 || *month > 12) {
        return Result::Failure("its fee's month '" + Cell(table, row, LogColumn::Payment) +
                               "' is not a month from 1 to 12");
    }
    fee.month = static_cast<int>(*month);
    terms.fee = fee;
    return Result::Ok();
}

Result ReadRow(const GridTable& table, int row, ReadState& state, DebtLog& log) {
    const std::string& kind = Cell(table, row, LogColumn::Kind);
    // Every setting kind needs the follow row to have come first, since settings land in that
    // plan.
    if (kind == kChangeKind || kind == kCustomKind || kind == kMinimumKind || kind == kStepKind ||
        kind == kFeeKind) {
        if (!log.plan) {
            return Result::Failure("it is a setting before the plan being followed");
        }
        return ReadPlanRow(kind, table, row, state, *log.plan);
    }
    if (kind == kFollowKind) {
        return ReadFollow(table, row, state, log);
    }
    if (kind == kStartKind) {
        return ReadStart(table, row, state, log);
    }
    if (kind == kEntryKind) {
        return ReadEntry(table, row, state.entries);
    }
    if (kind == kDueKind) {
        return ReadDue(table, row, state, log);
    }
    // An unknown kind, an empty one included, refuses the whole member.
    return Result::Failure("'" + kind + "' is not a row of a followed plan");
}

}  // namespace

GridTable::LoadLimits DebtLogFile::Limits() {
    GridTable::LoadLimits limits = ListFile::TableLimits();
    // 100 debts over 1000 months, their start balances and due days, and the plan.
    limits.maxRows = 101000 + 200 + 2;
    return limits;
}

std::string DebtLogFile::Member(const DebtLog& log) {
    GridTable table;
    table.SetCols(kColumns);
    table.SetRows(1);
    table.SetFixedRows(1);
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(0, col, kHeaders[static_cast<std::size_t>(col)]);
    }
    if (log.plan) {
        const FollowedPlan& plan = *log.plan;
        // The follow row puts the order key in Debt, the start month in Month, the extra amount
        // and budget in Amount and Payment, and the plan's nested what-ifs member in Note.
        AddRow(table, Row{kFollowKind, std::string(OrderInfo(plan.order).key), IsoMonthText(plan.start),
                          PlainNumberText(plan.extra), PlainNumberText(plan.budget),
                          PlanWhatIfsFile::Member(plan.whatIfs, NumbersOnly(plan))});
        for (const StartBalance& start : plan.startBalances) {
            AddRow(table,
                   Row{kStartKind,
                       start.entryNumber,
                       {},
                       PlainNumberText(start.balance),
                       start.deferredCarried != 0 ? PlainNumberText(start.deferredCarried) : std::string(),
                       {}});
        }
        for (const BudgetChange& change : plan.whatIfs.budgetChanges) {
            AddRow(table,
                   Row{kChangeKind, {}, IsoMonthText(change.month), PlainNumberText(change.extra), {}, {}});
        }
        for (const std::string& debt : plan.whatIfs.settings.customOrder) {
            AddRow(table, Row{kCustomKind, debt, {}, {}, {}, {}});
        }
        for (const DebtTermsEntry& entry : plan.whatIfs.terms) {
            const MinimumRule& rule = entry.terms.minimum;
            // Only non-Fixed rules get a row, so a debt with a Fixed minimum writes no minimum
            // row.
            if (rule.kind != MinimumRule::Kind::Fixed) {
                AddRow(table,
                       Row{kMinimumKind,
                           entry.entryNumber,
                           {},
                           PlainNumberText(rule.percent),
                           PlainNumberText(rule.floor),
                           std::string(rule.kind == MinimumRule::Kind::PercentOfBalance ? kPercentRule
                                                                                        : kInterestRule)});
            }
            for (const RateStep& step : entry.terms.steps) {
                AddRow(table, Row{kStepKind,
                                  entry.entryNumber,
                                  IsoMonthText(step.until),
                                  PlainNumberText(step.rate.Entered()),
                                  {},
                                  step.deferred ? std::string(kDeferred) : std::string()});
            }
            if (entry.terms.fee) {
                AddRow(table, Row{kFeeKind,
                                  entry.entryNumber,
                                  {},
                                  PlainNumberText(entry.terms.fee->amount),
                                  std::to_string(entry.terms.fee->month),
                                  {}});
            }
        }
    }
    // Journal entries and due days come after every plan row; Read does not need them in this
    // place, but the start and setting rows must follow the follow row.
    for (const JournalEntry& entry : log.journal.Entries()) {
        AddRow(table, Row{kEntryKind,
                          entry.entryNumber,
                          IsoMonthText(entry.month),
                          PlainNumberText(entry.balance),
                          entry.payment ? PlainNumberText(*entry.payment) : std::string(),
                          {}});
    }
    for (const DueDay& due : log.dueDays) {
        AddRow(table, Row{kDueKind, due.entryNumber, {}, std::to_string(due.day), {}, {}});
    }
    // The table's own text form is the member's text.
    return table.Save();
}

Result DebtLogFile::Read(std::string_view member, DebtLog& log) {
    GridTable table;
    // The same row limit applies on read as on write, so a member past it is refused as damaged.
    if (const Result loaded = table.Load(member, Limits()); loaded.Failed()) {
        return Result::Failure("its followed plan and journal are damaged (" + loaded.Description() + ")");
    }
    // The header row and at least six columns are needed; extra columns are not read.
    if (table.Rows() < 1 || table.Cols() < kColumns) {
        return Result::Failure("its followed plan and journal are not laid out as such");
    }
    // Everything is read into a local log and moved into `log` only on success, so a refused
    // member leaves `log` unchanged.
    DebtLog read;
    ReadState state;
    // Rows are counted from the header as row 0, so the first data row shows as row 1 in a
    // message.
    for (int row = 1; row < table.Rows(); ++row) {
        if (const Result taken = ReadRow(table, row, state, read); taken.Failed()) {
            return Result::Failure("its followed plan or journal in row " + std::to_string(row) +
                                   " is refused (" + taken.Error() + ")");
        }
    }
    // All journal entries are handed to the Journal together, after every row is read.
    read.journal = Journal(state.entries);
    if (read.plan) {
        // The terms are checked only after all rows, because one debt's minimum, steps and fee
        // come in separate rows.
        for (const DebtTermsEntry& entry : read.plan->whatIfs.terms) {
            if (const Result checked = CheckDebtTerms(entry.terms, "debt #" + entry.entryNumber);
                checked.Failed()) {
                return Result::Failure("the terms of its followed plan are refused: " +
                                       checked.Description());
            }
        }
    }
    if (read.plan && !state.whatIfs.empty()) {
        // The plan's member holds the promotional rates and one-off payments; the terms, budget
        // changes and own order came in rows of their own.
        PlanWhatIfs whatIfs;
        // The nested member is read against the same numbers-only debt list that Member wrote it
        // with. Only the promotional rates and one-off payments are taken from the result.
        if (const Result taken = PlanWhatIfsFile::Read(state.whatIfs, NumbersOnly(*read.plan), whatIfs);
            taken.Failed()) {
            return Result::Failure("the what-ifs of its followed plan are refused: " + taken.Description());
        }
        read.plan->whatIfs.promos = std::move(whatIfs.promos);
        read.plan->whatIfs.oneOffs = std::move(whatIfs.oneOffs);
    }
    log = std::move(read);
    return Result::Ok();
}

}  // namespace paylode
