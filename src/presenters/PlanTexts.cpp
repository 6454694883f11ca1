/*
 * Turns the results of a plan comparison into translated sentences and lines for display. The
 * public functions read a PlanComparison and one of its PlanOutcome plans and build text from
 * small helpers that name creditors by index into comparison.debts, format money and month counts,
 * and state the month limit. DeferredWarnings also looks for a way to avoid each deferred interest
 * charge: first another compared order whose plan escapes it, and failing that a search that
 * reruns the planner with more paid each month. A counter passed by reference limits those
 * searches per call.
 */
#include "PlanTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/DebtFreePlan.h"
#include "engine/PlanComparison.h"
#include "engine/PlanTarget.h"
#include "engine/WholeNumberSearch.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// Exactly 1 takes the singular text and every other count the plural, so 0 reads "0 months".
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + TrText("PlanTexts", count == 1 ? one : many);
}

const std::string& Creditor(const PlanComparison& comparison, int debt) {
    return comparison.debts[static_cast<std::size_t>(debt)].creditor;
}

// "Visa", "Visa and Car Loan", "Visa, Store and Car Loan".
std::string JoinedNames(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name gets no separator, the last gets " and " and any other ", "; a single
        // name stands alone and an empty list gives an empty string.
        list += (i == 0 ? "" : i + 1 == names.size() ? TrText("PlanTexts", " and ") : ", ") + names[i];
    }
    return list;
}

std::string CreditorList(const PlanComparison& comparison, const std::vector<int>& debts) {
    std::vector<std::string> names;
    for (const int debt : debts) {
        names.push_back(Creditor(comparison, debt));
    }
    return JoinedNames(names);
}

std::string Budget(const PlanComparison& comparison) {
    return FillText(TrText("PlanTexts", "Paying %1 a month (%2 minimums + %3 extra), "),
                    {PlanMoneyText(comparison.budget), PlanMoneyText(comparison.budget - comparison.extra),
                     PlanMoneyText(comparison.extra)});
}

// "within 1000 months"
std::string WithinLimit() {
    return FillText(TrText("PlanTexts", "within %1 months"), {std::to_string(kMaxPlanMonths)});
}

// The debts still owing and what would pay them off.
std::string StopDetail(const PlanComparison& comparison, const PlanOutcome& plan) {
    // Dereferences plan.stop, so it may be called only for a stopped plan; both callers check for
    // that first.
    const PlanStop& stop = *plan.stop;
    // For the minimums plan each open debt gets its own sentence, the first starting in lower case
    // after the caller's colon. minimumsNeeded is read at the same index as openDebts, so the two
    // lists run in parallel.
    if (plan.order == PayoffOrder::Minimums) {
        std::string text;
        for (std::size_t i = 0; i < stop.openDebts.size(); ++i) {
            const std::optional<double>& needed = stop.minimumsNeeded[i];
            text += FillText(i > 0 ? TrText("PlanTexts", " The minimum payment of %1 does not pay it off")
                                   : TrText("PlanTexts", "the minimum payment of %1 does not pay it off"),
                             {Creditor(comparison, stop.openDebts[i])});
            // Without a known sufficient minimum the sentence simply ends with a period.
            text += needed ? FillText(TrText("PlanTexts", "; a minimum payment of at least %1 would."),
                                      {PlanMoneyText(*needed)})
                           : ".";
        }
        return text;
    }
    // Other orders name all open debts in one list, with a singular or plural verb by count, then
    // add the extra amount the engine found would pay every debt off, if it found one.
    std::string text = FillText(stop.openDebts.size() == 1 ? TrText("PlanTexts", "%1 is still owing.")
                                                           : TrText("PlanTexts", "%1 are still owing."),
                                {CreditorList(comparison, stop.openDebts)});
    if (stop.extraNeeded) {
        text += FillText(
            TrText("PlanTexts", " An extra amount of at least %1 a month pays every debt off in time."),
            {PlanMoneyText(*stop.extraNeeded)});
    }
    return text;
}

