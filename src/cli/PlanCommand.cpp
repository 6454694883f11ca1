/*
 * Runs the --plan mode. The debt list is read into plan debts, and the inputs come either from the
 * list's saved followed plan, when no plan options were given, or from the arguments with their
 * what-ifs on top of the list's. Due days and a journal are then applied, every order asked for is
 * compared, and progress and target extras are added where they apply. The text or JSON is written
 * and flushed before any workbook or calendar file. Exit status: 0 when every compared plan
 * finishes, 1 when one stops or the plan to follow cannot be found or measured, 2 for bad input or
 * failed output.
 */
#include "PlanCommand.h"

#include <algorithm>

#include "CalcWorkbook.h"
#include "PlanArguments.h"
#include "PlanOutput.h"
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

// These values match the exit statuses listed in PlanUsage.
constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;

// The list's what-ifs with those of the arguments on top: a promotional rate given for a debt
// replaces the list's, one-off payments add up, a month to be debt-free by replaces the list's.
std::optional<std::string> ApplyWhatIfs(const PlanArguments& arguments, const PlanWhatIfs& listWhatIfs,
                                        PlanInputs& inputs, std::optional<YearMonth>& target) {
    // TakePromo already refuses rows below 1, so only the upper bound is checked here.
    for (const DebtPromoArgument& promo : arguments.promos) {
        if (promo.debt > static_cast<int>(inputs.debts.size())) {
            return "--promo is for debt " + std::to_string(promo.debt) + ", but the list holds " +
                   std::to_string(inputs.debts.size()) + (inputs.debts.size() == 1 ? " debt" : " debts");
        }
        // SetPromo is called on the debt's entry, replacing the promotional rate the list gave it.
        inputs.debts[static_cast<std::size_t>(promo.debt - 1)].SetPromo(promo.period);
    }
    // The list's one-offs come first and the arguments' are appended after them; neither set
    // replaces the other.
    inputs.oneOffs = listWhatIfs.oneOffs;
    inputs.oneOffs.insert(inputs.oneOffs.end(), arguments.oneOffs.begin(), arguments.oneOffs.end());
    // A --target wins over the list's own target.
    target = arguments.target ? arguments.target : listWhatIfs.target;
    return std::nullopt;
}

// The most a journal file may hold: 100 debts over 1000 months take far less.
constexpr std::size_t kMaxJournalBytes = std::size_t{64} << 20;

