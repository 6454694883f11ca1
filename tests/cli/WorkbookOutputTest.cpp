/*
 * Checks the workbooks the command line tool writes with --xlsx by reading them back as XML and
 * comparing every figure with tables the test builds in process from the same inputs.
 * ForEachFigure walks a table's shown columns, takes each column's kind from its header text and
 * turns each data cell into a workbook cell through Workbook::ReadCell, so the expected cells
 * follow the workbook's own reading rule. Each such figure must be a number cell with the expected
 * number format and value. When soffice is installed, each sheet is also converted to CSV and the
 * same figures are checked as LibreOffice Calc reads them. The last test checks that an unwritable
 * or empty output path gives exit code 2.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../files/WorkbookXml.h"
#include "../platform/TempFolder.h"
#include "CalcRun.h"
#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"
#include "files/Workbook.h"
#include "files/WorkbookSheets.h"
#include "presenters/ResultsTable.h"

namespace paylode {
namespace {

namespace fs = std::filesystem;

using test::TempFolder;
using test::WorkbookXml;

const std::string kHousehold = std::string(PAYLODE_SAMPLES) + "/household.tsv";
// The tables start below the title, the date and an empty row.
constexpr int kFirstTableRow = 3;

// Turns a zero-based column index into spreadsheet letters, counting in base 26 with no zero
// digit: col 27 starts with left 28, adds 'A' + 27 % 26 = 'B', then left becomes 27 / 26 = 1 and
// adds 'A' in front, giving "AB".
std::string ColumnName(int col) {
    std::string name;
    for (int left = col + 1; left > 0; left = (left - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (left - 1) % 26));
    }
    return name;
}

// The checks use a column's position in this list as its sheet column, so hidden columns take up
// no column of the sheet.
std::vector<int> ShownColumns(const GridTable& table) {
    std::vector<int> shown;
    for (int col = 0; col < table.Cols(); ++col) {
        if (!table.ColHidden(col)) {
            shown.push_back(col);
        }
    }
    return shown;
}

// Only spaces are trimmed, not tabs; empty or all-space text gives an empty string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Calls `check(row, sheetRef, cell, text)` for each figure of the table's data rows.
template <typename Check>
void ForEachFigure(const GridTable& table, Check check) {
    const std::vector<int> shown = ShownColumns(table);
    // At least one row counts as header even when the table has no fixed rows, so row 0 is never
    // checked as a figure.
    const int headerRows = std::max(1, table.FixedRows());
    std::vector<WorkbookColumn> kinds(shown.size(), WorkbookColumn::Any);
    for (int row = 0; row < headerRows; ++row) {
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const WorkbookColumn kind = Workbook::ColumnOf(Trimmed(table.TextMatrix(row, shown[at])));
            // A later header row changes a column's kind only when its text names one; a row that
            // reads as Any keeps the kind found above it.
            kinds[at] = kind == WorkbookColumn::Any ? kinds[at] : kind;
        }
    }
    for (int row = headerRows; row < table.Rows(); ++row) {
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const std::string text = Trimmed(table.TextMatrix(row, shown[at]));
            const WorkbookCell cell = Workbook::ReadCell(text, kinds[at]);
            // Text cells are skipped, so only numbers and dates reach the check.
            if (cell.kind != WorkbookCell::Kind::Text) {
                // The sheet row is zero-based: table row 1 becomes sheet row 4, which the XML
                // check turns into a reference such as "A5".
                check(kFirstTableRow + row, static_cast<int>(at), cell, text);
            }
        }
    }
}

// Every figure of the table is a number (or date) cell of the sheet holding the same value.
void ExpectFiguresInXml(const WorkbookXml& book, int sheet, const GridTable& table) {
    int figures = 0;
    ForEachFigure(table, [&](int row, int col, const WorkbookCell& cell, const std::string& text) {
        // The +1 turns the zero-based row into the one-based row of an A1-style reference.
        const std::string ref = ColumnName(col) + std::to_string(row + 1);
        const std::optional<test::XlsxCell> written = book.Cell(sheet, ref);
        // An ASSERT inside the lambda leaves only this call, so the remaining figures are still
        // checked.
        ASSERT_TRUE(written) << ref << " " << text;
        // A cell with no type attribute is a number in SpreadsheetML; string cells carry a type.
        EXPECT_EQ(written->type, "") << ref << " " << text;
        EXPECT_EQ(book.NumFormat(written->style), cell.numFormat) << ref << " " << text;
        // Month cells are not compared with cell.number; their number format is checked here and
        // their date is checked in the CSV.
        if (cell.kind != WorkbookCell::Kind::Month) {
            EXPECT_NEAR(std::stod(written->value), cell.number, 1e-9) << ref << " " << text;
        }
        ++figures;
    });
    // More than ten figures are required, so a table read wrongly or left nearly empty cannot
    // pass.
    EXPECT_GT(figures, 10);
}

// The rows of a CSV file, quoted fields (with their line breaks) as one field.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one open row; the empty row left after a final newline is removed at the end.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and commas and line breaks
            // belong to the field.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                // A closing quote only ends quoting; any text after it is added to the same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
        }
    }
    // Keeps a last field that has no newline after it; otherwise drops the empty row, so empty
    // text gives no rows.
    if (!field.empty() || !rows.back().empty()) {
        rows.back().push_back(field);
    } else {
        rows.pop_back();
    }
    return rows;
}

bool HaveSoffice() {
    // The shell's exit status is 0 only when command -v finds soffice on the path.
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// Converts every sheet of the workbook to CSV with LibreOffice Calc, values as stored; returns the
// CSV of each sheet by name.
std::map<std::string, std::string> ConvertedSheets(const std::string& workbook, const TempFolder& folder,
                                                   const std::vector<std::string>& sheets) {
    // HOME and the user installation both point into the temporary folder, so the conversion
    // starts with its own LibreOffice profile.
    const std::string command =
        "cd " + test::ShellQuoted(folder.Path()) + " && HOME=" + test::ShellQuoted(folder.Path()) +
        " soffice -env:UserInstallation=file://" + folder.Path() +
        "/profile --headless --norestore --convert-to "
        "'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1' --outdir " +
        test::ShellQuoted(folder / "csv") + " " + test::ShellQuoted(workbook) + " >/dev/null 2>&1";
    // A failed conversion is recorded here, but the function still returns an entry for each
    // sheet.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::map<std::string, std::string> converted;
    // Each sheet's CSV is read from csv/<stem>-<sheet>.csv, for example csv/results-Debts.csv for
    // results.xlsx.
    const std::string base = fs::path(workbook).stem().string();
    for (const std::string& sheet : sheets) {
        converted[sheet] = test::ReadText(folder / ("csv/" + base + "-" + sheet + ".csv"));
    }
    return converted;
}

// Every figure of the table as LibreOffice Calc reads it from the workbook.
void ExpectFiguresInCsv(const std::string& csvText, const GridTable& table) {
    const std::vector<std::vector<std::string>> csv = ReadCsv(csvText);
    int figures = 0;
    ForEachFigure(table, [&](int row, int col, const WorkbookCell& cell, const std::string& text) {
        // Bounds are asserted before indexing, so a short CSV fails this figure instead of reading
        // past the end.
        ASSERT_LT(static_cast<std::size_t>(row), csv.size()) << text;
        ASSERT_LT(static_cast<std::size_t>(col), csv[static_cast<std::size_t>(row)].size()) << text;
        const std::string& read = csv[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        if (cell.kind == WorkbookCell::Kind::Month) {
            char date[16];
            // A month is expected as month/01/year, for example January 2027 as "01/01/2027".
            std::snprintf(date, sizeof date, "%02d/01/%04d", cell.month, cell.year);
            EXPECT_EQ(read, date) << text;
        } else {
            EXPECT_NEAR(std::stod(read), cell.number, 1e-9)
                << "row " << row << " col " << col << ": " << text;
        }
        ++figures;
    });
    EXPECT_GT(figures, 10);
}

class WorkbookOutputTest : public testing::Test {
protected:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    GridTable HouseholdList() {
        GridTable debtList;
        ResetDebtList(debtList);
        EXPECT_TRUE(ReadDebtList(test::ReadText(kHousehold), debtList).IsOk());
        return debtList;
    }

    TempFolder folder_;
};

TEST_F(WorkbookOutputTest, ResultsWorkbookHoldsTheDebtsAndEveryFigureOfTheResults) {
    const std::string path = folder_ / "results.xlsx";
    const test::CalcRun run = test::RunCalc(
        {"--option", "1", "--additional", "75", "--wide", "--xlsx", path, kHousehold}, folder_.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Writing the workbook must not replace the text report on standard output.
    EXPECT_NE(run.out.find("Totals for Option 1"), std::string::npos) << "the text output stays";

    // The same results are rebuilt in process with the choices the run's arguments stand for:
    // option 1 as HighestRate, 75 added, rollover on.
    GridTable debtList = HouseholdList();
    PayoffChoices choices;
    choices.SelectedOption = PayoffOrder::HighestRate;
    choices.RolloverChosen = true;
    choices.AdditionalAmount = 75;
    PayoffEngine engine;
    GridTable results;
    PresentResults(results, engine.Calculate(debtList, choices));
    const WorkbookSheet debts = DebtsSheet(debtList);

    WorkbookXml book;
    ASSERT_TRUE(book.Read(path));
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Debts", "Results"}));
    // Cell A1 of the Debts sheet holds the list's file name.
    EXPECT_EQ(book.Text(0, "A1"), "household.tsv");
    ExpectFiguresInXml(book, 0, debts.table);
    ExpectFiguresInXml(book, 1, results);

    // The skip comes after the XML checks, so those still run and count without LibreOffice.
    if (!HaveSoffice()) {
        GTEST_SKIP() << "soffice is not installed: the workbook was not opened in LibreOffice Calc";
    }
    std::map<std::string, std::string> csv = ConvertedSheets(path, folder_, {"Debts", "Results"});
    ExpectFiguresInCsv(csv["Debts"], debts.table);
    ExpectFiguresInCsv(csv["Results"], results);
}

TEST_F(WorkbookOutputTest, PlanWorkbookHoldsItsFourTablesWithMonthsAsDates) {
    const std::string path = folder_ / "plan.xlsx";
    const test::CalcRun run = test::RunCalc(
        {"--plan", "--extra", "200", "--start", "2027-01", "--xlsx", path, kHousehold}, folder_.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const ResultOf<PlanDebts> read = ReadPlanDebts(HouseholdList());
    ASSERT_TRUE(read.IsOk());
    // The same extra amount of 200 and start month of 2027-01 that the command line was given.
    const PlanInputs inputs{read.Value().debts, 200, YearMonth{2027, 1}};
    const PlanComparison comparison = ComparePlans(inputs, kNamedOrders, true);
    ASSERT_TRUE(comparison.best);
    const std::vector<WorkbookSheet> sheets =
        PlanWorkbookSheets(comparison, *comparison.Find(*comparison.best), {});

    WorkbookXml book;
    ASSERT_TRUE(book.Read(path));
    const std::vector<std::string> names{"Plan comparison", "Payoff order", "Month by month", "What-ifs"};
    ASSERT_EQ(book.SheetNames(), names);
    // Only the first three sheets are checked figure by figure; What-ifs is not.
    for (int sheet = 0; sheet < 3; ++sheet) {
        SCOPED_TRACE(names[static_cast<std::size_t>(sheet)]);
        ExpectFiguresInXml(book, sheet, sheets[static_cast<std::size_t>(sheet)].table);
    }
    // The first month of the schedule: January 2027 as a date.
    EXPECT_EQ(book.Text(2, "B5"), "46388");
    // The schedule's month is a number with a date format, not text.
    EXPECT_EQ(book.NumFormat(book.Cell(2, "B5")->style), "mmm yyyy");

    if (!HaveSoffice()) {
        GTEST_SKIP() << "soffice is not installed: the workbook was not opened in LibreOffice Calc";
    }
    std::map<std::string, std::string> csv = ConvertedSheets(path, folder_, names);
    for (int sheet = 0; sheet < 3; ++sheet) {
        SCOPED_TRACE(names[static_cast<std::size_t>(sheet)]);
        ExpectFiguresInCsv(csv[names[static_cast<std::size_t>(sheet)]],
                           sheets[static_cast<std::size_t>(sheet)].table);
    }
}

TEST_F(WorkbookOutputTest, AWorkbookThatCannotBeWrittenIsBadOutput) {
    // The folder "no folder" does not exist inside the temporary folder, so the workbook cannot be
    // written.
    const test::CalcRun run =
        test::RunCalc({"--xlsx", folder_ / "no folder/out.xlsx", kHousehold}, folder_.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("paylode-calc: "), std::string::npos);
    // An empty output path is bad output as well.
    EXPECT_EQ(test::RunCalc({"--xlsx", "", kHousehold}, folder_.Path()).exitCode, 2);
}

}  // namespace
}  // namespace paylode