// The debts whose minimum payments do not pay them off within the limit, each with the minimum
// payment that would: "Big (it needs at least $200.01 a month)".
std::string NeverPaidOff(const PlanComparison& comparison) {
    // Dereferences the minimums plan's stop and pairs openDebts with minimumsNeeded by index, as
    // StopDetail does.
    const PlanStop& stop = *comparison.Minimums().stop;
    std::vector<std::string> debts;
    for (std::size_t i = 0; i < stop.openDebts.size(); ++i) {
        debts.push_back(Creditor(comparison, stop.openDebts[i]));
        if (const std::optional<double>& needed = stop.minimumsNeeded[i]) {
            debts.back() +=
                FillText(TrText("PlanTexts", " (it needs at least %1 a month)"), {PlanMoneyText(*needed)});
        }
    }
    return JoinedNames(debts) + " " + WithinLimit();
}

// Rounds to whole cents, so 0.004 saved counts as none while 0.012 counts as 1 cent.
bool WholeCentsSaved(double interest) {
    return std::llround(interest * 100) > 0;
}

// "pay $312.45 extra a month to be debt-free by December 2028."
std::string TargetClause(YearMonth target, const std::optional<double>& extra) {
    const std::string month = LongMonthText(target);
    if (!extra) {
        return FillText(TrText("PlanTexts", "no extra amount is enough to be debt-free by %1."), {month});
    }
    if (!(*extra > 0)) {
        return FillText(TrText("PlanTexts", "no extra amount is needed to be debt-free by %1."), {month});
    }
    return FillText(TrText("PlanTexts", "pay %1 extra a month to be debt-free by %2."),
                    {PlanMoneyText(*extra), month});
}

// Only an ASCII lower-case first letter is changed; anything else comes back unchanged.
// TargetLines uses it to start a sentence with a clause written to follow a label.
std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

// Each search for the extra that avoids a charge plans a few dozen times: the plan follows the
// amount live, so only the first charges get one.
constexpr std::size_t kMostExtraSearches = 3;

// A charge the other plan forgave does not count, so that plan is treated as avoiding it.
bool Charged(const PlanOutcome& plan, const DeferredCharge& charge) {
    return std::any_of(plan.deferredCharges.begin(), plan.deferredCharges.end(),
                       [&](const DeferredCharge& c) {
                           return c.debt == charge.debt && c.month == charge.month && !c.forgiven;
                       });
}

// The plan's own order with `more` a month on top of every extra amount, budget changes too, so
// that the whole plan pays that much more.
PlanRequest MorePaid(const PlanComparison& comparison, const PlanOutcome& plan, double more) {
    // The fields are given by position, so this list must follow PlanRequest's member order.
    PlanRequest request{
        comparison.debts,   comparison.extra + more,  comparison.start,      plan.order, false,
        comparison.oneOffs, comparison.budgetChanges, comparison.customOrder};
    // Each budget change sets a new extra from its month on, so without raising these too the
    // added amount would be lost at the first change.
    for (BudgetChange& change : request.budgetChanges) {
        change.extra += more;
    }
    return request;
}

