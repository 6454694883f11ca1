#pragma once

#include <QImage>
#include <QString>

#include "platform/Result.h"

class QPrinter;

namespace paylode {

class GridTable;

// What goes on paper for a debt-free plan, from the top: the title, the sentence, the comparison,
// the chart and the debts of the plan shown in full.
struct PlanPrintout {
    QString title;
    QString sentence;
    const GridTable& comparison;
    QString debtsTitle;
    const GridTable& debts;
    QImage chart;
};

// Lays the printout out as one flowing document over as many pages as it needs, each with the
// document name and its page number at the foot. The printer's page layout is the caller's.
[[nodiscard]] Result PrintPlan(QPrinter& printer, const QString& documentName, const PlanPrintout& printout);

}  // namespace paylode
