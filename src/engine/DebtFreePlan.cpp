#include "DebtFreePlan.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "WholeNumberSearch.h"

namespace paylode {

namespace {

// The one-off payments of a plan by plan month (from 1), each month once and in order, the
// amounts of a month added up in the order given. Months before the start and after `lastMonth`
// are left out; a yearly payment comes in every 12th month from its own, the first ones perhaps
// before the start.
std::vector<std::pair<int, double>> OneOffsByMonth(const PlanRequest& request, int lastMonth) {
    std::vector<std::pair<int, double>> months;
    for (const OneOffPayment& payment : request.oneOffs) {
        int month = request.start.MonthsUntil(payment.month) + 1;
        if (payment.yearly && month < 1) {
            month += (1 - month + 11) / 12 * 12;
        }
        for (; month >= 1 && month <= lastMonth; month += 12) {
            months.emplace_back(month, payment.amount);
            if (!payment.yearly) {
                break;
            }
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

// A stretch of plan months, up to and including `lastMonth`, in which a rate step holds.
struct RateStretch {
    int lastMonth;
    double rate;  // per compounding step
    bool deferred;
};

// What a debt's terms do in one plan, in its plan months.
struct TermsInPlan {
    std::size_t stretch = 0;  // the first stretch not yet over, in the run's list of them
    std::size_t endStretch = 0;
    int firstFeeMonth = 0;  // 0: no fee
    double fee = 0;
    double deferred = 0;  // deferred interest kept, not yet charged
    int chargeMonth = 0;  // the plan month it is charged in; 0 when nothing is kept
};

// The debt's rate steps as stretches of a plan that starts in `start`, added to `stretches`; a
// step over before the start is left out.
TermsInPlan PlanTerms(const PlanDebt& debt, YearMonth start, std::vector<RateStretch>& stretches) {
    TermsInPlan terms;
    terms.stretch = stretches.size();
    for (const RateStep& step : debt.terms.steps) {
        const int lastMonth = start.MonthsUntil(step.until) + 1;
        if (lastMonth >= 1) {
            stretches.push_back(RateStretch{lastMonth, step.rate.PerStep(debt.compounding), step.deferred});
        }
    }
    terms.endStretch = stretches.size();
    if (debt.terms.fee) {
        terms.firstFeeMonth = ((debt.terms.fee->month - start.month) % 12 + 12) % 12 + 1;
        terms.fee = debt.terms.fee->amount;
    }
    // Interest deferred before the plan belongs to the step that held in the month before it.
    const RateStep* before = StepIn(debt.terms, start.Plus(-1));
    if (before != nullptr && before->deferred && debt.deferredCarried > 0) {
        terms.deferred = debt.deferredCarried;
        terms.chargeMonth = start.MonthsUntil(before->until) + 2;
    }
    return terms;
}

// What step 0 added to a debt in one month.
struct MonthStart {
    double fee = 0;
    double charged = 0;  // deferred interest
};

// Step 0 for one debt in plan month `month`: its fee in the fee's month, and the deferred interest
// of a deferred step that ended the month before.
MonthStart StartDebtMonth(TermsInPlan& terms, int month, double& balance) {
    MonthStart added;
    if (terms.firstFeeMonth > 0 && month >= terms.firstFeeMonth && (month - terms.firstFeeMonth) % 12 == 0) {
        added.fee = terms.fee;
        balance += added.fee;
    }
    if (terms.chargeMonth == month) {
        added.charged = terms.deferred;
        balance += added.charged;
        terms.deferred = 0;
        terms.chargeMonth = 0;
    }
    return added;
}

// The rate step that holds in plan month `month` (months come in order); nothing after the last.
const RateStretch* StretchIn(TermsInPlan& terms, const std::vector<RateStretch>& stretches, int month) {
    while (terms.stretch < terms.endStretch && stretches[terms.stretch].lastMonth < month) {
        ++terms.stretch;
    }
    return terms.stretch < terms.endStretch ? &stretches[terms.stretch] : nullptr;
}

// One month's interest, compounded `steps` times at `rate`, added to `balance`: each step's interest
// is charged on the balance that includes the earlier steps' interest. The plan's own loop below does
// the same, side by side for many debts.
double ChargeMonthInterest(double& balance, double rate, int steps) {
    double interest = 0;
    for (int step = 0; step < steps; ++step) {
        const double x = rate * balance;
        interest += x;
        balance += x;
    }
    return interest;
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
    // Each debt's deferred interest kept and not yet charged.
    std::vector<double> DeferredKept() const;

private:
    void StartMonth();
    void ChargeInterest();
    void ChargeInterest(const std::vector<int>& group, int steps);
    void KeepDeferredInterest();
    double PayMinimums(double available);
    void PayInOrder(double available);
    double OneOffsThisMonth();
    void ClosePaidDebts();
    void Pay(int debt, double amount);
    double Owed() const;

    const PlanRequest& request_;
    const int lastMonth_;
    double minimums_ = 0;  // the first month's minimums, the budget without its extra amount
    double budget_ = 0;
    const std::vector<int> sequence_;  // the payoff order's ranking of the debts
    std::vector<std::size_t> placeInSequence_;
    std::size_t firstOpenInSequence_ = 0;
    int month_ = 0;
    std::vector<std::pair<int, double>> oneOffs_;
    std::size_t nextOneOff_ = 0;

    std::vector<double> balance_;
    std::vector<double> periodicRate_;  // the debt's own rate
    std::vector<double> rate_;          // the rate charged this month
    // The debts with rate steps, a fee or deferred interest carried, and what those do.
    std::vector<int> withTerms_;
    std::vector<TermsInPlan> terms_;
    std::vector<RateStretch> stretches_;
    std::vector<int> deferring_;  // this month, the debts under a deferred step
    std::vector<double> monthPayment_;
    std::vector<double> monthInterest_;
    std::vector<double> monthFee_;
    std::vector<double> monthCharged_;  // deferred interest charged
    std::vector<double> monthMinimum_;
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
      sequence_(RankDebts(request.debts, request.order, request.start, request.customOrder)),
      outcome_(outcome) {
    const std::size_t count = request.debts.size();
    for (const PlanDebt& debt : request.debts) {
        minimums_ += FirstMonthMinimum(debt, request.start);
    }
    balance_.resize(count);
    periodicRate_.resize(count);
    rate_.resize(count);
    terms_.resize(count);
    for (auto* monthly : {&monthPayment_, &monthInterest_, &monthFee_, &monthCharged_, &monthMinimum_}) {
        monthly->resize(count);
    }
    outcome_.order = request.order;
    outcome_.start = request.start;
    outcome_.months = 0;
    outcome_.totalInterest = 0;
    outcome_.totalPaid = 0;
    outcome_.totalFees = 0;
    outcome_.debts.assign(count, PlanDebtOutcome{});
    outcome_.deferredCharges.clear();
    outcome_.payoffSequence.clear();
    outcome_.remaining.clear();
    outcome_.schedule.Clear();
    outcome_.stop.reset();
    for (std::size_t i = 0; i < count; ++i) {
        const PlanDebt& debt = request.debts[i];
        balance_[i] = debt.principal;
        periodicRate_[i] = debt.rate.PerStep(debt.compounding);
        rate_[i] = periodicRate_[i];
        // A debt that owes nothing is never open.
        if (debt.principal > 0) {
            const int index = static_cast<int>(i);
            open_.push_back(index);
            (debt.compounding == Compounding::Daily ? openDaily_ : openMonthly_).push_back(index);
            terms_[i] = PlanTerms(debt, request.start, stretches_);
            const TermsInPlan& terms = terms_[i];
            if (terms.endStretch > terms.stretch || terms.firstFeeMonth > 0 || terms.chargeMonth > 0) {
                withTerms_.push_back(index);
            }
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
    budget_ = minimums_ + request.extra;
}

void PlanRun::Simulate() {
    while (!open_.empty() && month_ < lastMonth_) {
        ++month_;
        StartMonth();
        ChargeInterest();
        KeepDeferredInterest();
        const double available = PayMinimums(budget_);
        if (request_.order != PayoffOrder::Minimums) {
            PayInOrder(std::max(0.0, available) + OneOffsThisMonth());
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
        std::erase_if(outcome_.deferredCharges, [this](const DeferredCharge& charge) {
            return std::find(open_.begin(), open_.end(), charge.debt) != open_.end();
        });
        outcome_.remaining.clear();
        outcome_.schedule.Clear();
        outcome_.stop = PlanStop{open_, std::nullopt, {}};
    }
    for (const PlanDebtOutcome& debt : outcome_.debts) {
        outcome_.totalInterest += debt.interest;
        outcome_.totalPaid += debt.paid;
        outcome_.totalFees += debt.fees;
    }
    std::stable_sort(outcome_.deferredCharges.begin(), outcome_.deferredCharges.end(),
                     [](const DeferredCharge& a, const DeferredCharge& b) {
                         return std::tie(a.month, a.debt) < std::tie(b.month, b.debt);
                     });
}

std::vector<double> PlanRun::DeferredKept() const {
    std::vector<double> kept(terms_.size(), 0.0);
    for (const int debt : open_) {
        kept[static_cast<std::size_t>(debt)] = terms_[static_cast<std::size_t>(debt)].deferred;
    }
    return kept;
}

// Step 0, and the rate each debt with terms is charged this month. A change of the extra amount
// takes effect in its month.
void PlanRun::StartMonth() {
    if (!request_.budgetChanges.empty()) {
        budget_ = minimums_ + ExtraInMonth(request_.extra, request_.budgetChanges, request_.start, month_);
    }
    deferring_.clear();
    for (const int debt : withTerms_) {
        const auto i = static_cast<std::size_t>(debt);
        if (!(balance_[i] > 0)) {
            continue;
        }
        TermsInPlan& terms = terms_[i];
        const MonthStart added = StartDebtMonth(terms, month_, balance_[i]);
        monthFee_[i] = added.fee;
        monthCharged_[i] = added.charged;
        if (added.fee != 0) {
            outcome_.debts[i].fees += added.fee;
        }
        if (added.charged != 0) {
            // Deferred interest charged is interest of this month.
            outcome_.debts[i].interest += added.charged;
            outcome_.debts[i].deferredCharged += added.charged;
            outcome_.deferredCharges.push_back(DeferredCharge{debt, month_, added.charged, false});
        }
        const RateStretch* stretch = StretchIn(terms, stretches_, month_);
        rate_[i] = stretch != nullptr ? stretch->rate : periodicRate_[i];
        if (stretch != nullptr && stretch->deferred) {
            deferring_.push_back(debt);
        }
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
        rate[k] = rate_[debt];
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

// Under a deferred step nothing was charged (its rate is 0); what the debt's own rate would have
// charged on the same balance is kept until the month after the step.
void PlanRun::KeepDeferredInterest() {
    for (const int debt : deferring_) {
        const auto i = static_cast<std::size_t>(debt);
        TermsInPlan& terms = terms_[i];
        double balance = balance_[i];
        terms.deferred +=
            ChargeMonthInterest(balance, periodicRate_[i], StepsPerPayment(request_.debts[i].compounding));
        terms.chargeMonth = stretches_[terms.stretch].lastMonth + 1;
    }
}

// Step 2. Returns what is left of the budget: less than nothing when the minimums took more.
double PlanRun::PayMinimums(double available) {
    for (const int debt : open_) {
        const auto i = static_cast<std::size_t>(debt);
        monthPayment_[i] = 0;
        const PlanDebt& owing = request_.debts[i];
        monthMinimum_[i] = owing.terms.minimum.kind == MinimumRule::Kind::Fixed
                               ? owing.minPayment
                               : RuleMinimum(owing.terms.minimum, owing.minPayment, balance_[i],
                                             monthFee_[i] + monthCharged_[i] + monthInterest_[i]);
        const double payment = std::min(monthMinimum_[i], balance_[i]);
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
            outcome_.schedule.AddPayment(PlanPayment{debt, monthPayment_[i],
                                                     monthInterest_[i] + monthCharged_[i], balance_[i],
                                                     monthFee_[i], monthMinimum_[i]});
        }
    }
    const auto paidOff = [this](int debt) { return !(balance_[static_cast<std::size_t>(debt)] > 0); };
    if (std::none_of(open_.begin(), open_.end(), paidOff)) {
        return;
    }
    std::vector<int> closed;
    for (const int debt : open_) {
        if (paidOff(debt)) {
            const auto i = static_cast<std::size_t>(debt);
            outcome_.debts[i].payoffMonth = month_;
            closed.push_back(debt);
            // Paid off before its deferred interest fell due: it is never charged.
            TermsInPlan& terms = terms_[i];
            if (terms.chargeMonth > 0) {
                outcome_.deferredCharges.push_back(
                    DeferredCharge{debt, terms.chargeMonth, terms.deferred, true});
                terms.deferred = 0;
                terms.chargeMonth = 0;
            }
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
    for (auto* group : {&open_, &openDaily_, &openMonthly_, &withTerms_}) {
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

// Whether one debt alone, paying `payment` a month as its fixed minimum, is paid off within 1000
// months of a plan that starts in `start`, its rate steps and fee as they are.
bool PaysOffAlone(const PlanDebt& debt, YearMonth start, double payment) {
    PlanRequest request;
    request.debts = {debt};
    request.debts.front().minPayment = payment;
    request.debts.front().terms.minimum = MinimumRule{};
    request.start = start;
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
            // A fixed payment fails, and so does every whole number of cents below it; a rule's
            // minimum says nothing of which fixed amount would do.
            const double fails =
                owing.terms.minimum.kind == MinimumRule::Kind::Fixed ? owing.minPayment * 100 : 0;
            const std::optional<double> cents = SmallestFinishing(
                fails, [&](double candidate) { return PaysOffAlone(owing, request.start, candidate / 100); });
            stop.minimumsNeeded.push_back(cents ? std::optional<double>(*cents / 100) : std::nullopt);
        }
        return;
    }
    stop.extraNeeded =
        SmallestFinishing(request.extra, [&](double extra) { return FinishesWithExtra(request, extra); });
}

}  // namespace

double FirstMonthMinimum(const PlanDebt& debt, YearMonth start) {
    const MinimumRule& rule = debt.terms.minimum;
    if (rule.kind == MinimumRule::Kind::Fixed) {
        return debt.minPayment;
    }
    if (!(debt.principal > 0)) {
        return RuleMinimum(rule, debt.minPayment, 0, 0);
    }
    // Steps 0 and 1 of the first month, as the plan takes them.
    std::vector<RateStretch> stretches;
    TermsInPlan terms = PlanTerms(debt, start, stretches);
    double balance = debt.principal;
    const MonthStart added = StartDebtMonth(terms, 1, balance);
    const RateStretch* stretch = StretchIn(terms, stretches, 1);
    const double rate = stretch != nullptr ? stretch->rate : debt.rate.PerStep(debt.compounding);
    const double interest = ChargeMonthInterest(balance, rate, StepsPerPayment(debt.compounding));
    return RuleMinimum(rule, debt.minPayment, balance, added.fee + added.charged + interest);
}

double PlanBudget(const std::vector<PlanDebt>& debts, double extra, YearMonth start) {
    double budget = 0;
    for (const PlanDebt& debt : debts) {
        budget += FirstMonthMinimum(debt, start);
    }
    return budget + extra;
}

double ExtraInMonth(double extra, const std::vector<BudgetChange>& changes, YearMonth start, int month) {
    const YearMonth calendarMonth = start.Plus(month - 1);
    const BudgetChange* latest = nullptr;
    for (const BudgetChange& change : changes) {
        if (!(calendarMonth < change.month) && (latest == nullptr || !(change.month < latest->month))) {
            latest = &change;
        }
    }
    return latest != nullptr ? latest->extra : extra;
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

std::vector<double> DeferredInterestAt(const PlanRequest& request, int month) {
    PlanRequest counted = request;
    counted.keepSchedule = false;
    PlanOutcome outcome;
    PlanRun run(counted, std::clamp(month, 0, kMaxPlanMonths), outcome);
    run.Simulate();
    return run.DeferredKept();
}

}  // namespace paylode