// What avoids a charge: another order compared, or else paying more in the plan's own order. A
// charge at the start of the first month is due before any payment: nothing avoids it.
std::string Avoider(const PlanComparison& comparison, const PlanOutcome& plan, const DeferredCharge& charge,
                    std::size_t& searches) {
    // Takes the first plan in comparison.plans order that is neither the plan's own order nor the
    // minimums, finished, and has no unforgiven charge for the same debt and month.
    for (const PlanOutcome& other : comparison.plans) {
        if (other.order != plan.order && other.order != PayoffOrder::Minimums && !other.Stopped() &&
            !Charged(other, charge)) {
            return FillText(TrText("PlanTexts", " %1 avoids it."),
                            {TrText("PayoffOrder", OrderInfo(other.order).label)});
        }
    }
    // Past the search limit, for a charge in month 1 or earlier, or for the minimums plan, nothing
    // is searched and nothing is suggested.
    if (searches >= kMostExtraSearches || charge.month <= 1 || plan.order == PayoffOrder::Minimums) {
        return {};
    }
    // The counter rises before the search runs, so a search that finds nothing still uses up one
    // of the allowed searches.
    ++searches;
    // Only the months up to the step's end are planned: a debt paid off by then has its deferred
    // interest forgiven, so none is left to charge.
    const auto forgiven = [&](double amount) {
        // Plans with `amount` more each month and reads the deferred interest still held in the
        // month before the charge; the charge is avoided when nothing positive remains for that
        // debt.
        const std::vector<double> kept =
            DeferredInterestAt(MorePaid(comparison, plan, amount), charge.month - 1);
        return !(kept[static_cast<std::size_t>(charge.debt)] > 0);
    };
    // Searches upward from 0 for the smallest amount passing the test; with no result nothing is
    // suggested.
    const std::optional<double> more = SmallestFinishing(0, forgiven);
    if (!more) {
        return {};
    }
    return FillText(TrText("PlanTexts", " Paying %1 more a month avoids it."), {PlanMoneyText(*more)});
}

}  // namespace

std::string PlanMoneyText(double amount) {
    return FormatNumber(amount, kMoneyFormat);
}

// Splits into whole years and leftover months and drops whichever part is zero: 50 months gives "4
// years 2 months", 24 gives "2 years", 0 gives "0 months".
std::string DurationText(int months) {
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0) {
        return Counted(rest, PAYLODE_TEXT("PlanTexts", "month"), PAYLODE_TEXT("PlanTexts", "months"));
    }
    if (rest == 0) {
        return Counted(years, PAYLODE_TEXT("PlanTexts", "year"), PAYLODE_TEXT("PlanTexts", "years"));
    }
    return Counted(years, PAYLODE_TEXT("PlanTexts", "year"), PAYLODE_TEXT("PlanTexts", "years")) + " " +
           Counted(rest, PAYLODE_TEXT("PlanTexts", "month"), PAYLODE_TEXT("PlanTexts", "months"));
}

// Checks run in order: no debts, stopped plan, no saving computable, months saved, then only
// interest saved.
std::string PlanSentence(const PlanComparison& comparison, const PlanOutcome& plan) {
    if (comparison.debts.empty()) {
        return TrText("PlanTexts", "There are no debts in the list to plan.");
    }
    const std::string who = Budget(comparison) + TrText("PayoffOrder", OrderInfo(plan.order).phrase);
    if (plan.Stopped()) {
        return FillText(TrText("PlanTexts", "%1 is not debt-free %2: %3"),
                        {who, WithinLimit(), StopDetail(comparison, plan)});
    }
    const std::string debtFree = FillText(TrText("PlanTexts", "%1 is debt-free in %2"),
                                          {who, LongMonthText(plan.CalendarMonth(plan.months))});
    const std::optional<int> months = comparison.MonthsSaved(plan);
    const std::optional<double> interest = comparison.InterestSaved(plan);
    // When either saving is missing, the sentence says minimum payments alone never pay off the
    // debts that NeverPaidOff names.
    if (!months || !interest) {
        return FillText(TrText("PlanTexts", "%1; minimum payments alone never pay off %2."),
                        {debtFree, NeverPaidOff(comparison)});
    }
    const std::string less = FillText(TrText("PlanTexts", "%1 less interest"), {PlanMoneyText(*interest)});
    if (*months > 0) {
        return FillText(TrText("PlanTexts", "%1, %2 sooner and %3 than minimum payments alone."),
                        {debtFree, DurationText(*months), less});
    }
    // A plan that finishes in the same month as the minimums may still save interest; this is said
    // only when the saving rounds to at least one cent.
    if (WholeCentsSaved(*interest)) {
        return FillText(TrText("PlanTexts", "%1, the same month as minimum payments alone but with %2."),
                        {debtFree, less});
    }
    return FillText(TrText("PlanTexts", "%1, the same as minimum payments alone."), {debtFree});
}

