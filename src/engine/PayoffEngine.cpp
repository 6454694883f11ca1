#include "PayoffEngine.h"

#include <vector>

#include "RunPayoffOption.h"

namespace paylode {

namespace {
const PaymentSchedule kNoPayments;
}

const PayoffOutcome& PayoffEngine::Calculate(GridTable& debtList, const PayoffChoices& choices) {
    // The schedules of the outcomes this calculation replaces lend their memory to the new one:
    // taking the memory of a long list from the system again costs as much as the calculation.
    // The runs of the last find-best stay unless this is a find-best that runs.
    const bool replacesFindBest = choices.SelectedOption.FindsBest() && ListFitsCalculation(debtList);
    std::vector<PaymentSchedule> spare;
    const auto lend = [&spare](PayoffOutcome& outcome) {
        for (PayoffRun& run : outcome.runs) {
            spare.push_back(std::move(run.Schedule));
        }
    };
    if (last_ != nullptr && last_ != lastFindBest_) {
        lend(*last_);
    }
    if (lastFindBest_ != nullptr && replacesFindBest) {
        lend(*lastFindBest_);
    }
    last_ = std::make_shared<PayoffOutcome>(RunPayoffOption(debtList, choices, std::move(spare)));
    if (last_->SelectedOption.FindsBest() && !last_->runs.empty()) {
        lastFindBest_ = last_;
        if (!last_->CalcStopped()) {
            bestOption_ = last_->BestOption;
        }
    }
    return *last_;
}

const PaymentSchedule& PayoffEngine::WorkingSchedule() const {
    return last_ != nullptr && !last_->runs.empty() ? last_->runs.front().Schedule : kNoPayments;
}

const PaymentSchedule* PayoffEngine::ScheduleFor(PayoffChoice selected) const {
    if (!selected.FindsBest()) {
        return &WorkingSchedule();
    }
    if (!bestOption_) {
        return nullptr;
    }
    if (*bestOption_ == PayoffOrders().front().order) {
        return &WorkingSchedule();
    }
    const PayoffRun* saved = lastFindBest_ != nullptr ? lastFindBest_->RunOf(*bestOption_) : nullptr;
    return saved != nullptr ? &saved->Schedule : &kNoPayments;
}

}  // namespace paylode
