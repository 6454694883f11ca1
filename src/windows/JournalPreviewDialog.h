#pragma once

#include <QDialog>
#include <vector>

#include "engine/FollowedPlan.h"
#include "engine/PlanDebtList.h"

class QTableWidget;

namespace paylode {

// The preview of balances imported from a file: every entry read, by month and creditor, before
// any is recorded; "Import" records them all.
class JournalPreviewDialog : public QDialog {
    Q_OBJECT
public:
    JournalPreviewDialog(const std::vector<JournalEntry>& entries, const PlanDebts& list,
                         QWidget* parent = nullptr);

private:
    QTableWidget* rows_ = nullptr;
};

}  // namespace paylode
