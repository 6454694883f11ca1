#pragma once

#include <QChartView>
#include <memory>
#include <vector>

#include "DisplayedPlan.h"
#include "platform/qt/ThemeColors.h"

class QAbstractSeries;
class QDateTimeAxis;
class QValueAxis;

namespace paylode {

// The plan window's chart: what is owed in all, month by month, one line per plan that finishes;
// when one order is chosen, also that plan's debts stacked under its line, the first paid on top,
// so that the debts drop away one after the other. Calendar months run along the bottom, money up
// the side; the pointer shows the month and the balance under it.
class PlanChart : public QChartView {
    Q_OBJECT
public:
    // A chart in the colours of its palette, or in the colours given.
    explicit PlanChart(QWidget* parent = nullptr);
    explicit PlanChart(const ThemeColors& colours, QWidget* parent = nullptr);
    ~PlanChart() override;

    void Show(std::shared_ptr<const DisplayedPlan> displayed);

    const ThemeColors& Colours() const { return colours_; }

    // The chart of a plan drawn on its own, for paper: `size` in pixels of the screen, drawn at
    // `scale` times that resolution on white.
    static QImage Picture(std::shared_ptr<const DisplayedPlan> displayed, QSize size, int scale);

    // The text the pointer shows over a series at a point in the chart's values.
    QString ToolTipText(const QAbstractSeries* series, const QPointF& value) const;
    // The text the pointer shows anywhere over the plot: the month under it and what each plan owes
    // at its end, and each debt of the plan shown stacked that still owes then.
    QString MonthToolTipText(const QPointF& value) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void UseColours();
    // The desktop turned dark or light: the chart is drawn again in its colours.
    void Recolour(const ThemeColors& colours);
    void AddLines();
    void AddStackedDebts();
    void Attach(QAbstractSeries* series);
    int MonthAt(double x) const;

    std::shared_ptr<const DisplayedPlan> displayed_;
    ThemeColors colours_;
    QDateTimeAxis* months_ = nullptr;
    QValueAxis* money_ = nullptr;
    std::vector<const QAbstractSeries*> lineSeries_;
    std::vector<PayoffOrder> lineOrders_;
    // Each stacked area's debt and what it owes at the end of each month ([0] before the first).
    std::vector<const QAbstractSeries*> layerSeries_;
    std::vector<int> layerDebts_;
    std::vector<std::vector<double>> debtBalances_;
};

}  // namespace paylode
