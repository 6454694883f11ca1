/*
 * Lays out and fills the results grid of a payoff calculation, and writes the assumption line
 * shown above it. PresentResults first builds the empty layout with SetupResultsGrid: a band row,
 * a header row, a fixed label column and one row per debt. Then, unless the calculation stopped,
 * it fills either the first run's rows with FillResultsRows or every run's rows with
 * FillCompareRows. Both fillers write 18 cells per debt row from grid row 2 on, then ask the grid
 * for yellow subtotal rows over the money columns listed in kTotalCols.
 */
#include "ResultsTable.h"

#include <algorithm>
#include <string_view>

#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// Every per-column table below holds exactly this many entries, and JoinTabs and WriteRow walk all
// of them.
constexpr int kResultsCols = 18;
constexpr int kBandRowHeight = 600;
// The header row gets the most height because its captions wrap once SetupResultsGrid turns word
// wrap on.
constexpr int kHeaderRowHeight = 800;
constexpr int kDataRowHeight = 600;
// FillCompareRows applies this height to every row it writes, where the single-run rows get
// kDataRowHeight.
constexpr int kCompareRowHeight = 400;

// Band captions for row 0, which SetupResultsGrid sets to merge. The same text repeated over
// neighbouring columns spans them: Old over columns 2 to 8, Extra Amounts over 9 and 10, New over
// 11 to 14, and Savings over 15 to 17.
constexpr std::string_view kBandTexts[kResultsCols] = {" ",
                                                       " ",
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", "Old"),
                                                       PAYLODE_TEXT("ResultsTable", " Extra Amounts  "),
                                                       PAYLODE_TEXT("ResultsTable", " Extra Amounts  "),
                                                       PAYLODE_TEXT("ResultsTable", "New"),
                                                       PAYLODE_TEXT("ResultsTable", "New"),
                                                       PAYLODE_TEXT("ResultsTable", "New"),
                                                       PAYLODE_TEXT("ResultsTable", "New"),
                                                       PAYLODE_TEXT("ResultsTable", "Savings"),
                                                       PAYLODE_TEXT("ResultsTable", "Savings"),
                                                       PAYLODE_TEXT("ResultsTable", "Savings")};
// Column captions in the order the fillers' cells follow: 0 the option label, 1 the entry number,
// 2 the creditor, and so on to 17, the time saved.
constexpr std::string_view kHeaderTexts[kResultsCols] = {
    " ",
    PAYLODE_TEXT("ResultsTable", "#"),
    PAYLODE_TEXT("ResultsTable", "Creditor"),
    PAYLODE_TEXT("ResultsTable", "Principal Balance"),
    PAYLODE_TEXT("ResultsTable", "Interest Rate"),
    PAYLODE_TEXT("ResultsTable", "Minimum Payment"),
    PAYLODE_TEXT("ResultsTable", " # Payments"),
    PAYLODE_TEXT("ResultsTable", " Total Interest"),
    PAYLODE_TEXT("ResultsTable", " Total Loan Amt"),
    PAYLODE_TEXT("ResultsTable", "Rollover Amt"),
    PAYLODE_TEXT("ResultsTable", "Additional Amt"),
    PAYLODE_TEXT("ResultsTable", " Payment Amt During Rollover Period"),
    PAYLODE_TEXT("ResultsTable", " # Payments"),
    PAYLODE_TEXT("ResultsTable", " Total Interest"),
    PAYLODE_TEXT("ResultsTable", " Total Loan Amt"),
    PAYLODE_TEXT("ResultsTable", "Interest"),
    PAYLODE_TEXT("ResultsTable", "Total Amt"),
    PAYLODE_TEXT("ResultsTable", "Reduced Payoff Time By")};
// One width per column, passed one by one to SetColWidth.
constexpr int kColWidths[kResultsCols] = {1400, 400,  2400, 1400, 800,  1400, 1800, 1400, 1400,
                                          1400, 1400, 1400, 1800, 1400, 1400, 1400, 1400, 1800};

// The money columns that get totals; the first four carry the single option's caption.
constexpr int kTotalCols[] = {7, 8, 9, 10, 13, 14, 15, 16};
constexpr int kLastCaptionedTotalCol = 10;

// Joins the translated texts with tabs into one line, which SetupResultsGrid hands to AddItem as a
// whole row. Each view is copied into a std::string because TrText takes a C string, and a
// string_view need not end in a null.
std::string JoinTabs(const std::string_view (&texts)[kResultsCols]) {
    std::string line;
    for (int col = 0; col < kResultsCols; ++col) {
        if (col > 0) {
            line += '\t';
        }
        line += TrText("ResultsTable", std::string(texts[col]).c_str());
    }
    return line;
}

// A money figure the column's format shows: rounded to the cent here, so that the total under it
// adds the figures as shown.
std::string Cents(double value) {
    return PlainNumberText(RoundedToCents(value));
}

