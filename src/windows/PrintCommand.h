#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace paylode {

class Dialogs;
class GridTable;

enum class PrintOutcome { Printed, Cancelled, Failed };

// One printed table: its document name, the line that exists only on paper above the table's own
// rows (cells from the left; none for a table that carries its own title), the list's name for
// the head of every page, a note under the table, and the leading columns that head every page of
// a table too wide for the paper.
struct PrintJob {
    QString documentName;
    QStringList titleRow;
    QString listName;
    QString note;
    int repeatedCols = 0;

    // The debt list: " ", then the list name, so the name stands in the creditor column.
    static PrintJob DebtList(const QString& listName);
    // The results: " ", " ", then the caption of the results frame, in the creditor column; the
    // advice (empty when the window shows none) under the table.
    static PrintJob Results(const QString& resultsCaption, const QString& listName, const QString& advice);
    // The schedule prints its own title row.
    static PrintJob Schedule(const QString& listName);
};

// The print commands of the windows. The printer dialog comes first, offering landscape paper for
// a table that wants it; only when the user goes on is the title line put into the table, the
// table printed and the table put back exactly as it was, all without returning to the event
// loop, so the window never shows the title line. A cancelled dialog prints nothing and leaves
// the table alone; a printer that fails is reported and the table is put back all the same.
class PrintCommand {
public:
    PrintCommand(QWidget* parent, Dialogs& dialogs);

    // File > Print in the main window: `vsDebtList` with the list name (`Text5`).
    PrintOutcome PrintDebtList(GridTable& table, const QString& listName);
    // "Print Results": `vsRecalcDebt` with the caption of `Frame6` and the advice of `Label1`.
    PrintOutcome PrintResults(GridTable& table, const QString& resultsCaption, const QString& listName,
                              const QString& advice);
    // "Print" in the schedule window: `vsPmtSched` as it is.
    PrintOutcome PrintSchedule(GridTable& table, const QString& listName);

    PrintOutcome Print(GridTable& table, const PrintJob& job);
    // Shows the pages on screen first; the preview's own print button prints them.
    void Preview(GridTable& table, const PrintJob& job);

    // Document name and the margins of 750 twips on every side.
    static void PreparePrinter(QPrinter& printer, const QString& documentName);

private:
    QWidget* parent_;
    Dialogs& dialogs_;
};

}  // namespace paylode
