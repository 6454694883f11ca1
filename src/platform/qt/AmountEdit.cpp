#include "AmountEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "QtNumberLocale.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// The gap QLineEdit keeps between its frame's contents and the text.
constexpr int kTextMargin = 2;

}  // namespace

AmountEdit::AmountEdit(QWidget* parent)
    : QLineEdit(parent),
      displayFormat_(QString::fromUtf8(kAmountFieldFormat.data(), kAmountFieldFormat.size())) {}

QString AmountEdit::DisplayText() const {
    // A text that is not an amount is shown as typed; an amount in the chosen locale's form.
    const std::optional<double> value = NumericValue(Typed(text()));
    if (!value) {
        return text();
    }
    return Shown(FormatNumber(*value, displayFormat_.toStdString()));
}

void AmountEdit::paintEvent(QPaintEvent* event) {
    const QString shown = DisplayText();
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}

}  // namespace paylode
