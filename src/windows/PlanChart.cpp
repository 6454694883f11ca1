#include "PlanChart.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ChartAxes.h"
#include "platform/TextTranslation.h"
#include "platform/qt/QtNumberLocale.h"
#include "presenters/PlanTexts.h"

namespace paylode {

namespace {

constexpr int kMostDebtsInLegend = 10;
constexpr qreal kLegendWidth = 190;  // pixels
constexpr int kMoneyTicks = 5;
// How far a drawn line may stray from the balances: a fraction of the chart's height, below a pixel.
constexpr double kStrayOfHeight = 1.0 / 1500;

// The chart's lines keep the orders' sequence of the palette's colours.
std::size_t LineIndex(PayoffOrder order) {
    switch (order) {
        case PayoffOrder::HighestRate:
            return 0;
        case PayoffOrder::LowestBalance:
            return 1;
        case PayoffOrder::Entry:
            return 2;
        case PayoffOrder::HighestInterest:
            return 3;
        case PayoffOrder::CashFlow:
            return 4;
        case PayoffOrder::Custom:
            return 5;
        case PayoffOrder::Minimums:
            break;
    }
    return 6;
}

QString Text(const std::string& text) {
    return Shown(text);
}

// Month n of a plan stands at the middle of its calendar month; month 0, before the first
// payment, at the month before. Noon on the 15th in UTC lies inside the same month in every time
// zone, and needs no look-up of the local zone, which costs a file check each time.
QDateTime MonthTime(YearMonth start, int month) {
    const YearMonth calendar = start.Plus(month - 1);
    return QDateTime(QDate(calendar.year, calendar.month, 15), QTime(12, 0), Qt::UTC);
}

qreal MonthX(YearMonth start, int month) {
    return static_cast<qreal>(MonthTime(start, month).toMSecsSinceEpoch());
}

constexpr double kAverageMonthMs = 365.2425 / 12 * 24 * 60 * 60 * 1000;

double Tolerance(const std::vector<double>& remaining) {
    return remaining.empty() ? 0 : *std::max_element(remaining.begin(), remaining.end()) * kStrayOfHeight;
}

// Marks the points between `first` and `last` that the line needs so that no point left out lies
// further than `tolerance` above or below it (Douglas and Peucker, measured upright).
void KeepNeeded(const QList<QPointF>& points, qsizetype first, qsizetype last, double tolerance,
                std::vector<bool>& keep) {
    if (last - first < 2) {
        return;
    }
    const QPointF& a = points[first];
    const QPointF& b = points[last];
    qsizetype farthest = first;
    double distance = tolerance;
    for (qsizetype i = first + 1; i < last; ++i) {
        const double onLine = a.y() + (b.y() - a.y()) * (points[i].x() - a.x()) / (b.x() - a.x());
        if (std::abs(points[i].y() - onLine) > distance) {
            distance = std::abs(points[i].y() - onLine);
            farthest = i;
        }
    }
    if (farthest != first) {
        keep[static_cast<std::size_t>(farthest)] = true;
        KeepNeeded(points, first, farthest, tolerance, keep);
        KeepNeeded(points, farthest, last, tolerance, keep);
    }
}

// The points a line needs to look the same: a balance falls almost straight for months on end, and
// Qt Charts spends microseconds on every point of every series, a hundred series over.
QList<QPointF> Simplified(const QList<QPointF>& points, double tolerance) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<bool> keep(static_cast<std::size_t>(points.size()), false);
    keep.front() = keep.back() = true;
    KeepNeeded(points, 0, points.size() - 1, tolerance, keep);
    QList<QPointF> kept;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (keep[static_cast<std::size_t>(i)]) {
            kept.append(points[i]);
        }
    }
    return kept;
}

}  // namespace

// A chart on screen follows the palette; one for paper keeps the colours it is given.
PlanChart::PlanChart(QWidget* parent) : PlanChart(ColoursFor(QGuiApplication::palette()), parent) {
    FollowPalette(this, [this](const ThemeColors& colours) { Recolour(colours); });
}

