// paylode-calc: the payoff calculator for scripts, on a tab-separated debt list.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "DebtListReader.h"
#include "PlanCommand.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "files/ListFile.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;
// A hundred debts fit in a few kilobytes; a larger file is not a debt list.
constexpr std::streamsize kMaxFileBytes = 4 * 1024 * 1024;

class CalcInputs : public PayoffInputs {
public:
    explicit CalcInputs(const CalcArguments& arguments) : arguments_(arguments) {}
    bool RolloverChosen() const override { return arguments_.rollover; }
    std::string AdditionalAmountText() const override { return arguments_.additional; }

private:
    const CalcArguments& arguments_;
};

class StderrReporter : public EngineReporter {
public:
    void ReportStop(const std::string& message) override {
        const std::size_t start = message.find_first_not_of(' ');
        std::cerr << "paylode-calc: " << (start == std::string::npos ? "" : message.substr(start)) << '\n';
    }
};

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(kMaxFileBytes) + 1, '\0');
    file.read(text.data(), kMaxFileBytes + 1);
    if (file.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.gcount() > kMaxFileBytes) {
        error = path + " is too large for a debt list";
        return std::nullopt;
    }
    return text;
}

bool IsListFile(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".pyl") == 0;
}

// Writes the list as the main window's "Save As" does: the debt list table and the names table
// with the income and the list name, into the chosen file, keeping its saved options. A list file
// read as FILE brings its own name, income, options and the plan's what-ifs along.
int SaveList(const CalcArguments& arguments, const GridTable& debtList, GridTable& names,
             const std::optional<std::string>& options, const PlanWhatIfs& whatIfs) {
    const std::string income = arguments.income.value_or(ListFile::Income(names));
    const std::string name = arguments.name.value_or(ListFile::ListName(names));
    ListFile::WriteNames(names, income, name);
    const Result saved =
        ListFile::Save(*arguments.saveList, debtList, names, ListFile::Unreadable::Replace, options, whatIfs);
    if (saved.Failed()) {
        std::cerr << "paylode-calc: " << saved.Description() << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

int Run(const std::vector<std::string>& args) {
    const ParsedArguments parsed = ParseCalcArguments(args);
    if (!parsed.arguments) {
        std::cerr << "paylode-calc: " << parsed.error << "\n\n" << CalcUsage();
        return kExitBadInput;
    }
    const CalcArguments& arguments = *parsed.arguments;
    if (arguments.help) {
        std::cout << CalcUsage();
        return kExitOk;
    }

    GridTable debtList;
    GridTable names;
    std::optional<std::string> options;
    PlanWhatIfs whatIfs;
    if (IsListFile(arguments.file)) {
        // The debts as the list file's table holds them.
        const Result opened = ListFile::Open(arguments.file, debtList, names, whatIfs);
        if (opened.Failed()) {
            std::cerr << "paylode-calc: " << opened.Description() << '\n';
            return kExitBadInput;
        }
        options = ListFile::OptionsMember(arguments.file);
    } else {
        std::string error;
        const std::optional<std::string> text = ReadFile(arguments.file, error);
        if (!text) {
            std::cerr << "paylode-calc: " << error << '\n';
            return kExitBadInput;
        }
        ResetDebtList(debtList);
        if (const std::optional<DebtListError> bad = ReadDebtList(*text, debtList)) {
            std::cerr << "paylode-calc: " << arguments.file << ": line " << bad->line << ": " << bad->message
                      << '\n';
            return kExitBadInput;
        }
    }
    if (arguments.saveList) {
        return SaveList(arguments, debtList, names, options, whatIfs);
    }
    if (arguments.plan) {
        return RunPlanCommand(*arguments.plan, debtList, whatIfs, std::cout, std::cerr);
    }

    const auto engine = std::make_unique<PayoffEngine>();
    GridTable results;
    CalcInputs inputs(arguments);
    StderrReporter reporter;
    AdviceLabel advice;
    engine->ResetCalculation(debtList);
    engine->SelectedOption = arguments.option;
    engine->RunPayoffOption(PayoffContext{debtList, results, inputs, reporter, advice});
    if (engine->CalcStopped) {
        return kExitStopped;
    }
    if (arguments.json) {
        WriteResultsJson(std::cout, results, *engine, advice);
    } else {
        WriteResultsText(std::cout, results, *engine, advice);
    }
    std::cout.flush();
    return std::cout ? kExitOk : kExitBadInput;
}

}  // namespace
}  // namespace paylode

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return paylode::Run(std::vector<std::string>(argv + 1, argv + argc));
}
