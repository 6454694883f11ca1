#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct CheckRun {
    int exitCode = -1;
    std::string output;
};

CheckRun RunShell(const std::string& command) {
    CheckRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Have(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

const std::string kDist = PAYLODE_DIST;

// The files the package installs for software centres, the manual and the shell, checked with the
// desktop's own validators; the package build checks the installed copies again.
struct MetadataCase {
    const char* name;
    const char* tool;
    std::string command;
    bool quiet;  // the tool must say nothing at all
};

class MetadataTest : public testing::TestWithParam<MetadataCase> {};

TEST_P(MetadataTest, Validates) {
    if (!Have(GetParam().tool)) {
        GTEST_SKIP() << GetParam().tool << " is not installed";
    }
    const CheckRun run = RunShell(GetParam().command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (GetParam().quiet) {
        EXPECT_EQ(run.output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MetadataTest,
    testing::Values(
        MetadataCase{"AppStream", "appstreamcli",
                     "appstreamcli validate --no-net '" + kDist + "/io.github.paylode.Paylode.metainfo.xml'",
                     false},
        MetadataCase{
            "DesktopEntry", "desktop-file-validate",
            "sed 's|{PROGRAM}|/usr/lib/paylode/paylode|' '" + kDist +
                "/paylode.desktop.in' > \"${TMPDIR:-/tmp}/paylode-test.desktop\" && desktop-file-validate "
                "\"${TMPDIR:-/tmp}/paylode-test.desktop\"",
            true},
        MetadataCase{"ProgramManual", "man",
                     "MANWIDTH=80 man -l --warnings '" + kDist + "/paylode.1' >/dev/null", true},
        MetadataCase{"CalculatorManual", "man",
                     "MANWIDTH=80 man -l --warnings '" + kDist + "/paylode-calc.1' >/dev/null", true},
        MetadataCase{"BashCompletion", "bash", "bash -n '" + kDist + "/paylode-calc.bash-completion'", true}),
    test::CaseName());

// Every option of the calculator's usage is in its manual page and its completion.
TEST(CalculatorOptionsTest, ManualAndCompletionNameEveryOption) {
    // The page's source with its escaped hyphens as the reader sees them.
    const CheckRun page = RunShell("sed 's/\\\\-/-/g' '" + kDist + "/paylode-calc.1'");
    const CheckRun completion = RunShell("cat '" + kDist + "/paylode-calc.bash-completion'");
    for (const char* option :
         {"option", "no-rollover", "additional", "json", "schedule", "xlsx", "save-list", "name", "income",
          "plan", "order", "extra", "start", "promo", "lump", "target"}) {
        EXPECT_NE(page.output.find(std::string("--") + option), std::string::npos) << option;
        EXPECT_NE(completion.output.find(std::string("--") + option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace paylode
