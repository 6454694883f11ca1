#include "PlanDebtList.h"

#include <algorithm>
#include <utility>

#include "DebtListLayout.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

ResultOf<PlanDebts> Refused(std::string message) {
    return ResultOf<PlanDebts>::Failure(std::move(message));
}

}  // namespace

ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const std::vector<DebtPromo>& promos) {
    struct Numbered {
        double number;
        std::string entryNumber;
        PlanDebt debt;
    };
    std::vector<Numbered> numbered;
    for (int row = 1; row < debtList.Rows(); ++row) {
        PlanDebt debt;
        debt.creditor = debtList.TextMatrix(row, DebtListColumns::Creditor);
        debt.principal = CellAmount(debtList.TextMatrix(row, DebtListColumns::Principal));
        debt.rate = RateOfCell(debtList.TextMatrix(row, DebtListColumns::Rate));
        debt.minPayment = CellAmount(debtList.TextMatrix(row, DebtListColumns::Payment));
        const std::string& compounding = debtList.TextMatrix(row, DebtListColumns::Compounding);
        const std::optional<Compounding> read = CompoundingFromText(compounding);
        if (!read) {
            return Refused("The 'Compound Period' must be Daily or Monthly; it is '" + compounding +
                           "' for " + debt.creditor + ".");
        }
        debt.compounding = *read;
        // Nothing else keeps a debt from being paid: a payment of 0 or less never pays anything.
        if (!(debt.minPayment > 0)) {
            return Refused("The minimum payment of " + debt.creditor + " must be an amount greater than 0.");
        }
        const std::string& entryNumber = debtList.TextMatrix(row, DebtListColumns::Number);
        const auto promo = std::find_if(promos.begin(), promos.end(), [&](const DebtPromo& given) {
            return given.entryNumber == entryNumber;
        });
        if (promo != promos.end()) {
            debt.promo = promo->period;
        }
        numbered.push_back(Numbered{CellAmount(entryNumber), entryNumber, std::move(debt)});
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    PlanDebts read;
    for (Numbered& entry : numbered) {
        read.debts.push_back(std::move(entry.debt));
        read.entryNumbers.push_back(std::move(entry.entryNumber));
    }
    return read;
}

std::vector<DebtPromo> PromosByEntryNumber(const std::vector<PlanDebt>& debts,
                                           const std::vector<std::string>& entryNumbers) {
    std::vector<DebtPromo> promos;
    const auto numbered = [&promos](const std::string& entryNumber) {
        return std::any_of(promos.begin(), promos.end(),
                           [&](const DebtPromo& promo) { return promo.entryNumber == entryNumber; });
    };
    for (std::size_t i = 0; i < debts.size() && i < entryNumbers.size(); ++i) {
        // Two debts of one number (a list written by hand) share one rate: the first one's.
        if (debts[i].promo && !numbered(entryNumbers[i])) {
            promos.push_back(DebtPromo{entryNumbers[i], *debts[i].promo});
        }
    }
    return promos;
}

void ForgetPromosOfMissingDebts(const GridTable& debtList, std::vector<DebtPromo>& promos) {
    std::erase_if(promos, [&debtList](const DebtPromo& promo) {
        for (int row = 1; row < debtList.Rows(); ++row) {
            if (debtList.TextMatrix(row, DebtListColumns::Number) == promo.entryNumber) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace paylode
