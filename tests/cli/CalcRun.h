#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paylode::test {

// What one run of the calculator did.
struct CalcRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A text as one word for the shell.
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs paylode-calc with `args`; what it prints and says stays in the files "out" and "err" of
// `folder` too.
inline CalcRun RunCalc(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    std::string command = ShellQuoted(PAYLODE_CALC);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    command += " >" + ShellQuoted((folder / "out").string()) + " 2>" + ShellQuoted((folder / "err").string());
    const int status = std::system(command.c_str());
    return CalcRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(folder / "out"),
                   ReadAll(folder / "err")};
}

}  // namespace paylode::test