// The journal of the file given, or the list's own; nothing (and why, in `err`) when the file is
// refused.
std::optional<Journal> ReadJournal(const PlanArguments& arguments, const PlanDebts& list, const DebtLog& log,
                                   std::ostream& err) {
    // Without --journal the list's own journal is used; it may be empty, which is not a failure.
    if (!arguments.journal) {
        return log.journal;
    }
    const ResultOf<std::string> text = FileSystem::ReadFile(*arguments.journal, kMaxJournalBytes);
    if (text.Failed()) {
        err << "paylode-calc: " << *arguments.journal << ": " << text.Error() << '\n';
        return std::nullopt;
    }
    // Every fault of the file is reported before the journal is refused, not only the first.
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
        // Rows are counted from 1, so a row equal to the number of entries is still in the list.
        if (due.debt > static_cast<int>(list.entryNumbers.size())) {
            err << "paylode-calc: --due is for debt " << due.debt << ", but the list holds "
                << list.entryNumbers.size() << (list.entryNumbers.size() == 1 ? " debt" : " debts") << '\n';
            return false;
        }
        // The row in entry order is mapped to that debt's entry number, which is what the log is
        // keyed by.
        log.SetDueDay(list.entryNumbers[static_cast<std::size_t>(due.debt - 1)], due.day);
    }
    return true;
}

}  // namespace

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   std::ostream& out, std::ostream& err) {
    // An empty DebtLog means there is no saved plan, journal or due day to build on.
    return RunPlanCommand(arguments, debtList, listWhatIfs, DebtLog{}, out, err);
}

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   const DebtLog& listLog, std::ostream& out, std::ostream& err) {
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, listWhatIfs);
    if (read.Failed()) {
        err << "paylode-calc: " << read.Error() << '\n';
        return kExitBadInput;
    }
    // The list is copied before its debts are moved into the inputs, so its debts and entryNumbers
    // stay whole for the journal, progress and calendar steps.
    const PlanDebts list = read.Value();
    PlanInputs inputs{std::move(read.Value().debts), arguments.extra, arguments.start};
    std::optional<YearMonth> target;
    std::vector<PayoffOrder> orders = arguments.orders;
    // Without options of its own the plan is the one the list follows, as it was chosen.
    const bool followsSaved = listLog.plan && !arguments.settingsGiven;
    if (followsSaved) {
        // The saved plan replaces the whole input, including the arguments' extra and start;
        // ApplyWhatIfs is skipped, so the target stays empty and no target extras are found.
        const PlanRequest followed = FollowedPlanRequest(*listLog.plan, list);
        inputs = PlanInputs{followed.debts,   followed.extra,         followed.start,
                            followed.oneOffs, followed.budgetChanges, followed.customOrder};
        orders = {followed.order};
    } else if (const std::optional<std::string> wrong =
                   ApplyWhatIfs(arguments, listWhatIfs, inputs, target)) {
        err << "paylode-calc: " << *wrong << '\n';
        return kExitBadInput;
    }
    // The log is copied, so due days from --due never change the caller's log.
    DebtLog log = listLog;
    if (!ApplyDueDays(arguments, list, log, err)) {
        return kExitBadInput;
    }
    // A missing or empty journal still comes back as a value; nothing comes back only when a given
    // file is refused.
    const std::optional<Journal> journal = ReadJournal(arguments, list, log, err);
    if (!journal) {
        return kExitBadInput;
    }
    // Only the JSON shows the months; the text needs no schedules.
    const bool months = arguments.json || arguments.xlsx.has_value();
    PlanReport report{ComparePlans(inputs, orders, months), std::nullopt, std::nullopt};
    // A journal or calendar asked for needs a plan to follow, even without a saved one.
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
    // A journal with no entries leaves the report without progress.
    if (followed && !journal->Empty()) {
        ResultOf<std::optional<PlanProgress>> measured = MeasureProgress(*followed, list, *journal);
        if (measured.Failed()) {
            err << "paylode-calc: " << measured.Error() << '\n';
            return kExitStopped;
        }
        report.progress = std::move(measured.Value());
    }
    if (target) {
        // Target extras are found for every payoff order, not only for the orders asked for.
        report.targets = FindTargetExtras(inputs, kPayoffOrders, *target);
    }
    if (arguments.json) {
        WritePlanJson(out, report);
    } else {
        // The order passed here is the one from the arguments, also when a saved plan's order was
        // compared.
        WritePlanText(out, report,
                      arguments.orders.size() == 1 ? std::optional(arguments.orders.front()) : std::nullopt);
    }
    // The stream is flushed and checked so a failed write to `out` ends with status 2 before any
    // file is written.
    out.flush();
    if (!out) {
        return kExitBadInput;
    }
    if (arguments.xlsx) {
        // The sheets of the one order asked for, else of the best plan, as the plan window exports.
        const std::optional<PayoffOrder> only =
            arguments.orders.size() == 1 ? std::optional(arguments.orders.front()) : std::nullopt;
        // When no order finishes there is no best, and the first order asked for is shown.
        const PayoffOrder shown = only ? *only : report.comparison.best.value_or(arguments.orders.front());
        const PlanOutcome* plan = report.comparison.Find(shown);
        std::vector<std::string> targetLines;
        if (report.targets) {
            targetLines = TargetLines(*report.targets, only);
        }
        // A shown order missing from the comparison also ends with status 2, with no message.
        if (plan == nullptr ||
            !WriteCalcWorkbook(*arguments.xlsx, arguments.xlsxTitle,
                               PlanWorkbookSheets(report.comparison, *plan, targetLines), err)) {
            return kExitBadInput;
        }
    }
    if (arguments.ics && followed) {
        PlanRequest request = FollowedPlanRequest(*followed, list);
        // The followed outcome from the progress measurement is reused; otherwise the followed
        // plan is simulated again from its request.
        const PlanOutcome plan = report.progress ? report.progress->followed : SimulatePlan(request);
        // The calendar begins at the later of the current month and the plan's first payment, so
        // no events fall in past months.
        const YearMonth from = std::max(arguments.thisMonth, followed->start);
        const Result written = WritePlanCalendar(
            *arguments.ics, PlanCalendarRequest{request, plan, list.entryNumbers, log, arguments.listKey,
                                                from, arguments.icsMonths});
        if (written.Failed()) {
            err << "paylode-calc: " << written.Description() << '\n';
            // A failed calendar write gives status 1 when the followed plan stopped and 2
            // otherwise.
            return plan.Stopped() ? kExitStopped : kExitBadInput;
        }
    }
    // The exit status is decided only by the compared plans, not by the followed plan or the
    // targets.
    const bool stopped = std::any_of(report.comparison.plans.begin(), report.comparison.plans.end(),
                                     [](const PlanOutcome& plan) { return plan.Stopped(); });
    return stopped ? kExitStopped : kExitOk;
}

}  // namespace paylode
