/*
 * Returns a debt's base pass from a linear scan that matches all four inputs exactly, running and
 * storing the pass on the first request.
 */
#include "BasePassCache.h"

namespace paylode {

const BasePass& BasePassCache::Get(double principal, double minPayment, double periodicRate, int steps) {
    for (const Item& item : items_) {
        if (item.principal == principal && item.minPayment == minPayment &&
            item.periodicRate == periodicRate && item.steps == steps) {
            return item.pass;
        }
    }
    // A miss may reallocate items_, so a reference returned earlier stays valid only until then.
    items_.push_back({principal, minPayment, periodicRate, steps,
                      RunBasePass(principal, minPayment, periodicRate, steps)});
    return items_.back().pass;
}

}  // namespace paylode
