// Saves of a large list killed at random moments: the list file is always a complete list, the old
// one or the new one, and nothing is left beside it once the next save has run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../files/DebtLists.h"
#include "../platform/TempFolder.h"
#include "engine/PayoffLimits.h"
#include "files/ListFile.h"
#include "platform/GridTable.h"

extern char** environ;

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;

// Starts the calculator with `args`, its output thrown away.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The name of the complete list in `path`; empty when it is no complete list.
std::string ListNameIn(const std::string& path) {
    GridTable debts;
    GridTable names;
    if (ListFile::Open(path, debts, names).Failed()) {
        return "";
    }
    return ListFile::ListName(names);
}

// A successful fsync of a descriptor, as strace writes it.
std::regex Flushed(const std::string& fd) {
    return std::regex("fsync\\(" + fd + "\\)\\s*= 0");
}

class InterruptedSaveTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "lists");
        GridTable debts;
        std::vector<test::Debt> many;
        // As many debts as a list holds, with long names that do not compress away: a save takes
        // long enough to be killed half way.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (int i = 0; i < MaxDebts; ++i) {
            std::string creditor = "Creditor number " + std::to_string(i) + " ";
            while (creditor.size() < 4000) {
                creditor += static_cast<char>(letter(random));
            }
            many.push_back({creditor, "1000", "25", "14.1"});
        }
        test::MakeDebtList(debts, many);
        GridTable names;
        test::MakeNames(names, "3200", "first");
        ASSERT_TRUE(ListFile::Save(source_, debts, names).IsOk());
        ASSERT_TRUE(ListFile::Save(target_, debts, names).IsOk());
    }

    pid_t SaveAs(const std::string& name) {
        return Spawn(PAYLODE_CALC, {"--save-list", target_, "--name", name, source_});
    }

    TempFolder folder_;
    const std::string source_ = folder_ / "source.pyl";
    const std::string target_ = folder_ / "lists/target.pyl";
};

TEST_F(InterruptedSaveTest, AKilledSaveLeavesTheOldListOrTheNewOneAndNoStrayFile) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(ExitCode(SaveAs("timed")), 0);
    const auto saveTime = std::chrono::steady_clock::now() - started;
    std::string expected = "timed";

    std::mt19937 random(20240917);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count());
    int kills = 0;
    for (int run = 0; run < 200 && std::chrono::steady_clock::now() - started < std::chrono::seconds(4);
         ++run) {
        const std::string name = "run " + std::to_string(run);
        const pid_t saving = SaveAs(name);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kills += ::kill(saving, SIGKILL) == 0 ? 1 : 0;
        ExitCode(saving);

        const std::string found = ListNameIn(target_);
        ASSERT_TRUE(found == expected || found == name) << "after run " << run << " the list is '" << found
                                                        << "', not '" << expected << "' or '" << name << "'";
        expected = found;
    }
    EXPECT_GT(kills, 0);

    ASSERT_EQ(ExitCode(SaveAs("last")), 0);
    EXPECT_EQ(ListNameIn(target_), "last");
    EXPECT_EQ(Entries(folder_ / "lists"), std::vector<std::string>{"target.pyl"});
}

// The new file and its folder are on disk before the save reports: the file is flushed before it
// takes the list's name, the folder after.
TEST_F(InterruptedSaveTest, TheFileAndItsFolderAreFlushedBeforeTheSaveEnds) {
    const std::string log = folder_ / "strace.log";
    const std::string command = "strace -f -o '" + log +
                                "' -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 '" +
                                std::string(PAYLODE_CALC) + "' --save-list '" + target_ +
                                "' --name traced '" + source_ + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || ListNameIn(target_) != "traced") {
        GTEST_SKIP() << "strace cannot trace the calculator here";
    }
    const std::string trace = ReadText(log);
    std::smatch file;
    ASSERT_TRUE(std::regex_search(
        trace, file,
        std::regex(
            R"(openat\(AT_FDCWD, "[^"]*/lists/(\.paylode-[\w.-]+)?", [^)]*(O_TMPFILE|O_EXCL)[^)]*\) = (\d+))")))
        << trace;
    const std::size_t renamed = trace.find("target.pyl\") = 0");
    ASSERT_NE(renamed, std::string::npos) << trace;
    std::smatch fileFlushed;
    const std::string beforeRename = trace.substr(0, renamed);
    EXPECT_TRUE(std::regex_search(beforeRename, fileFlushed, Flushed(file[3].str()))) << trace;
    std::smatch folder;
    const std::string afterRename = trace.substr(renamed);
    ASSERT_TRUE(std::regex_search(
        afterRename, folder,
        std::regex(R"(openat\(AT_FDCWD, "[^"]*/lists/?", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY\) = (\d+))")))
        << afterRename;
    std::smatch folderFlushed;
    EXPECT_TRUE(std::regex_search(afterRename, folderFlushed, Flushed(folder[1].str()))) << afterRename;
}

}  // namespace
}  // namespace paylode
