// paylode-calc: the payoff calculator for scripts, on a tab-separated debt list.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "CalcWorkbook.h"
#include "DebtListReader.h"
#include "LocaleArgument.h"
#include "PlanCommand.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "files/Export.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "files/WorkbookSheets.h"
#include "platform/FileSystem.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "platform/NumberLocale.h"
#include "presenters/ResultsTable.h"
#include "presenters/ScheduleTable.h"

namespace paylode {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;
// A hundred debts fit in a few kilobytes; a larger file is not a debt list.
constexpr std::streamsize kMaxFileBytes = 4 * 1024 * 1024;

// Why a calculation stopped, without the blank the message box text starts with.
void ReportStop(const std::string& message) {
    const std::size_t start = message.find_first_not_of(' ');
    std::cerr << "paylode-calc: " << (start == std::string::npos ? "" : message.substr(start)) << '\n';
}

// The results table, as text or JSON, or the payment schedule of the option as the schedule
// window exports it. Returns the exit status.
int WriteOutcome(const CalcArguments& arguments, const PayoffEngine& engine, const PayoffOutcome& outcome,
                 const std::string& listName, const GridTable& debtList, const std::string& title) {
    // The workbook holds the same tables the output shows, with the debts beside the results.
    std::vector<WorkbookSheet> sheets;
    if (arguments.schedule) {
        GridTable schedule;
        PresentSchedule(schedule, listName, engine.ScheduleFor(outcome.SelectedOption), outcome.DebtCount,
                        outcome.MoneyFormat, arguments.start.value_or(NextCalendarMonth()));
        if (arguments.xlsx) {
            sheets.push_back(WorkbookSheet{"Schedule", schedule});
        }
        const ResultOf<std::string> exported = Export::ExportText(schedule, std::nullopt);
        if (exported.Failed()) {
            std::cerr << "paylode-calc: " << exported.Description() << '\n';
            return kExitBadInput;
        }
        std::cout << exported.Value();
    } else {
        GridTable results;
        PresentResults(results, outcome);
        if (arguments.xlsx) {
            sheets.push_back(DebtsSheet(debtList));
            sheets.push_back(WorkbookSheet{"Results", results});
        }
        if (arguments.json) {
            WriteResultsJson(std::cout, results, outcome);
        } else if (arguments.wide) {
            WriteResultsText(std::cout, results, outcome);
        } else {
            WriteNarrowResultsText(std::cout, results, outcome);
        }
    }
    std::cout.flush();
    if (arguments.xlsx && !WriteCalcWorkbook(*arguments.xlsx, title, std::move(sheets), std::cerr)) {
        return kExitBadInput;
    }
    return std::cout ? kExitOk : kExitBadInput;
}

// The workbook's title: the list's name, or the file's for a list without one.
std::string ListTitle(const CalcArguments& arguments, const GridTable& names) {
    const std::string name = ListFile::ListName(names);
    return name.find_first_not_of(' ') == std::string::npos ? FileSystem::FileTitle(arguments.file) : name;
}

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

// The saved options of a list file in place of the arguments that were not given: the payoff
// option, the rollover method, and the amount, which a saved percentage of a positive income
// makes that share of the income, as the results window does on opening. Says what it took, or
// nothing when every choice came from the arguments.
std::string ApplySavedOptions(const SavedOptions& saved, const CalcArguments::Given& given, double income,
                              PayoffChoices& choices) {
    const OptionChoices options = OptionsFile::Interpret(saved);
    std::vector<std::string> used;
    if (!given.option && options.payoff) {
        choices.SelectedOption = *options.payoff;
        const std::optional<PayoffOrder> order = options.payoff->Order();
        used.push_back(order ? "option " + std::to_string(OrderInfo(*order).labelNumber) : "option best");
    }
    if (!given.rollover && (options.accelerationIndex == 0 || options.accelerationIndex == 1)) {
        choices.RolloverChosen = options.accelerationIndex == 0;
        used.push_back(choices.RolloverChosen ? "rollover" : "no rollover");
    }
    if (!given.additional) {
        choices.AdditionalAmount = OptionsFile::AdditionalAmount(options, income);
        const bool percentage = options.percent > 0 && income > 0;
        used.push_back(
            (percentage ? std::to_string(options.percent) + "% of income, additional " : "additional ") +
            FormatNumber(choices.AdditionalAmount, kMoneyFormat));
    }
    if (used.empty()) {
        return {};
    }
    std::string text = "the list file's saved options: ";
    for (std::size_t i = 0; i < used.size(); ++i) {
        text += (i > 0 ? ", " : "") + used[i];
    }
    return text;
}

bool IsListFile(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".pyl") == 0;
}

