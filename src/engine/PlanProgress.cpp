#include "PlanProgress.h"

#include <algorithm>
#include <unordered_map>

namespace paylode {

namespace {

using DebtIndexes = std::unordered_map<std::string, std::size_t>;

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
    for (std::size_t i = 0; i < request.debts.size(); ++i) {
        const std::string& number = i < list.entryNumbers.size() ? list.entryNumbers[i] : std::string();
        PlanDebt& debt = request.debts[i];
        debt.principal = plan.StartBalanceOf(number).value_or(0.0);
        debt.promo.reset();
        for (const DebtPromo& promo : plan.whatIfs.promos) {
            if (promo.entryNumber == number) {
                debt.promo = promo.period;
            }
        }
    }
    request.extra = plan.extra;
    request.start = plan.start;
    request.order = plan.order;
    request.keepSchedule = true;
    request.oneOffs = plan.whatIfs.oneOffs;
    return request;
}

FollowedPlan FollowPlan(const PlanRequest& request, const std::vector<std::string>& entryNumbers,
                        const PlanWhatIfs& whatIfs) {
    FollowedPlan plan;
    plan.start = request.start;
    plan.order = request.order;
    plan.extra = request.extra;
    plan.whatIfs = whatIfs;
    plan.whatIfs.settings = {};
    plan.whatIfs.target.reset();
    plan.whatIfs.oneOffs = request.oneOffs;
    for (std::size_t i = 0; i < request.debts.size() && i < entryNumbers.size(); ++i) {
        plan.startBalances.push_back(StartBalance{entryNumbers[i], request.debts[i].principal});
    }
    plan.budget = PlanBudget(request.debts, request.extra);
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
    progress.asOf = entries.back().month;
    progress.followedRequest = FollowedPlanRequest(plan, list);
    SimulatePlan(progress.followedRequest, progress.followed);
    if (progress.followed.Stopped()) {
        return ResultOf<std::optional<PlanProgress>>::Failure(
            "The plan being followed does not pay every debt off within " + std::to_string(kMaxPlanMonths) +
            " months, so its balances are not known.");
    }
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
            if (entry.payment && before != nullptr && before->month.Plus(1) == month) {
                progress.interestPaid.push_back(
                    InterestPaid{month, entry.entryNumber, entry.balance - before->balance + *entry.payment});
            }
            latest[debt] = entry.balance;
            previous[debt] = &entry;
        }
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

    // The re-plan keeps the followed plan's money each month: the extra is what the budget leaves
    // beyond the minimums as they are now. Its order is ranked again on the actual balances.
    PlanRequest& replan = progress.replanRequest;
    replan = progress.followedRequest;
    replan.start = progress.asOf.Plus(1);
    for (std::size_t i = 0; i < count; ++i) {
        replan.debts[i].principal = progress.actualBalances[i];
    }
    replan.extra = std::max(0.0, plan.budget - PlanBudget(replan.debts, 0));
    std::erase_if(replan.oneOffs, [&](const OneOffPayment& payment) { return payment.month < replan.start; });
    SimulatePlan(replan, progress.replan);

    const std::optional<YearMonth> followedEnd = progress.FollowedDebtFreeMonth();
    std::optional<YearMonth> replanEnd = progress.ReplanDebtFreeMonth();
    if (followedEnd && replanEnd) {
        progress.monthsAhead = replanEnd->MonthsUntil(*followedEnd);
    }
    return std::optional<PlanProgress>(std::move(progress));
}

FollowedPlan FollowReplan(const FollowedPlan& plan, const PlanDebts& list, const PlanProgress& progress) {
    FollowedPlan next = plan;
    next.start = progress.replanRequest.start;
    next.startBalances.clear();
    for (std::size_t i = 0; i < list.entryNumbers.size() && i < progress.actualBalances.size(); ++i) {
        next.startBalances.push_back(StartBalance{list.entryNumbers[i], progress.actualBalances[i]});
    }
    std::erase_if(next.whatIfs.oneOffs,
                  [&](const OneOffPayment& payment) { return payment.month < next.start; });
    return next;
}

}  // namespace paylode
