#include "WorkbookSheets.h"

#include "engine/DebtListLayout.h"
#include "presenters/PlanScheduleRows.h"
#include "presenters/PlanTables.h"

namespace paylode {

namespace {

// Appends the rows of `part` below the rows of `table`, widening it where needed.
void AppendTable(GridTable& table, const GridTable& part) {
    table.SetCols(std::max(table.Cols(), part.Cols()));
    const int first = table.Rows();
    table.SetRows(first + part.Rows());
    for (int row = 0; row < part.Rows(); ++row) {
        for (int col = 0; col < part.Cols(); ++col) {
            table.SetTextMatrix(first + row, col, part.TextMatrix(row, col));
        }
    }
}

}  // namespace

WorkbookSheet DebtsSheet(const GridTable& debtList) {
    WorkbookSheet sheet{"Debts", debtList};
    GridTable& table = sheet.table;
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
            monthTable.SetBold(1 + row, 0, 1 + row, PlanScheduleRows::ColumnCount - 1, true);
        }
    }
    sheets.push_back(std::move(months));

    // The what-ifs are three small tables, one below the other as the window shows them.
    WorkbookSheet whatIfs{"What-ifs", {}};
    GridTable& what = whatIfs.table;
    what.SetCols(1);
    what.SetRows(1);
    what.SetFixedRows(1);
    what.SetTextMatrix(0, 0, "What-ifs");
    for (const std::string& line : targetLines) {
        what.AddItem("");
        what.SetTextMatrix(what.Rows() - 1, 0, line);
    }
    GridTable part;
    FillPromoTable(part, comparison);
    what.AddItem("");
    AppendTable(what, part);
    FillOneOffTable(part, comparison);
    what.AddItem("");
    AppendTable(what, part);
    sheets.push_back(std::move(whatIfs));
    return sheets;
}

}  // namespace paylode
