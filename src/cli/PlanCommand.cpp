#include "PlanCommand.h"

#include <algorithm>

#include "CalcWorkbook.h"
#include "PlanArguments.h"
#include "PlanOutput.h"
#include "engine/DebtTerms.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanProgress.h"
#include "engine/PlanTarget.h"
#include "engine/PlanWhatIfs.h"
#include "files/JournalImport.h"
#include "files/PlanCalendar.h"
#include "files/WorkbookSheets.h"
#include "platform/FileSystem.h"
#include "presenters/PlanTexts.h"

namespace paylode {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;

// The plan's inputs: the list's debts with their terms and what-ifs, and those of the arguments on
// top. A promotional rate or rate steps given for a debt replace the list's, as do a rule and a fee;
// one-off payments add up; a budget change replaces the list's of its month; an order and a month to
// be debt-free by replace the list's.
struct BuiltInputs {
    PlanInputs inputs;
    std::vector<std::string> entryNumbers;
    std::optional<YearMonth> target;
    std::vector<PayoffOrder> orders;  // the orders to show
};

std::string ListHolds(std::size_t debts) {
    return ", but the list holds " + std::to_string(debts) + (debts == 1 ? " debt" : " debts");
}

// The row of each term that names no debt of the list, as a refusal.
template <typename Term>
std::optional<std::string> BeyondTheList(const char* option, const std::vector<DebtTermArgument<Term>>& terms,
                                         std::size_t debts) {
    for (const DebtTermArgument<Term>& term : terms) {
        if (term.debt > static_cast<int>(debts)) {
            return std::string(option) + " is for debt " + std::to_string(term.debt) + ListHolds(debts);
        }
    }
    return std::nullopt;
}

ResultOf<BuiltInputs> BuildInputs(const PlanArguments& arguments, const GridTable& debtList,
                                  const PlanWhatIfs& listWhatIfs) {
    using Built = ResultOf<BuiltInputs>;
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, listWhatIfs);
    if (read.Failed()) {
        return Built::Failure(read.Error());
    }
    BuiltInputs built;
    built.entryNumbers = std::move(read.Value().entryNumbers);
    PlanInputs& inputs = built.inputs;
    inputs = PlanInputs{std::move(read.Value().debts), arguments.extra, arguments.start};
    const std::size_t debts = inputs.debts.size();
    for (const DebtPromoArgument& promo : arguments.promos) {
        if (promo.debt > static_cast<int>(debts)) {
            return Built::Failure("--promo is for debt " + std::to_string(promo.debt) + ListHolds(debts));
        }
        inputs.debts[static_cast<std::size_t>(promo.debt - 1)].SetPromo(promo.period);
    }
    for (const std::optional<std::string>& wrong :
         {BeyondTheList("--min", arguments.minimums, debts), BeyondTheList("--step", arguments.steps, debts),
          BeyondTheList("--fee", arguments.fees, debts)}) {
        if (wrong) {
            return Built::Failure(*wrong);
        }
    }
    std::vector<bool> changed(debts, false);
    for (const auto& minimum : arguments.minimums) {
        inputs.debts[static_cast<std::size_t>(minimum.debt - 1)].terms.minimum = minimum.term;
        changed[static_cast<std::size_t>(minimum.debt - 1)] = true;
    }
    std::vector<bool> stepsGiven(debts, false);
    for (const auto& step : arguments.steps) {
        const std::size_t debt = static_cast<std::size_t>(step.debt - 1);
        std::vector<RateStep>& steps = inputs.debts[debt].terms.steps;
        if (!stepsGiven[debt]) {
            steps.clear();  // the steps given take the place of the list's
            stepsGiven[debt] = true;
        }
        steps.push_back(step.term);
        changed[debt] = true;
    }
    for (const auto& fee : arguments.fees) {
        inputs.debts[static_cast<std::size_t>(fee.debt - 1)].terms.fee = fee.term;
        changed[static_cast<std::size_t>(fee.debt - 1)] = true;
    }
    for (std::size_t debt = 0; debt < debts; ++debt) {
        if (changed[debt]) {
            if (const Result checked = CheckDebtTerms(inputs.debts[debt].terms, inputs.debts[debt].creditor);
                checked.Failed()) {
                return Built::Failure(checked.Description());
            }
        }
    }
    inputs.oneOffs = listWhatIfs.oneOffs;
    inputs.oneOffs.insert(inputs.oneOffs.end(), arguments.oneOffs.begin(), arguments.oneOffs.end());
    inputs.budgetChanges = arguments.budgetChanges;
    for (const BudgetChange& listed : listWhatIfs.budgetChanges) {
        const bool replaced =
            std::any_of(inputs.budgetChanges.begin(), inputs.budgetChanges.end(),
                        [&](const BudgetChange& given) { return given.month == listed.month; });
        if (!replaced) {
            inputs.budgetChanges.push_back(listed);
        }
    }
    std::stable_sort(inputs.budgetChanges.begin(), inputs.budgetChanges.end(),
                     [](const BudgetChange& a, const BudgetChange& b) { return a.month < b.month; });
    if (!arguments.customOrder.empty()) {
        if (arguments.customOrder.size() != debts ||
            std::any_of(arguments.customOrder.begin(), arguments.customOrder.end(),
                        [debts](int row) { return row > static_cast<int>(debts); })) {
            return Built::Failure("--custom must name every debt of the list once by its row, from 1 to " +
                                  std::to_string(debts));
        }
        for (const int row : arguments.customOrder) {
            inputs.customOrder.push_back(row - 1);
        }
    } else {
        inputs.customOrder = CustomOrderIndexes(built.entryNumbers, listWhatIfs.settings.customOrder);
    }
    built.orders = arguments.allOrders ? OrdersToCompare(inputs) : arguments.orders;
    if (std::find(built.orders.begin(), built.orders.end(), PayoffOrder::Custom) != built.orders.end() &&
        inputs.customOrder.empty()) {
        return Built::Failure(
            "--order custom needs the debts' own order: give it with --custom, such as 3,1,2");
    }
    built.target = arguments.target ? arguments.target : listWhatIfs.target;
    return built;
}

