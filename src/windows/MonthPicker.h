#pragma once

#include "engine/YearMonth.h"

class QDate;
class QDateEdit;
class QWidget;

namespace paylode {

// A picker of calendar months ("MMMM yyyy" shows "December 2028") over the months a plan's what-ifs
// may name, stepping a month at a time.
QDateEdit* MakeMonthPicker(QWidget* parent, const char* displayFormat = "MMMM yyyy");

QDate FirstDay(YearMonth month);
YearMonth MonthOf(const QDate& date);

}  // namespace paylode
