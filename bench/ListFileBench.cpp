// Speed of a list file at its caps: the largest file the reader admits (100 debts, as many as the
// entry form takes, and a plan member of as many settings as a table member holds) opened, planned
// and saved; and the refusal of members as large as the reader takes whose last row is refused, so
// that everything is read first. Run with --write-files=FOLDER to write those files for timing
// the calculator on them (/usr/bin/time -f "%e s %M KB" paylode-calc FILE).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchLists.h"
#include "cli/PlanArguments.h"
#include "cli/PlanCommand.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffLimits.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/Archive.h"

namespace paylode {
namespace {

// The longest note the form takes.
constexpr std::size_t kNoteLength = 255;

GridTable Names() {
    GridTable names;
    ListFile::WriteNames(names, "3200", "The largest list");
    return names;
}

// A promotional rate for each of the 100 debts, one-off payments in every row the plan member
// has left but the target's, and the target.
PlanWhatIfs LargestWhatIfs(const GridTable& debts) {
    PlanWhatIfs whatIfs;
    for (int row = 1; row < debts.Rows(); ++row) {
        whatIfs.promos.push_back(DebtPromo{debts.TextMatrix(row, DebtListColumns::Number),
                                           PromoPeriod{AnnualRate(0), YearMonth{2027, 1 + row % 12}}});
    }
    const int oneOffs = ListFile::TableLimits().maxRows - 1 - static_cast<int>(whatIfs.promos.size()) - 1;
    for (int i = 0; i < oneOffs; ++i) {
        std::string note = "payment " + std::to_string(i) + " ";
        note.resize(kNoteLength, 'n');
        whatIfs.oneOffs.push_back(OneOffPayment{YearMonth{2026 + i % 80, 1 + i % 12}, 10.0 + i % 50, note});
    }
    whatIfs.target = YearMonth{2060, 12};
    return whatIfs;
}

std::string TempFolder() {
    char pattern[] = "/tmp/paylode-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

// The largest list file the caps admit, as the program writes it.
std::string LargestListFile(const std::string& folder) {
    const GridTable debts = bench::WorstCaseDebtList();
    const std::string path = folder + "/largest.pyl";
    const Result saved =
        ListFile::Save(path, debts, Names(), ListFile::Unreadable::Refuse,
                       OptionsFile::Member(SavedOptions{"3", "0", "5", "120"}), LargestWhatIfs(debts));
    if (saved.Failed()) {
        std::fprintf(stderr, "%s\n", saved.Description().c_str());
        std::abort();
    }
    return path;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A list file whose `member` is as large as a member may be, refused only at its last row: the
// plan member full of one-off payments with long notes and a second target at the end, or a debt
// list of 100 debts with long creditors whose last rate is refused.
std::string RefusedAtTheCap(const std::string& folder, bool planMember) {
    const std::size_t cap = ListFile::ArchiveLimits().maxMemberBytes;
    GridTable debts = bench::WorstCaseDebtList();
    std::string planJson;
    if (planMember) {
        GridTable plan;
        plan.SetCols(5);
        plan.SetRows(1);
        const int rows = ListFile::TableLimits().maxRows;
        const std::size_t noteLength = cap / static_cast<std::size_t>(rows) - 64;
        for (int row = 1; row < rows; ++row) {
            plan.AddItem("one-off\t\t2030-01\t$10.00\t" + std::string(noteLength, 'n'));
        }
        plan.SetTextMatrix(rows - 1, 0, "target");
        plan.SetTextMatrix(rows - 2, 0, "target");
        planJson = plan.Save();
    } else {
        const std::size_t creditorLength = cap / static_cast<std::size_t>(MaxDebts) - 400;
        for (int row = 1; row < debts.Rows(); ++row) {
            debts.SetTextMatrix(row, DebtListColumns::Creditor, std::string(creditorLength, 'c'));
        }
        debts.SetTextMatrix(debts.Rows() - 1, DebtListColumns::Rate, "-1");
    }
    Archive archive;
    archive.SetMember(std::string(ListFile::kDebtListMember), debts.Save());
    archive.SetMember(std::string(ListFile::kNamesMember), Names().Save());
    if (planMember) {
        archive.SetMember(std::string(ListFile::kPlanMember), planJson);
    }
    const std::string* biggest =
        archive.Member(planMember ? ListFile::kPlanMember : ListFile::kDebtListMember);
    if (biggest->size() > cap || biggest->size() < cap * 9 / 10) {
        std::fprintf(stderr, "the member is %zu bytes, the cap %zu\n", biggest->size(), cap);
        std::abort();
    }
    std::string bytes;
    if (archive.ToBytes(bytes).Failed()) {
        std::abort();
    }
    const std::string path = folder + (planMember ? "/refused-plan.pyl" : "/refused-debts.pyl");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string& Folder() {
    static const std::string folder = TempFolder();
    return folder;
}

void BM_OpenLargestList(benchmark::State& state) {
    const std::string bytes = ReadBytes(LargestListFile(Folder()));
    for (auto _ : state) {
        GridTable debts;
        GridTable names;
        PlanWhatIfs whatIfs;
        if (ListFile::OpenBytes(bytes, "largest.pyl", debts, names, whatIfs).Failed()) {
            state.SkipWithError("the largest list does not open");
        }
        benchmark::DoNotOptimize(whatIfs.oneOffs.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenLargestList)->Unit(benchmark::kMillisecond);

// The plan of every order, as `paylode-calc --plan` makes and writes it.
void BM_PlanLargestList(benchmark::State& state) {
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    if (ListFile::Open(LargestListFile(Folder()), debts, names, whatIfs).Failed()) {
        state.SkipWithError("the largest list does not open");
        return;
    }
    PlanArguments arguments;
    arguments.start = YearMonth{2026, 1};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunPlanCommand(arguments, debts, whatIfs, out, err);
        if (status == 2) {
            state.SkipWithError(err.str().c_str());
        }
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_PlanLargestList)->Unit(benchmark::kMillisecond);

void BM_SaveLargestList(benchmark::State& state) {
    const std::string path = LargestListFile(Folder());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    if (ListFile::Open(path, debts, names, whatIfs, options).Failed()) {
        state.SkipWithError("the largest list does not open");
        return;
    }
    for (auto _ : state) {
        if (ListFile::Save(path, debts, names, ListFile::Unreadable::Refuse, options, whatIfs).Failed()) {
            state.SkipWithError("the largest list does not save");
        }
    }
}
BENCHMARK(BM_SaveLargestList)->Unit(benchmark::kMillisecond);

void RefuseAtTheCap(benchmark::State& state, bool planMember) {
    const std::string bytes = ReadBytes(RefusedAtTheCap(Folder(), planMember));
    for (auto _ : state) {
        GridTable debts;
        GridTable names;
        if (ListFile::OpenBytes(bytes, "refused.pyl", debts, names).IsOk()) {
            state.SkipWithError("the file was not refused");
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_RefusePlanMemberAtTheCap(benchmark::State& state) {
    RefuseAtTheCap(state, true);
}
BENCHMARK(BM_RefusePlanMemberAtTheCap)->Unit(benchmark::kMillisecond);

void BM_RefuseDebtListMemberAtTheCap(benchmark::State& state) {
    RefuseAtTheCap(state, false);
}
BENCHMARK(BM_RefuseDebtListMemberAtTheCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paylode

int main(int argc, char** argv) {
    constexpr std::string_view kWrite = "--write-files=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWrite.data(), kWrite.size()) == 0) {
            const std::string folder = argv[i] + kWrite.size();
            std::printf("%s\n%s\n%s\n", paylode::LargestListFile(folder).c_str(),
                        paylode::RefusedAtTheCap(folder, true).c_str(),
                        paylode::RefusedAtTheCap(folder, false).c_str());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
