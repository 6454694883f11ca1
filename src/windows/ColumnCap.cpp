/*
 * Caps one column's width at a third of the table's viewport. A helper object sets the column to
 * the smaller of the width `wanted` returns and that third. It applies the width again whenever
 * the viewport is resized or the model resets, changes data or inserts rows. The helper is
 * parented to the view, so it lives exactly as long as the view does.
 */
#include "ColumnCap.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace paylode {

namespace {

class ColumnCap : public QObject {
public:
    ColumnCap(QTableView& view, int col, std::function<int()> wanted)
        : QObject(&view), view_(view), col_(col), wanted_(std::move(wanted)) {
        // Interactive mode lets resizeSection set the width from code instead of leaving it to the
        // header.
        view.horizontalHeader()->setSectionResizeMode(col, QHeaderView::Interactive);
        view.viewport()->installEventFilter(this);
        // A view with no model yet gets no model signals; then only viewport resizes apply the
        // cap.
        if (QAbstractItemModel* model = view.model()) {
            connect(model, &QAbstractItemModel::modelReset, this, [this] { Apply(); });
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { Apply(); });
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { Apply(); });
        }
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            Apply();
        }
        // Passes the event on, so the viewport still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply() {
        // For example, a 900-pixel viewport gives 300: a wanted 450 becomes 300, and a wanted 0
        // becomes 1.
        const int third = view_.viewport()->width() / 3;
        view_.horizontalHeader()->resizeSection(col_, std::max(1, std::min(wanted_(), third)));
    }

    QTableView& view_;
    int col_;
    std::function<int()> wanted_;
};

}  // namespace

void CapColumnAtThird(QTableView& view, int col, std::function<int()> wanted) {
    // The view owns the helper through its QObject parent and deletes it with itself.
    new ColumnCap(view, col, std::move(wanted));
}

}  // namespace paylode
