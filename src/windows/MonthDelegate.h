#pragma once

#include <QStyledItemDelegate>

namespace paylode {

// Edits a cell that holds a month (a QDate of its first day) with a month picker.
class MonthDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr const char* kDisplayFormat = "MMM yyyy";

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace paylode
