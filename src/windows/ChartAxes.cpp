#include "ChartAxes.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <algorithm>

#include "platform/qt/QtNumberLocale.h"

namespace paylode {

namespace {

constexpr qreal kMonthLabelWidth = 75;  // pixels a "Mar 2031" needs beside the next

// Whole amounts with the currency sign where the chosen locale puts it ("$%.0f", "%.0f CHF"). The
// axis writes its labels from a format of single-byte letters only: a sign like "€" is left off
// there (the tooltips show it), and a no-break space becomes a space.
QString MoneyAxisFormat() {
    const NumberLocale& numbers = DisplayNumbers();
    QString sign = QString::fromStdString(numbers.currency);
    QString gap = QString::fromStdString(numbers.currencyGap);
    gap.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    const auto ascii = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (!ascii(sign) || !ascii(gap)) {
        return QStringLiteral("%.0f");
    }
    return numbers.currencyAfter ? QStringLiteral("%.0f") + gap + sign : sign + gap + QStringLiteral("%.0f");
}

}  // namespace

ChartAxes AddMonthAndMoneyAxes(QChart& chart) {
    auto* months = new QDateTimeAxis;
    months->setFormat(QStringLiteral("MMM yyyy"));
    chart.addAxis(months, Qt::AlignBottom);
    // Months that would not fit side by side are not shown at all: as many as the width takes.
    QObject::connect(&chart, &QChart::plotAreaChanged, months, [months](const QRectF& plot) {
        months->setTickCount(std::clamp(static_cast<int>(plot.width() / kMonthLabelWidth), 2, 8));
    });
    auto* money = new QValueAxis;
    money->setLabelFormat(MoneyAxisFormat());
    chart.addAxis(money, Qt::AlignLeft);
    return ChartAxes{months, money};
}

}  // namespace paylode
