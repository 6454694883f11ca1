#include "DebtFreePlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "WholeNumberSearch.h"

namespace paylode {

namespace {

// The one-off payments of a plan by plan month (from 1), each month once and in order, the
// amounts of a month added up in the order given. Months before the start and after `lastMonth`
// are left out.
std::vector<std::pair<int, double>> OneOffsByMonth(const PlanRequest& request, int lastMonth) {
    std::vector<std::pair<int, double>> months;
    for (const OneOffPayment& payment : request.oneOffs) {
        const int month = request.start.MonthsUntil(payment.month) + 1;
        if (month >= 1 && month <= lastMonth) {
            months.emplace_back(month, payment.amount);
        }
    }
    std::stable_sort(months.begin(), months.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<int, double>> summed;
    for (const auto& [month, amount] : months) {
        if (!summed.empty() && summed.back().first == month) {
            summed.back().second += amount;
        } else {
            summed.emplace_back(month, amount);
        }
    }
    return summed;
}

// The month-by-month state of one plan, simulated for at most `lastMonth` months.
class PlanRun {
public:
    // Writes into `outcome`, emptied first; its memory is kept for the new plan.
    PlanRun(const PlanRequest& request, int lastMonth, PlanOutcome& outcome);

    // Simulates the months; afterwards the plan is finished or has reached its last month.
    void Simulate();
    bool Finished() const { return open_.empty(); }
    // Completes the outcome once the months are simulated.
    void Finish();

private:
    void ChargeInterest();
    void ChargeInterest(const std::vector<int>& group, int steps);
    double PayMinimums(double available);
    void PayInOrder(double available);
    double OneOffsThisMonth();
    void ClosePaidDebts();
    void Pay(int debt, double amount);
    double Owed() const;

    const PlanRequest& request_;
    const int lastMonth_;
    const double budget_;
    const std::vector<int> sequence_;  // the payoff order's ranking of the debts
    std::vector<std::size_t> placeInSequence_;
    std::size_t firstOpenInSequence_ = 0;
    int month_ = 0;
    std::vector<std::pair<int, double>> oneOffs_;
    std::size_t nextOneOff_ = 0;

    std::vector<double> balance_;
    std::vector<double> periodicRate_;
    // A promotional rate per debt and the last plan month it is charged in (0: none).
    std::vector<double> promoRate_;
    std::vector<int> promoMonths_;
    std::vector<double> monthPayment_;
    std::vector<double> monthInterest_;
    std::vector<int> open_;  // entry order
    std::vector<int> openDaily_;
    std::vector<int> openMonthly_;
    PlanOutcome& outcome_;

    // The compounding works on packed copies of a group's values.
    std::vector<double> packedBalance_, packedRate_, packedMonth_, packedTotal_;
};

PlanRun::PlanRun(const PlanRequest& request, int lastMonth, PlanOutcome& outcome)
    : request_(request),
      lastMonth_(lastMonth),
      budget_(PlanBudget(request.debts, request.extra)),
      sequence_(RankDebts(request.debts, request.order)),
      outcome_(outcome) {
    const std::size_t count = request.debts.size();
    balance_.resize(count);
    periodicRate_.resize(count);
    promoRate_.resize(count);
    promoMonths_.resize(count);
    monthPayment_.resize(count);
    monthInterest_.resize(count);
    outcome_.order = request.order;
    outcome_.start = request.start;
    outcome_.months = 0;
    outcome_.totalInterest = 0;
    outcome_.totalPaid = 0;
    outcome_.debts.assign(count, PlanDebtOutcome{});
    outcome_.payoffSequence.clear();
    outcome_.remaining.clear();
    outcome_.schedule.Clear();
    outcome_.stop.reset();
    for (std::size_t i = 0; i < count; ++i) {
        const PlanDebt& debt = request.debts[i];
        balance_[i] = debt.principal;
        periodicRate_[i] = debt.rate.PerStep(debt.compounding);
        if (debt.promo) {
            promoRate_[i] = debt.promo->rate.PerStep(debt.compounding);
            promoMonths_[i] = std::max(0, request.start.MonthsUntil(debt.promo->until) + 1);
        }
        // A debt that owes nothing is never open.
        if (debt.principal > 0) {
            const int index = static_cast<int>(i);
            open_.push_back(index);
            (debt.compounding == Compounding::Daily ? openDaily_ : openMonthly_).push_back(index);
        }
    }
    outcome_.remaining.push_back(Owed());
    for (auto* packed : {&packedBalance_, &packedRate_, &packedMonth_, &packedTotal_}) {
        packed->resize(count);
    }
    placeInSequence_.resize(count);
    for (std::size_t k = 0; k < sequence_.size(); ++k) {
        placeInSequence_[static_cast<std::size_t>(sequence_[k])] = k;
    }
    if (request.order != PayoffOrder::Minimums) {
        oneOffs_ = OneOffsByMonth(request, lastMonth);
    }
}

void PlanRun::Simulate() {
    while (!open_.empty() && month_ < lastMonth_) {
        ++month_;
        ChargeInterest();
        const double available = PayMinimums(budget_);
        if (request_.order != PayoffOrder::Minimums) {
            PayInOrder(available + OneOffsThisMonth());
        }
        ClosePaidDebts();
    }
}

void PlanRun::Finish() {
    if (open_.empty()) {
        outcome_.months = month_;
    } else {
        // A plan that did not finish has no figures for its open debts and no months to show.
        for (const int debt : open_) {
            outcome_.debts[static_cast<std::size_t>(debt)] = PlanDebtOutcome{};
        }
        outcome_.remaining.clear();
        outcome_.schedule.Clear();
        outcome_.stop = PlanStop{open_, std::nullopt, {}};
    }
    for (const PlanDebtOutcome& debt : outcome_.debts) {
        outcome_.totalInterest += debt.interest;
        outcome_.totalPaid += debt.paid;
    }
}

// Step 1. The debts do not depend on each other here, so a group's compounding steps run side by
// side; each debt still sees exactly its own sequence of steps.
void PlanRun::ChargeInterest() {
    ChargeInterest(openDaily_, StepsPerPayment(Compounding::Daily));
    ChargeInterest(openMonthly_, StepsPerPayment(Compounding::Monthly));
}

void PlanRun::ChargeInterest(const std::vector<int>& group, int steps) {
    const std::size_t count = group.size();
    double* __restrict balance = packedBalance_.data();
    double* __restrict rate = packedRate_.data();
    double* __restrict month = packedMonth_.data();
    double* __restrict total = packedTotal_.data();
    for (std::size_t k = 0; k < count; ++k) {
        const auto debt = static_cast<std::size_t>(group[k]);
        balance[k] = balance_[debt];
        rate[k] = month_ <= promoMonths_[debt] ? promoRate_[debt] : periodicRate_[debt];
        month[k] = 0;
        total[k] = outcome_.debts[debt].interest;
    }
    // Each step's interest is charged on the balance that includes the earlier steps' interest.
    for (int step = 0; step < steps; ++step) {
        for (std::size_t k = 0; k < count; ++k) {
            const double x = rate[k] * balance[k];
            month[k] += x;
            balance[k] += x;
            total[k] += x;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const auto debt = static_cast<std::size_t>(group[k]);
        balance_[debt] = balance[k];
        monthInterest_[debt] = month[k];
        outcome_.debts[debt].interest = total[k];
    }
}

// Step 2. Returns what is left of the budget.
double PlanRun::PayMinimums(double available) {
    for (const int debt : open_) {
        const auto i = static_cast<std::size_t>(debt);
        monthPayment_[i] = 0;
        const double payment = std::min(request_.debts[i].minPayment, balance_[i]);
        Pay(debt, payment);
        available -= payment;
    }
    return available;
}

// Step 3. Debts ahead of the first open one in the sequence are paid off for good.
void PlanRun::PayInOrder(double available) {
    for (std::size_t k = firstOpenInSequence_; k < sequence_.size() && available > 0; ++k) {
        const int debt = sequence_[k];
        const double balance = balance_[static_cast<std::size_t>(debt)];
        if (balance > 0) {
            const double payment = std::min(available, balance);
            Pay(debt, payment);
            available -= payment;
        }
    }
}

double PlanRun::OneOffsThisMonth() {
    while (nextOneOff_ < oneOffs_.size() && oneOffs_[nextOneOff_].first < month_) {
        ++nextOneOff_;
    }
    return nextOneOff_ < oneOffs_.size() && oneOffs_[nextOneOff_].first == month_
               ? oneOffs_[nextOneOff_].second
               : 0.0;
}

void PlanRun::Pay(int debt, double amount) {
    const auto i = static_cast<std::size_t>(debt);
    balance_[i] -= amount;
    monthPayment_[i] += amount;
    outcome_.debts[i].paid += amount;
}

double PlanRun::Owed() const {
    double owed = 0;
    for (const int debt : open_) {
        owed += balance_[static_cast<std::size_t>(debt)];
    }
    return owed;
}

// Step 4, and the month's line in the schedule.
void PlanRun::ClosePaidDebts() {
    outcome_.remaining.push_back(Owed());
    if (request_.keepSchedule) {
        outcome_.schedule.BeginMonth(open_.size());
        for (const int debt : open_) {
            const auto i = static_cast<std::size_t>(debt);
            outcome_.schedule.AddPayment(PlanPayment{debt, monthPayment_[i], monthInterest_[i], balance_[i]});
        }
    }
    const auto paidOff = [this](int debt) { return !(balance_[static_cast<std::size_t>(debt)] > 0); };
    if (std::none_of(open_.begin(), open_.end(), paidOff)) {
        return;
    }
    std::vector<int> closed;
    for (const int debt : open_) {
        if (paidOff(debt)) {
            outcome_.debts[static_cast<std::size_t>(debt)].payoffMonth = month_;
            closed.push_back(debt);
        }
    }
    // Paid off in the same month: in the order's sequence (entry order for the baseline).
    if (!sequence_.empty()) {
        std::sort(closed.begin(), closed.end(), [this](int a, int b) {
            return placeInSequence_[static_cast<std::size_t>(a)] <
                   placeInSequence_[static_cast<std::size_t>(b)];
        });
    }
    outcome_.payoffSequence.insert(outcome_.payoffSequence.end(), closed.begin(), closed.end());
    for (auto* group : {&open_, &openDaily_, &openMonthly_}) {
        std::erase_if(*group, paidOff);
    }
    while (firstOpenInSequence_ < sequence_.size() && paidOff(sequence_[firstOpenInSequence_])) {
        ++firstOpenInSequence_;
    }
}

void RunPlan(const PlanRequest& request, PlanOutcome& outcome) {
    PlanRun run(request, kMaxPlanMonths, outcome);
    run.Simulate();
    run.Finish();
}

// Whether one debt alone, paying `payment` a month, is paid off within 1000 months.
bool PaysOffAlone(const PlanDebt& debt, double payment) {
    PlanRequest request;
    request.debts = {debt};
    request.debts.front().minPayment = payment;
    request.order = PayoffOrder::Minimums;
    request.keepSchedule = false;
    return DebtFreeBy(request, kMaxPlanMonths);
}

bool FinishesWithExtra(const PlanRequest& plan, double extra) {
    PlanRequest request = plan;
    request.extra = extra;
    request.keepSchedule = false;
    return DebtFreeBy(request, kMaxPlanMonths);
}

void ExplainStop(const PlanRequest& request, PlanStop& stop) {
    if (request.order == PayoffOrder::Minimums) {
        for (const int debt : stop.openDebts) {
            const PlanDebt& owing = request.debts[static_cast<std::size_t>(debt)];
            // The payment itself fails, and so does every whole number of cents below it.
            const std::optional<double> cents =
                SmallestFinishing(owing.minPayment * 100,
                                  [&](double candidate) { return PaysOffAlone(owing, candidate / 100); });
            stop.minimumsNeeded.push_back(cents ? std::optional<double>(*cents / 100) : std::nullopt);
        }
        return;
    }
    stop.extraNeeded =
        SmallestFinishing(request.extra, [&](double extra) { return FinishesWithExtra(request, extra); });
}

}  // namespace

double PlanBudget(const std::vector<PlanDebt>& debts, double extra) {
    double budget = 0;
    for (const PlanDebt& debt : debts) {
        budget += debt.minPayment;
    }
    return budget + extra;
}

PlanOutcome SimulatePlan(const PlanRequest& request) {
    PlanOutcome outcome;
    SimulatePlan(request, outcome);
    return outcome;
}

void SimulatePlan(const PlanRequest& request, PlanOutcome& into) {
    RunPlan(request, into);
    if (into.stop) {
        ExplainStop(request, *into.stop);
    }
}

bool DebtFreeBy(const PlanRequest& request, int month) {
    PlanOutcome outcome;
    PlanRun run(request, std::min(month, kMaxPlanMonths), outcome);
    run.Simulate();
    return run.Finished();
}

}  // namespace paylode
