#include "CompareOptions.h"

#include <algorithm>
#include <string_view>

#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr std::string_view kNoBestAdvice =
    "All options are the same (no best option) - try adding and additonal amount to each payment or make "
    "sure you have selected the 'Rollover Method'";

}  // namespace

Comparison CompareOptions(std::span<const PayoffRun> runs, int debtCount) {
    const int n = std::clamp(debtCount, 0, MaxDebts);
    Comparison comparison;
    const PayoffRun* best = nullptr;
    double bestSavings = 0;
    for (const PayoffRun& run : runs) {
        double savings = 0;
        for (int i = 1; i <= n; ++i) {
            savings += run.Debts[i].SavedTotal;
        }
        if (savings > bestSavings) {
            best = &run;
            bestSavings = savings;
        }
    }
    if (best == nullptr) {
        comparison.advice = std::string(kNoBestAdvice);
        return comparison;
    }
    comparison.BestOption = best->order;
    // The months saved are those of the last debt in the order, not a sum.
    const long long months = WholeNumber(best->Debts[n].SavedPayments);
    const PayoffOrderInfo& info = Describe(best->order);
    comparison.advice = std::string(info.adviceLead) + std::string(info.adviceSave) +
                        FormatNumber(bestSavings, kAdviceMoneyFormat) + " and reduce payoff period by " +
                        PayoffPeriodText(months);
    return comparison;
}

}  // namespace paylode
