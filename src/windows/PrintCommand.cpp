#include "PrintCommand.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/GridTable.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridPrinter.h"

namespace paylode {

namespace {

constexpr double kMarginTwips = 750.0;

// The leading columns that head every page of a table too wide for the paper: "#" and "Creditor",
// in the results after the option's label, in the schedule "Payment #", "Month" and "Creditor".
constexpr int kDebtListKeyCols = 2;
constexpr int kResultsKeyCols = 3;
constexpr int kScheduleKeyCols = 3;

// Puts the title line above the table's own rows while `work` runs, then loads the table back
// from the copy taken before, so that its cells, layout and current row are exactly as they were
// whatever `work` did or however it ended.
template <typename Work>
auto WithTitleRow(GridTable& table, const QStringList& titleRow, Work work) -> decltype(work()) {
    if (titleRow.isEmpty()) {
        return work();
    }
    const std::string copy = table.Save();
    const int fixedRows = table.FixedRows();
    const int currentRow = table.Row();

    table.BeginUpdate();
    table.SetRow(0);
    table.AddItem(titleRow.join(QLatin1Char('\t')).toStdString(), 0);
    // The title line heads every page together with the header rows below it.
    table.SetFixedRows(fixedRows + 1);
    table.SetBold(0, 0, 0, table.Cols() - 1, true);

    auto result = work();

    GridTable::LoadLimits limits;
    limits.maxRows = std::max(limits.maxRows, table.Rows());
    limits.maxCols = std::max(limits.maxCols, table.Cols());
    limits.maxCellChars = std::numeric_limits<std::size_t>::max();
    if (table.Load(copy, limits).Failed()) {
        // Our own copy always loads; should it not, undoing the two changes gives the same table.
        table.RemoveItem(0);
        table.SetFixedRows(fixedRows);
        table.SetRow(currentRow);
    }
    table.EndUpdate();
    return result;
}

// A file chosen in the dialog ("Print to File") that cannot be written is found before any page
// is drawn.
Result CheckOutputFile(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return Result::Ok();
    }
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly)) {
        return Result::Failure(
            QCoreApplication::translate("PrintCommand", "The file %1 could not be written: %2")
                .arg(printer.outputFileName(), file.errorString())
                .toStdString());
    }
    return Result::Ok();
}

GridPrinter::Options PrinterOptions(const PrintJob& job) {
    return {job.documentName, job.listName.trimmed(),
            QLocale().toString(QDate::currentDate(), QLocale::LongFormat), job.note, job.repeatedCols};
}

// Prints `job` on `device` with its title line in the table.
Result PrintTable(GridTable& table, const PrintJob& job, QPagedPaintDevice& device) {
    return WithTitleRow(table, job.titleRow,
                        [&] { return GridPrinter(table, PrinterOptions(job)).Print(device); });
}

// Landscape paper for a table that wants it, before the dialog, so the user still has the last word.
void ChooseOrientation(QPrinter& printer, GridTable& table, const PrintJob& job) {
    const bool landscape = WithTitleRow(table, job.titleRow, [&] {
        return GridPrinter(table, PrinterOptions(job)).WantsLandscape(printer.pageLayout());
    });
    if (landscape) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
}

QString FailureText(const Result& result) {
    return QCoreApplication::translate("PrintCommand", "The table could not be printed.\n\n%1.")
        .arg(QString::fromStdString(result.Description()));
}

}  // namespace

PrintJob PrintJob::DebtList(const QString& listName) {
    return {QCoreApplication::translate("PrintCommand", "Debt Creditor List"),
            {QStringLiteral(" "), listName},
            listName,
            {},
            kDebtListKeyCols};
}

PrintJob PrintJob::Results(const QString& resultsCaption, const QString& listName, const QString& advice) {
    return {QCoreApplication::translate("PrintCommand", "Debt Payoff Schedule"),
            {QStringLiteral(" "), QStringLiteral(" "), resultsCaption},
            listName,
            advice,
            kResultsKeyCols};
}

PrintJob PrintJob::Schedule(const QString& listName) {
    return {
        QCoreApplication::translate("PrintCommand", "Payment Schedule"), {}, listName, {}, kScheduleKeyCols};
}

PrintCommand::PrintCommand(QWidget* parent, Dialogs& dialogs) : parent_(parent), dialogs_(dialogs) {}

PrintOutcome PrintCommand::PrintDebtList(GridTable& table, const QString& listName) {
    return Print(table, PrintJob::DebtList(listName));
}

PrintOutcome PrintCommand::PrintResults(GridTable& table, const QString& resultsCaption,
                                        const QString& listName, const QString& advice) {
    return Print(table, PrintJob::Results(resultsCaption, listName, advice));
}

PrintOutcome PrintCommand::PrintSchedule(GridTable& table, const QString& listName) {
    return Print(table, PrintJob::Schedule(listName));
}

void PrintCommand::PreparePrinter(QPrinter& printer, const QString& documentName) {
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Paylode"));
    const double points = kMarginTwips / 20.0;
    printer.setPageMargins(QMarginsF(points, points, points, points), QPageLayout::Point);
}

PrintOutcome PrintCommand::Print(GridTable& table, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, job.documentName);
    ChooseOrientation(printer, table, job);
    if (!dialogs_.ChoosePrinter(parent_, printer)) {
        return PrintOutcome::Cancelled;
    }
    // The dialog may bring the printer's own margins; ours are part of every print.
    PreparePrinter(printer, job.documentName);
    if (const Result writable = CheckOutputFile(printer); writable.Failed()) {
        dialogs_.Message(parent_, FailureText(writable), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    const Result result = PrintTable(table, job, printer);
    if (result.Failed()) {
        dialogs_.Message(parent_, FailureText(result), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

void PrintCommand::Preview(GridTable& table, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, job.documentName);
    ChooseOrientation(printer, table, job);
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setWindowTitle(job.documentName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        PreparePrinter(*target, job.documentName);
        const Result result = PrintTable(table, job, *target);
        if (result.Failed()) {
            dialogs_.Message(parent_, FailureText(result), MessageIcon::Critical);
        }
    });
    preview.exec();
}

}  // namespace paylode