PlanChart::PlanChart(const ThemeColors& colours, QWidget* parent) : QChartView(parent), colours_(colours) {
    setRenderHint(QPainter::Antialiasing);
    const ChartAxes axes = AddMonthAndMoneyAxes(*chart());
    months_ = axes.months;
    money_ = axes.money;
    // One name a line at the side: a row of names under the chart would cut each one short.
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->legend()->setMaximumWidth(kLegendWidth);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    UseColours();
}

void PlanChart::UseColours() {
    // In a light palette the chart keeps Qt Charts' own light theme; a dark one draws it anew.
    if (!colours_.chartDark) {
        return;
    }
    setBackgroundBrush(colours_.chartBack);
    chart()->setBackgroundBrush(colours_.chartBack);
    chart()->setTitleBrush(colours_.chartText);
    chart()->legend()->setLabelColor(colours_.chartText);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(months_), static_cast<QAbstractAxis*>(money_)}) {
        axis->setLabelsColor(colours_.chartText);
        axis->setTitleBrush(colours_.chartText);
        axis->setLinePenColor(colours_.chartGrid);
        axis->setGridLineColor(colours_.chartGrid);
    }
}

PlanChart::~PlanChart() = default;

QImage PlanChart::Picture(std::shared_ptr<const DisplayedPlan> displayed, QSize size, int scale) {
    PlanChart chart(PaperColours());
    chart.resize(size);
    chart.setBackgroundBrush(Qt::white);
    chart.Show(std::move(displayed));
    QImage picture(size * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    // The widget's own render keeps the resolution of the picture; the view's would scale a drawing
    // made at screen resolution.
    chart.QWidget::render(&picture);
    return picture;
}

void PlanChart::Show(std::shared_ptr<const DisplayedPlan> displayed) {
    QChart* chart = this->chart();
    chart->removeAllSeries();
    lineSeries_.clear();
    lineOrders_.clear();
    layerSeries_.clear();
    layerDebts_.clear();
    debtBalances_.clear();
    displayed_ = std::move(displayed);
    if (!displayed_) {
        return;
    }

    // The axes get their ranges before any series joins them: a range that changed with each new
    // series would have every series placed anew each time, a hundred times over.
    const PlanComparison& comparison = displayed_->comparison;
    int longest = 1;
    double highest = 0;
    for (const PlanOutcome& plan : comparison.plans) {
        if (!plan.Stopped()) {
            longest = std::max(longest, plan.months);
            highest = std::max(highest, *std::max_element(plan.remaining.begin(), plan.remaining.end()));
        }
    }
    const auto setRanges = [&] {
        months_->setRange(MonthTime(comparison.start, 0), MonthTime(comparison.start, longest));
        money_->setRange(0, highest > 0 ? highest * 1.05 : 1);
        // Nice numbers change the tick count too; starting from the same count gives the same axis.
        money_->setTickCount(kMoneyTicks);
        money_->applyNiceNumbers();
    };
    setRanges();

    // Nor does the legend lay itself out for each new name.
    chart->legend()->hide();
    if (displayed_->stacked && !displayed_->plan.Stopped()) {
        AddStackedDebts();
    }
    AddLines();
    chart->legend()->show();
    // A series joining an axis may widen its range to the series' own; the chart keeps to the plans.
    setRanges();
}

void PlanChart::AddLines() {
    const PlanComparison& comparison = displayed_->comparison;
    for (const PlanOutcome& plan : comparison.plans) {
        if (plan.Stopped()) {
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(Text(TrText("PayoffOrder", OrderInfo(plan.order).label)));
        QPen pen(colours_.chartLines[LineIndex(plan.order)]);
        pen.setWidthF(plan.order == displayed_->plan.order && displayed_->stacked ? 2.5 : 1.8);
        if (plan.order == PayoffOrder::Minimums) {
            pen.setStyle(Qt::DashLine);
        }
        line->setPen(pen);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(plan.remaining.size()));
        for (std::size_t month = 0; month < plan.remaining.size(); ++month) {
            points.append(QPointF(MonthX(comparison.start, static_cast<int>(month)), plan.remaining[month]));
        }
        line->replace(Simplified(points, Tolerance(plan.remaining)));
        Attach(line);
        lineSeries_.push_back(line);
        lineOrders_.push_back(plan.order);
    }
}

// The debts of the displayed plan, stacked in the order they are paid off, the first on top: each
// layer reaches from what the debts paid after it owe up to that plus its own balance, and ends in
// the month it is paid off.
void PlanChart::AddStackedDebts() {
    const PlanOutcome& plan = displayed_->plan;
    const PlanComparison& comparison = displayed_->comparison;
    const std::size_t months = static_cast<std::size_t>(plan.months);
    debtBalances_.assign(comparison.debts.size(), std::vector<double>(months + 1, 0));
    for (std::size_t debt = 0; debt < comparison.debts.size(); ++debt) {
        debtBalances_[debt][0] = std::max(0.0, comparison.debts[debt].principal);
    }
    for (int month = 1; month <= plan.schedule.Months(); ++month) {
        for (const PlanPayment& payment : plan.schedule.Month(month)) {
            debtBalances_[static_cast<std::size_t>(payment.debt)][static_cast<std::size_t>(month)] =
                payment.balance;
        }
    }
    std::vector<qreal> x(months + 1);
    for (std::size_t month = 0; month <= months; ++month) {
        x[month] = MonthX(comparison.start, static_cast<int>(month));
    }

    const std::vector<int>& sequence = plan.payoffSequence;
    const double tolerance = Tolerance(plan.remaining);
    std::vector<double> below(months + 1, 0);  // what the layers under the current one owe
    const bool legend = sequence.size() <= kMostDebtsInLegend;
    std::vector<QAreaSeries*> layers;
    for (std::size_t k = sequence.size(); k-- > 0;) {
        const auto debt = static_cast<std::size_t>(sequence[k]);
        const std::size_t last = static_cast<std::size_t>(plan.debts[debt].payoffMonth);
        auto* area = new QAreaSeries;
        auto* upper = new QLineSeries(area);
        auto* lower = new QLineSeries(area);
        QList<QPointF> top;
        QList<QPointF> bottom;
        top.reserve(static_cast<qsizetype>(last + 1));
        bottom.reserve(static_cast<qsizetype>(last + 1));
        for (std::size_t month = 0; month <= last; ++month) {
            bottom.append(QPointF(x[month], below[month]));
            below[month] += debtBalances_[debt][month];
            top.append(QPointF(x[month], below[month]));
        }
        upper->replace(Simplified(top, tolerance));
        lower->replace(Simplified(bottom, tolerance));
        area->setUpperSeries(upper);
        area->setLowerSeries(lower);
        area->setName(Text(comparison.debts[debt].creditor));
        area->setColor(colours_.ChartLayer(k));
        area->setPen(Qt::NoPen);
        layers.push_back(area);
        layerSeries_.push_back(area);
        layerDebts_.push_back(static_cast<int>(debt));
    }
    for (QAreaSeries* area : layers) {
        Attach(area);
        if (!legend) {
            for (QLegendMarker* marker : chart()->legend()->markers(area)) {
                marker->setVisible(false);
            }
        }
    }
}

void PlanChart::Attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(months_);
    series->attachAxis(money_);
}

