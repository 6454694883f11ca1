/*
 * Builds the one-sentence summary of a followed plan's progress. Standing picks the clause
 * comparing the followed plan with the re-plan. PaidOffText turns the change in the owed total
 * into an amount with its share of the start total. ProgressSentence joins these with the start
 * month, and with the re-plan's debt-free month when there is one. The PlanProgress overload only
 * gathers its figures into ProgressFigures.
 */
#include "ProgressTexts.h"

#include <cmath>

#include "PlanTexts.h"
#include "engine/PlanOutcome.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// Where the plans stand against each other. A plan that is not debt-free within the limit cannot be
// measured in months.
std::string Standing(const ProgressFigures& figures) {
    // This is checked first, so without a debt-free month the months-ahead figure is never read.
    if (!figures.debtFree) {
        return FillText(TrText("ProgressTexts", "At this pace you are not debt-free within %1 months"),
                        {std::to_string(kMaxPlanMonths)});
    }
    // A debt-free plan without a months-ahead figure is reported as ahead.
    if (!figures.monthsAhead) {
        return TrText("ProgressTexts", "You are ahead of your plan");
    }
    const int ahead = *figures.monthsAhead;
    if (ahead == 0) {
        return TrText("ProgressTexts", "You are on plan");
    }
    // The sign picks the wording and the magnitude the duration: -2 gives the behind text with a
    // duration of 2 months.
    return FillText(ahead > 0 ? TrText("ProgressTexts", "You are %1 ahead of your plan")
                              : TrText("ProgressTexts", "You are %1 behind your plan"),
                    {DurationText(std::abs(ahead))});
}

}  // namespace

std::string PaidOffText(double paidOff, double startTotal) {
    // A cent's difference either way is no change.
    const double cents = std::round(paidOff * 100) / 100;
    const std::string amount =
        FillText(cents < 0 ? TrText("ProgressTexts", "%1 more owed") : TrText("ProgressTexts", "%1 paid off"),
                 {PlanMoneyText(std::abs(cents))});
    // The negated test also catches a NaN start total. Zero or negative totals return the amount
    // without a percentage, so there is no division by zero.
    if (!(startTotal > 0)) {
        return amount;
    }
    // The share uses the rounded amount: 410 more owed on 13,000 gives lround(3.15) = 3 %.
    const long percent = std::lround(std::abs(cents) / startTotal * 100);
    return amount + " (" + std::to_string(percent) + " %)";
}

std::string ProgressSentence(const ProgressFigures& figures) {
    const std::string standing = Standing(figures);
    const std::string paid = PaidOffText(figures.paidOff, figures.startTotal);
    const std::string since = LongMonthText(figures.since);
    // The debt-free clause is added only when the re-plan has a month.
    if (figures.debtFree) {
        return FillText(TrText("ProgressTexts", "%1: %2 since %3; debt-free in %4 at this pace"),
                        {standing, paid, since, LongMonthText(*figures.debtFree)});
    }
    return FillText(TrText("ProgressTexts", "%1: %2 since %3"), {standing, paid, since});
}

std::string ProgressSentence(const PlanProgress& progress, YearMonth since) {
    return ProgressSentence(ProgressFigures{since, progress.startTotal, progress.paidOff,
                                            progress.monthsAhead, progress.ReplanDebtFreeMonth()});
}

}  // namespace paylode
