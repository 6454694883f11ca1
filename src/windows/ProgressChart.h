#pragma once

#include <QChartView>
#include <utility>
#include <vector>

#include "engine/YearMonth.h"

class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace paylode {

// The progress page's chart: what the followed plan owes in all at the end of each month, and what
// was owed in the months whose balances were recorded, a point each, joined by a line. The colours
// are the palette's, so the chart reads in a dark palette as in a light one.
class ProgressChart : public QChartView {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    ~ProgressChart() override;

    // `planned`: [0] before the first payment in `start`, [n] at the end of month n.
    // `recorded`: a total for each month that has balances, in month order.
    void Show(YearMonth start, std::vector<double> planned,
              std::vector<std::pair<YearMonth, double>> recorded);

    const QLineSeries* PlannedLine() const { return planned_; }
    const QLineSeries* RecordedLine() const { return recorded_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void UsePalette();

    QDateTimeAxis* months_ = nullptr;
    QValueAxis* money_ = nullptr;
    QLineSeries* planned_ = nullptr;
    QLineSeries* recorded_ = nullptr;
    QScatterSeries* points_ = nullptr;
};

}  // namespace paylode
