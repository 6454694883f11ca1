#pragma once

#include <QString>
#include <functional>

#include "engine/PlanWhatIfs.h"

class QWidget;

namespace paylode {

class Dialogs;
class GridTable;

// What the debt-free plan opens with, from the main window and from the results window alike.
struct PlanRequest {
    const GridTable& debtList;
    // The money on top of the minimums each month.
    double extra = 0;
    QString listName;
    // The list's what-ifs, and where they go back as the plan leaves them.
    PlanWhatIfs whatIfs;
    std::function<void(const PlanWhatIfs&)> keepWhatIfs;
};

// The way every window opens the debt-free plan of the debt list. A list that cannot be planned
// is refused with its reason, and its what-ifs stay as they were.
void OpenDebtFreePlan(QWidget* parent, Dialogs& dialogs, const PlanRequest& request);

}  // namespace paylode
