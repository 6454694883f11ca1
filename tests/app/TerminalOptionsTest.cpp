/*
 * Starts the program with every display variable removed and checks that the help and version
 * options answer on the terminal, exit with 0 and never mention a display.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct TerminalRun {
    int exitCode = -1;
    std::string out;
};

// Runs the program as a terminal without a display would: no X, no Wayland, no chosen platform.
TerminalRun RunWithoutDisplay(const std::string& args) {
    // The arguments go in unquoted so the shell splits them; stderr joins stdout so that any
    // message is caught as well.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(PAYLODE_APP) + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    TerminalRun run;
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    // A run ended by a signal leaves -1, which fails the exit check.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct TerminalCase {
    const char* name;
    const char* args;
    const char* expected;
};

class TerminalOptionsTest : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalOptionsTest, AnswersWithoutConnectingToADisplay) {
    const TerminalRun run = RunWithoutDisplay(GetParam().args);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(GetParam().expected), std::string::npos) << run.out;
    // Any mention of a display, such as a failed connection message, fails the case even when the
    // expected text is there.
    EXPECT_EQ(run.out.find("display"), std::string::npos) << run.out;
}

// Help given after a list path must still print the usage, and the version cases need a newline
// right after the version string.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalOptionsTest,
    ::testing::Values(TerminalCase{"Help", "--help", "Usage: paylode [options] [list]"},
                      TerminalCase{"ShortHelp", "-h", "-v, --version  Displays version information."},
                      TerminalCase{"HelpAfterAList", "smith.pyl --help", "[list]"},
                      TerminalCase{"Version", "--version", "Paylode " PAYLODE_VERSION "\n"},
                      TerminalCase{"ShortVersion", "-v", "Paylode " PAYLODE_VERSION "\n"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
