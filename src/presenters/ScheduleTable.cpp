/*
 * Builds the payment schedule grid. PresentSchedule clears the table and writes a merged, bold
 * title row and a header row. It then appends the payments through FillPaymentSchedule when a
 * schedule is given, marks the first three columns for merging and adds a yellow total of the
 * payment column. FillPaymentSchedule lists the payments month by month, from debt 1 upward within
 * a month. NoteStoppedCalculation appends one merged row after whatever rows the table already
 * holds.
 */
#include "ScheduleTable.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/PaymentSchedule.h"
#include "engine/PayoffLimits.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

constexpr int kCols = 7;
constexpr int kTitleRowHeight = 640;  // twips
constexpr int kNoteRowHeight = 900;   // two lines of the note
// This is the only column the total row sums.
constexpr int kPaymentCol = 5;
// The columns that show one value for the rows of a payment: its number, its month, the creditor.
constexpr int kMergedCols = 3;
// Widths and captions by column; both hold kCols entries in the order FillPaymentSchedule writes
// cells.
constexpr std::array<int, kCols> kColWidths = {1800, 1400, 3600, 2400, 2400, 2400, 2400};
constexpr std::array<const char*, kCols> kHeaders = {
    PAYLODE_TEXT("ScheduleTable", "Payment #"),       PAYLODE_TEXT("ScheduleTable", "Month"),
    PAYLODE_TEXT("ScheduleTable", "Creditor "),       PAYLODE_TEXT("ScheduleTable", " Beginning Balance "),
    PAYLODE_TEXT("ScheduleTable", "   Interest "),    PAYLODE_TEXT("ScheduleTable", "  Payment Amount "),
    PAYLODE_TEXT("ScheduleTable", "  Ending Balance")};

}  // namespace

void PresentSchedule(GridTable& table, const std::string& listName, const PaymentSchedule* schedule,
                     int debtCount, const std::string& moneyFormat, YearMonth firstMonth) {
    table.BeginUpdate();
    table.Clear();
    // Both starting rows are fixed: row 0 holds the title and row 1 the headers, and the payments
    // are appended after them.
    table.SetRows(2);
    table.SetFixedCols(0);
    table.SetFixedRows(2);
    table.SetCols(kCols);
    table.SetMergeCells(MergeSetting::Free);
    table.SetWordWrap(true);

    const std::string title = FillText(TrText("ScheduleTable", " Payment Schedule for : %1"), {listName});
    // The title goes into every column, and row 0 is set to merge, so the identical cells show as
    // one title across the table.
    for (int col = 0; col < kCols; ++col) {
        table.SetTextMatrix(0, col, title);
    }
    table.SetMergeRow(0, true);
    table.SetRowHeight(0, kTitleRowHeight);
    // The font size and bold apply to row 0's full range, columns 0 to 6.
    table.SetFontSize(0, 0, 0, kCols - 1, 12);
    table.SetBold(0, 0, 0, kCols - 1, true);
    table.Select(0, 0, 0, kCols - 1);
    table.SetSelectionAlignment(CellAlign::CenterCenter);

    for (int col = 0; col < kCols; ++col) {
        table.SetTextMatrix(1, col, TrText("ScheduleTable", kHeaders[col]));
        table.SetColWidth(col, kColWidths[col]);
    }

    // A null schedule leaves only the title and headers. The total below is then skipped, since no
    // row lies past the fixed ones.
    if (schedule != nullptr) {
        FillPaymentSchedule(table, *schedule, moneyFormat, firstMonth);
    }

    // Columns 0 to 2 are marked for merging only after the rows are filled; they are the columns
    // the rows of one payment share.
    for (int col = 0; col < kMergedCols; ++col) {
        table.SetMergeCol(col, true);
    }
    // A total under no payment at all would say nothing.
    if (debtCount > 1 && table.Rows() > table.FixedRows()) {
        GridTable::SubtotalRequest total;
        total.totalCol = kPaymentCol;
        total.format = moneyFormat;
        total.backColour = kYellow;
        total.caption = TrText("ScheduleTable", "Total");
        table.Subtotal(total);
    }
    table.EndUpdate();
}

void NoteStoppedCalculation(GridTable& table, const std::string& reason) {
    const std::string note =
        TrText("ScheduleTable", " The calculation stopped, so there is no payment schedule.") + reason;
    table.BeginUpdate();
    // The note goes after the current last row, so it follows any header or payment rows. The
    // reason is joined directly to the fixed text, so any separating space comes from `reason`.
    const int row = table.Rows();
    table.SetRows(row + 1);
    for (int col = 0; col < kCols; ++col) {
        table.SetTextMatrix(row, col, note);
    }
    table.SetMergeRow(row, true);
    table.SetRowHeight(row, kNoteRowHeight);
    table.EndUpdate();
}

void FillPaymentSchedule(GridTable& table, const PaymentSchedule& schedule, const std::string& moneyFormat,
                         YearMonth firstMonth) {
    // Index 0 stays an empty span, because debts are numbered 1 to MaxDebts.
    std::array<std::span<const ScheduleEntry>, MaxDebts + 1> payments;
    std::size_t rows = 0;
    std::size_t longest = 0;
    // The first pass counts the entries with a creditor, so the grid is resized once, and finds
    // the longest payment list, which bounds the outer loop.
    for (int debt = 1; debt <= MaxDebts; ++debt) {
        payments[debt] = schedule.Payments(debt);
        longest = std::max(longest, payments[debt].size());
        for (const ScheduleEntry& entry : payments[debt]) {
            rows += entry.Creditor.empty() ? 0 : 1;
        }
    }

    table.BeginUpdate();
    int row = table.Rows();
    table.SetRows(row + static_cast<int>(rows));
    for (std::size_t payment = 1; payment <= longest; ++payment) {
        const std::string paymentText = std::to_string(payment);
        // Payment 1 falls in firstMonth and payment 3 two months later. The text is built once per
        // payment and shared by all its debts.
        const std::string monthText = ShortMonthText(firstMonth.Plus(static_cast<int>(payment) - 1));
        for (int debt = 1; debt <= MaxDebts; ++debt) {
            // A debt with fewer payments is past its last one and drops out of later payments.
            if (payment > payments[debt].size()) {
                continue;
            }
            const ScheduleEntry& entry = payments[debt][payment - 1];
            // This skips the same entries the count left out, so the rows written match the rows
            // added.
            if (entry.Creditor.empty()) {
                continue;
            }
            table.SetTextMatrix(row, 0, paymentText);
            table.SetTextMatrix(row, 1, monthText);
            table.SetTextMatrix(row, 2, entry.Creditor);
            table.SetTextMatrix(row, 3, FormatNumber(entry.BeginBalance, moneyFormat));
            table.SetTextMatrix(row, 4, FormatNumber(entry.Interest, moneyFormat));
            table.SetTextMatrix(row, kPaymentCol, FormatNumber(entry.Payment, moneyFormat));
            table.SetTextMatrix(row, 6, FormatNumber(entry.EndBalance, moneyFormat));
            ++row;
        }
    }
    table.EndUpdate();
}

}  // namespace paylode
