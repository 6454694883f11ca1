/*
 * Measures a followed debt plan against a journal of recorded balances, and builds a re-plan from
 * where the debts stand. FollowPlan keeps a chosen plan as start balances and what-ifs keyed by
 * entry number. FollowedPlanRequest rebuilds the engine request from that, against the current
 * list. MeasureProgress simulates that request and reads the journal month by month into actual
 * balances, totals and interest. It then simulates a re-plan from the month after the latest entry
 * with the followed plan's money, and FollowReplan turns that re-plan into the next followed plan.
 */
#include "PlanProgress.h"

#include <algorithm>
#include <unordered_map>

#include "platform/TextTranslation.h"

namespace paylode {

namespace {

using DebtIndexes = std::unordered_map<std::string, std::size_t>;

// A repeated entry number keeps its first index, because emplace leaves an existing key alone, so
// every lookup by that number reaches that debt.
DebtIndexes IndexesByNumber(const PlanDebts& list) {
    DebtIndexes indexes;
    indexes.reserve(list.entryNumbers.size());
    for (std::size_t i = 0; i < list.entryNumbers.size(); ++i) {
        indexes.emplace(list.entryNumbers[i], i);
    }
    return indexes;
}

// Each debt's balance at the end of plan month `month` (0: before the first), from a finished plan
// that kept its schedule.
std::vector<double> BalancesAtEnd(const PlanRequest& request, const PlanOutcome& outcome, int month) {
    std::vector<double> balances(request.debts.size(), 0.0);
    // Month 0 or earlier gives the start principals, with a negative principal counted as 0.
    if (month <= 0) {
        for (std::size_t i = 0; i < request.debts.size(); ++i) {
            balances[i] = std::max(request.debts[i].principal, 0.0);
        }
        return balances;
    }
    // A debt missing from the month's payments was paid off before it; after the plan's last month
    // nothing is owed.
    for (const PlanPayment& payment : outcome.schedule.Month(month)) {
        balances[static_cast<std::size_t>(payment.debt)] = std::max(payment.balance, 0.0);
    }
    return balances;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return sum;
}

// The debt-free calendar month of a plan; the month before its start when nothing was owed.
std::optional<YearMonth> DebtFreeMonth(const PlanOutcome& outcome) {
    if (outcome.Stopped()) {
        return std::nullopt;
    }
    // A plan from month S with 12 months ends in S+11; with 0 months (nothing owed) it gives the
    // month before S.
    return outcome.start.Plus(outcome.months - 1);
}

}  // namespace

std::optional<YearMonth> PlanProgress::ReplanDebtFreeMonth() const {
    return DebtFreeMonth(replan);
}

std::optional<YearMonth> PlanProgress::FollowedDebtFreeMonth() const {
    return DebtFreeMonth(followed);
}

PlanRequest FollowedPlanRequest(const FollowedPlan& plan, const PlanDebts& list) {
    PlanRequest request;
    request.debts = list.debts;
    std::unordered_map<std::string, std::size_t> indexes;
    for (std::size_t i = 0; i < request.debts.size(); ++i) {
        const std::string& number = i < list.entryNumbers.size() ? list.entryNumbers[i] : std::string();
        indexes.emplace(number, i);
        PlanDebt& debt = request.debts[i];
        debt.principal = 0;
        debt.deferredCarried = 0;
        // Later matches overwrite earlier ones, so for a repeated number the last start balance
        // wins.
        for (const StartBalance& start : plan.startBalances) {
            if (start.entryNumber == number) {
                debt.principal = start.balance;
                debt.deferredCarried = start.deferredCarried;
            }
        }
        // The terms of the moment the plan was chosen: a promotional rate, or terms in full.
        debt.terms = DebtTerms{};
        for (const DebtPromo& promo : plan.whatIfs.promos) {
            if (promo.entryNumber == number) {
                debt.SetPromo(promo.period);
            }
        }
        for (const DebtTermsEntry& terms : plan.whatIfs.terms) {
            if (terms.entryNumber == number) {
                debt.terms = terms.terms;
            }
        }
    }
    request.extra = plan.extra;
    request.start = plan.start;
    request.order = plan.order;
    // BalancesAtEnd reads balances from the schedule, so the schedule is always kept here.
    request.keepSchedule = true;
    request.oneOffs = plan.whatIfs.oneOffs;
    request.budgetChanges = plan.whatIfs.budgetChanges;
    // Custom-order numbers no longer in the list are dropped, and a repeated entry number maps to
    // its first debt.
    for (const std::string& number : plan.whatIfs.settings.customOrder) {
        if (const auto found = indexes.find(number); found != indexes.end()) {
            request.customOrder.push_back(static_cast<int>(found->second));
        }
    }
    return request;
}

FollowedPlan FollowPlan(const PlanRequest& request, const std::vector<std::string>& entryNumbers,
                        const PlanWhatIfs& whatIfs) {
    FollowedPlan plan;
    plan.start = request.start;
    plan.order = request.order;
    plan.extra = request.extra;
    plan.whatIfs = whatIfs;
    // Settings are cleared and the target dropped, and only the custom order is written back, as
    // entry numbers, so it survives a resorted list.
    plan.whatIfs.settings = {};
    plan.whatIfs.target.reset();
    // One-offs and budget changes come from the request, replacing those of whatIfs.
    plan.whatIfs.oneOffs = request.oneOffs;
    plan.whatIfs.budgetChanges = request.budgetChanges;
    for (const int debt : request.customOrder) {
        if (debt >= 0 && static_cast<std::size_t>(debt) < entryNumbers.size()) {
            plan.whatIfs.settings.customOrder.push_back(entryNumbers[static_cast<std::size_t>(debt)]);
        }
    }
    // Pairs debts and numbers up to the shorter list, so a debt with no number gets no start
    // balance.
    for (std::size_t i = 0; i < request.debts.size() && i < entryNumbers.size(); ++i) {
        plan.startBalances.push_back(
            StartBalance{entryNumbers[i], request.debts[i].principal, request.debts[i].deferredCarried});
    }
    // Stored so that MeasureProgress can take the followed plan's minimums as this budget less the
    // extra.
    plan.budget = PlanBudget(request.debts, request.extra, request.start);
    return plan;
}

ResultOf<std::optional<PlanProgress>> MeasureProgress(const FollowedPlan& plan, const PlanDebts& list,
                                                      const Journal& journal) {
    const DebtIndexes indexes = IndexesByNumber(list);
    const auto known = [&](const JournalEntry& entry) { return indexes.contains(entry.entryNumber); };
    std::vector<JournalEntry> entries;
    entries.reserve(journal.Entries().size());
    std::copy_if(journal.Entries().begin(), journal.Entries().end(), std::back_inserter(entries), known);
    if (entries.empty()) {
        return std::optional<PlanProgress>();
    }
    PlanProgress progress;
    // The last entry is taken as A, so the entries are read as being in month order; the loop
    // below also needs each month's entries to be adjacent.
    progress.asOf = entries.back().month;
    progress.followedRequest = FollowedPlanRequest(plan, list);
    SimulatePlan(progress.followedRequest, progress.followed);
    // Without a finished plan there is no planned balance for every month, so the measure fails.
    if (progress.followed.Stopped()) {
        return ResultOf<std::optional<PlanProgress>>::Failure(
            FillText(TrText("PlanProgress",
                            "The plan being followed does not pay every debt off within %1 "
                            "months, so its balances are not known."),
                     {std::to_string(kMaxPlanMonths)}));
    }
    // Plan month 1 is plan.start, so the month before it is month 0 and twelve months later is
    // month 13.
    const auto planMonth = [&](YearMonth month) { return plan.start.MonthsUntil(month) + 1; };
    progress.plannedBalances =
        BalancesAtEnd(progress.followedRequest, progress.followed, planMonth(progress.asOf));
    progress.plannedTotal = Sum(progress.plannedBalances);
    progress.startTotal = Sum(BalancesAtEnd(progress.followedRequest, progress.followed, 0));

    // One pass over the journal month by month: the latest entry of each debt so far, the totals
    // as recorded at the end of each month, and the interest between consecutive months.
    const std::size_t count = list.debts.size();
    std::vector<std::optional<double>> latest(count);
    std::vector<const JournalEntry*> previous(count, nullptr);
    for (std::size_t first = 0; first < entries.size();) {
        const YearMonth month = entries[first].month;
        std::size_t end = first;
        for (; end < entries.size() && entries[end].month == month; ++end) {
            const JournalEntry& entry = entries[end];
            const std::size_t debt = indexes.at(entry.entryNumber);
            const JournalEntry* before = previous[debt];
            // Interest is derived only between consecutive months, with a payment in the later
            // one: 1000, then 900 with 150 paid, gives 50.
            if (entry.payment && before != nullptr && before->month.Plus(1) == month) {
                progress.interestPaid.push_back(
                    InterestPaid{month, entry.entryNumber, entry.balance - before->balance + *entry.payment});
            }
            latest[debt] = entry.balance;
            previous[debt] = &entry;
        }
        // A debt with no entry yet counts at the followed plan's balance for that month, so every
        // total covers every debt.
        const std::vector<double> planned =
            BalancesAtEnd(progress.followedRequest, progress.followed, planMonth(month));
        double total = 0;
        for (std::size_t i = 0; i < count; ++i) {
            total += latest[i].value_or(planned[i]);
        }
        progress.recordedTotals.push_back(RecordedTotal{month, total});
        first = end;
    }
    progress.actualBalances.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        progress.actualBalances[i] = latest[i].value_or(progress.plannedBalances[i]);
    }
    progress.actualTotal = Sum(progress.actualBalances);
    progress.paidOff = progress.startTotal - progress.actualTotal;

