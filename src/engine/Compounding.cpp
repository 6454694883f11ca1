#include "Compounding.h"

namespace paylode {

std::string_view CompoundingText(Compounding compounding) {
    return compounding == Compounding::Daily ? "Daily" : "Monthly";
}

std::optional<Compounding> CompoundingFromText(std::string_view text) {
    for (const Compounding compounding : {Compounding::Daily, Compounding::Monthly}) {
        if (text == CompoundingText(compounding)) {
            return compounding;
        }
    }
    return std::nullopt;
}

}  // namespace paylode