// The most a journal file may hold: 100 debts over 1000 months take far less.
constexpr std::size_t kMaxJournalBytes = std::size_t{64} << 20;

// The journal of the file given, or the list's own; nothing (and why, in `err`) when the file is
// refused.
std::optional<Journal> ReadJournal(const PlanArguments& arguments, const PlanDebts& list, const DebtLog& log,
                                   std::ostream& err) {
    if (!arguments.journal) {
        return log.journal;
    }
    const ResultOf<std::string> text = FileSystem::ReadFile(*arguments.journal, kMaxJournalBytes);
    if (text.Failed()) {
        err << "paylode-calc: " << *arguments.journal << ": " << text.Error() << '\n';
        return std::nullopt;
    }
    const JournalImportOutcome imported = JournalImport::Read(text.Value(), list);
    for (const ImportFault& fault : imported.faults) {
        err << "paylode-calc: " << *arguments.journal << ": " << fault.Text() << '\n';
    }
    if (!imported.faults.empty()) {
        return std::nullopt;
    }
    return Journal(imported.entries);
}

// The due days of the list with those of --due on top; false (and why, in `err`) for a row beyond
// the list.
bool ApplyDueDays(const PlanArguments& arguments, const PlanDebts& list, DebtLog& log, std::ostream& err) {
    for (const DueDayArgument& due : arguments.dueDays) {
        if (due.debt > static_cast<int>(list.entryNumbers.size())) {
            err << "paylode-calc: --due is for debt " << due.debt << ", but the list holds "
                << list.entryNumbers.size() << (list.entryNumbers.size() == 1 ? " debt" : " debts") << '\n';
            return false;
        }
        log.SetDueDay(list.entryNumbers[static_cast<std::size_t>(due.debt - 1)], due.day);
    }
    return true;
}

}  // namespace

