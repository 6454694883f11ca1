#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Compounding.h"

namespace paylode {

// One debt of a calculation: its inputs, copied from the debt list table at the start of its turn,
// and the results of its two passes. Amounts are never rounded.
struct DebtEntry {
    std::int16_t EntryNo = 0;
    std::string Creditor = " ";
    double Principal = 0;
    // The yearly rate as a percentage (19.99, 0.9), read from its cell as an AnnualRate.
    double Rate = 0;
    // Nothing until the debt's turn has read it.
    std::optional<paylode::Compounding> Compounding;
    double MinPayment = 0;

    // Base pass: the minimum payment alone.
    double OldTotalPaid = 0;
    double OldInterest = 0;
    double OldPayments = 0;  // a whole number

    // Accelerated pass.
    double RolloverAmt = 0;
    double AdditionalAmt = 0;
    double RolloverPayment = 0;  // the payment in effect in the last period
    std::int16_t NewPayments = 0;
    double NewInterest = 0;
    double NewTotalPaid = 0;

    // Base minus accelerated; may be negative.
    double SavedTotal = 0;
    double SavedPayments = 0;
    double SavedInterest = 0;

    bool operator==(const DebtEntry&) const = default;
};

}  // namespace paylode
