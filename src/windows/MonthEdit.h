#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>
#include <string_view>

#include "engine/YearMonth.h"

namespace paylode {

// A month as people type it: "4/2027", "04/2027", "4-27", "Apr 2027", "April 2027", "2027-04".
// Nothing when the text names no month.
std::optional<YearMonth> ReadTypedMonth(std::string_view text);

// One field that holds a calendar month (the first day of it as a date). It is typed whole in any
// form ReadTypedMonth takes and taken when the field is left or Enter is pressed; a text that is no
// month in range goes back to the month held. Up and Down step a month, Page Up and Page Down a
// year; Tab leaves the field.
class MonthEdit : public QLineEdit {
    Q_OBJECT
public:
    // `displayFormat` as QDate::toString: "MMMM yyyy" shows "December 2028".
    explicit MonthEdit(QWidget* parent = nullptr, const QString& displayFormat = QStringLiteral("MMMM yyyy"));

    QDate date() const { return date_; }
    void setDate(QDate date);
    void setDateRange(QDate first, QDate last);

    QSize sizeHint() const override;
    // A narrow window never cuts a month short: "Jan 2027" shown as "027" reads as another year.
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(QDate date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Take();
    void ShowDate();
    QDate Clamped(QDate date) const;

    QString displayFormat_;
    QDate date_;
    QDate first_;
    QDate last_;
};

}  // namespace paylode