// Writes the 18 cells of one row, in kHeaderTexts' column order.
void WriteRow(GridTable& results, int row, const std::string (&cells)[kResultsCols]) {
    for (int col = 0; col < kResultsCols; ++col) {
        results.SetTextMatrix(row, col, cells[col]);
    }
}

}  // namespace

void PresentResults(GridTable& results, const PayoffOutcome& outcome) {
    results.BeginUpdate();
    // Rebuilding the layout empties the grid, so a stopped calculation leaves the headers and one
    // blank row per debt.
    SetupResultsGrid(results, outcome.DebtCount);
    if (!outcome.CalcStopped()) {
        // Finding the best option lists every run. Otherwise only runs.front() is shown, which
        // needs at least one run.
        if (outcome.SelectedOption.FindsBest()) {
            FillCompareRows(results, outcome.runs, outcome.DebtCount, outcome.MoneyFormat);
        } else {
            FillResultsRows(results, outcome.runs.front(), outcome.DebtCount, outcome.MoneyFormat);
        }
    }
    results.EndUpdate();
}

std::string PlanLinkText() {
    return TrText("ResultsTable", kPlanLinkText);
}

std::string AssumptionText(bool rollover, double additional, int percent, int debtCount) {
    const std::string plan =
        FillText(TrText("ResultsTable", " For one monthly budget with dates, %1."), {PlanLinkText()});
    // This compares exactly with zero, so any nonzero amount takes the wordings further down.
    if (additional == 0) {
        if (!rollover) {
            return TrText("ResultsTable",
                          "Each debt is paid with its minimum payment alone, so the New figures are the Old "
                          "ones.") +
                   plan;
        }
        return TrText("ResultsTable",
                      "Each debt after the first gets the last payments of the debts before it (the "
                      "rollover) once "
                      "those would be paid off with their minimums.") +
               plan;
    }
    // The amount uses the fixed kMoneyFormat, not the outcome's money format.
    std::string amount = FormatNumber(additional, kMoneyFormat);
    // The income share is appended only for a positive percent. 0 means the amount was entered as
    // it is.
    if (percent > 0) {
        amount += FillText(TrText("ResultsTable", " (%1 % of your income)"), {std::to_string(percent)});
    }
    if (rollover) {
        return FillText(
                   TrText(
                       "ResultsTable",
                       "The first debt gets %1 more a payment; each later debt gets it too, with the last "
                       "payments of the debts before it, once those would be paid off with their minimums."),
                   {amount}) +
               plan;
    }
    // Without rollover every debt gets the amount, so the monthly figure is the amount times the
    // debt count: 50 over 4 debts reads 200.
    return FillText(
               TrText(
                   "ResultsTable",
                   "Each debt gets %1 more a payment once it starts: %2 a month on top of the minimums when "
                   "all have started."),
               {amount, FormatNumber(PlanExtraOf(false, additional, debtCount), kMoneyFormat)}) +
           plan;
}

double PlanExtraOf(bool rollover, double additional, int debtCount) {
    // With rollover the amount counts once. Without it, each debt adds it, and a count of 0 or
    // less counts as 1, so 50 with 0 debts still gives 50.
    return rollover ? additional : additional * std::max(debtCount, 1);
}

void SetupResultsGrid(GridTable& results, int debtCount) {
    results.BeginUpdate();
    results.Clear();
    // Emptying the rows first makes the band and header lines land in rows 0 and 1, which the
    // selection and row heights below address.
    results.SetRows(0);
    results.SetCols(kResultsCols);
    results.AddItem(JoinTabs(kBandTexts));
    // The band row is centred through a selection spanning all its columns, since alignment is set
    // on the selected range.
    results.Select(0, 0, 0, kResultsCols - 1);
    results.SetSelectionAlignment(CellAlign::CenterCenter);
    results.AddItem(JoinTabs(kHeaderTexts));
    // The two caption rows and the label column stay fixed. SetRows then adds one empty row per
    // debt after them.
    results.SetFixedRows(2);
    results.SetFixedCols(1);
    results.SetRows(debtCount + 2);
    for (int col = 0; col < kResultsCols; ++col) {
        results.SetColWidth(col, kColWidths[col]);
    }
    results.SetRowHeight(0, kBandRowHeight);
    results.SetRowHeight(1, kHeaderRowHeight);
    results.SetWordWrap(true);
    // Only fixed cells merge, and row 0 is the only row marked for it, so equal band texts join.
    results.SetMergeCells(MergeSetting::FixedOnly);
    results.SetMergeRow(0, true);
    results.EndUpdate();
}

