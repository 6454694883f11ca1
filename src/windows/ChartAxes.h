#pragma once

class QChart;
class QDateTimeAxis;
class QValueAxis;

namespace paylode {

// The axes the program's charts of money over months share.
struct ChartAxes {
    QDateTimeAxis* months;
    QValueAxis* money;
};

// Adds the months along the bottom (as many labels as the width takes) and the amounts up the side,
// in the chosen locale's form where the axis can write its currency sign.
ChartAxes AddMonthAndMoneyAxes(QChart& chart);

}  // namespace paylode
