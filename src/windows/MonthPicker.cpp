#include "MonthPicker.h"

#include <QDateEdit>

#include "engine/WhatIfFields.h"

namespace paylode {

QDateEdit* MakeMonthPicker(QWidget* parent, const char* displayFormat) {
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(QString::fromLatin1(displayFormat));
    picker->setDateRange(FirstDay(kFirstWhatIfMonth), FirstDay(kLastWhatIfMonth));
    picker->setCurrentSection(QDateTimeEdit::MonthSection);
    return picker;
}

QDate FirstDay(YearMonth month) {
    return QDate(month.year, month.month, 1);
}

YearMonth MonthOf(const QDate& date) {
    return YearMonth{date.year(), date.month()};
}

}  // namespace paylode
