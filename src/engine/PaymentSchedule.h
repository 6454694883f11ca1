#pragma once

#include <array>
#include <span>
#include <vector>

#include "PayoffLimits.h"
#include "ScheduleEntry.h"

namespace paylode {

// The payments of every debt of a run, indexed by debt (1 to MaxDebts) and payment (1 to
// MaxSchedulePayments). Only the payments that exist are stored, so copies cost what the run made;
// every other index reads as a cleared entry.
class PaymentSchedule {
public:
    // Schedule[debt][payment]: the stored payment, or a cleared entry for any index without one
    // (past the debt's last payment, or outside the ranges above).
    const ScheduleEntry& At(int debt, int payment) const;
    // The stored payments of a debt, payment 1 first; empty outside 1 to MaxDebts.
    std::span<const ScheduleEntry> Payments(int debt) const;
    int PaymentCount(int debt) const;

    // Stores the next payment of a debt (payment number PaymentCount + 1). Returns false, storing
    // nothing, when the debt is out of range or already holds MaxSchedulePayments payments.
    [[nodiscard]] bool Append(int debt, ScheduleEntry entry);
    // Room for a debt's payments, to be made before its pass.
    void Reserve(int debt, int payments);
    // Every entry back to cleared.
    void Clear();

    bool operator==(const PaymentSchedule&) const = default;

private:
    std::array<std::vector<ScheduleEntry>, MaxDebts + 1> debts_;  // index 0 is never used
};

}  // namespace paylode
