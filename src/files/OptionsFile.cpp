#include "OptionsFile.h"

#include <cmath>
#include <utility>
#include <vector>

#include "ListFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr int kOptionCells = 4;

// The number the payoff cell holds for each choice (the first written as an empty cell): the
// numbers of the results window's buttons when the file format was made. They belong to the
// format and stay whatever orders the window offers.
struct SavedPayoff {
    int number;
    PayoffChoice choice;
};
constexpr SavedPayoff kSavedPayoffs[] = {{0, PayoffOrder::HighestRate},
                                         {1, PayoffOrder::LowestBalance},
                                         {2, PayoffOrder::Entry},
                                         {3, kFindBestOption}};

// A leading number that names a button or a list item: a whole number in a sane range.
int ItemNumber(std::string_view text) {
    const double value = LeadingNumber(text);
    if (!(value >= 0.0 && value <= 1000.0) || std::floor(value) != value) {
        return -1;
    }
    return static_cast<int>(value);
}

}  // namespace

SavedOptions OptionsFile::FromChoices(PayoffChoice payoff, bool rollover, const std::string& percentText,
                                      const std::string& amountText) {
    SavedOptions options;
    for (const SavedPayoff& saved : kSavedPayoffs) {
        if (saved.choice == payoff && saved.number != 0) {
            options.payoff = std::to_string(saved.number);
        }
    }
    options.acceleration.assign(1, rollover ? '0' : '1');
    options.percent = percentText;
    options.amount = amountText;
    return options;
}

std::string OptionsFile::Member(const SavedOptions& options) {
    GridTable vsOpt;
    vsOpt.SetRows(1);
    vsOpt.SetCols(kOptionCells);
    vsOpt.SetTextMatrix(0, 0, options.payoff);
    vsOpt.SetTextMatrix(0, 1, options.acceleration);
    vsOpt.SetTextMatrix(0, 2, options.percent);
    vsOpt.SetTextMatrix(0, 3, options.amount);
    return vsOpt.Save();
}

std::optional<SavedOptions> OptionsFile::FromMember(std::string_view json) {
    GridTable vsOpt;
    if (ListFile::ReadOptionsMember(json, vsOpt).Failed()) {
        return std::nullopt;
    }
    return SavedOptions{vsOpt.TextMatrix(0, 0), vsOpt.TextMatrix(0, 1), vsOpt.TextMatrix(0, 2),
                        vsOpt.TextMatrix(0, 3)};
}

Result OptionsFile::Save(const std::string& listFile, const SavedOptions& options) {
    const std::vector<std::pair<std::string, std::string>> members{
        {std::string(ListFile::kOptionsMember), Member(options)}};
    const Result saved = Archive::AddMembers(listFile, members, ListFile::ArchiveLimits());
    if (saved.Failed()) {
        return Result::Failure("The file " + listFile + " was not saved: " + saved.Description() + ".");
    }
    return Result::Ok();
}

std::optional<SavedOptions> OptionsFile::Read(const std::string& listFile) {
    std::string json;
    if (Archive::ExtractMember(listFile, ListFile::kOptionsMember, ListFile::ArchiveLimits(), json)
            .Failed()) {
        return std::nullopt;
    }
    return FromMember(json);
}

OptionChoices OptionsFile::Interpret(const SavedOptions& options) {
    OptionChoices choices;
    const int payoff = ItemNumber(options.payoff);
    for (const SavedPayoff& saved : kSavedPayoffs) {
        if (saved.number == payoff) {
            choices.payoff = saved.choice;
        }
    }
    choices.accelerationIndex = ItemNumber(options.acceleration);
    choices.percent = ItemNumber(options.percent);
    choices.amountText = PlainNumberText(MoneyAmount(options.amount));
    return choices;
}

double OptionsFile::AdditionalAmount(const OptionChoices& choices, double income) {
    if (choices.percent > 0 && income > 0) {
        // Through the amount box's text, as the window reads it.
        return MoneyAmount(PlainNumberText(choices.percent / 100.0 * income));
    }
    return MoneyAmount(choices.amountText);
}

}  // namespace paylode
