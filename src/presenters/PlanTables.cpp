/*
 * Fills GridTable grids with a plan comparison's results: the comparison of plans, one plan's
 * payoff order, the promotional rates, one-off payments and debt terms in use, and one long export
 * grid. The table fillers reset the grid through StartTable to a single fixed header row, built
 * from a header array and a width array indexed by the column enum, then add data rows one at a
 * time with AddRow between BeginUpdate and EndUpdate. Each Uses predicate runs the same filter as
 * its table, so a true result means that table gets at least one row. FillPlanExportTable reruns
 * the other fillers on a scratch grid and copies their rows, headers included, below one another.
 */
#include "PlanTables.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "PlanScheduleRows.h"
#include "PlanTexts.h"
#include "engine/PlanComparison.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// Each array size is taken from its enum's trailing Count member, so array positions line up with
// the column enum values that SetCell converts to grid columns.
constexpr int kComparisonCols = static_cast<int>(ComparisonColumn::Count);
constexpr int kPayoffCols = static_cast<int>(PayoffColumn::Count);

// Entries follow ComparisonColumn order: the Best column comes first with a blank header and only
// ever holds the "Best" marker.
constexpr std::array<const char*, kComparisonCols> kComparisonHeaders = {
    " ",
    PAYLODE_TEXT("PlanTables", "Plan"),
    PAYLODE_TEXT("PlanTables", "Debt-free"),
    PAYLODE_TEXT("PlanTables", "Months"),
    PAYLODE_TEXT("PlanTables", "Total interest"),
    PAYLODE_TEXT("PlanTables", "Total paid"),
    PAYLODE_TEXT("PlanTables", "Interest saved"),
    PAYLODE_TEXT("PlanTables", "Months saved")};
constexpr std::array<int, kComparisonCols> kComparisonWidths = {600, 2150, 1100, 750, 1250, 1300, 1300, 800};
constexpr std::array<const char*, kPayoffCols> kPayoffHeaders = {
    PAYLODE_TEXT("PlanTables", "Creditor"), PAYLODE_TEXT("PlanTables", "Paid off"),
    PAYLODE_TEXT("PlanTables", "Months"), PAYLODE_TEXT("PlanTables", "Interest"),
    PAYLODE_TEXT("PlanTables", "Total paid")};
constexpr std::array<int, kPayoffCols> kPayoffWidths = {2800, 1200, 800, 1500, 1500};
constexpr int kTwoLineHeaderHeight = 480;
constexpr int kPromoCols = static_cast<int>(PromoColumn::Count);
constexpr std::array<const char*, kPromoCols> kPromoHeaders = {
    PAYLODE_TEXT("PlanTables", "Creditor"), PAYLODE_TEXT("PlanTables", "Rate"),
    PAYLODE_TEXT("PlanTables", "Promotional rate"), PAYLODE_TEXT("PlanTables", "Until")};
constexpr std::array<int, kPromoCols> kPromoWidths = {2800, 1000, 1600, 1200};
constexpr int kTermsCols = static_cast<int>(TermsColumn::Count);
constexpr std::array<const char*, kTermsCols> kTermsHeaders = {
    PAYLODE_TEXT("PlanTables", "Creditor"), PAYLODE_TEXT("PlanTables", "Minimum payment"),
    PAYLODE_TEXT("PlanTables", "Rate steps"), PAYLODE_TEXT("PlanTables", "Annual fee")};
constexpr std::array<int, kTermsCols> kTermsWidths = {2400, 2800, 3400, 1500};
constexpr int kOneOffCols = static_cast<int>(OneOffColumn::Count);
constexpr std::array<const char*, kOneOffCols> kOneOffHeaders = {
    PAYLODE_TEXT("PlanTables", "Month"), PAYLODE_TEXT("PlanTables", "One-off payment"),
    PAYLODE_TEXT("PlanTables", "Note")};
