#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/PayoffChoice.h"
#include "platform/Result.h"

namespace paylode {

// The four cells of the options that "Save Options" stores with a list file, as texts.
struct SavedOptions {
    std::string payoff;        // the payoff choice's number in the file: "1", "2", "3", or empty for 0
    std::string acceleration;  // "0" for "Rollover Method", "1" for no acceleration
    std::string percent;       // the selected percent item, or empty
    std::string amount;        // the additional amount exactly as typed

    bool operator==(const SavedOptions&) const = default;
};

// What the results window applies from saved options. Nothing, or an index of -1, names no button
// or item, so the control keeps its setting.
struct OptionChoices {
    std::optional<PayoffChoice> payoff;
    int accelerationIndex = -1;
    int percent = 0;         // 0: none; -1: not a whole percentage
    std::string amountText;  // the amount read as money, as a plain number text

    bool operator==(const OptionChoices&) const = default;
};

// The options member "debtopt.tmp" of a list file: the one-row options table saved whole.
class OptionsFile {
public:
    // The cells as "Save Options" writes them: `payoff` is the selected payoff option, `rollover`
    // whether "Rollover Method" is selected, `percentText` the selected percent item (empty when
    // none).
    static SavedOptions FromChoices(PayoffChoice payoff, bool rollover, const std::string& percentText,
                                    const std::string& amountText);

    // The options member's content, and the options of such a member (nothing when it is not one).
    static std::string Member(const SavedOptions& options);
    static std::optional<SavedOptions> FromMember(std::string_view json);

    // Adds the options member to the list file, replacing an earlier one and keeping the list.
    // Written in memory and atomically: nothing is left in the data folder or beside the file.
    [[nodiscard]] static Result Save(const std::string& listFile, const SavedOptions& options);

    // The saved options of a list file; nothing when it has none or they cannot be read.
    static std::optional<SavedOptions> Read(const std::string& listFile);

    // The leading numbers of the cells, as the results window applies them.
    static OptionChoices Interpret(const SavedOptions& options);

    // The additional amount the choices give, as the results window opens with it: the saved
    // percentage of a positive monthly income when there is one, the saved amount otherwise.
    static double AdditionalAmount(const OptionChoices& choices, double income);
};

}  // namespace paylode
