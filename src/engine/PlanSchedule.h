#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace paylode {

// One debt's month in a plan: what it paid, the interest it was charged and what it owed after.
struct PlanPayment {
    int debt = 0;  // index in entry order
    double payment = 0;
    double interest = 0;
    double balance = 0;

    bool operator==(const PlanPayment&) const = default;
};

// A plan month by month: in each month one payment for every debt that was open when the month
// began, in entry order. The payments fill blocks one after the other, so a plan of 100 debts over
// 1000 months grows without copying. A block (64 KB) stays below the size the allocator maps from the
// system afresh each time, so the next plan reuses the memory of the last one.
class PlanSchedule {
public:
    int Months() const { return static_cast<int>(months_.size()); }
    // Month `month`, counted from 1; empty outside the plan.
    std::span<const PlanPayment> Month(int month) const;
    std::size_t PaymentCount() const { return paymentCount_; }

    void AddMonth(std::span<const PlanPayment> payments);

private:
    struct MonthPlace {
        std::size_t block;
        std::size_t begin;
        std::size_t count;
    };

    std::vector<std::vector<PlanPayment>> blocks_;  // none grows past the capacity it was given
    std::vector<MonthPlace> months_;
    std::size_t paymentCount_ = 0;
};

}  // namespace paylode
