/*
 * Keeps each debt's payments in a vector of its own, addressed by a 1-based debt number and
 * payment number. The readers answer an index out of range with a cleared entry, an empty span or
 * zero rather than failing, and Append refuses a debt out of range or one at the cap.
 */
#include "PaymentSchedule.h"

#include <algorithm>
#include <utility>

namespace paylode {

namespace {
const ScheduleEntry kClearedEntry{};
}

const ScheduleEntry& PaymentSchedule::At(int debt, int payment) const {
    if (debt < 1 || debt > MaxDebts || payment < 1 || payment > PaymentCount(debt)) {
        // One shared, default-built entry serves every missing index, so callers always get a
        // reference to a cleared entry.
        return kClearedEntry;
    }
    // Payment numbers start at 1 and vector positions start at 0, so payment 1 is element 0.
    return debts_[debt][payment - 1];
}

std::span<const ScheduleEntry> PaymentSchedule::Payments(int debt) const {
    if (debt < 1 || debt > MaxDebts) {
        return {};
    }
    return debts_[debt];
}

int PaymentSchedule::PaymentCount(int debt) const {
    if (debt < 1 || debt > MaxDebts) {
        return 0;
    }
    return static_cast<int>(debts_[debt].size());
}

bool PaymentSchedule::Append(int debt, ScheduleEntry entry) {
    if (debt < 1 || debt > MaxDebts || PaymentCount(debt) >= MaxSchedulePayments) {
        return false;
    }
    debts_[debt].push_back(std::move(entry));
    return true;
}

void PaymentSchedule::Reserve(int debt, int payments) {
    if (debt >= 1 && debt <= MaxDebts && payments > 0) {
        debts_[debt].reserve(std::min(payments, MaxSchedulePayments));
    }
}

void PaymentSchedule::Clear() {
    for (auto& payments : debts_) {
        // clear leaves each vector's capacity unchanged, so a reused schedule keeps its memory.
        payments.clear();
    }
}

}  // namespace paylode