ResultOf<PlanWhatIfs> WhatIfsToSave(const PlanArguments& arguments, const GridTable& debtList,
                                    const PlanWhatIfs& listWhatIfs) {
    ResultOf<BuiltInputs> built = BuildInputs(arguments, debtList, listWhatIfs);
    if (built.Failed()) {
        return ResultOf<PlanWhatIfs>::Failure(built.Error());
    }
    const PlanInputs& inputs = built.Value().inputs;
    const std::vector<std::string>& numbers = built.Value().entryNumbers;
    PlanWhatIfs saved = listWhatIfs;
    saved.target = built.Value().target;
    saved.promos = PromosByEntryNumber(inputs.debts, numbers);
    saved.terms = TermsByEntryNumber(inputs.debts, numbers);
    saved.oneOffs = inputs.oneOffs;
    saved.budgetChanges = inputs.budgetChanges;
    saved.settings.customOrder = CustomOrderByEntryNumber(numbers, inputs.customOrder);
    if (arguments.extraGiven) {
        saved.settings.extra = arguments.extra;
    }
    if (arguments.startGiven) {
        saved.settings.start = arguments.start;
    }
    if (!arguments.allOrders) {
        saved.settings.order = arguments.orders.front();
    }
    return saved;
}

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   std::ostream& out, std::ostream& err) {
    return RunPlanCommand(arguments, debtList, listWhatIfs, DebtLog{}, out, err);
}

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   const DebtLog& listLog, std::ostream& out, std::ostream& err) {
    ResultOf<BuiltInputs> built = BuildInputs(arguments, debtList, listWhatIfs);
    if (built.Failed()) {
        err << "paylode-calc: " << built.Error() << '\n';
        return kExitBadInput;
    }
    const PlanDebts list{built.Value().inputs.debts, built.Value().entryNumbers};
    PlanInputs inputs = std::move(built.Value().inputs);
    std::vector<PayoffOrder> orders = std::move(built.Value().orders);
    std::optional<YearMonth> target = built.Value().target;
    // Without options of its own the plan is the one the list follows, as it was chosen.
    const bool followsSaved = listLog.plan && !arguments.settingsGiven;
    if (followsSaved) {
        const PlanRequest followed = FollowedPlanRequest(*listLog.plan, list);
        inputs = PlanInputs{followed.debts,   followed.extra,         followed.start,
                            followed.oneOffs, followed.budgetChanges, followed.customOrder};
        orders = {followed.order};
        target.reset();
    }
    DebtLog log = listLog;
    if (!ApplyDueDays(arguments, list, log, err)) {
        return kExitBadInput;
    }
    const std::optional<Journal> journal = ReadJournal(arguments, list, log, err);
    if (!journal) {
        return kExitBadInput;
    }
    // Only the JSON shows the months; the text needs no schedules.
    const bool months = arguments.json || arguments.xlsx.has_value();
    PlanReport report{ComparePlans(inputs, orders, months), std::nullopt, std::nullopt};
    const bool follows = followsSaved || arguments.journal || arguments.ics;
    std::optional<FollowedPlan> followed;
    if (followsSaved) {
        followed = listLog.plan;
    } else if (follows) {
        // The one order asked for, or the best one.
        const std::optional<PayoffOrder> order =
            orders.size() == 1 ? std::optional(orders.front()) : report.comparison.best;
        if (!order) {
            err << "paylode-calc: no order pays every debt off within " << kMaxPlanMonths
                << " months, so there is no plan to follow\n";
            return kExitStopped;
        }
        PlanWhatIfs whatIfs;
        whatIfs.promos = PromosByEntryNumber(inputs.debts, list.entryNumbers);
        whatIfs.terms = TermsByEntryNumber(inputs.debts, list.entryNumbers);
        followed = FollowPlan(PlanRequest{inputs.debts, inputs.extra, inputs.start, *order, true,
                                          inputs.oneOffs, inputs.budgetChanges, inputs.customOrder},
                              list.entryNumbers, whatIfs);
    }
    if (followed && !journal->Empty()) {
        ResultOf<std::optional<PlanProgress>> measured = MeasureProgress(*followed, list, *journal);
        if (measured.Failed()) {
            err << "paylode-calc: " << measured.Error() << '\n';
            return kExitStopped;
        }
        report.progress = std::move(measured.Value());
    }
    if (target) {
        // The extra amount of every order shown.
        report.targets = FindTargetExtras(inputs, orders, *target);
    }
    if (arguments.json) {
        WritePlanJson(out, report);
    } else {
        WritePlanText(out, report, orders.size() == 1 ? std::optional(orders.front()) : std::nullopt);
    }
    out.flush();
    if (!out) {
        return kExitBadInput;
    }
    if (arguments.xlsx) {
        // The sheets of the one order asked for, else of the best plan, as the plan window exports.
        const std::optional<PayoffOrder> only =
            orders.size() == 1 ? std::optional(orders.front()) : std::nullopt;
        const PayoffOrder shown = only ? *only : report.comparison.best.value_or(orders.front());
        const PlanOutcome* plan = report.comparison.Find(shown);
        std::vector<std::string> targetLines;
        if (report.targets) {
            targetLines = TargetLines(*report.targets, only);
        }
        if (plan == nullptr ||
            !WriteCalcWorkbook(*arguments.xlsx, arguments.xlsxTitle,
                               PlanWorkbookSheets(report.comparison, *plan, targetLines), err)) {
            return kExitBadInput;
        }
    }
    if (arguments.ics && followed) {
        PlanRequest request = FollowedPlanRequest(*followed, list);
        const PlanOutcome plan = report.progress ? report.progress->followed : SimulatePlan(request);
        const YearMonth from = std::max(arguments.thisMonth, followed->start);
        const Result written = WritePlanCalendar(
            *arguments.ics, PlanCalendarRequest{request, plan, list.entryNumbers, log, arguments.listKey,
                                                from, arguments.icsMonths});
        if (written.Failed()) {
            err << "paylode-calc: " << written.Description() << '\n';
            return plan.Stopped() ? kExitStopped : kExitBadInput;
        }
    }
    const bool stopped = std::any_of(report.comparison.plans.begin(), report.comparison.plans.end(),
                                     [](const PlanOutcome& plan) { return plan.Stopped(); });
    return stopped ? kExitStopped : kExitOk;
}

}  // namespace paylode
