#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/FollowedPlan.h"
#include "engine/PlanWhatIfs.h"
#include "engine/YearMonth.h"

class QWidget;

namespace paylode {

class Dialogs;
class GridTable;

// What the debt-free plan opens with, from the main window and from the results window alike.
struct PlanWindowRequest {
    GridTable& debtList;
    // The money on top of the minimums each month; none for the list's own plan amount.
    std::optional<double> extra;
    QString listName;
    // The list's what-ifs, and where each change of them goes back as the plan makes it.
    PlanWhatIfs whatIfs;
    std::function<void(const PlanWhatIfs&)> keepWhatIfs;
    // The plan the list follows with its journal, and where each change of them goes back.
    DebtLog log = {};
    std::function<void(const DebtLog&)> keepLog = {};
};

// The way every window opens the debt-free plan of the debt list: beside the window, following the
// list while it is open, or brought forward when it is open already. A list that cannot be planned
// is refused with its reason, and its what-ifs stay as they were.
void OpenDebtFreePlan(QWidget* parent, Dialogs& dialogs, const PlanWindowRequest& request);

// The first-payment month of the plan window while one is open (the program shows one list, so an
// open plan is that list's): the payment schedule's months start there.
std::optional<YearMonth> OpenPlanFirstMonth();

}  // namespace paylode