// Writes the list as the main window's "Save As" does: the debt list table and the names table
// with the income and the list name, into the chosen file, which it replaces whole. A list file
// read as FILE brings its own name, income, options, the plan's what-ifs and the followed plan
// with its journal along.
int SaveList(const CalcArguments& arguments, const GridTable& debtList, GridTable& names,
             const std::optional<std::string>& options, const PlanWhatIfs& whatIfs, const DebtLog& log) {
    const std::string income = arguments.income.value_or(ListFile::Income(names));
    const std::string name = arguments.name.value_or(ListFile::ListName(names));
    ListFile::WriteNames(names, income, name);
    const Result saved = ListFile::Save(*arguments.saveList, debtList, names, ListFile::Unreadable::Replace,
                                        options, whatIfs, log);
    if (saved.Failed()) {
        std::cerr << "paylode-calc: " << saved.Description() << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

int Calculate(const std::vector<std::string>& args) {
    const ResultOf<CalcArguments> parsed = ParseCalcArguments(args);
    if (parsed.Failed()) {
        std::cerr << RefusalLine(parsed.Description());
        return kExitBadInput;
    }
    const CalcArguments& arguments = parsed.Value();
    if (arguments.help) {
        std::cout << CalcUsage();
        return kExitOk;
    }

    GridTable debtList;
    GridTable names;
    std::optional<std::string> options;
    std::optional<SavedOptions> savedOptions;
    PlanWhatIfs whatIfs;
    DebtLog log;
    if (IsListFile(arguments.file)) {
        // The debts as the list file's table holds them, and its options from the same reading.
        const Result opened = ListFile::Open(arguments.file, debtList, names, whatIfs, options, log);
        if (opened.Failed()) {
            std::cerr << "paylode-calc: " << opened.Description() << '\n';
            return kExitBadInput;
        }
        if (options) {
            savedOptions = OptionsFile::FromMember(*options);
        }
    } else {
        std::string error;
        const std::optional<std::string> text = ReadFile(arguments.file, error);
        if (!text) {
            std::cerr << "paylode-calc: " << error << '\n';
            return kExitBadInput;
        }
        ResetDebtList(debtList);
        if (const ResultOf<void, DebtListError> read = ReadDebtList(*text, debtList); read.Failed()) {
            std::cerr << "paylode-calc: " << arguments.file << ": line " << read.Error().line << ": "
                      << read.Error().message << '\n';
            return kExitBadInput;
        }
    }
    if (arguments.saveList) {
        return SaveList(arguments, debtList, names, options, whatIfs, log);
    }
    if (arguments.plan && arguments.plan->saveList) {
        const ResultOf<PlanWhatIfs> toSave = WhatIfsToSave(*arguments.plan, debtList, whatIfs);
        if (toSave.Failed()) {
            std::cerr << "paylode-calc: " << toSave.Error() << '\n';
            return kExitBadInput;
        }
        CalcArguments saving = arguments;
        saving.saveList = arguments.plan->saveList;
        return SaveList(saving, debtList, names, options, toSave.Value(), log);
    }
    if (arguments.plan) {
        PlanArguments plan = *arguments.plan;
        plan.xlsxTitle = ListTitle(arguments, names);
        // The calendar's events are the same for the same file wherever the calculator is run.
        std::error_code ignored;
        plan.listKey = std::filesystem::weakly_canonical(arguments.file, ignored).string();
        return RunPlanCommand(plan, debtList, whatIfs, log, std::cout, std::cerr);
    }

    PayoffChoices choices;
    choices.SelectedOption = arguments.option;
    choices.RolloverChosen = arguments.rollover;
    choices.AdditionalAmount = MoneyAmount(arguments.additional);
    if (savedOptions) {
        const std::string used =
            ApplySavedOptions(*savedOptions, arguments.given, MoneyAmount(ListFile::Income(names)), choices);
        if (!used.empty()) {
            std::cerr << "paylode-calc: " << used << '\n';
        }
    }
    PayoffEngine engine;
    const PayoffOutcome& outcome = engine.Calculate(debtList, choices);
    for (const std::string& message : outcome.StopMessages()) {
        ReportStop(message);
    }
    if (outcome.CalcStopped()) {
        return kExitStopped;
    }
    return WriteOutcome(arguments, engine, outcome, ListFile::ListName(names), debtList,
                        ListTitle(arguments, names));
}

// With --locale the output is written in that locale's form, all at once when it is complete;
// JSON keeps the program's form, for the programs that read it.
int Run(std::vector<std::string> args) {
    const ResultOf<std::optional<NumberLocale>> locale = TakeLocaleArgument(args);
    if (locale.Failed()) {
        std::cerr << RefusalLine(locale.Description());
        return kExitBadInput;
    }
    if (!locale.Value()) {
        return Calculate(args);
    }
    const NumberLocale& numbers = *locale.Value();
    ReadMoneyArgumentsIn(args, numbers);
    SetWorkbookNumbers(numbers);
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    std::ostringstream output;
    std::streambuf* const terminal = std::cout.rdbuf(output.rdbuf());
    const int status = Calculate(args);
    std::cout.rdbuf(terminal);
    std::cout << (json ? output.str() : LocalNumbers(output.str(), numbers));
    std::cout.flush();
    return std::cout ? status : kExitBadInput;
}

}  // namespace
}  // namespace paylode

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return paylode::Run(std::vector<std::string>(argv + 1, argv + argc));
}
