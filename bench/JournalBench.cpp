// Speed of following a plan: a list of 100 debts with a journal of 120 months of statements (12,000
// entries) opened, saved and measured against its followed plan with the re-plan. Each should take
// well under 100 ms; BM_JournalOpenSaveReplan does all three as the plan window does after a change.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchLists.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanProgress.h"
#include "files/ListFile.h"
#include "platform/FileSystem.h"

namespace paylode {
namespace {

// List() aborts unless the simulated plan lasts at least this many months, because statements are
// taken from months 1 through 120 of its schedule, one per scheduled payment.
constexpr int kJournalMonths = 120;

// Everything the benchmarks share, built once by List(): the debt table, the names table, the plan
// debts read from the table, and a log holding the followed plan and its journal.
struct JournalList {
    GridTable debts = bench::WorstCaseDebtList();
    GridTable names;
    PlanDebts planDebts;
    DebtLog log;
    std::string folder;
    std::string bytes;  // the list file as the program writes it
};

// Setup failures print the reason and end the whole run rather than skipping one benchmark, since
// every benchmark depends on the same list.
void Fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

// The followed plan from January 2027 with 50 extra, and a statement for every debt in each of its
// first 120 months: a little above the plan's balances, some with their payments.
const JournalList& List() {
    // A function-local static is built once, on the first call, so no benchmark's timed loop pays
    // for building the list, plan, journal and file.
    static const JournalList list = [] {
        JournalList made;
        ListFile::WriteNames(made.names, "9000", "A hundred debts followed for ten years");
        ResultOf<PlanDebts> read = ReadPlanDebts(made.debts);
        if (read.Failed()) {
            Fail(read.Error());
        }
        made.planDebts = read.Value();
        const PlanRequest request{made.planDebts.debts, 50, YearMonth{2027, 1}, PayoffOrder::HighestRate,
                                  true};
        made.log.plan = FollowPlan(request, made.planDebts.entryNumbers, {});
        // The same request simulated gives the schedule whose payments become the journal's
        // statements.
        const PlanOutcome plan = SimulatePlan(request);
        if (plan.Stopped() || plan.schedule.Months() < kJournalMonths) {
            Fail("the followed plan must run at least ten years");
        }
        std::vector<JournalEntry> entries;
        for (int month = 1; month <= kJournalMonths; ++month) {
            for (const PlanPayment& payment : plan.schedule.Month(month)) {
                const auto debt = static_cast<std::size_t>(payment.debt);
                // Each statement reports 1.01 times the plan's balance (a planned 1,000.00 becomes
                // 1,010.00), and only even months carry the payment, so the journal differs from
                // the plan in both amount and payments.
                entries.push_back(JournalEntry{
                    plan.CalendarMonth(month), made.planDebts.entryNumbers[debt], payment.balance * 1.01,
                    month % 2 == 0 ? std::optional<double>(payment.payment) : std::nullopt});
            }
        }
        made.log.journal = Journal(entries);
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/paylode-journal-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            Fail("no temporary folder");
        }
        made.folder = pattern;
        const std::string path = made.folder + "/journal.pyl";
        if (const Result saved = ListFile::Save(path, made.debts, made.names, ListFile::Unreadable::Refuse,
                                                std::nullopt, {}, made.log);
            saved.Failed()) {
            Fail(saved.Description());
        }
        // The saved file is read back, up to 64 << 20 bytes (64 MiB), so Open can parse it from
        // memory with no disk read in its timing.
        made.bytes = FileSystem::ReadFile(path, std::size_t{64} << 20).Value();
        return made;
    }();
    return list;
}

// Opening from bytes fills the caller's log with the plan and journal read from the file; the
// tables, what-ifs and options are thrown away.
void Open(const JournalList& list, DebtLog& log) {
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    if (const Result opened =
            ListFile::OpenBytes(list.bytes, "journal.pyl", debts, names, whatIfs, options, log);
        opened.Failed()) {
        Fail(opened.Description());
    }
}

// Every save writes the same saved.pyl in the temporary folder, leaving journal.pyl as List()
// wrote it.
void Save(const JournalList& list, const DebtLog& log) {
    if (const Result saved = ListFile::Save(list.folder + "/saved.pyl", list.debts, list.names,
                                            ListFile::Unreadable::Refuse, std::nullopt, {}, log);
        saved.Failed()) {
        Fail(saved.Description());
    }
}

void Replan(const JournalList& list, const DebtLog& log) {
    // The followed plan is dereferenced directly; List() sets it before any benchmark runs.
    ResultOf<std::optional<PlanProgress>> progress = MeasureProgress(*log.plan, list.planDebts, log.journal);
    if (progress.Failed() || !progress.Value()) {
        Fail("no progress");
    }
    benchmark::DoNotOptimize(progress.Value()->monthsAhead);
}

// A fresh log on each iteration makes every open start empty; the counter reports how many entries
// the journal holds.
void BM_JournalOpen(benchmark::State& state) {
    const JournalList& list = List();
    for (auto _ : state) {
        DebtLog log;
        Open(list, log);
        benchmark::DoNotOptimize(log.journal.Entries().size());
    }
    state.counters["entries"] = static_cast<double>(list.log.journal.Entries().size());
}
BENCHMARK(BM_JournalOpen)->Unit(benchmark::kMillisecond);

void BM_JournalSave(benchmark::State& state) {
    const JournalList& list = List();
    for (auto _ : state) {
        Save(list, list.log);
    }
}
BENCHMARK(BM_JournalSave)->Unit(benchmark::kMillisecond);

void BM_JournalReplan(benchmark::State& state) {
    const JournalList& list = List();
    for (auto _ : state) {
        Replan(list, list.log);
    }
}
BENCHMARK(BM_JournalReplan)->Unit(benchmark::kMillisecond);

// Save and re-plan use the log just opened, so all three steps work on what was read from the
// file, as after a change in the plan window.
void BM_JournalOpenSaveReplan(benchmark::State& state) {
    const JournalList& list = List();
    for (auto _ : state) {
        DebtLog log;
        Open(list, log);
        Save(list, log);
        Replan(list, log);
    }
}
BENCHMARK(BM_JournalOpenSaveReplan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paylode