    // The re-plan keeps the followed plan's money each month: its extra is what the followed plan's
    // budget in A+1 leaves beyond the minimums as they are then, and the later changes of the extra
    // move by as much. Its order is ranked again on the actual balances, and each debt carries on
    // the deferred interest the followed plan has kept for it, which no statement shows.
    PlanRequest& replan = progress.replanRequest;
    replan = progress.followedRequest;
    replan.start = progress.asOf.Plus(1);
    const int asOfMonth = planMonth(progress.asOf);
    // When A falls before the plan's first month, nothing has built up under the plan, so every
    // debt carries 0.
    const std::vector<double> deferred = asOfMonth >= 1
                                             ? DeferredInterestAt(progress.followedRequest, asOfMonth)
                                             : std::vector<double>(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        replan.debts[i].principal = progress.actualBalances[i];
        replan.debts[i].deferredCarried = i < deferred.size() ? deferred[i] : 0.0;
    }
    const double followedExtra =
        ExtraInMonth(plan.extra, plan.whatIfs.budgetChanges, plan.start, std::max(asOfMonth + 1, 1));
    const double followedMinimums = plan.budget - plan.extra;
    // Example: a budget of 1000 with extra 200 leaves minimums of 800; with 250 extra in A+1 and a
    // PlanBudget of 700, the re-plan's extra is 350, and the shift of 100 turns a later change to
    // 300 into 400.
    replan.extra =
        std::max(0.0, followedMinimums + followedExtra - PlanBudget(replan.debts, 0, replan.start));
    const double shift = replan.extra - followedExtra;
    // Changes at or before the re-plan's start are dropped, and the rest move by the same shift,
    // floored at 0.
    std::erase_if(replan.budgetChanges,
                  [&](const BudgetChange& change) { return change.month <= replan.start; });
    for (BudgetChange& change : replan.budgetChanges) {
        change.extra = std::max(0.0, change.extra + shift);
    }
    // Past one-offs are dropped unless they are marked yearly.
    std::erase_if(replan.oneOffs, [&](const OneOffPayment& payment) {
        return payment.month < replan.start && !payment.yearly;
    });
    SimulatePlan(replan, progress.replan);

    const std::optional<YearMonth> followedEnd = progress.FollowedDebtFreeMonth();
    std::optional<YearMonth> replanEnd = progress.ReplanDebtFreeMonth();
    // If the followed plan ends in S+20 and the re-plan in S+17, monthsAhead is 3.
    if (followedEnd && replanEnd) {
        progress.monthsAhead = replanEnd->MonthsUntil(*followedEnd);
    }
    return std::optional<PlanProgress>(std::move(progress));
}

FollowedPlan FollowReplan(const FollowedPlan& plan, const PlanDebts& list, const PlanProgress& progress) {
    // The next plan keeps the current what-ifs, except the settings, target, one-offs and budget
    // changes, which FollowPlan replaces from the re-plan request.
    FollowedPlan next = FollowPlan(progress.replanRequest, list.entryNumbers, plan.whatIfs);
    // The money of each month stays the followed plan's.
    next.budget =
        PlanBudget(progress.replanRequest.debts, progress.replanRequest.extra, progress.replanRequest.start);
    return next;
}

}  // namespace paylode
