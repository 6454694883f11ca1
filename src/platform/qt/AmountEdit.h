#pragma once

#include <QLineEdit>
#include <utility>

namespace paylode {

// An amount box: while it has the focus it shows the text as typed; otherwise it shows the amount
// in its display format ("$#,##0.00;($#,##0.00)" unless told otherwise), in the form of
// DisplayNumbers(); it reads an amount typed in that form as well as in the program's. Only the painting
// changes: text() is always the typed text, which is what the program reads.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    void SetDisplayFormat(QString format) { displayFormat_ = std::move(format); }
    // What the box shows while it does not have the focus.
    QString DisplayText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString displayFormat_;
};

}  // namespace paylode
