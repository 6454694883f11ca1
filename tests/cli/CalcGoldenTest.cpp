// Every figure the calculator prints, compared byte for byte with what it printed when the golden
// files were written (scripts/calc-golden writes them again after a change made on purpose).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "CalcRun.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = PAYLODE_SOURCE_DIR;
const fs::path kExpected = kRoot / "tests/cli/golden/expected";

struct GoldenCase {
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    bool schedule = false;  // the output of --schedule; otherwise the results as text and as JSON
    int exitCode = 0;
    std::string list;  // from the repository's root
    std::vector<std::string> args;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

std::vector<GoldenCase> ReadCases() {
    std::ifstream manifest(kRoot / "tests/cli/golden/cases.tsv");
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() < 4) {
            continue;
        }
        cases.push_back(GoldenCase{fields[0], fields[1] == "schedule", std::stoi(fields[2]), fields[3],
                                   std::vector<std::string>(fields.begin() + 4, fields.end())});
    }
    return cases;
}

std::optional<std::string> Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The SHA-256 and length of a file, as the golden digests hold them.
std::string Digest(const fs::path& path) {
    const std::string command = "sha256sum " + test::ShellQuoted(path.string());
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "";
    }
    char hex[65] = {};
    const std::size_t read = std::fread(hex, 1, 64, pipe);
    ::pclose(pipe);
    return std::string(hex, read) + " " + std::to_string(fs::file_size(path)) + "\n";
}

// Where two texts part, line by line, so a failure shows the figure that changed.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream want(expected);
    std::istringstream got(actual);
    std::string wantLine;
    std::string gotLine;
    for (int line = 1;; ++line) {
        const bool haveWant = static_cast<bool>(std::getline(want, wantLine));
        const bool haveGot = static_cast<bool>(std::getline(got, gotLine));
        if (!haveWant && !haveGot) {
            return "the texts differ only in their line ends";
        }
        if (haveWant != haveGot || wantLine != gotLine) {
            return "line " + std::to_string(line) + ":\n  golden: " + (haveWant ? wantLine : "(end)") +
                   "\n  now:    " + (haveGot ? gotLine : "(end)");
        }
    }
}

class CalcGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("paylode-golden-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the calculator with the case's arguments (and `extra`) and checks its exit status, its
    // stderr and its stdout against the golden files of the case, `kind` naming the stdout file.
    void RunAndCompare(const std::vector<std::string>& extra, const std::string& kind) {
        const GoldenCase& c = GetParam();
        std::vector<std::string> args = c.args;
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back((kRoot / c.list).string());
        const test::CalcRun run = test::RunCalc(args, folder_);
        EXPECT_EQ(run.exitCode, c.exitCode) << kind;
        EXPECT_EQ(run.err, Slurp(kExpected / (c.name + ".err")).value_or(""));

        const fs::path golden = kExpected / (c.name + "." + kind);
        if (const std::optional<std::string> digest = Slurp(fs::path(golden.string() + ".sha256"))) {
            EXPECT_EQ(Digest(folder_ / "out"), *digest)
                << kind << " output differs; scripts/calc-golden writes the golden files again";
            return;
        }
        const std::optional<std::string> expected = Slurp(golden);
        ASSERT_TRUE(expected.has_value()) << "no golden file " << golden;
        EXPECT_TRUE(run.out == *expected)
            << kind << " output differs at " << FirstDifference(*expected, run.out);
    }

    fs::path folder_;
};

TEST_P(CalcGolden, PrintsWhatItPrintedWhenTheGoldenFilesWereWritten) {
    if (GetParam().schedule) {
        RunAndCompare({}, "xls");
        return;
    }
    // The text with every column, as it was before the narrow table; the narrow one where it is kept.
    RunAndCompare({"--wide"}, "txt");
    RunAndCompare({"--json"}, "json");
    if (fs::exists(kExpected / (GetParam().name + ".narrow.txt"))) {
        RunAndCompare({}, "narrow.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, CalcGolden, ::testing::ValuesIn(ReadCases()), test::CaseName());

// A manifest that cannot be read would leave nothing to compare.
TEST(CalcGoldenManifest, HoldsTheSamplesAndTheOddNames) {
    const std::vector<GoldenCase> cases = ReadCases();
    for (const char* sample :
         {"household_best_rollover_additional", "worked_example_2_none", "worst_case_1_none",
          "odd_names_3_additional_only", "household_best_rollover_additional_schedule"}) {
        EXPECT_NE(
            std::find_if(cases.begin(), cases.end(), [&](const GoldenCase& c) { return c.name == sample; }),
            cases.end())
            << sample;
    }
    // And the narrow text of a few.
    EXPECT_TRUE(fs::exists(kExpected / "household_best_rollover_additional.narrow.txt"));
}

}  // namespace
}  // namespace paylode