// The nearest month: months differ in length by a few days only, so the average month finds it.
int PlanChart::MonthAt(double x) const {
    return static_cast<int>(std::lround((x - MonthX(displayed_->comparison.start, 0)) / kAverageMonthMs));
}

QString PlanChart::ToolTipText(const QAbstractSeries* series, const QPointF& value) const {
    if (!displayed_) {
        return {};
    }
    const PlanComparison& comparison = displayed_->comparison;
    const int month = MonthAt(value.x());
    const QString when = Text(ShortMonthText(comparison.start.Plus(month - 1)));
    const auto layer = std::find(layerSeries_.begin(), layerSeries_.end(), series);
    if (layer != layerSeries_.end()) {
        const auto debt =
            static_cast<std::size_t>(layerDebts_[static_cast<std::size_t>(layer - layerSeries_.begin())]);
        const std::vector<double>& balances = debtBalances_[debt];
        const std::size_t index =
            static_cast<std::size_t>(std::clamp(month, 0, static_cast<int>(balances.size()) - 1));
        return Text(comparison.debts[debt].creditor) + QStringLiteral("\n") + when + QStringLiteral(": ") +
               Text(PlanMoneyText(balances[index]));
    }
    const auto line = std::find(lineSeries_.begin(), lineSeries_.end(), series);
    if (line == lineSeries_.end()) {
        return {};
    }
    const PlanOutcome& plan =
        *comparison.Find(lineOrders_[static_cast<std::size_t>(line - lineSeries_.begin())]);
    const std::size_t index =
        static_cast<std::size_t>(std::clamp(month, 0, static_cast<int>(plan.remaining.size()) - 1));
    return series->name() + QStringLiteral("\n") + when + QStringLiteral(": ") +
           Text(PlanMoneyText(plan.remaining[index]));
}

