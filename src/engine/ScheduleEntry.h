#pragma once

#include <cstdint>
#include <string>

namespace paylode {

// One payment of a debt's accelerated pass. A cleared entry has PaymentNo 0 and an empty Creditor.
struct ScheduleEntry {
    std::int16_t PaymentNo = 0;
    std::string Creditor;
    double BeginBalance = 0;  // before the period's interest
    double Interest = 0;
    double Payment = 0;  // the last payment is exactly what was owed
    double EndBalance = 0;

    bool operator==(const ScheduleEntry&) const = default;
};

}  // namespace paylode
