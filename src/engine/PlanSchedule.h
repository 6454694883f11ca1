#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace paylode {

// One debt's month in a plan: what it paid, the interest it was charged and what it owed after.
struct PlanPayment {
    int debt = 0;  // index in entry order
    double payment = 0;
    double interest = 0;  // with the deferred interest charged in the month
    double balance = 0;
    double fee = 0;      // the annual fee added in the month
    double minimum = 0;  // the month's minimum by the debt's rule, before it is limited to what is owed

    bool operator==(const PlanPayment&) const = default;
};

// A plan month by month: in each month one payment for every debt that was open when the month
// began, in entry order. The payments fill blocks one after the other, so a plan of 100 debts over
// 1000 months grows without copying. Cleared, it keeps its blocks, so the next plan written into it
// reuses their memory instead of faulting in pages the allocator had handed back to the system.
class PlanSchedule {
public:
    int Months() const { return static_cast<int>(months_.size()); }
    // Month `month`, counted from 1; empty outside the plan.
    std::span<const PlanPayment> Month(int month) const;
    std::size_t PaymentCount() const { return paymentCount_; }

    void AddMonth(std::span<const PlanPayment> payments);
    // Starts the next month with its `count` payments, each added by AddPayment: they are written
    // once, where they stay.
    void BeginMonth(std::size_t count);
    void AddPayment(const PlanPayment& payment) { blocks_[filling_].push_back(payment); }
    // Empties the schedule and keeps its memory.
    void Clear();

private:
    struct MonthPlace {
        std::size_t block;
        std::size_t begin;
        std::size_t count;
    };

    std::vector<std::vector<PlanPayment>> blocks_;  // none grows past the capacity it was given
    std::size_t filling_ = 0;                       // the block being filled; those after it are empty
    std::vector<MonthPlace> months_;
    std::size_t paymentCount_ = 0;
};

}  // namespace paylode
