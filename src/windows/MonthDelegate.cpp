/*
 * Gives a table cell a month picker as its editor. The picker is loaded from the cell's edit-role
 * date, and the first day of the picked month is written back under that role.
 */
#include "MonthDelegate.h"

#include "MonthEdit.h"

#include "MonthPicker.h"

namespace paylode {

QWidget* MonthDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    return MakeMonthPicker(parent, kDisplayFormat);
}

void MonthDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // An editor of another type is ignored here, and in setModelData the model is then left
    // untouched.
    if (auto* picker = qobject_cast<MonthEdit*>(editor)) {
        picker->setDate(index.data(Qt::EditRole).toDate());
    }
}

void MonthDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* picker = qobject_cast<MonthEdit*>(editor)) {
        model->setData(index, picker->date(), Qt::EditRole);
    }
}

}  // namespace paylode
