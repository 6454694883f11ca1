/*
 * Builds workbook sheets from the program's tables and plan results. DebtsSheet copies the debt
 * list and shows its compounding column. PlanWorkbookSheets fills fresh GridTables through the
 * presenters' fill functions and copies the month-by-month schedule cell by cell. It stacks the
 * what-if tables under one another with AppendTable. It adds a terms sheet from TermsTable only
 * when HasTerms finds something to show. Row 0 of each built table is fixed, and Workbook reads
 * column kinds from it.
 */
#include "WorkbookSheets.h"

#include <algorithm>
#include <array>

#include "engine/DebtListLayout.h"
#include "engine/PlanComparison.h"
#include "platform/NumberFormat.h"
#include "presenters/PlanScheduleRows.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"

namespace paylode {

namespace {

// Appends the rows of `part` below the rows of `table`, widening it where needed.
void AppendTable(GridTable& table, const GridTable& part) {
    // Only text is copied. The part's fixed rows and styles do not carry over, so its header
    // becomes an ordinary row of the combined table.
    table.SetCols(std::max(table.Cols(), part.Cols()));
    // Rows of part start at the old row count: appending 3 rows to a 5-row table fills rows 5 to
    // 7.
    const int first = table.Rows();
    table.SetRows(first + part.Rows());
    for (int row = 0; row < part.Rows(); ++row) {
        for (int col = 0; col < part.Cols(); ++col) {
            table.SetTextMatrix(first + row, col, part.TextMatrix(row, col));
        }
    }
}

// A debt's minimum rule as the sheet tells it: "Fixed", "3 % of the balance, at least $25.00".
std::string RuleText(const MinimumRule& rule) {
    // Fixed has no percent. The other two kinds share the percent-and-floor text, and the third
    // puts interest and fees in front of it.
    if (rule.kind == MinimumRule::Kind::Fixed) {
        return "Fixed";
    }
    const std::string percent = PlainNumberText(rule.percent) + " % of the balance";
    const std::string floor = ", at least " + PlanMoneyText(rule.floor);
    return rule.kind == MinimumRule::Kind::PercentOfBalance ? percent + floor
                                                            : "Interest and fees + " + percent + floor;
}

// "0 % until Jun 2027, deferred; 9.9 % until Jun 2028".
std::string StepsText(const std::vector<RateStep>& steps) {
    std::string text;
    for (const RateStep& step : steps) {
        // Steps are joined with "; " in the order given; with no steps the text is empty.
        text += (text.empty() ? "" : "; ") + PercentText(step.rate) + " until " + ShortMonthText(step.until) +
                (step.deferred ? ", deferred" : "");
    }
    return text;
}

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The debts' terms and the budget changes, one table below the other.
GridTable TermsTable(const PlanComparison& comparison) {
    GridTable table;
    table.SetCols(4);
    table.SetRows(1);
    table.SetFixedRows(1);
    // "Creditor" makes Workbook keep column 0 as text, and "Rate steps" makes column 2 a rate
    // column. The step texts are not plain numbers, so they still go in as text.
    const std::array<const char*, 4> headers = {"Creditor", "Minimum payment", "Rate steps", "Annual fee"};
    for (int col = 0; col < 4; ++col) {
        table.SetTextMatrix(0, col, headers[static_cast<std::size_t>(col)]);
    }
    for (const PlanDebt& debt : comparison.debts) {
        // A debt with plain terms gets no row, which matches the test in HasTerms.
        if (debt.terms.Plain()) {
            continue;
        }
        const int row = table.Rows();
        table.SetRows(row + 1);
        table.SetTextMatrix(row, 0, debt.creditor);
        table.SetTextMatrix(row, 1, RuleText(debt.terms.minimum));
        table.SetTextMatrix(row, 2, StepsText(debt.terms.steps));
        if (debt.terms.fee) {
            table.SetTextMatrix(
                row, 3,
                PlanMoneyText(debt.terms.fee->amount) + " every " +
                    kMonthNames[static_cast<std::size_t>(std::clamp(debt.terms.fee->month, 1, 12) - 1)]);
        }
    }
    // The budget rows go in the same four columns. Their extras fall under "Minimum payment", a
    // header with no kind of its own, so Workbook reads them by their text.
    if (!comparison.budgetChanges.empty()) {
        table.AddItem("");
        table.AddItem("Budget changes");
        table.AddItem("From\tExtra a month");
        for (const BudgetChange& change : comparison.budgetChanges) {
            const int row = table.Rows();
            table.SetRows(row + 1);
            table.SetTextMatrix(row, 0, ShortMonthText(change.month));
            table.SetTextMatrix(row, 1, PlanMoneyText(change.extra));
        }
    }
    return table;
}

// True exactly when TermsTable would add at least one row below its header.
bool HasTerms(const PlanComparison& comparison) {
    return !comparison.budgetChanges.empty() ||
           std::any_of(comparison.debts.begin(), comparison.debts.end(),
                       [](const PlanDebt& debt) { return !debt.terms.Plain(); });
}

}  // namespace

WorkbookSheet DebtsSheet(const GridTable& debtList) {
    // The debt list is copied, so the caller's table keeps its column hidden.
    WorkbookSheet sheet{"Debts", debtList};
    GridTable& table = sheet.table;
    // Workbook leaves hidden columns out, so the compounding column is unhidden to appear, and it
    // gets a caption in row 0.
    table.SetColHidden(DebtListColumns::Compounding, false);
    table.SetTextMatrix(0, DebtListColumns::Compounding, "Compounding");
    return sheet;
}

std::vector<WorkbookSheet> PlanWorkbookSheets(const PlanComparison& comparison, const PlanOutcome& plan,
                                              const std::vector<std::string>& targetLines) {
    std::vector<WorkbookSheet> sheets;
    WorkbookSheet compared{"Plan comparison", {}};
    FillComparisonTable(compared.table, comparison);
    sheets.push_back(std::move(compared));

    WorkbookSheet order{"Payoff order", {}};
    FillPayoffTable(order.table, comparison, plan);
    sheets.push_back(std::move(order));

    WorkbookSheet months{"Month by month", {}};
    const PlanScheduleRows schedule(comparison, plan);
    GridTable& monthTable = months.table;
    monthTable.SetCols(PlanScheduleRows::ColumnCount);
    // One header row plus one row per schedule row; schedule row r goes to table row r + 1.
    monthTable.SetRows(1 + schedule.Rows());
    monthTable.SetFixedRows(1);
    for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
        monthTable.SetTextMatrix(0, col,
                                 std::string(PlanScheduleRows::kHeaders[static_cast<std::size_t>(col)]));
        for (int row = 0; row < schedule.Rows(); ++row) {
            monthTable.SetTextMatrix(1 + row, col, schedule.Text(row, col));
        }
    }
    for (int row = 0; row < schedule.Rows(); ++row) {
        if (schedule.IsTotal(row)) {
            // Total rows are bold in every column, and Workbook writes them with bold formats.
            monthTable.SetBold(1 + row, 0, 1 + row, PlanScheduleRows::ColumnCount - 1, true);
        }
    }
    sheets.push_back(std::move(months));

    // The what-ifs are three small tables, one below the other as the window shows them.
    WorkbookSheet whatIfs{"What-ifs", {}};
    GridTable& what = whatIfs.table;
    what.SetCols(1);
    what.SetRows(1);
    // Only the title row is fixed, so the column has no kind. Every cell, including the appended
    // tables' headers, is read by its own text.
    what.SetFixedRows(1);
    what.SetTextMatrix(0, 0, "What-ifs");
    for (const std::string& line : targetLines) {
        what.AddItem("");
        what.SetTextMatrix(what.Rows() - 1, 0, line);
    }
    GridTable part;
    FillPromoTable(part, comparison);
    // A blank row separates each appended table from what is above it.
    what.AddItem("");
    AppendTable(what, part);
    FillOneOffTable(part, comparison);
    what.AddItem("");
    AppendTable(what, part);
    sheets.push_back(std::move(whatIfs));
    // The terms as lenders define them, when any debt has more than its rate and fixed minimum.
    if (HasTerms(comparison)) {
        sheets.push_back(WorkbookSheet{"Debt terms", TermsTable(comparison)});
    }
    return sheets;
}

}  // namespace paylode
