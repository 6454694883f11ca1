/*
 * Opens the debt-free plan window from a request, and reads the first month of a plan window
 * already showing.
 */
#include "PlanCommand.h"

#include <QApplication>

#include "frmDebtFreePlan.h"

namespace paylode {

void OpenDebtFreePlan(QWidget* parent, Dialogs& dialogs, const PlanWindowRequest& request) {
    frmDebtFreePlan::ShowFor(
        parent, PlanListSource{request.debtList, dialogs, request.listName, request.whatIfs,
                               request.keepWhatIfs, request.extra, request.log, request.keepLog});
}

std::optional<YearMonth> OpenPlanFirstMonth() {
    // Hidden plan windows are skipped; the first visible one found gives the month, and with none
    // visible the result is empty.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* plan = qobject_cast<const frmDebtFreePlan*>(window);
            plan != nullptr && plan->isVisible()) {
            return plan->Inputs().start;
        }
    }
    return std::nullopt;
}

}  // namespace paylode