// A target month before the first payment gives that single warning line. With `only` set, one
// capitalised clause for that order; otherwise one line per entry of extras.byOrder, in that
// order, with the label first and the clause in lower case.
std::vector<std::string> TargetLines(const TargetExtras& extras, std::optional<PayoffOrder> only) {
    if (extras.target < extras.start) {
        return {FillText(TrText("PlanTexts", "%1 is before the first payment in %2; choose a later month."),
                         {LongMonthText(extras.target), LongMonthText(extras.start)})};
    }
    if (only) {
        return {Capitalised(TargetClause(extras.target, extras.For(*only)))};
    }
    std::vector<std::string> lines;
    for (const auto& [order, extra] : extras.byOrder) {
        lines.push_back(TrText("PayoffOrder", OrderInfo(order).label) + ": " +
                        TargetClause(extras.target, extra));
    }
    return lines;
}

// Empty when the plan has no stop.
std::string PlanStopText(const PlanComparison& comparison, const PlanOutcome& plan) {
    if (!plan.stop) {
        return {};
    }
    return FillText(TrText("PlanTexts", "Not debt-free %1: %2"),
                    {WithinLimit(), StopDetail(comparison, plan)});
}

std::vector<std::string> DeferredWarnings(const PlanComparison& comparison, const PlanOutcome& plan) {
    std::vector<std::string> lines;
    // The search count is shared by every charge in this call, so only the first few charges that
    // reach the search can get a paying-more suggestion.
    std::size_t searches = 0;
    for (const DeferredCharge& charge : plan.deferredCharges) {
        // Less than a cent charged is nothing to warn of.
        if (charge.forgiven || !(charge.amount >= 0.005)) {
            continue;
        }
        // The deadline is the calendar month before the charge: a charge in July 2027 must be paid
        // off by June 2027.
        const YearMonth charged = plan.CalendarMonth(charge.month);
        lines.push_back(
            FillText(TrText("PlanTexts",
                            "%1: %2 of deferred interest is charged in %3 unless it is paid off by %4."),
                     {Creditor(comparison, charge.debt), PlanMoneyText(charge.amount), LongMonthText(charged),
                      LongMonthText(charged.Plus(-1))}) +
            Avoider(comparison, plan, charge, searches));
    }
    return lines;
}

// Gives one line per debt at the same index as comparison.debts, so lines match debts by position.
// A positive payoff month means the debt was paid off; otherwise a debt with principal is reported
// as not paid off within the limit, and one without gets an empty line.
std::vector<std::string> MinimumOnlyLines(const PlanComparison& comparison) {
    const PlanOutcome& minimums = comparison.Minimums();
    std::vector<std::string> lines;
    for (std::size_t debt = 0; debt < comparison.debts.size(); ++debt) {
        const std::string& creditor = comparison.debts[debt].creditor;
        const PlanDebtOutcome& outcome = minimums.debts[debt];
        if (outcome.payoffMonth > 0) {
            lines.push_back(FillText(
                TrText("PlanTexts", "Paying only the minimum, %1 takes %2 and costs %3 in interest."),
                {creditor, DurationText(outcome.payoffMonth), PlanMoneyText(outcome.interest)}));
        } else if (comparison.debts[debt].principal > 0) {
            lines.push_back(FillText(TrText("PlanTexts", "Paying only the minimum, %1 is not paid off %2."),
                                     {creditor, WithinLimit()}));
        } else {
            lines.emplace_back();
        }
    }
    return lines;
}

// Lines follow the order in which comparison.budgetChanges holds the changes; nothing is sorted
// here.
std::vector<std::string> BudgetChangeLines(const PlanComparison& comparison) {
    std::vector<std::string> lines;
    for (const BudgetChange& change : comparison.budgetChanges) {
        lines.push_back(FillText(TrText("PlanTexts", "From %1 the extra amount is %2 a month."),
                                 {LongMonthText(change.month), PlanMoneyText(change.extra)}));
    }
    return lines;
}

}  // namespace paylode
