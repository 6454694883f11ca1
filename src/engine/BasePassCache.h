#pragma once

#include <vector>

#include "BasePass.h"

namespace paylode {

// The base passes already run, by their four inputs. A debt's base pass does not depend on the
// payoff order, so the runs of one "Find The Best Option" share them.
class BasePassCache {
public:
    const BasePass& Get(double principal, double minPayment, double periodicRate, int steps);

private:
    struct Item {
        double principal;
        double minPayment;
        double periodicRate;
        int steps;
        BasePass pass;
    };
    std::vector<Item> items_;
};

}  // namespace paylode
