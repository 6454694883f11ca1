/*
 * Turns debt list rows into plan debts, and plan debts back into what-ifs keyed by entry number.
 * Rows are read, checked and sorted by their numbers, and each debt takes the terms given for its
 * number, or else the promotional rate. PromosByEntryNumber and TermsByEntryNumber key a list's
 * promotions and terms by number again. Entry numbers are the key throughout, and the custom order
 * passes between numbers and entry-order indexes. The Forget functions drop what-ifs whose number
 * has left the table.
 */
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

ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const std::vector<DebtPromo>& promos,
                                  const std::vector<DebtTermsEntry>& terms) {
    // Each row keeps its number parsed for sorting and its text for entryNumbers.
    struct Numbered {
        double number;
        std::string entryNumber;
        PlanDebt debt;
    };
    std::vector<Numbered> numbered;
    // Rows from 1 on are read as debts, as InList also treats them.
    for (int row = 1; row < debtList.Rows(); ++row) {
        PlanDebt debt;
        debt.creditor = debtList.TextMatrix(row, DebtListColumns::Creditor);
        debt.principal = CellAmount(debtList.TextMatrix(row, DebtListColumns::Principal));
        debt.rate = AnnualRate(CellAmount(debtList.TextMatrix(row, DebtListColumns::Rate)));
        debt.minPayment = CellAmount(debtList.TextMatrix(row, DebtListColumns::Payment));
        const std::string& compounding = debtList.TextMatrix(row, DebtListColumns::Compounding);
        const std::optional<Compounding> read = CompoundingFromText(compounding);
        // The first row that fails stops the read, and nothing already read is returned.
        if (!read) {
            return Refused("The 'Compound Period' must be Daily or Monthly; it is '" + compounding +
                           "' for " + debt.creditor + ".");
        }
        debt.compounding = *read;
        // Nothing else keeps a debt from being paid: a payment of 0 or less never pays anything.
        if (!(debt.minPayment > 0)) {
            // The negated test refuses an amount that is not a number, as well as 0 and below.
            return Refused("The minimum payment of " + debt.creditor + " must be an amount greater than 0.");
        }
        const std::string& entryNumber = debtList.TextMatrix(row, DebtListColumns::Number);
        const auto given = std::find_if(terms.begin(), terms.end(), [&](const DebtTermsEntry& entry) {
            return entry.entryNumber == entryNumber;
        });
        const auto promo = std::find_if(promos.begin(), promos.end(), [&](const DebtPromo& entry) {
            return entry.entryNumber == entryNumber;
        });
        // Full terms win over a promotional rate for the same number, and each lookup takes the
        // first entry with that number.
        if (given != terms.end()) {
            const Result checked = CheckDebtTerms(given->terms, debt.creditor);
            if (checked.Failed()) {
                return Refused(checked.Error());
            }
            debt.terms = given->terms;
        } else if (promo != promos.end()) {
            debt.SetPromo(promo->period);
        }
        // CellAmount reads the number as an amount, so '10' sorts after '9' rather than after '1'.
        numbered.push_back(Numbered{CellAmount(entryNumber), entryNumber, std::move(debt)});
    }
    // Equal numbers keep table order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    PlanDebts read;
    for (Numbered& entry : numbered) {
        read.debts.push_back(std::move(entry.debt));
        read.entryNumbers.push_back(std::move(entry.entryNumber));
    }
    return read;
}

ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const PlanWhatIfs& whatIfs) {
    return ReadPlanDebts(debtList, whatIfs.promos, whatIfs.terms);
}

