#include "PrintCommand.h"

#include <algorithm>
#include <limits>

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/Dialogs.h"
#include "platform/GridTable.h"
#include "platform/qt/GridPrinter.h"

namespace paylode {

namespace {

constexpr double kMarginTwips = 750.0;

// Puts the title line above the table's own rows while `work` runs, then loads the table back
// from the copy taken before, so that its cells, layout and current row are exactly as they were
// whatever `work` did or however it ended.
template <typename Work>
Result WithTitleRow(GridTable& table, const QStringList& titleRow, Work work) {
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

    Result result = work();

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
        return Result::Failure("The file " + printer.outputFileName().toStdString() +
                               " could not be written: " + file.errorString().toStdString());
    }
    return Result::Ok();
}

QString FailureText(const Result& result) {
    return QStringLiteral("The table could not be printed.\n\n%1.")
        .arg(QString::fromStdString(result.Description()));
}

}  // namespace

PrintJob PrintJob::DebtList(const QString& listName) {
    return {QStringLiteral("Debt Creditor List"), {QStringLiteral(" "), listName}};
}

PrintJob PrintJob::Results(const QString& resultsCaption) {
    return {QStringLiteral("Debt Payoff Schedule"),
            {QStringLiteral(" "), QStringLiteral(" "), resultsCaption}};
}

PrintJob PrintJob::Schedule() {
    return {QStringLiteral("Payment Schedule"), {}};
}

PrintCommand::PrintCommand(QWidget* parent, Dialogs& dialogs) : parent_(parent), dialogs_(dialogs) {}

PrintOutcome PrintCommand::PrintDebtList(GridTable& table, const QString& listName) {
    return Print(table, PrintJob::DebtList(listName));
}

PrintOutcome PrintCommand::PrintResults(GridTable& table, const QString& resultsCaption) {
    return Print(table, PrintJob::Results(resultsCaption));
}

PrintOutcome PrintCommand::PrintSchedule(GridTable& table) {
    return Print(table, PrintJob::Schedule());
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
    if (!dialogs_.ChoosePrinter(parent_, printer)) {
        return PrintOutcome::Cancelled;
    }
    // The dialog may bring the printer's own margins; ours are part of every print.
    PreparePrinter(printer, job.documentName);
    if (const Result writable = CheckOutputFile(printer); writable.Failed()) {
        dialogs_.Message(parent_, FailureText(writable), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    const Result result = WithTitleRow(table, job.titleRow,
                                       [&] { return GridPrinter(table, job.documentName).Print(printer); });
    if (result.Failed()) {
        dialogs_.Message(parent_, FailureText(result), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

void PrintCommand::Preview(GridTable& table, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, job.documentName);
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setWindowTitle(job.documentName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        PreparePrinter(*target, job.documentName);
        const Result result = WithTitleRow(
            table, job.titleRow, [&] { return GridPrinter(table, job.documentName).Print(*target); });
        if (result.Failed()) {
            dialogs_.Message(parent_, FailureText(result), MessageIcon::Critical);
        }
    });
    preview.exec();
}

}  // namespace paylode
