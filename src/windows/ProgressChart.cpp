/*
 * Draws the progress page's chart: a dashed planned-total line, a recorded-total line and a point
 * for each recorded month, all against one month axis and one money axis. The constructor builds
 * the axes and the three series once. Show replaces their points and sets both axis ranges itself.
 * UsePalette recolours everything whenever the widget's palette changes. Months are placed by
 * MonthX, so planned and recorded figures for the same month share one x value.
 */
#include "ProgressChart.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "ChartAxes.h"

namespace paylode {

namespace {

constexpr int kMoneyTicks = 5;
constexpr qreal kPointSize = 8;

// A month's figure stands at the middle of its calendar month, as on the plan's chart.
qreal MonthX(YearMonth month) {
    // Noon UTC on the 15th sits well inside the month, so no time-zone shift moves a point into a
    // neighbouring month.
    return static_cast<qreal>(
        QDateTime(QDate(month.year, month.month, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    const ChartAxes axes = AddMonthAndMoneyAxes(*chart());
    months_ = axes.months;
    money_ = axes.money;
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));

    planned_ = new QLineSeries;
    planned_->setName(tr("Planned total"));
    recorded_ = new QLineSeries;
    recorded_->setName(tr("Recorded total"));
    points_ = new QScatterSeries;
    points_->setMarkerSize(kPointSize);
    // Each series is added to the chart before attachAxis is called, and all three share the same
    // two axes.
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{planned_, recorded_, points_}) {
        chart()->addSeries(series);
        series->attachAxis(months_);
        series->attachAxis(money_);
    }
    // The points are the recorded line's own: one name in the legend.
    for (QLegendMarker* marker : chart()->legend()->markers(points_)) {
        marker->setVisible(false);
    }
    UsePalette();
}

ProgressChart::~ProgressChart() = default;

void ProgressChart::changeEvent(QEvent* event) {
    // Recolouring on a palette change lets a switch between light and dark palettes take effect
    // without a new Show.
    if (event->type() == QEvent::PaletteChange) {
        UsePalette();
    }
    QChartView::changeEvent(event);
}

// The plan in the palette's text colour, dashed; what was recorded in its highlight colour.
void ProgressChart::UsePalette() {
    const QPalette& colours = palette();
    chart()->setBackgroundBrush(colours.brush(QPalette::Base));
    chart()->setPlotAreaBackgroundVisible(false);
    chart()->legend()->setLabelColor(colours.color(QPalette::Text));
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(months_), static_cast<QAbstractAxis*>(money_)}) {
        axis->setLabelsColor(colours.color(QPalette::Text));
        axis->setLinePenColor(colours.color(QPalette::Mid));
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
    QPen plan(colours.color(QPalette::Text));
    plan.setWidthF(1.8);
    plan.setStyle(Qt::DashLine);
    planned_->setPen(plan);
    QPen recorded(colours.color(QPalette::Highlight));
    recorded.setWidthF(2.5);
    recorded_->setPen(recorded);
    points_->setColor(colours.color(QPalette::Highlight));
    points_->setBorderColor(colours.color(QPalette::Base));
}

void ProgressChart::Show(YearMonth start, std::vector<double> planned,
                         std::vector<std::pair<YearMonth, double>> recorded) {
    QList<QPointF> plan;
    double highest = 0;
    // The axis starts one month before start, where planned[0] stands, and ends no earlier than
    // start, even when there are no figures at all.
    YearMonth first = start.Plus(-1);
    YearMonth last = start;
    for (std::size_t month = 0; month < planned.size(); ++month) {
        // planned[month] is placed one month before start.Plus(month): [0] falls in the month
        // before start, [1] in start itself, and [3] two months after start.
        const YearMonth calendar = start.Plus(static_cast<int>(month) - 1);
        plan.append(QPointF(MonthX(calendar), planned[month]));
        highest = std::max(highest, planned[month]);
        last = std::max(last, calendar);
    }
    QList<QPointF> actual;
    for (const auto& [month, total] : recorded) {
        actual.append(QPointF(MonthX(month), total));
        highest = std::max(highest, total);
        // Recorded months before or after the plan widen the axis to include them.
        first = std::min(first, month);
        last = std::max(last, month);
    }
    planned_->replace(plan);
    recorded_->replace(actual);
    points_->replace(actual);
    // The series may have widened the axes to their own ranges: the chart keeps to both.
    months_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(MonthX(first)), Qt::UTC),
                      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(MonthX(last)), Qt::UTC));
    // Five per cent headroom above the highest figure, so a highest total of 2000 gives a top of
    // 2100 before applyNiceNumbers rounds the ticks. With no figure above zero the axis runs from
    // 0 to 1, so its range never shrinks to a single value.
    money_->setRange(0, highest > 0 ? highest * 1.05 : 1);
    money_->setTickCount(kMoneyTicks);
    money_->applyNiceNumbers();
}

}  // namespace paylode
