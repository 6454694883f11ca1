#include <gtest/gtest.h>
#include <ostream>

#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

GridTable Read(std::string_view text, std::optional<DebtListError>& error) {
    GridTable table;
    ResetDebtList(table);
    error = ReadDebtList(text, table);
    return table;
}

TEST(ReadDebtList, WritesEachDebtAsTheEntryFormDoes) {
    std::optional<DebtListError> error;
    const GridTable table =
        Read("# comment\r\n\r\n  \nVisa\t1,000\t25\t14.1\tDaily\r\nLoan\t$5.5\t1\t2\tMonthly", error);
    ASSERT_FALSE(error.has_value()) << error->message;
    ASSERT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Cols(), 10);
    EXPECT_EQ(table.TextMatrix(0, 1), " Creditor ");
    const std::vector<std::string> first = {"1", "Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(table.TextMatrix(1, col), first[col]) << col;
    }
    EXPECT_EQ(table.TextMatrix(2, 0), "2");
    EXPECT_EQ(table.TextMatrix(2, 2), "$5.50");
    EXPECT_EQ(table.TextMatrix(2, 3), "2.0000");
}

struct BadLineCase {
    friend void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string text;
    int line;
    std::string message;
};

class BadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadLine, NamesTheLineAndTheFormsMessage) {
    std::optional<DebtListError> error;
    Read(GetParam().text, error);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->message, GetParam().message);
}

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
    [](const auto& info) { return info.param.name; });

struct ArgumentsCase {
    friend void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<std::string> args;
    bool accepted;
    PayoffOption option = kPayHighInterestFirst;
    bool rollover = true;
    std::string additional = "0";
    bool json = false;
};

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AreReadAsTheUsageSays) {
    const ArgumentsCase& c = GetParam();
    const ParsedArguments parsed = ParseCalcArguments(c.args);
    ASSERT_EQ(parsed.arguments.has_value(), c.accepted) << parsed.error;
    if (!c.accepted) {
        EXPECT_FALSE(parsed.error.empty());
        return;
    }
    EXPECT_EQ(parsed.arguments->option, c.option);
    EXPECT_EQ(parsed.arguments->rollover, c.rollover);
    EXPECT_EQ(parsed.arguments->additional, c.additional);
    EXPECT_EQ(parsed.arguments->json, c.json);
    EXPECT_EQ(parsed.arguments->file, "list.tsv");
}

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
                      ArgumentsCase{"OptionThree", {"list.tsv", "--option", "3"}, true, kPayInEntryOrder},
                      ArgumentsCase{"OptionFour", {"--option", "4", "list.tsv"}, false},
                      ArgumentsCase{"OptionWithoutValue", {"list.tsv", "--option"}, false},
                      ArgumentsCase{"UnknownSwitch", {"--fast", "list.tsv"}, false},
                      ArgumentsCase{"NoFile", {"--json"}, false},
                      ArgumentsCase{"TwoFiles", {"list.tsv", "other.tsv"}, false},
                      ArgumentsCase{"SaveListToAnEmptyName", {"--save-list", "", "list.tsv"}, false},
                      ArgumentsCase{"SaveListWithoutAName", {"list.tsv", "--save-list"}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace paylode
