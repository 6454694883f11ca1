/*
 * Checks two readers of command-line input. ReadDebtList fills a debt table, laid out first by
 * ResetDebtList, from tab-separated text. ParseCalcArguments turns argument words into
 * CalcArguments. Each bad-line case expects a failed read naming the line number and the exact
 * message in the case. Each arguments case either expects a refusal with some description, or
 * compares every parsed field against the case's values; omitted values default to highest rate,
 * rollover, additional "0", no JSON and no schedule.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// A laid-out debt list with the debts of `text`, and how the reading went.
struct ReadList {
    // Laid out by ResetDebtList before reading, so ReadDebtList adds debt rows below the header
    // row.
    GridTable table;
    // Starts as Ok so a ReadList is complete before ReadDebtList's result replaces it.
    ResultOf<void, DebtListError> read = ResultOf<void, DebtListError>::Ok();
};

// The reset must come first: the reader writes into the columns the layout made, and the test
// below expects a header row plus one row per debt.
ReadList Read(std::string_view text) {
    ReadList list;
    ResetDebtList(list.table);
    list.read = ReadDebtList(text, list.table);
    return list;
}

TEST(ReadDebtList, WritesEachDebtAsTheEntryFormDoes) {
    // The comment line, the blank line, the spaces-only line and the CRLF endings yield no rows.
    // "1,000" reads as 1000 and "$5.5" as 5.5.
    const ReadList list =
        Read("# comment\r\n\r\n  \nVisa\t1,000\t25\t14.1\tDaily\r\nLoan\t$5.5\t1\t2\tMonthly");
    ASSERT_TRUE(list.read.IsOk()) << list.read.Error().message;
    const GridTable& table = list.table;
    // Header row plus the two debts.
    ASSERT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Cols(), 10);
    EXPECT_EQ(table.TextMatrix(0, 1), " Creditor ");
    // Columns are row number, creditor, principal, rate with four decimals, payment, a $0.00
    // column and compounding. The rate comes before the payment here, unlike in the input line.
    const std::vector<std::string> first = {"1", "Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(table.TextMatrix(1, col), first[col]) << col;
    }
    EXPECT_EQ(table.TextMatrix(2, 0), "2");
    EXPECT_EQ(table.TextMatrix(2, 2), "$5.50");
    EXPECT_EQ(table.TextMatrix(2, 3), "2.0000");
}

struct BadLineCase {
    // Lets gtest print only the case's name instead of the whole struct.
    friend void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string text;
    int line;
    std::string message;
};

class BadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadLine, NamesTheLineAndTheFormsMessage) {
    const ReadList list = Read(GetParam().text);
    ASSERT_TRUE(list.read.Failed());
    EXPECT_EQ(list.read.Error().line, GetParam().line);
    EXPECT_EQ(list.read.Error().message, GetParam().message);
}

// 101 identical valid lines; the limit is hit on the last, so the expected error line is 101.
std::string HundredAndOneDebts() {
    std::string text;
    for (int i = 0; i < 101; ++i) {
        text += "Card\t100\t10\t12\tMonthly\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLine,
    ::testing::Values(
        BadLineCase{"PrincipalNotNumeric", "# list\nVisa\t100\t10\t12\tDaily\nLoan\t12abc\t10\t12\tDaily\n",
                    3, "Principal Balance must be numeric and greater than 0!"},
        BadLineCase{"CreditorOneBlank", " \t100\t10\t12\tDaily", 1, "Please enter Creditor Name"},
        BadLineCase{"PaymentZero", "Visa\t100\t0\t12\tDaily", 1,
                    "Monthly Payment must be numeric and greater than 0!"},
        BadLineCase{"RateAHundred", "Visa\t100\t10\t100\tDaily", 1,
                    "APR must be less than 100 ( for example 14.1)"},
        BadLineCase{"RateAFraction", "Visa\t100\t10\t0.18\tDaily", 1,
                    "APR must be entered as a decimal number greater than 1, or 0 (for example, 14.1)"},
        BadLineCase{"CompoundingWeekly", "Visa\t100\t10\t12\tWeekly", 1,
                    "Compound Period must be Daily or Monthly"},
        BadLineCase{
            "FourFields", "\nVisa\t100\t10\t12", 2,
            "Expected 5 fields separated by tabs (creditor, principal, minimum payment, APR, compounding), "
            "found 4"},
        BadLineCase{"HundredAndOneDebts", HundredAndOneDebts(), 101, "Limit of 100 entries"}),
    test::CaseName());

// The defaults are what an accepted case expects when it does not name a value.
struct ArgumentsCase {
    friend void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<std::string> args;
    bool accepted;
    PayoffChoice option = PayoffOrder::HighestRate;
    bool rollover = true;
    std::string additional = "0";
    bool json = false;
    bool schedule = false;
};

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AreReadAsTheUsageSays) {
    const ArgumentsCase& c = GetParam();
    const ResultOf<CalcArguments> parsed = ParseCalcArguments(c.args);
    ASSERT_EQ(parsed.IsOk(), c.accepted) << parsed.Description();
    if (!c.accepted) {
        EXPECT_FALSE(parsed.Description().empty());
        return;
    }
    const CalcArguments& arguments = parsed.Value();
    EXPECT_EQ(arguments.option, c.option);
    EXPECT_EQ(arguments.rollover, c.rollover);
    EXPECT_EQ(arguments.additional, c.additional);
    EXPECT_EQ(arguments.json, c.json);
    EXPECT_EQ(arguments.schedule, c.schedule);
    // Every accepted case names list.tsv, before or after its switches, so the file is found
    // wherever it stands.
    EXPECT_EQ(arguments.file, "list.tsv");
}

// "Everything" shows --additional keeps its word as given ("25.5 words") rather than being checked
// as a number here. Refused cases cover --schedule with --json, option 4, --option or --save-list
// without a value, an empty --save-list name, an unknown switch, no file and two files.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    ::testing::Values(ArgumentsCase{"FileAlone", {"list.tsv"}, true},
                      ArgumentsCase{"Everything",
                                    {"--option", "best", "--no-rollover", "--additional", "25.5 words",
                                     "--json", "list.tsv"},
                                    true,
                                    kFindBestOption,
                                    false,
                                    "25.5 words",
                                    true},
                      ArgumentsCase{"OptionThree", {"list.tsv", "--option", "3"}, true, PayoffOrder::Entry},
                      ArgumentsCase{"Schedule",
                                    {"--schedule", "--option", "2", "list.tsv"},
                                    true,
                                    PayoffOrder::LowestBalance,
                                    true,
                                    "0",
                                    false,
                                    true},
                      ArgumentsCase{"ScheduleAndJson", {"--schedule", "--json", "list.tsv"}, false},
                      ArgumentsCase{"OptionFour", {"--option", "4", "list.tsv"}, false},
                      ArgumentsCase{"OptionWithoutValue", {"list.tsv", "--option"}, false},
                      ArgumentsCase{"UnknownSwitch", {"--fast", "list.tsv"}, false},
                      ArgumentsCase{"NoFile", {"--json"}, false},
                      ArgumentsCase{"TwoFiles", {"list.tsv", "other.tsv"}, false},
                      ArgumentsCase{"SaveListToAnEmptyName", {"--save-list", "", "list.tsv"}, false},
                      ArgumentsCase{"SaveListWithoutAName", {"list.tsv", "--save-list"}, false}),
    test::CaseName());

}  // namespace
}  // namespace paylode
