/*
 * Tests for the export that turns a grid table into tab-separated lines, each ended by a CR LF
 * pair. An optional first line carries the list name, padded with tabs to the same number of
 * fields as each table row. Lines splits the result and checks the final break, and ExportOf fails
 * the test on an export error. The cases check the header layout, cells that a spreadsheet would
 * read as formulas, that the shown table keeps its state, and that writing touches only the chosen
 * path.
 */
#include <ostream>
#include "files/Export.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;

// Splits only on CR LF and drops the breaks; for "a\r\nb\r\n" the loop yields {"a", "b"} and ends
// with start at 6, the text's size, so the check passes. Any text after the last break is left out
// of the result and fails that check.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search resumes at start, two characters past the previous break, so adjacent breaks
    // give an empty line.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with a line break";
    return lines;
}

// On an export error the test is marked failed and an empty string comes back, so the caller's
// later checks still run.
std::string ExportOf(const GridTable& table, const std::optional<std::string>& firstLine) {
    const ResultOf<std::string> text = Export::ExportText(table, firstLine);
    EXPECT_TRUE(text.IsOk()) << text.Description();
    return text.IsOk() ? text.Value() : std::string();
}

TEST(ExportTest, DebtListGetsTheListNameAboveItsHeader) {
    GridTable debts;
    test::MakeDebtList(debts, {{"Visa", "1000", "25", "14.1", "Daily"}});

    // The name's leading space reaches the file unchanged.
    const std::vector<std::string> lines = Lines(ExportOf(debts, " Household"));

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " Household\t\t\t\t\t\t\t\t\t");
    // Header cells keep their own padding spaces; the five empty fields after Payment Amt are the
    // table's remaining columns, ten fields in all.
    EXPECT_EQ(lines[1], " # \t Creditor \t Principal Balance  \tInterest Rate \t Payment Amt \t\t\t\t\t");
    // The comparison stops before "\tDaily" and takes column 5 from the table itself, so only the
    // number, creditor, balance, rate and payment formats are fixed here.
    EXPECT_EQ(lines[2].substr(0, lines[2].find("\tDaily")),
              "1\tVisa\t$1,000.00\t14.1000\t$25.00\t" + debts.TextMatrix(1, 5));
}

// Even an empty list with a one-space name gets the full run of nine tabs.
TEST(ExportTest, EmptyListNameGivesABlankAndTabs) {
    GridTable debts;
    test::MakeDebtList(debts, {});
    EXPECT_EQ(Lines(ExportOf(debts, " "))[0], " \t\t\t\t\t\t\t\t\t");
}

// With no first line the header row starts the file; a header text repeated across three columns
// is written once per column, and an empty cell becomes an empty field.
TEST(ExportTest, WithoutFirstLineTheTableStartsTheFile) {
    GridTable schedule;
    schedule.SetCols(3);
    schedule.SetRows(2);
    for (int col = 0; col < 3; ++col) {
        schedule.SetTextMatrix(0, col, "Payment Schedule");
    }
    schedule.SetTextMatrix(1, 0, "1");
    schedule.SetTextMatrix(1, 2, "-$5.00");

    EXPECT_EQ(ExportOf(schedule, std::nullopt),
              "Payment Schedule\tPayment Schedule\tPayment Schedule\r\n1\t\t-$5.00\r\n");
}

// Save captures every cell and the current row set by SetRow, so any guarding or formatting that
// export does must not show up in the table.
TEST(ExportTest, TheTableOnScreenStaysAsItWas) {
    GridTable debts;
    test::MakeDebtList(debts, {{"=cmd", "1000", "25", "14.1"}});
    debts.SetRow(1);
    const std::string before = debts.Save();

    ExportOf(debts, " List");

    EXPECT_EQ(debts.Save(), before);
}

// PrintTo makes gtest show the case name instead of the struct's bytes.
struct GuardCase {
    friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string cell;
    std::string written;
};

class FormulaGuardTest : public testing::TestWithParam<GuardCase> {};

TEST_P(FormulaGuardTest, FormulaLikeTextStaysText) {
    EXPECT_EQ(Export::GuardFormula(GetParam().cell), GetParam().written);
}

// A leading =, + or @ gets one space in front; a leading - does too, except in a negative amount
// or rate. An = later in the text and an empty cell are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaGuardTest,
    testing::Values(GuardCase{"Equals", "=HYPERLINK(\"http://x\")", " =HYPERLINK(\"http://x\")"},
                    GuardCase{"Plus", "+1+1", " +1+1"}, GuardCase{"Minus", "-2+3", " -2+3"},
                    GuardCase{"At", "@SUM(A1)", " @SUM(A1)"}, GuardCase{"LoneEquals", "=", " ="},
                    GuardCase{"NegativeMoney", "-$1,234.50", "-$1,234.50"},
                    GuardCase{"NegativeRate", "-12.5000", "-12.5000"}, GuardCase{"Plain", "Visa", "Visa"},
                    GuardCase{"EqualsLater", "A=B", "A=B"}, GuardCase{"Empty", "", ""}),
    test::CaseName());

// The list name is guarded like a cell. The tab inside the second creditor does not split the
// field: the guarded text is wrapped in double quotes, and the row count stays four.
TEST(ExportTest, FormulaLikeCreditorAndNameAreWrittenAsText) {
    GridTable debts;
    test::MakeDebtList(debts, {{"=1+1", "1000", "25", "14.1"}, {"Bank", "10", "5", "12"}});
    debts.SetTextMatrix(2, 1, "@evil\tname");

    const std::vector<std::string> lines = Lines(ExportOf(debts, "=name"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 6), " =name");
    EXPECT_EQ(lines[2].substr(0, 7), "1\t =1+1");
    EXPECT_EQ(lines[3].substr(0, 15), "2\t\" @evil\tname\"");
}

// The written file must equal ExportText's output and be the only file in the folder. Writing
// below "budget", which is a file, must fail.
TEST(ExportTest, WritesOnlyTheChosenFile) {
    TempFolder folder;
    GridTable debts;
    test::MakeDebtList(debts, test::HouseholdDebts());

    ASSERT_TRUE(Export::WriteExportFile(folder / "budget", debts, " Household").IsOk());

    EXPECT_EQ(ReadText(folder / "budget"), ExportOf(debts, " Household"));
    EXPECT_EQ(FileSystem::FolderFileNames(folder.Path()), std::vector<std::string>{"budget"});
    EXPECT_TRUE(Export::WriteExportFile(folder / "budget/inner.xls", debts, std::nullopt).Failed());
}

}  // namespace
}  // namespace paylode
