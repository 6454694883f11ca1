#pragma once

#include <string>

#include "YearMonth.h"

namespace paylode {

// Money paid once, on top of the monthly budget, in one calendar month: a tax refund, a bonus; or
// paid again every 12 months after it when it is yearly.
struct OneOffPayment {
    YearMonth month;
    double amount = 0;  // more than 0
    std::string note;   // what it is, for the person: "tax refund"
    bool yearly = false;

    bool operator==(const OneOffPayment&) const = default;
};

}  // namespace paylode
