#include "PlanSchedule.h"

#include <algorithm>

namespace paylode {

namespace {

constexpr std::size_t kBlockPayments = 2048;

}  // namespace

std::span<const PlanPayment> PlanSchedule::Month(int month) const {
    if (month < 1 || month > Months()) {
        return {};
    }
    const MonthPlace& place = months_[static_cast<std::size_t>(month - 1)];
    return std::span<const PlanPayment>(blocks_[place.block]).subspan(place.begin, place.count);
}

void PlanSchedule::AddMonth(std::span<const PlanPayment> payments) {
    BeginMonth(payments.size());
    for (const PlanPayment& payment : payments) {
        AddPayment(payment);
    }
}

void PlanSchedule::BeginMonth(std::size_t count) {
    const auto fits = [count](const std::vector<PlanPayment>& block) {
        return block.capacity() - block.size() >= count;
    };
    if (blocks_.empty()) {
        blocks_.emplace_back().reserve(std::max(kBlockPayments, count));
    }
    // A kept block too small for this month stays empty; a month never spans two blocks, and a block
    // never grows past its capacity, so the payments already written never move.
    while (!fits(blocks_[filling_])) {
        if (++filling_ == blocks_.size()) {
            blocks_.emplace_back().reserve(std::max(kBlockPayments, count));
        }
    }
    months_.push_back(MonthPlace{filling_, blocks_[filling_].size(), count});
    paymentCount_ += count;
}

void PlanSchedule::Clear() {
    for (std::vector<PlanPayment>& block : blocks_) {
        block.clear();
    }
    filling_ = 0;
    months_.clear();
    paymentCount_ = 0;
}

}  // namespace paylode
