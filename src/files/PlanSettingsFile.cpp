/*
 * Saves and reads the debt-free plan window's settings as a two-column name/value table. Member
 * writes a header row and then one row for each setting that is set, storing the order under one
 * of two names depending on whether an earlier release knows it. Read loads the table within the
 * list file's table limits, checks its shape and hands each row after the header to ReadRow.
 * ReadRow fills a fresh PlanSettings, so a refused row leaves the caller's settings as they were.
 */
#include "PlanSettingsFile.h"

#include <cmath>

#include "ListFile.h"
#include "engine/WhatIfFields.h"
#include "engine/YearMonth.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr int kNameCol = 0;
constexpr int kValueCol = 1;
constexpr std::string_view kExtra = "extra";
constexpr std::string_view kOrder = "order";
// An order an earlier release does not know is kept under a name of its own, which that release
// passes over (showing every order) instead of refusing the list.
constexpr std::string_view kLaterOrder = "plan-order";

// Only these three orders are written under "order"; every other order goes under "plan-order".
bool EarlierReleaseKnows(PayoffOrder order) {
    return order == PayoffOrder::HighestRate || order == PayoffOrder::LowestBalance ||
           order == PayoffOrder::Entry;
}
constexpr std::string_view kStart = "start";

void AddRow(GridTable& table, std::string_view name, std::string value) {
    const int row = table.Rows();
    table.SetRows(row + 1);
    table.SetTextMatrix(row, kNameCol, std::string(name));
    table.SetTextMatrix(row, kValueCol, std::move(value));
}

// Any name other than the three known ones falls through to Ok, which is how unknown settings are
// passed over. A name given twice keeps its last row's value, and "order" and "plan-order" share
// one field, so the later of the two wins.
Result ReadRow(const std::string& name, const std::string& value, PlanSettings& settings) {
    if (name == kExtra) {
        const std::optional<double> amount = NumericValue(value);
        // !(x >= 0) also refuses NaN, and isfinite refuses infinity.
        if (!amount || !(*amount >= 0) || !std::isfinite(*amount)) {
            return Result::Failure("its extra amount '" + value + "' is not an amount of 0 or more");
        }
        settings.extra = *amount;
    } else if (name == kOrder || name == kLaterOrder) {
        const std::optional<PayoffOrder> order = PayoffOrderFromKey(value);
        // Minimums is refused even though its key parses.
        if (!order || *order == PayoffOrder::Minimums) {
            return Result::Failure("'" + value + "' is not an order of the plan");
        }
        settings.order = *order;
    } else if (name == kStart) {
        const std::optional<YearMonth> month = ParseIsoMonth(value);
        if (!month || !IsWhatIfMonth(*month)) {
            return Result::Failure("its first payment must be a month from " +
                                   IsoMonthText(kFirstWhatIfMonth) + " to " + IsoMonthText(kLastWhatIfMonth) +
                                   " written as YYYY-MM");
        }
        settings.start = *month;
    }
    return Result::Ok();
}

}  // namespace

std::string PlanSettingsFile::Member(const PlanSettings& settings) {
    GridTable table;
    table.SetCols(2);
    table.SetRows(1);
    // Row 0 is the fixed header; setting rows start at 1.
    table.SetFixedRows(1);
    table.SetTextMatrix(0, kNameCol, "Setting");
    table.SetTextMatrix(0, kValueCol, "Value");
    // An unset setting writes no row, so reading the table back leaves it unset.
    if (settings.extra) {
        AddRow(table, kExtra, PlainNumberText(*settings.extra));
    }
    if (settings.order) {
        AddRow(table, EarlierReleaseKnows(*settings.order) ? kOrder : kLaterOrder,
               std::string(OrderInfo(*settings.order).key));
    }
    if (settings.start) {
        AddRow(table, kStart, IsoMonthText(*settings.start));
    }
    return table.Save();
}

Result PlanSettingsFile::Read(std::string_view member, PlanSettings& settings) {
    GridTable table;
    if (const Result loaded = table.Load(member, ListFile::TableLimits()); loaded.Failed()) {
        return Result::Failure("its debt-free plan window settings are damaged (" + loaded.Description() +
                               ")");
    }
    // A table with only its header is accepted and reads as no settings.
    if (table.Rows() < 1 || table.Cols() < 2) {
        return Result::Failure("its debt-free plan window settings are not laid out as such");
    }
    PlanSettings read;
    // The row number in a failure is the table row, so the first setting is row 1.
    for (int row = 1; row < table.Rows(); ++row) {
        if (const Result taken =
                ReadRow(table.TextMatrix(row, kNameCol), table.TextMatrix(row, kValueCol), read);
            taken.Failed()) {
            return Result::Failure("its debt-free plan window setting in row " + std::to_string(row) +
                                   " is refused (" + taken.Error() + ")");
        }
    }
    // Assigned only after every row has been accepted.
    settings = read;
    return Result::Ok();
}

}  // namespace paylode
