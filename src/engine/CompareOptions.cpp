#include "CompareOptions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

constexpr const char* kNoBestAdvice = PAYLODE_TEXT(
    "CompareOptions",
    "All options are the same (no best option) - try adding an additional amount to each payment or make "
    "sure you have selected the 'Rollover Method'");

}  // namespace

Comparison CompareOptions(std::span<const PayoffRun> runs, int debtCount) {
    const int n = std::clamp(debtCount, 0, MaxDebts);
    Comparison comparison;
    const PayoffRun* best = nullptr;
    long long bestSavings = 0;
    for (const PayoffRun& run : runs) {
        // The total the results table shows under the run: its figures as shown, in whole cents.
        long long savings = 0;
        for (int i = 1; i <= n; ++i) {
            savings += std::llround(RoundedToCents(run.Debts[i].SavedTotal) * 100);
        }
        if (savings > bestSavings) {
            best = &run;
            bestSavings = savings;
        }
    }
    if (best == nullptr) {
        comparison.advice = TrText("CompareOptions", kNoBestAdvice);
        return comparison;
    }
    comparison.BestOption = best->order;
    // The whole list is paid off with its last debt to be paid, which need not be the last in the
    // order: the time saved runs from the minimum payments' last payment to the plan's.
    double oldPayoff = 0;
    int newPayoff = 0;
    for (int i = 1; i <= n; ++i) {
        oldPayoff = std::max(oldPayoff, best->Debts[i].OldPayments);
        newPayoff = std::max(newPayoff, static_cast<int>(best->Debts[i].NewPayments));
    }
    const long long months = WholeNumber(oldPayoff - newPayoff);
    const PayoffOrderInfo& info = OrderInfo(best->order);
    comparison.advice = TrText("PayoffOrder", info.adviceLead) + TrText("PayoffOrder", info.adviceSave) +
                        FormatNumber(static_cast<double>(bestSavings) / 100, kAdviceMoneyFormat) +
                        TrText("CompareOptions", " and reduce payoff period by ") + PayoffPeriodText(months);
    return comparison;
}

}  // namespace paylode