constexpr std::array<int, kOneOffCols> kOneOffWidths = {1200, 1600, 3600};

// Leaves exactly one fixed header row with N columns and no fixed columns, so the first AddRow
// afterwards returns row 1. Headers are kept untranslated in the arrays and translated here each
// time a table is filled.
template <std::size_t N>
void StartTable(GridTable& table, const std::array<const char*, N>& headers,
                const std::array<int, N>& widths) {
    table.Clear();
    table.SetRows(1);
    table.SetCols(static_cast<int>(N));
    table.SetFixedRows(1);
    table.SetFixedCols(0);
    for (std::size_t col = 0; col < N; ++col) {
        table.SetTextMatrix(0, static_cast<int>(col), TrText("PlanTables", headers[col]));
        table.SetColWidth(static_cast<int>(col), widths[col]);
    }
}

// Accepts any table's column enum, so cells are addressed by column name; the enum value is the
// grid column index.
template <typename Column>
void SetCell(GridTable& table, int row, Column col, std::string text) {
    table.SetTextMatrix(row, static_cast<int>(col), std::move(text));
}

// Shared by the comparison and payoff tables for a plan or debt still open when the engine stopped
// at the month limit.
std::string NotWithinLimitText() {
    return FillText(TrText("PlanTables", "Not within %1 months"), {std::to_string(kMaxPlanMonths)});
}

// The new row's index is the old row count: a grid holding only its header (1 row) grows to 2 rows
// and returns 1.
int AddRow(GridTable& table) {
    const int row = table.Rows();
    table.SetRows(row + 1);
    return row;
}

// A promotion counts only if its last month is on or after the start month: with a start of April
// 2026, one ending in March 2026 is left out and one ending in April 2026 is kept. Only operator<
// is used on months, hence the negated test.
bool PromoUsed(const PlanComparison& comparison, const PlanDebt& debt) {
    const std::optional<PromoPeriod> promo = debt.Promo();
    return promo && !(promo->until < comparison.start);
}

// The same test drives both FillTermsTable and UsesTerms, so the two always agree on which debts
// have terms.
bool HasTerms(const PlanDebt& debt) {
    return !debt.terms.PromoAtMost();
}

// Steps are joined with "; " in the order given, each as its rate and end month, with ", deferred"
// added for deferred steps; an empty list gives an empty cell.
std::string StepsText(const std::vector<RateStep>& steps) {
    std::string text;
    for (const RateStep& step : steps) {
        text += (text.empty() ? "" : "; ") + FillText(step.deferred
                                                          ? TrText("PlanTables", "%1 until %2, deferred")
                                                          : TrText("PlanTables", "%1 until %2"),
                                                      {PercentText(step.rate), ShortMonthText(step.until)});
    }
    return text;
}

std::string FeeText(const std::optional<AnnualFee>& fee) {
    if (!fee) {
        return {};
    }
    // Only the month name is wanted: any year builds the month, and everything from the first
    // space on is cut, so "March 2000" becomes "March". With no space, find gives npos and substr
    // keeps the whole text.
    const std::string month = LongMonthText(YearMonth{2000, fee->month});
    return FillText(TrText("PlanTables", "%1 in %2"),
                    {PlanMoneyText(fee->amount), month.substr(0, month.find(' '))});
}

// A yearly payment comes again every year: some year of it falls in the plan.
bool OneOffUsed(const PlanComparison& comparison, const OneOffPayment& payment) {
    // A one-time payment dated before the start month is left out; one in the start month or later
    // is kept.
    return payment.yearly || !(payment.month < comparison.start);
}

// Appends the rows of `from` below those of `to`, cell by cell.
void AppendRows(GridTable& to, const GridTable& from) {
    // Only `from`'s column count is walked, so `to` needs at least that many columns; header rows
    // of `from` arrive as ordinary rows because `to`'s fixed-row setting is not touched.
    for (int row = 0; row < from.Rows(); ++row) {
        const int target = AddRow(to);
        for (int col = 0; col < from.Cols(); ++col) {
            to.SetTextMatrix(target, col, from.TextMatrix(row, col));
        }
    }
}

}  // namespace

