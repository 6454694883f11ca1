#include "PlanCommand.h"

#include "frmDebtFreePlan.h"

namespace paylode {

void OpenDebtFreePlan(QWidget* parent, Dialogs& dialogs, const PlanRequest& request) {
    const PlanWhatIfs whatIfs = frmDebtFreePlan::Open(parent, dialogs, request.debtList, request.extra,
                                                      request.listName, request.whatIfs);
    if (request.keepWhatIfs) {
        request.keepWhatIfs(whatIfs);
    }
}

}  // namespace paylode
