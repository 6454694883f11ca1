/*
 * Lays out a plan's schedule as a flat table of rows. The constructor records a running row count
 * for each month. Locate maps a row back to its month and its place in that month by binary
 * search. Text builds each cell's string when asked, from the month's payments or, for a total
 * row, from their sums and the plan's remaining balance.
 */
#include "PlanScheduleRows.h"

#include <algorithm>

#include "PlanTexts.h"
#include "engine/PlanComparison.h"
#include "platform/TextTranslation.h"

namespace paylode {

PlanScheduleRows::PlanScheduleRows(const PlanComparison& comparison, const PlanOutcome& plan)
    : comparison_(comparison), plan_(plan) {
    // Starting with 0 makes rowsBefore_[m] count the rows of months 1 to m; each month adds its
    // payments plus one total row. Months of 2 and 3 payments give 0, 3, 7.
    rowsBefore_.push_back(0);
    for (int month = 1; month <= plan.schedule.Months(); ++month) {
        rowsBefore_.push_back(rowsBefore_.back() + static_cast<int>(plan.schedule.Month(month).size()) + 1);
    }
}

std::pair<int, std::size_t> PlanScheduleRows::Locate(int row) const {
    // The first count above row marks the month that holds it. With 0, 3, 7, row 3 finds 7 at
    // index 2, so it is month 2 at place 3 - 3 = 0.
    const auto after = std::upper_bound(rowsBefore_.begin(), rowsBefore_.end(), row);
    const int month = static_cast<int>(after - rowsBefore_.begin());
    return {month, static_cast<std::size_t>(row - rowsBefore_[static_cast<std::size_t>(month - 1)])};
}

bool PlanScheduleRows::IsTotal(int row) const {
    if (row < 0 || row >= Rows()) {
        return false;
    }
    const auto [month, place] = Locate(row);
    return place == plan_.schedule.Month(month).size();
}

std::string PlanScheduleRows::Text(int row, int col) const {
    if (row < 0 || row >= Rows()) {
        return {};
    }
    const auto [month, place] = Locate(row);
    const std::span<const PlanPayment> payments = plan_.schedule.Month(month);
    if (col == Number) {
        return std::to_string(month);
    }
    if (col == Month) {
        return ShortMonthText(plan_.CalendarMonth(month));
    }
    // A place within the payments is a payment row; the place just past them is the month's total.
    if (place < payments.size()) {
        const PlanPayment& payment = payments[place];
        switch (col) {
            case Creditor:
                return comparison_.debts[static_cast<std::size_t>(payment.debt)].creditor;
            case Payment:
                return PlanMoneyText(payment.payment);
            case Interest:
                return PlanMoneyText(payment.interest);
            case Balance:
                return PlanMoneyText(payment.balance);
            default:
                return {};
        }
    }
    double paid = 0;
    double interest = 0;
    for (const PlanPayment& payment : payments) {
        paid += payment.payment;
        interest += payment.interest;
    }
    switch (col) {
        case Creditor:
            return TrText("PlanScheduleRows", "Total");
        case Payment:
            return PlanMoneyText(paid);
        case Interest:
            return PlanMoneyText(interest);
        case Balance:
            // The total's balance is not a sum: it is the plan's remaining amount, indexed by
            // month.
            return PlanMoneyText(plan_.remaining[static_cast<std::size_t>(month)]);
        default:
            return {};
    }
}

}  // namespace paylode
