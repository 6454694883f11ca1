#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextTranslation.h"

namespace paylode {

struct PlanComparison;
struct PlanOutcome;

// A plan's schedule as rows of text: each month the payment of every debt open in it, then a total
// row for the month. Texts are made when asked for, so a schedule of 100,000 rows costs nothing
// until it is shown.
class PlanScheduleRows {
public:
    enum Column { Number, Month, Creditor, Payment, Interest, Balance, ColumnCount };
    static constexpr std::array<std::string_view, ColumnCount> kHeaders = {
        PAYLODE_TEXT("PlanScheduleRows", "#"),        PAYLODE_TEXT("PlanScheduleRows", "Month"),
        PAYLODE_TEXT("PlanScheduleRows", "Creditor"), PAYLODE_TEXT("PlanScheduleRows", "Payment"),
        PAYLODE_TEXT("PlanScheduleRows", "Interest"), PAYLODE_TEXT("PlanScheduleRows", "End balance")};

    // Both must outlive the rows.
    PlanScheduleRows(const PlanComparison& comparison, const PlanOutcome& plan);

    int Rows() const { return rowsBefore_.empty() ? 0 : rowsBefore_.back(); }
    bool IsTotal(int row) const;
    std::string Text(int row, int col) const;

private:
    // The month of a row (from 1) and its place in the month; the place equal to the month's
    // payment count is the total row.
    std::pair<int, std::size_t> Locate(int row) const;

    const PlanComparison& comparison_;
    const PlanOutcome& plan_;
    std::vector<int> rowsBefore_;  // [m] rows of the months before month m + 1
};

}  // namespace paylode
