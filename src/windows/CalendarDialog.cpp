/*
 * Builds the dialog behind "Add to Calendar". It holds a spin box for the number of months, capped
 * at the plan's length, and a "whole plan" check box that greys that spin box out. Below them is a
 * scrolling form with one due-day spin box per creditor, then Save and Cancel. The constructor
 * fills every control from its arguments. Choice reads them back once the dialog has closed.
 * `dueDays_` keeps the spin boxes in creditor order, so the days Choice returns line up with the
 * creditors passed in.
 */
#include "CalendarDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/FollowedPlan.h"
#include "engine/PlanOutcome.h"
#include "files/PlanCalendar.h"
#include "windows/AccessibleNames.h"

namespace paylode {

CalendarDialog::CalendarDialog(const std::vector<std::string>& creditors, const std::vector<int>& dueDays,
                               int planMonths, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CalendarDialog"));
    setWindowTitle(tr("Add to Calendar"));
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(tr("One event for each payment of the plan you follow, on its debt's due day, with "
                      "a reminder three days before. Saving again later updates the same events."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* monthsRow = new QHBoxLayout;
    auto* monthsLabel = new QLabel(tr("&Months:"), this);
    monthsLabel->setObjectName(QStringLiteral("lblMonths"));
    months_ = new QSpinBox(this);
    months_->setObjectName(QStringLiteral("sbMonths"));
    // At least 1, so the range stays valid for a plan with no months left: planMonths 0 gives the
    // range 1..1 and the value 1.
    const int most = std::max(1, planMonths);
    months_->setRange(1, most);
    // Starts at kCalendarMonths unless the plan is shorter: with 10 months left the box shows 10.
    months_->setValue(std::min(kCalendarMonths, most));
    monthsLabel->setBuddy(months_);
    wholePlan_ = new QCheckBox(tr("The &whole plan, %1 months").arg(most), this);
    wholePlan_->setObjectName(QStringLiteral("chkWholePlan"));
    // Only the enabled state follows the check box. The spin box keeps its value, and Choice
    // ignores that value while the box is checked.
    connect(wholePlan_, &QCheckBox::toggled, months_, [this](bool whole) { months_->setEnabled(!whole); });
    monthsRow->addWidget(monthsLabel);
    monthsRow->addWidget(months_);
    monthsRow->addWidget(wholePlan_);
    monthsRow->addStretch();
    layout->addLayout(monthsRow);

    layout->addWidget(new QLabel(tr("Day of the month each payment is due:"), this));
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    auto* days = new QWidget;
    auto* form = new QFormLayout(days);
    for (std::size_t debt = 0; debt < creditors.size(); ++debt) {
        auto* day = new QSpinBox(days);
        day->setObjectName(QStringLiteral("sbDueDay%1").arg(debt + 1));
        day->setRange(kFirstDueDay, kLastDueDay);
        // A debt past the end of `dueDays` starts at kDefaultDueDay.
        day->setValue(debt < dueDays.size() ? dueDays[debt] : kDefaultDueDay);
        auto* label = new QLabel(QString::fromStdString(creditors[debt]), days);
        label->setBuddy(day);
        form->addRow(label, day);
        dueDays_.push_back(day);
    }
    // A hundred debts scroll; a few take the room they need.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrDueDays"));
    scroll->setWidget(days);
    // Lets the form stretch to the scroll area's width and scroll only when its rows do not fit.
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Save..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, 420);
    // Runs last, so every label already has its buddy when the names are taken from it.
    NameForScreenReaders(this);
}

CalendarChoice CalendarDialog::Choice() const {
    CalendarChoice choice;
    // 0 is the CalendarChoice value for the whole plan.
    choice.months = wholePlan_->isChecked() ? 0 : months_->value();
    for (const QSpinBox* day : dueDays_) {
        choice.dueDays.push_back(day->value());
    }
    return choice;
}

}  // namespace paylode
