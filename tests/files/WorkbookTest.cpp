/*
 * Tests the export of tables to a spreadsheet file. ReadCell turns a cell's display text into a
 * kind, a number and a number format, optionally guided by the column's role from ColumnOf and by
 * a locale whose currency sign shapes the money format. WorkbookWriteTest builds a request with a
 * debts sheet and a month sheet, writes it into a temporary folder and reads it back through
 * WorkbookXml. It then checks the title, the date, the styles, the frozen header rows and the cell
 * types. The last test checks that a failed write leaves an existing file as it was.
 */
#include "files/Workbook.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "WorkbookXml.h"
#include "files/WorkbookSheets.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using Kind = WorkbookCell::Kind;
using test::TempFolder;
using test::WorkbookXml;

// The money format for the default locale: a quoted dollar sign before a grouped amount with two
// decimals, and a leading minus for negatives.
const std::string kMoney = "\"$\"#,##0.00;-\"$\"#,##0.00";

struct CellCase {
    const char* name;
    const char* text;
    WorkbookColumn column;
    Kind kind;
    double number;
    const char* numFormat;
};

class WorkbookCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(WorkbookCellTest, ReadsTheTextAsTheTableShowsIt) {
    const CellCase& tested = GetParam();
    const WorkbookCell cell = Workbook::ReadCell(tested.text, tested.column);
    EXPECT_EQ(cell.kind, tested.kind);
    // Text and month cells carry no number worth checking, so only the other kinds compare it.
    if (tested.kind != Kind::Text && tested.kind != Kind::Month) {
        EXPECT_DOUBLE_EQ(cell.number, tested.number);
    }
    EXPECT_EQ(cell.numFormat, tested.numFormat);
}

// A number in a Text column stays text, and so do texts that only look numeric: a lone sign, a
// trailing point, a five-digit year or a formula. The name generator passed last labels each
// instance.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkbookCellTest,
    testing::Values(
        CellCase{"Money", "$1,234.56", WorkbookColumn::Any, Kind::Money, 1234.56, kMoney.c_str()},
        CellCase{"NegativeMoney", "-$5.00", WorkbookColumn::Any, Kind::Money, -5, kMoney.c_str()},
        CellCase{"MoneyWithoutCents", "$1,250", WorkbookColumn::Any, Kind::Money, 1250,
                 "\"$\"#,##0;-\"$\"#,##0"},
        CellCase{"PercentRate", "19.99 %", WorkbookColumn::Any, Kind::Rate, 19.99, "0.00##\" %\""},
        CellCase{"PlainRateInARateColumn", "26.5", WorkbookColumn::Rate, Kind::Rate, 26.5, "0.00##"},
        CellCase{"Count", "39", WorkbookColumn::Any, Kind::Number, 39, "0"},
        CellCase{"FourDecimals", "12.5000", WorkbookColumn::Any, Kind::Number, 12.5, "0.0000"},
        CellCase{"Thousands", "1,000", WorkbookColumn::Any, Kind::Number, 1000, "#,##0"},
        CellCase{"Month", "Mar 2031", WorkbookColumn::Any, Kind::Month, 0, "mmm yyyy"},
        CellCase{"PaymentsText", "39 payments  ( 3 years 3 months)", WorkbookColumn::Any, Kind::Text, 0, ""},
        CellCase{"NotApplicable", "N/A", WorkbookColumn::Any, Kind::Text, 0, ""},
        CellCase{"DollarAlone", "$", WorkbookColumn::Any, Kind::Text, 0, ""},
        CellCase{"TrailingPoint", "12.", WorkbookColumn::Any, Kind::Text, 0, ""},
        CellCase{"NotAMonth", "Mar 20311", WorkbookColumn::Any, Kind::Text, 0, ""},
        CellCase{"NumberInANameColumn", "2024", WorkbookColumn::Text, Kind::Text, 0, ""},
        CellCase{"Formula", "=SUM(A1)", WorkbookColumn::Any, Kind::Text, 0, ""}),
    test::CaseName());

struct CurrencyCase {
    const char* name;
    NumberLocale numbers;
    const char* numFormat;  // of "$1,234.56"
};

// A locale with comma decimals, point groups and the sign after the amount behind a no-break
// space; the expected format then ends each part with the quoted gap and sign.
NumberLocale SignAfter(const char* sign) {
    NumberLocale numbers;
    numbers.decimal = ",";
    numbers.group = ".";
    numbers.currency = sign;
    numbers.currencyAfter = true;
    numbers.currencyGap = "\u00A0";
    return numbers;
}

