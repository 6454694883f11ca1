#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QSpinBox;

namespace paylode {

// What "Add to calendar..." asks before the file is chosen: how many months of the plan, and the
// day of the month each debt's payment is due.
struct CalendarChoice {
    int months = 0;            // 0: the whole plan
    std::vector<int> dueDays;  // one per debt, in entry order
};

// The question of "Add to calendar...": the months (24 first, up to the whole plan) and a due day
// from 1 to 28 for each debt, by its creditor.
class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    // `planMonths`: the months the plan has left; `dueDays`: each debt's day as kept with the list.
    CalendarDialog(const std::vector<std::string>& creditors, const std::vector<int>& dueDays, int planMonths,
                   QWidget* parent = nullptr);

    CalendarChoice Choice() const;

private:
    QSpinBox* months_ = nullptr;
    QCheckBox* wholePlan_ = nullptr;
    std::vector<QSpinBox*> dueDays_;
};

}  // namespace paylode
