#include "ProgressTexts.h"

#include <cmath>

#include "PlanTexts.h"
#include "engine/PlanOutcome.h"

namespace paylode {

namespace {

// Where the plans stand against each other. A plan that is not debt-free within the limit cannot be
// measured in months.
std::string Standing(const ProgressFigures& figures) {
    if (!figures.debtFree) {
        return "At this pace you are not debt-free within " + std::to_string(kMaxPlanMonths) + " months";
    }
    if (!figures.monthsAhead) {
        return "You are ahead of your plan";
    }
    const int ahead = *figures.monthsAhead;
    if (ahead == 0) {
        return "You are on plan";
    }
    return "You are " + DurationText(std::abs(ahead)) + (ahead > 0 ? " ahead of" : " behind") + " your plan";
}

}  // namespace

std::string PaidOffText(double paidOff, double startTotal) {
    // A cent's difference either way is no change.
    const double cents = std::round(paidOff * 100) / 100;
    const std::string amount = PlanMoneyText(std::abs(cents)) + (cents < 0 ? " more owed" : " paid off");
    if (!(startTotal > 0)) {
        return amount;
    }
    const long percent = std::lround(std::abs(cents) / startTotal * 100);
    return amount + " (" + std::to_string(percent) + " %)";
}

std::string ProgressSentence(const ProgressFigures& figures) {
    std::string sentence = Standing(figures) + ": " + PaidOffText(figures.paidOff, figures.startTotal) +
                           " since " + LongMonthText(figures.since);
    if (figures.debtFree) {
        sentence += "; debt-free in " + LongMonthText(*figures.debtFree) + " at this pace";
    }
    return sentence;
}

std::string ProgressSentence(const PlanProgress& progress, YearMonth since) {
    return ProgressSentence(ProgressFigures{since, progress.startTotal, progress.paidOff,
                                            progress.monthsAhead, progress.ReplanDebtFreeMonth()});
}

}  // namespace paylode
