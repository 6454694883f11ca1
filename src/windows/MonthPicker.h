#pragma once

#include "engine/YearMonth.h"

class QDate;
class QWidget;

namespace paylode {

class MonthEdit;

// A field of calendar months ("MMMM yyyy" shows "December 2028") over the months a plan's what-ifs
// may name, typed whole or stepped a month at a time.
MonthEdit* MakeMonthPicker(QWidget* parent, const char* displayFormat = "MMMM yyyy");

QDate FirstDay(YearMonth month);
YearMonth MonthOf(const QDate& date);

}  // namespace paylode