std::vector<DebtPromo> PromosByEntryNumber(const std::vector<PlanDebt>& debts,
                                           const std::vector<std::string>& entryNumbers) {
    std::vector<DebtPromo> promos;
    const auto numbered = [&promos](const std::string& entryNumber) {
        return std::any_of(promos.begin(), promos.end(),
                           [&](const DebtPromo& promo) { return promo.entryNumber == entryNumber; });
    };
    // Debts beyond the entry numbers, and numbers beyond the debts, are passed over.
    for (std::size_t i = 0; i < debts.size() && i < entryNumbers.size(); ++i) {
        // Two debts of one number (a list written by hand) share one rate: the first one's.
        const std::optional<PromoPeriod> promo = debts[i].Promo();
        if (promo && !numbered(entryNumbers[i])) {
            promos.push_back(DebtPromo{entryNumbers[i], *promo});
        }
    }
    return promos;
}

std::vector<DebtTermsEntry> TermsByEntryNumber(const std::vector<PlanDebt>& debts,
                                               const std::vector<std::string>& entryNumbers) {
    std::vector<DebtTermsEntry> terms;
    for (std::size_t i = 0; i < debts.size() && i < entryNumbers.size(); ++i) {
        const bool numbered = std::any_of(terms.begin(), terms.end(), [&](const DebtTermsEntry& entry) {
            return entry.entryNumber == entryNumbers[i];
        });
        // Debts for which PromoAtMost holds are passed over, and a number already taken keeps its
        // first debt's terms.
        if (!debts[i].terms.PromoAtMost() && !numbered) {
            terms.push_back(DebtTermsEntry{entryNumbers[i], debts[i].terms});
        }
    }
    return terms;
}

// Example: entry numbers 1, 2, 3 and an order of 3, 9, 1 give indexes 2 and 0, then the unnamed
// debt's index 1.
std::vector<int> CustomOrderIndexes(const std::vector<std::string>& entryNumbers,
                                    const std::vector<std::string>& customOrder) {
    std::vector<int> order;
    std::vector<bool> placed(entryNumbers.size(), false);
    for (const std::string& number : customOrder) {
        for (std::size_t i = 0; i < entryNumbers.size(); ++i) {
            // With two debts of one number, naming it twice places each in turn; naming it once
            // places only the first.
            if (entryNumbers[i] == number && !placed[i]) {
                order.push_back(static_cast<int>(i));
                placed[i] = true;
                break;
            }
        }
    }
    // Nothing matched: the empty result means no custom order, rather than entry order.
    if (order.empty()) {
        return order;
    }
    for (std::size_t i = 0; i < entryNumbers.size(); ++i) {
        if (!placed[i]) {
            order.push_back(static_cast<int>(i));
        }
    }
    return order;
}

std::vector<std::string> CustomOrderByEntryNumber(const std::vector<std::string>& entryNumbers,
                                                  const std::vector<int>& customOrder) {
    std::vector<std::string> numbers;
    for (const int debt : customOrder) {
        // Indexes out of range are dropped, so the result can be shorter than the order.
        if (debt >= 0 && static_cast<std::size_t>(debt) < entryNumbers.size()) {
            numbers.push_back(entryNumbers[static_cast<std::size_t>(debt)]);
        }
    }
    return numbers;
}

namespace {

// Scans every row on each call, so the Forget functions cost rows times entries.
bool InList(const GridTable& debtList, const std::string& entryNumber) {
    for (int row = 1; row < debtList.Rows(); ++row) {
        if (debtList.TextMatrix(row, DebtListColumns::Number) == entryNumber) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ForgetPromosOfMissingDebts(const GridTable& debtList, std::vector<DebtPromo>& promos) {
    std::erase_if(promos,
                  [&debtList](const DebtPromo& promo) { return !InList(debtList, promo.entryNumber); });
}

// Each list is filtered by the same table lookup, and what stays keeps its order.
void ForgetTermsOfMissingDebts(const GridTable& debtList, PlanWhatIfs& whatIfs) {
    ForgetPromosOfMissingDebts(debtList, whatIfs.promos);
    std::erase_if(whatIfs.terms,
                  [&debtList](const DebtTermsEntry& entry) { return !InList(debtList, entry.entryNumber); });
    std::erase_if(whatIfs.settings.customOrder,
                  [&debtList](const std::string& entryNumber) { return !InList(debtList, entryNumber); });
}

}  // namespace paylode