// A locale that puts the sign before the amount with the given gap, leaving the separators at
// their defaults.
NumberLocale SignBefore(const char* sign, const char* gap) {
    NumberLocale numbers;
    numbers.currency = sign;
    numbers.currencyGap = gap;
    return numbers;
}

class WorkbookCurrencyTest : public testing::TestWithParam<CurrencyCase> {};

// The amount stays a number; only its format shows the locale's currency sign where the locale
// puts it (the spreadsheet program writes the separators of its own locale).
TEST_P(WorkbookCurrencyTest, MoneyShowsTheLocalesCurrencySign) {
    const WorkbookCell cell = Workbook::ReadCell("$1,234.56", WorkbookColumn::Any, GetParam().numbers);
    EXPECT_EQ(cell.kind, Kind::Money);
    EXPECT_DOUBLE_EQ(cell.number, 1234.56);
    EXPECT_EQ(cell.numFormat, GetParam().numFormat);
}

// Every expected format keeps comma groups and point decimals whatever the locale. A quote inside
// the sign is dropped, so the quoted literal stays well formed.
INSTANTIATE_TEST_SUITE_P(
    Locales, WorkbookCurrencyTest,
    testing::Values(CurrencyCase{"ProgramForm", NumberLocale{}, kMoney.c_str()},
                    CurrencyCase{"EuroAfter", SignAfter("€"), "#,##0.00\"\u00A0€\";-#,##0.00\"\u00A0€\""},
                    CurrencyCase{"YenBefore", SignBefore("￥", ""), "\"￥\"#,##0.00;-\"￥\"#,##0.00"},
                    CurrencyCase{"RealBeforeWithSpace", SignBefore("R$", "\u00A0"),
                                 "\"R$\u00A0\"#,##0.00;-\"R$\u00A0\"#,##0.00"},
                    CurrencyCase{"QuotesInTheSignLeftOut", SignBefore("\"X\"", ""),
                                 "\"X\"#,##0.00;-\"X\"#,##0.00"}),
    test::CaseName());

// Surrounding spaces don't matter, and both "Rate" and "rate" mark a rate column; a header that
// names neither a name nor a rate column gives Any.
TEST(WorkbookColumnTest, HeadersSayWhichColumnsAreNamesAndRates) {
    EXPECT_EQ(Workbook::ColumnOf(" Creditor "), WorkbookColumn::Text);
    EXPECT_EQ(Workbook::ColumnOf("Note"), WorkbookColumn::Text);
    EXPECT_EQ(Workbook::ColumnOf("Interest Rate "), WorkbookColumn::Rate);
    EXPECT_EQ(Workbook::ColumnOf("Promotional rate"), WorkbookColumn::Rate);
    EXPECT_EQ(Workbook::ColumnOf(" Beginning Balance "), WorkbookColumn::Any);
}

class WorkbookWriteTest : public testing::Test {
protected:
    void SetUp() override {
        GridTable debts;
        // The second and third creditors are a year-like number and a formula; the tests below
        // check that they stay text in the sheet.
        test::MakeDebtList(debts, {{"Visa", "1000", "25", "14.1", "Daily"},
                                   {"2024", "8250.5", "310", "6.9", "Monthly"},
                                   {"=SUM(A1)", "420", "20", "21", "Monthly"}});
        // The leading space is trimmed in the written title, which reads Household in A1.
        request_.title = " Household";
        request_.year = 2026;
        request_.month = 12;
        request_.day = 17;
        request_.sheets.push_back(DebtsSheet(debts));
        GridTable months;
        // One header row and one data row, holding a month and a whole-dollar payment.
        months.SetCols(2);
        months.SetRows(2);
        months.SetFixedRows(1);
        months.SetTextMatrix(0, 0, "Month");
        months.SetTextMatrix(0, 1, "Payment");
        months.SetTextMatrix(1, 0, "Mar 2031");
        months.SetTextMatrix(1, 1, "$1,250");
        request_.sheets.push_back(WorkbookSheet{"Month by month", months});
    }

    WorkbookXml Written() {
        const std::string path = folder_ / "out.xlsx";
        const Result written = Workbook::Write(path, request_);
        // Streaming the description makes a failing write say why.
        EXPECT_TRUE(written.IsOk()) << written.Description();
        WorkbookXml workbook;
        EXPECT_TRUE(workbook.Read(path));
        return workbook;
    }

    TempFolder folder_;
    WorkbookRequest request_;
};