QString PlanChart::MonthToolTipText(const QPointF& value) const {
    if (!displayed_) {
        return {};
    }
    const PlanComparison& comparison = displayed_->comparison;
    int longest = 0;
    for (const PlanOutcome& plan : comparison.plans) {
        longest = std::max(longest, static_cast<int>(plan.remaining.size()) - 1);
    }
    const int month = std::clamp(MonthAt(value.x()), 0, std::max(longest, 0));
    QStringList lines{Text(ShortMonthText(comparison.start.Plus(month - 1)))};
    for (std::size_t k = 0; k < lineSeries_.size(); ++k) {
        const PlanOutcome& plan = *comparison.Find(lineOrders_[k]);
        const std::size_t index =
            static_cast<std::size_t>(std::min(month, static_cast<int>(plan.remaining.size()) - 1));
        lines.append(lineSeries_[k]->name() + QStringLiteral(": ") +
                     Text(PlanMoneyText(plan.remaining[index])));
    }
    // The debts of the plan shown stacked, the first paid first; past a dozen the rest are counted.
    constexpr int kMostDebtsNamed = 12;
    int named = 0;
    int unnamed = 0;
    for (std::size_t k = 0; k < layerDebts_.size(); ++k) {
        const auto debt = static_cast<std::size_t>(layerDebts_[k]);
        const std::vector<double>& balances = debtBalances_[debt];
        if (balances.empty()) {
            continue;
        }
        const double owed = balances[std::min(static_cast<std::size_t>(month), balances.size() - 1)];
        if (owed <= 0) {
            continue;
        }
        if (named++ < kMostDebtsNamed) {
            lines.append(QStringLiteral("  ") + Text(comparison.debts[debt].creditor) + QStringLiteral(": ") +
                         Text(PlanMoneyText(owed)));
        } else {
            ++unnamed;
        }
    }
    if (unnamed > 0) {
        lines.append(QCoreApplication::translate("PlanChart", "  and %1 more").arg(unnamed));
    }
    return lines.join(QLatin1Char('\n'));
}

void PlanChart::Recolour(const ThemeColors& colours) {
    const bool wasDark = colours_.chartDark;
    colours_ = colours;
    if (wasDark && !colours_.chartDark) {
        // Back to Qt Charts' own light theme, which a theme set again over itself would not restore.
        chart()->setTheme(QChart::ChartThemeDark);
        chart()->setTheme(QChart::ChartThemeLight);
        setBackgroundBrush(QBrush());
    }
    UseColours();
    if (displayed_) {
        Show(displayed_);
    }
}

// Anywhere over the plot, not only on a line: a line is too thin to find with the pointer.
bool PlanChart::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QChartView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPointF inChart = chart()->mapFromScene(mapToScene(help->pos()));
    if (!displayed_ || !chart()->plotArea().contains(inChart)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), MonthToolTipText(chart()->mapToValue(inChart)), viewport());
    return true;
}

}  // namespace paylode
