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
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < payments.size()) {
        blocks_.emplace_back().reserve(std::max(kBlockPayments, payments.size()));
    }
    std::vector<PlanPayment>& block = blocks_.back();
    months_.push_back(MonthPlace{blocks_.size() - 1, block.size(), payments.size()});
    block.insert(block.end(), payments.begin(), payments.end());
    paymentCount_ += payments.size();
}

}  // namespace paylode