// Rows follow comparison.plans in order. A stopped plan gets only its name and the limit text,
// leaving its figures and savings blank, and because of the early continue it is never marked
// Best.
void FillComparisonTable(GridTable& table, const PlanComparison& comparison) {
    using Col = ComparisonColumn;
    table.BeginUpdate();
    StartTable(table, kComparisonHeaders, kComparisonWidths);
    // Two lines of header keep the table narrow beside the chart.
    table.SetWordWrap(true);
    table.SetRowHeight(0, kTwoLineHeaderHeight);
    for (const PlanOutcome& plan : comparison.plans) {
        const int row = AddRow(table);
        SetCell(table, row, Col::Plan, TrText("PayoffOrder", OrderInfo(plan.order).label));
        if (plan.Stopped()) {
            SetCell(table, row, Col::DebtFree, NotWithinLimitText());
            continue;
        }
        SetCell(table, row, Col::DebtFree, ShortMonthText(plan.CalendarMonth(plan.months)));
        SetCell(table, row, Col::Months, std::to_string(plan.months));
        SetCell(table, row, Col::Interest, PlanMoneyText(plan.totalInterest));
        SetCell(table, row, Col::Paid, PlanMoneyText(plan.totalPaid));
        // The minimums plan is the baseline the savings are measured against, so its savings cells
        // stay empty; for other plans a cell is also left blank when the comparison returns no
        // saving.
        if (plan.order != PayoffOrder::Minimums) {
            if (const std::optional<double> saved = comparison.InterestSaved(plan)) {
                SetCell(table, row, Col::InterestSaved, PlanMoneyText(*saved));
            }
            if (const std::optional<int> months = comparison.MonthsSaved(plan)) {
                SetCell(table, row, Col::MonthsSaved, std::to_string(*months));
            }
        }
        // The marker goes in column 0, and the whole row from the first to the last column is set
        // bold.
        if (comparison.best == plan.order) {
            SetCell(table, row, Col::Best, TrText("PlanTables", "Best"));
            table.SetBold(row, 0, row, kComparisonCols - 1, true);
        }
    }
    table.EndUpdate();
}

// Rows follow plan.payoffSequence; each entry indexes both plan.debts and comparison.debts, so the
// two lists must share indexing. Debts still open when the plan stopped follow with only their
// name and the limit text.
void FillPayoffTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan) {
    using Col = PayoffColumn;
    table.BeginUpdate();
    StartTable(table, kPayoffHeaders, kPayoffWidths);
    for (const int debt : plan.payoffSequence) {
        const PlanDebtOutcome& outcome = plan.debts[static_cast<std::size_t>(debt)];
        const int row = AddRow(table);
        SetCell(table, row, Col::Creditor, comparison.debts[static_cast<std::size_t>(debt)].creditor);
        SetCell(table, row, Col::PaidOff, ShortMonthText(plan.CalendarMonth(outcome.payoffMonth)));
        // Months shows the raw payoff month count, while PaidOff maps the same count to a calendar
        // month through the plan.
        SetCell(table, row, Col::Months, std::to_string(outcome.payoffMonth));
        SetCell(table, row, Col::Interest, PlanMoneyText(outcome.interest));
        SetCell(table, row, Col::Paid, PlanMoneyText(outcome.paid));
    }
    if (plan.stop) {
        for (const int debt : plan.stop->openDebts) {
            const int row = AddRow(table);
            SetCell(table, row, Col::Creditor, comparison.debts[static_cast<std::size_t>(debt)].creditor);
            SetCell(table, row, Col::PaidOff, NotWithinLimitText());
        }
    }
    // The total row appears only if at least one debt was paid off, so a plan that paid nothing
    // off has no total even when debts are listed as open.
    if (!plan.payoffSequence.empty()) {
        const int row = AddRow(table);
        SetCell(table, row, Col::Creditor, TrText("PlanTables", "Total"));
        // A stopped plan has no finishing month, so its total shows only interest and amount paid.
        if (!plan.Stopped()) {
            SetCell(table, row, Col::PaidOff, ShortMonthText(plan.CalendarMonth(plan.months)));
            SetCell(table, row, Col::Months, std::to_string(plan.months));
        }
        SetCell(table, row, Col::Interest, PlanMoneyText(plan.totalInterest));
        SetCell(table, row, Col::Paid, PlanMoneyText(plan.totalPaid));
        table.SetBold(row, 0, row, kPayoffCols - 1, true);
    }
    table.EndUpdate();
}

