#pragma once

#include <QImage>
#include <QString>

#include "platform/Result.h"

class QPrinter;

namespace paylode {

class GridTable;

// What goes on paper for a debt-free plan, from the top: the title, the sentence, what it takes to
// be debt-free by the month chosen, the comparison, the promotional rates and one-off payments used
// and the debts' terms (each only when there are any), the lines about the terms (deferred interest
// charged, the minimums alone, the budget's changes), the chart and the debts of the plan shown in
// full.
struct PlanPrintout {
    QString title;
    QString sentence;
    QString targetLines;  // one a line; empty without a month to be debt-free by
    const GridTable& comparison;
    const GridTable& promos;
    const GridTable& oneOffs;
    QString debtsTitle;
    const GridTable& debts;
    QImage chart;
    const GridTable* terms = nullptr;  // none: no debt has terms
    QString termsLines = {};           // one a line
};

// Lays the printout out as one flowing document over as many pages as it needs, each with the
// document name and its page number at the foot. The printer's page layout is the caller's.
[[nodiscard]] Result PrintPlan(QPrinter& printer, const QString& documentName, const PlanPrintout& printout);

}  // namespace paylode
