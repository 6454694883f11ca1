#include "ProgressTexts.h"

#include <cmath>
#include <cstdlib>

#include "PlanTexts.h"

namespace paylode {

namespace {

std::string Months(int count) {
    return std::to_string(count) + (count == 1 ? " month" : " months");
}

}  // namespace

std::string ProgressSentence(const PlanProgress& progress, YearMonth since) {
    std::string sentence;
    if (!progress.monthsAhead) {
        sentence = "Your plan cannot be measured against these balances";
    } else if (*progress.monthsAhead > 0) {
        sentence = "You are " + Months(*progress.monthsAhead) + " ahead of your plan";
    } else if (*progress.monthsAhead < 0) {
        sentence = "You are " + Months(-*progress.monthsAhead) + " behind your plan";
    } else {
        sentence = "You are on your plan";
    }
    const double share = progress.startTotal > 0 ? progress.paidOff / progress.startTotal * 100 : 0;
    sentence += ": " + PlanMoneyText(progress.paidOff) + " paid off (" +
                std::to_string(static_cast<long long>(std::lround(share))) + " %) since " +
                LongMonthText(since);
    if (const std::optional<YearMonth> debtFree = progress.ReplanDebtFreeMonth()) {
        sentence += "; debt-free in " + LongMonthText(*debtFree) + " at this pace";
    } else {
        sentence +=
            "; at this pace the debts are not paid off within " + std::to_string(kMaxPlanMonths) + " months";
    }
    return sentence;
}

}  // namespace paylode