std::string PercentText(AnnualRate rate) {
    return PlainNumberText(rate.Percent()) + " %";
}

// The percent-and-floor text is built for every kind and then used alone or after "Interest + ";
// for example percent 3 and floor 25 give "3 % of balance, at least $25.00". The fixed kind and
// any kind not listed show `fixed` instead.
std::string MinimumRuleText(const MinimumRule& rule, double fixed) {
    const std::string percent = FillText(TrText("PlanTables", "%1 % of balance, at least %2"),
                                         {PlainNumberText(rule.percent), PlanMoneyText(rule.floor)});
    switch (rule.kind) {
        case MinimumRule::Kind::PercentOfBalance:
            return percent;
        case MinimumRule::Kind::InterestPlusPercent:
            return FillText(TrText("PlanTables", "Interest + %1"), {percent});
        case MinimumRule::Kind::Fixed:
        default:
            return PlanMoneyText(fixed);
    }
}

// Debts are walked in entry order and only those passing HasTerms get a row; the debt's minPayment
// is passed as the fixed amount for a fixed minimum rule.
void FillTermsTable(GridTable& table, const PlanComparison& comparison) {
    using Col = TermsColumn;
    table.BeginUpdate();
    StartTable(table, kTermsHeaders, kTermsWidths);
    for (const PlanDebt& debt : comparison.debts) {
        if (HasTerms(debt)) {
            const int row = AddRow(table);
            SetCell(table, row, Col::Creditor, debt.creditor);
            SetCell(table, row, Col::Minimum, MinimumRuleText(debt.terms.minimum, debt.minPayment));
            SetCell(table, row, Col::Steps, StepsText(debt.terms.steps));
            SetCell(table, row, Col::Fee, FeeText(debt.terms.fee));
        }
    }
    table.EndUpdate();
}

bool UsesTerms(const PlanComparison& comparison) {
    return std::any_of(comparison.debts.begin(), comparison.debts.end(), HasTerms);
}

bool UsesPromos(const PlanComparison& comparison) {
    return std::any_of(comparison.debts.begin(), comparison.debts.end(),
                       [&](const PlanDebt& debt) { return PromoUsed(comparison, debt); });
}

bool UsesOneOffs(const PlanComparison& comparison) {
    return std::any_of(comparison.oneOffs.begin(), comparison.oneOffs.end(),
                       [&](const OneOffPayment& payment) { return OneOffUsed(comparison, payment); });
}

void FillPromoTable(GridTable& table, const PlanComparison& comparison) {
    using Col = PromoColumn;
    table.BeginUpdate();
    StartTable(table, kPromoHeaders, kPromoWidths);
    for (const PlanDebt& debt : comparison.debts) {
        if (PromoUsed(comparison, debt)) {
            const int row = AddRow(table);
            SetCell(table, row, Col::Creditor, debt.creditor);
            SetCell(table, row, Col::Rate, PercentText(debt.rate));
            // PromoUsed has just found this promotion present, which the dereferences below rely
            // on.
            const std::optional<PromoPeriod> promo = debt.Promo();
            SetCell(table, row, Col::PromoRate, PercentText(promo->rate));
            SetCell(table, row, Col::Until, ShortMonthText(promo->until));
        }
    }
    table.EndUpdate();
}

