#include "PlanCommand.h"

#include "frmDebtFreePlan.h"

namespace paylode {

void OpenDebtFreePlan(QWidget* parent, Dialogs& dialogs, const PlanWindowRequest& request) {
    frmDebtFreePlan::ShowFor(parent, PlanListSource{request.debtList, dialogs, request.listName, request.whatIfs,
                                                    request.keepWhatIfs, request.extra});
}

}  // namespace paylode
