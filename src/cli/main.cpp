// paylode-calc: the payoff calculator for scripts, on a tab-separated debt list.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "DebtListReader.h"
#include "engine/PayoffEngine.h"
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

    std::string error;
    const std::optional<std::string> text = ReadFile(arguments.file, error);
    if (!text) {
        std::cerr << "paylode-calc: " << error << '\n';
        return kExitBadInput;
    }
    GridTable debtList;
    LayOutDebtList(debtList);
    if (const std::optional<DebtListError> bad = ReadDebtList(*text, debtList)) {
        std::cerr << "paylode-calc: " << arguments.file << ": line " << bad->line << ": " << bad->message
                  << '\n';
        return kExitBadInput;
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