// Keeps the payments OneOffUsed accepts and orders them by their stored month; stable_sort keeps
// payments of the same month in entry order.
void FillOneOffTable(GridTable& table, const PlanComparison& comparison) {
    std::vector<OneOffPayment> used;
    std::copy_if(comparison.oneOffs.begin(), comparison.oneOffs.end(), std::back_inserter(used),
                 [&](const OneOffPayment& payment) { return OneOffUsed(comparison, payment); });
    std::stable_sort(used.begin(), used.end(),
                     [](const OneOffPayment& a, const OneOffPayment& b) { return a.month < b.month; });
    FillOneOffList(table, used);
}

// Shows the payments exactly as given, without filtering or sorting.
void FillOneOffList(GridTable& table, const std::vector<OneOffPayment>& payments) {
    using Col = OneOffColumn;
    table.BeginUpdate();
    StartTable(table, kOneOffHeaders, kOneOffWidths);
    for (const OneOffPayment& payment : payments) {
        const int row = AddRow(table);
        SetCell(table, row, Col::Month,
                payment.yearly ? FillText(TrText("PlanTables", "%1, yearly"), {ShortMonthText(payment.month)})
                               : ShortMonthText(payment.month));
        SetCell(table, row, Col::Amount, PlanMoneyText(payment.amount));
        SetCell(table, row, Col::Note, payment.note);
    }
    table.EndUpdate();
}

// Each section is built on the scratch grid `part`, which every filler clears and refills, then
// copied into `table` with its header row. Comparison, payoff and schedule always appear; the
// target lines, promotions and one-off payments only when present, each followed by a blank
// separator row.
void FillPlanExportTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan,
                         const std::vector<std::string>& targetLines) {
    GridTable part;
    FillComparisonTable(part, comparison);
    table.BeginUpdate();
    table.Clear();
    // The export has no fixed rows: each section's header is a plain row among the data.
    table.SetRows(0);
    table.SetFixedRows(0);
    // The larger of the comparison and schedule widths fits every section copied below; narrower
    // sections leave their trailing cells empty.
    table.SetCols(std::max<int>(kComparisonCols, PlanScheduleRows::ColumnCount));
    AppendRows(table, part);
    AddRow(table);
    for (const std::string& line : targetLines) {
        table.SetTextMatrix(AddRow(table), 0, line);
    }
    // Only a non-empty target block gets its own separator, so no two blank rows follow the
    // comparison.
    if (!targetLines.empty()) {
        AddRow(table);
    }
    if (UsesPromos(comparison)) {
        FillPromoTable(part, comparison);
        AppendRows(table, part);
        AddRow(table);
    }
    if (UsesOneOffs(comparison)) {
        FillOneOffTable(part, comparison);
        AppendRows(table, part);
        AddRow(table);
    }
    FillPayoffTable(part, comparison, plan);
    AppendRows(table, part);
    AddRow(table);

    // The schedule is not held in a GridTable, so its header and cells are copied directly from
    // PlanScheduleRows.
    const PlanScheduleRows schedule(comparison, plan);
    const int header = AddRow(table);
    for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
        table.SetTextMatrix(
            header, col,
            TrText("PlanScheduleRows",
                   std::string(PlanScheduleRows::kHeaders[static_cast<std::size_t>(col)]).c_str()));
    }
    // All schedule rows are added with one SetRows call and then filled by offset from `first`.
    const int first = table.Rows();
    table.SetRows(first + schedule.Rows());
    for (int row = 0; row < schedule.Rows(); ++row) {
        for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
            table.SetTextMatrix(first + row, col, schedule.Text(row, col));
        }
    }
    table.EndUpdate();
}

}  // namespace paylode