TEST_F(WorkbookWriteTest, OneSheetPerTableUnderTheTitleAndDate) {
    const WorkbookXml book = Written();
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Debts", "Month by month"}));
    EXPECT_EQ(book.Text(0, "A1"), "Household");
    EXPECT_TRUE(book.Bold(book.Cell(0, "A1")->style));
    // 17 Dec 2026 as a spreadsheet date, shown as one.
    EXPECT_EQ(book.Text(0, "A2"), "46373");
    // An empty type marks a number cell, so the date is written as a serial number with a date
    // format rather than as text.
    EXPECT_EQ(book.Cell(0, "A2")->type, "");
    EXPECT_EQ(book.NumFormat(book.Cell(0, "A2")->style), "d mmm yyyy");
}

TEST_F(WorkbookWriteTest, HeaderRowIsBoldAndFrozen) {
    const WorkbookXml book = Written();
    EXPECT_EQ(book.Text(0, "B4"), "Creditor");
    EXPECT_TRUE(book.Bold(book.Cell(0, "B4")->style));
    // The title, the date, a blank row and the header take rows 1 to 4, and both sheets report a
    // ySplit of 4, which keeps everything up to the header in view.
    EXPECT_EQ(book.FrozenRows(0), 4);
    EXPECT_EQ(book.FrozenRows(1), 4);
    // A col element for column 2 shows the Creditor column got an explicit width.
    EXPECT_NE(book.Sheet(0).find("<col min=\"2\" max=\"2\""), std::string::npos) << "widths fitted";
}

TEST_F(WorkbookWriteTest, MoneyAndRatesAreNumbersWithTheirFormats) {
    const WorkbookXml book = Written();
    // Data starts on row 5, so the second debt's balance lands in C6, and column A numbers the
    // rows from 1 in A5.
    const std::optional<test::XlsxCell> balance = book.Cell(0, "C6");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->type, "");
    EXPECT_EQ(balance->value, "8250.5");
    EXPECT_EQ(book.NumFormat(balance->style), kMoney);
    const std::optional<test::XlsxCell> rate = book.Cell(0, "D5");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->type, "");
    EXPECT_EQ(rate->value, "14.1");
    // A value in the Interest Rate column gets the plain rate format with no percent sign.
    EXPECT_EQ(book.NumFormat(rate->style), "0.00##");
    EXPECT_EQ(book.Text(0, "A5"), "1");
}

TEST_F(WorkbookWriteTest, NamesStayTextAndTheHiddenCompoundingIsShown) {
    const WorkbookXml book = Written();
    // Type s is a shared string; the year-like creditor stays text because ColumnOf marks that
    // column as Text.
    EXPECT_EQ(book.Cell(0, "B6")->type, "s");
    EXPECT_EQ(book.Text(0, "B6"), "2024");
    EXPECT_EQ(book.Cell(0, "B7")->type, "s");
    EXPECT_EQ(book.Text(0, "B7"), "=SUM(A1)");
    // No f element appears anywhere in the sheet, so the formula text was stored only as a string.
    EXPECT_EQ(book.Sheet(0).find("<f>"), std::string::npos) << "no formula";
    // Compounding, the fifth value of each debt row, is written in column F.
    EXPECT_EQ(book.Text(0, "F4"), "Compounding");
    EXPECT_EQ(book.Text(0, "F7"), "Monthly");
    // The additional amount and the empty hidden columns stay out.
    EXPECT_FALSE(book.Cell(0, "G4"));
}

TEST_F(WorkbookWriteTest, MonthsAreDates) {
    const WorkbookXml book = Written();
    // Sheet 1 is Month by month; its one data row is row 5, under the same title, date and header
    // rows.
    const std::optional<test::XlsxCell> month = book.Cell(1, "A5");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->type, "");
    EXPECT_EQ(month->value, "47908");  // 1 Mar 2031
    EXPECT_EQ(book.NumFormat(month->style), "mmm yyyy");
    // A whole-dollar payment gets the money format without cents.
    EXPECT_EQ(book.NumFormat(book.Cell(1, "B5")->style), "\"$\"#,##0;-\"$\"#,##0");
}

TEST_F(WorkbookWriteTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = folder_ / "old.xlsx";
    test::WriteText(path, "keep me");
    // Read-only permission makes replacing the file fail, and the old text must survive.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(Workbook::Write(path, request_).Failed());
    EXPECT_EQ(test::ReadText(path), "keep me");
    // A path into a folder that doesn't exist must fail too.
    EXPECT_TRUE(Workbook::Write(folder_ / "no folder/out.xlsx", request_).Failed());
}

}  // namespace
}  // namespace paylode