void FillResultsRows(GridTable& results, const PayoffRun& run, int count, const std::string& moneyFormat) {
    // The count is clamped to 0 to MaxDebts, the highest index read from run.Debts; debts are read
    // from index 1.
    count = std::clamp(count, 0, MaxDebts);
    results.BeginUpdate();
    // Rows only grow here, so a larger grid keeps its extra rows.
    if (results.Rows() < count + 2) {
        results.SetRows(count + 2);
    }
    const auto money = [&moneyFormat](double value) { return FormatNumber(value, moneyFormat); };
    const std::string label = OptionLabel(run.order);
    // Debt i goes to grid row i + 1: debt 1 to row 2, the first row after the two headers.
    for (int i = 1; i <= count; ++i) {
        const DebtEntry& debt = run.Debts[i];
        std::string saved;
        // The last column holds the shortened payoff time when anything was saved, N/A for the
        // first debt, and otherwise the text that the prior debt's longer payoff left no savings.
        if (debt.SavedTotal > 0) {
            saved = PayoffPeriodText(WholeNumber(debt.SavedPayments));
        } else if (i == 1) {
            saved = TrText("ResultsTable", " N/A");
        } else {
            saved = TrText("ResultsTable", "no savings - payoff time of prior debt is longer");
        }
        WriteRow(results, i + 1,
                 {label, std::to_string(debt.EntryNo), debt.Creditor, money(debt.Principal),
                  PlainNumberText(debt.Rate), money(debt.MinPayment),
                  PayoffPeriodText(WholeNumber(debt.OldPayments)), money(debt.OldInterest),
                  money(debt.OldTotalPaid), money(debt.RolloverAmt), money(debt.AdditionalAmt),
                  money(debt.RolloverPayment), PayoffPeriodText(debt.NewPayments), money(debt.NewInterest),
                  money(debt.NewTotalPaid), money(debt.SavedInterest), money(debt.SavedTotal), saved});
    }
    for (int row = 2; row <= count + 1; ++row) {
        results.SetRowHeight(row, kDataRowHeight);
    }
    // A totals row is asked for only with two or more debts. Each total column gets the money
    // format, and only the columns up to 10 get the caption naming the order.
    if (count > 1) {
        for (const int col : kTotalCols) {
            results.SetColFormat(col, moneyFormat);
            GridTable::SubtotalRequest request;
            request.totalCol = col;
            request.backColour = kYellow;
            if (col <= kLastCaptionedTotalCol) {
                request.caption = FillText(TrText("ResultsTable", "Totals for %1"), {label});
            }
            results.Subtotal(request);
        }
    }
    results.EndUpdate();
}

void FillCompareRows(GridTable& results, std::span<const PayoffRun> runs, int count,
                     const std::string& moneyFormat) {
    // For n debts per run the grid holds every run's rows after the two headers: 3 runs of 4 debts
    // give 3 × 4 + 2 = 14 rows.
    const int n = std::clamp(count, 0, MaxDebts);
    const auto money = [&moneyFormat](double value) { return FormatNumber(value, moneyFormat); };
    results.BeginUpdate();
    results.SetRows(static_cast<int>(runs.size()) * n + 2);
    // The row counter carries across runs, so each run's debts follow the previous run's with no
    // gap.
    int row = 2;
    for (const PayoffRun& run : runs) {
        const std::string label = OptionLabel(run.order);
        for (int i = 1; i <= n; ++i) {
            const DebtEntry& debt = run.Debts[i];
            // Unlike FillResultsRows, payment counts go in as plain numbers, the old interest and
            // total are rounded to cents, and the last column holds the saved-payments number
            // instead of a text.
            WriteRow(
                results, row++,
                {label, std::to_string(debt.EntryNo), debt.Creditor, money(debt.Principal),
                 PlainNumberText(debt.Rate), money(debt.MinPayment), PlainNumberText(debt.OldPayments),
                 Cents(debt.OldInterest), Cents(debt.OldTotalPaid), money(debt.RolloverAmt),
                 money(debt.AdditionalAmt), money(debt.RolloverPayment), std::to_string(debt.NewPayments),
                 money(debt.NewInterest), money(debt.NewTotalPaid), money(debt.SavedInterest),
                 money(debt.SavedTotal), PlainNumberText(debt.SavedPayments)});
        }
    }
    // At this point Rows() is runs × n + 2, so this sets the height of each data row written
    // above.
    for (int r = 2; r < results.Rows(); ++r) {
        results.SetRowHeight(r, kCompareRowHeight);
    }
    // The option label is the group column: one total row under each option's rows.
    for (const int col : kTotalCols) {
        results.SetColFormat(col, moneyFormat);
        GridTable::SubtotalRequest request;
        // Unlike FillResultsRows there is no count check and no caption, so even a one-debt run
        // gets its total row.
        request.groupCol = 0;
        request.totalCol = col;
        request.backColour = kYellow;
        results.Subtotal(request);
    }
    results.EndUpdate();
}

}  // namespace paylode
