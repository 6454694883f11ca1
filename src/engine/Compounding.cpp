/*
 * Turns a compounding kind into either the user's translated label or the fixed stored text, and
 * reads that stored text back.
 */
#include "Compounding.h"

#include "platform/TextTranslation.h"

namespace paylode {

std::string CompoundingLabel(Compounding compounding) {
    return TrText("Compounding", compounding == Compounding::Daily ? PAYLODE_TEXT("Compounding", "Daily")
                                                                   : PAYLODE_TEXT("Compounding", "Monthly"));
}

std::string_view CompoundingText(Compounding compounding) {
    return compounding == Compounding::Daily ? "Daily" : "Monthly";
}

// Only the exact untranslated texts match, so a translated label, other letter case or padded text
// gives nullopt.
std::optional<Compounding> CompoundingFromText(std::string_view text) {
    for (const Compounding compounding : {Compounding::Daily, Compounding::Monthly}) {
        if (text == CompoundingText(compounding)) {
            return compounding;
        }
    }
    return std::nullopt;
}

}  // namespace paylode
