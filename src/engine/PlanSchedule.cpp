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
    const std::span<PlanPayment> room = AddMonth(payments.size());
    std::copy(payments.begin(), payments.end(), room.begin());
}

std::span<PlanPayment> PlanSchedule::AddMonth(std::size_t count) {
    const auto fits = [count](const std::vector<PlanPayment>& block) {
        return block.capacity() - block.size() >= count;
    };
    if (blocks_.empty()) {
        blocks_.emplace_back().reserve(std::max(kBlockPayments, count));
    }
    // A kept block too small for this month stays empty; a month never spans two blocks.
    while (!fits(blocks_[filling_])) {
        if (++filling_ == blocks_.size()) {
            blocks_.emplace_back().reserve(std::max(kBlockPayments, count));
        }
    }
    std::vector<PlanPayment>& block = blocks_[filling_];
    const std::size_t begin = block.size();
    months_.push_back(MonthPlace{filling_, begin, count});
    block.resize(begin + count);
    paymentCount_ += count;
    return std::span<PlanPayment>(block).subspan(begin, count);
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
