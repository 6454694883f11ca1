/*
 * Reads and writes a debt's promotional rate through its rate steps: one plain step is a
 * promotion, anything else is none.
 */
#include "PlanDebt.h"

namespace paylode {

std::optional<PromoPeriod> PlanDebt::Promo() const {
    if (terms.steps.size() != 1 || terms.steps.front().deferred) {
        return std::nullopt;
    }
    return PromoPeriod{terms.steps.front().rate, terms.steps.front().until};
}

void PlanDebt::SetPromo(const std::optional<PromoPeriod>& promo) {
    terms.steps.clear();
    if (promo) {
        terms.steps.push_back(RateStep{promo->rate, promo->until, false});
    }
}

}  // namespace paylode
