/*
 * Builds month edits limited to the months what-ifs may name, and converts between a year-month
 * and the first day of that month as a date.
 */
#include "MonthPicker.h"

#include "MonthEdit.h"

#include "engine/WhatIfFields.h"

namespace paylode {

MonthEdit* MakeMonthPicker(QWidget* parent, const char* displayFormat) {
    auto* picker = new MonthEdit(parent, QString::fromLatin1(displayFormat));
    picker->setDateRange(FirstDay(kFirstWhatIfMonth), FirstDay(kLastWhatIfMonth));
    return picker;
}

QDate FirstDay(YearMonth month) {
    return QDate(month.year, month.month, 1);
}

YearMonth MonthOf(const QDate& date) {
    return YearMonth{date.year(), date.month()};
}

}  // namespace paylode
