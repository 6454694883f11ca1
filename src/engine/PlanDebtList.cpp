#include "PlanDebtList.h"

#include <algorithm>
#include <utility>

#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr int kNumberCol = 0;
constexpr int kCreditorCol = 1;
constexpr int kPrincipalCol = 2;
constexpr int kRateCol = 3;
constexpr int kPaymentCol = 4;
constexpr int kCompoundingCol = 6;

PlanDebtsRead Refused(std::string message) {
    return PlanDebtsRead{{}, std::move(message)};
}

}  // namespace

PlanDebtsRead ReadPlanDebts(const GridTable& debtList) {
    std::vector<std::pair<double, PlanDebt>> numbered;
    for (int row = 1; row < debtList.Rows(); ++row) {
        PlanDebt debt;
        debt.creditor = debtList.TextMatrix(row, kCreditorCol);
        debt.principal = CellAmount(debtList.TextMatrix(row, kPrincipalCol));
        debt.rate = CellAmount(debtList.TextMatrix(row, kRateCol));
        debt.minPayment = CellAmount(debtList.TextMatrix(row, kPaymentCol));
        const std::string& compounding = debtList.TextMatrix(row, kCompoundingCol);
        if (compounding == "Daily") {
            debt.compounding = Compounding::Daily;
        } else if (compounding != "Monthly") {
            return Refused("The 'Compound Period' must be Daily or Monthly; it is '" + compounding +
                           "' for " + debt.creditor + ".");
        }
        // Nothing else keeps a debt from being paid: a payment of 0 or less never pays anything.
        if (!(debt.minPayment > 0)) {
            return Refused("The minimum payment of " + debt.creditor + " must be an amount greater than 0.");
        }
        numbered.emplace_back(CellAmount(debtList.TextMatrix(row, kNumberCol)), std::move(debt));
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PlanDebtsRead read;
    for (auto& [number, debt] : numbered) {
        read.debts.push_back(std::move(debt));
    }
    return read;
}

}  // namespace paylode
