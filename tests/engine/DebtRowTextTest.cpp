/*
 * Tests that turn the debt entry form's text fields into the debt list table's cell texts.
 * MakeDebtRowTexts either returns six formatted texts or an error naming the refused field and the
 * form's exact message; AppendDebtRow then adds them as a numbered row, and WriteDebtRow rewrites
 * an existing row in place. Every case starts from Valid() and edits one or two fields, so each
 * refusal traces back to that edit.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "engine/DebtRowText.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Every field passes the form's checks; income is left as the struct sets it, and the first test
// shows that this is accepted.
DebtFields Valid() {
    DebtFields fields;
    fields.creditor = "Visa";
    fields.principal = "1000";
    fields.payment = "25";
    fields.rate = "14.1";
    fields.additional = "0";
    fields.compounding = "Daily";
    return fields;
}

TEST(MakeDebtRowTexts, WritesTheCellsInTheTablesFormats) {
    const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(Valid());
    ASSERT_TRUE(check.IsOk());
    // Amounts gain a dollar sign, thousands separators and cents, and the rate gets four decimals.
    // The texts come in table order, with the rate before the payment.
    EXPECT_EQ(check.Value(), (DebtRowTexts{"Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"}));
}

struct FieldCase {
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // A plain function pointer: only captureless lambdas convert to it, which is what every case
    // uses.
    void (*edit)(DebtFields&);
    std::optional<DebtField> refused;  // empty: accepted
    std::string message;
};

class FieldChecks : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldChecks, RefuseWithTheFormsMessage) {
    DebtFields fields = Valid();
    GetParam().edit(fields);
    const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(fields);
    // Accepted cases only need IsOk; their message is empty and unused.
    if (!GetParam().refused) {
        EXPECT_TRUE(check.IsOk()) << check.Error().message;
        return;
    }
    ASSERT_TRUE(check.Failed());
    // Both the refused field and the exact message text must match.
    EXPECT_EQ(check.Error().field, *GetParam().refused);
    EXPECT_EQ(check.Error().message, GetParam().message);
}

// The messages are compared character for character, so their wording and spacing must stay
// exactly as written.
const std::string kIncome = "Monthly Income must be numeric and greater than 0!";
const std::string kCreditor = "Please enter Creditor Name";
const std::string kPrincipal = "Principal Balance must be numeric and greater than 0!";
const std::string kPayment = "Monthly Payment must be numeric and greater than 0!";
const std::string kRateHigh = "APR must be less than 100 ( for example 14.1)";
const std::string kRateLow = "APR must be enter as a decimal number, greater than 1 (for example, 14.1)";
const std::string kCompounding = "Compound Period must be Daily or Monthly";

// Limits pinned here: a rate of 1 is refused as too low while 1.0001 passes; 99.9999 passes but
// 99.99996 is refused as 100, so the rate is rounded to four decimals before the check; a
// principal of exactly 1,000,000,000 with separators passes and one cent more is refused; "1e999"
// overflows and gets the numeric message, while "1e308" gets the billion limit; compounding is
// case sensitive; a creditor of one blank is refused but two blanks are accepted.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldChecks,
    ::testing::Values(
        FieldCase{"IncomeZero", [](DebtFields& f) { f.income = "0"; }, DebtField::Income, kIncome},
        FieldCase{"IncomeNegativeBeforeCreditor",
                  [](DebtFields& f) {
                      // Income and creditor are both wrong here and income is the one reported, so
                      // income is checked first.
                      f.income = "-5";
                      f.creditor = "";
                  },
                  DebtField::Income, kIncome},
        FieldCase{"IncomeWithSeparators", [](DebtFields& f) { f.income = "$2,500.00"; }, std::nullopt, ""},
        FieldCase{"CreditorEmpty", [](DebtFields& f) { f.creditor = ""; }, DebtField::Creditor, kCreditor},
        FieldCase{"CreditorOneBlank", [](DebtFields& f) { f.creditor = " "; }, DebtField::Creditor,
                  kCreditor},
        FieldCase{"CreditorTwoBlanks", [](DebtFields& f) { f.creditor = "  "; }, std::nullopt, ""},
        FieldCase{"PrincipalZero", [](DebtFields& f) { f.principal = "0"; }, DebtField::Principal,
                  kPrincipal},
        FieldCase{"PrincipalWords", [](DebtFields& f) { f.principal = "12abc"; }, DebtField::Principal,
                  kPrincipal},
        FieldCase{"PrincipalOverflowing", [](DebtFields& f) { f.principal = "1e999"; }, DebtField::Principal,
                  kPrincipal},
        FieldCase{"PaymentEmpty", [](DebtFields& f) { f.payment = ""; }, DebtField::Payment, kPayment},
        FieldCase{"RateHalf", [](DebtFields& f) { f.rate = "0.5"; }, DebtField::Rate, kRateLow},
        FieldCase{"RateOne", [](DebtFields& f) { f.rate = "1"; }, DebtField::Rate, kRateLow},
        FieldCase{"RateLetters", [](DebtFields& f) { f.rate = "abc"; }, DebtField::Rate, kRateLow},
        FieldCase{"RateJustAboveOne", [](DebtFields& f) { f.rate = "1.0001"; }, std::nullopt, ""},
        FieldCase{"RateJustBelowHundred", [](DebtFields& f) { f.rate = "99.9999"; }, std::nullopt, ""},
        FieldCase{"RateHundred", [](DebtFields& f) { f.rate = "100"; }, DebtField::Rate, kRateHigh},
        FieldCase{"RateRoundingToHundred", [](DebtFields& f) { f.rate = "99.99996"; }, DebtField::Rate,
                  kRateHigh},
        // Beyond a billion the sums of a plan lose their cents.
        FieldCase{"IncomeAboveABillion", [](DebtFields& f) { f.income = "1000000000.01"; }, DebtField::Income,
                  "Monthly Income must not be more than 1,000,000,000!"},
        FieldCase{"PrincipalOfABillion", [](DebtFields& f) { f.principal = "$1,000,000,000.00"; },
                  std::nullopt, ""},
        FieldCase{"PrincipalAboveABillion", [](DebtFields& f) { f.principal = "1000000000.01"; },
                  DebtField::Principal, "Principal Balance must not be more than 1,000,000,000!"},
        FieldCase{"PaymentOf1e308", [](DebtFields& f) { f.payment = "1e308"; }, DebtField::Payment,
                  "Monthly Payment must not be more than 1,000,000,000!"},
        FieldCase{"CompoundingWeekly", [](DebtFields& f) { f.compounding = "Weekly"; },
                  DebtField::Compounding, kCompounding},
        FieldCase{"CompoundingLowerCase", [](DebtFields& f) { f.compounding = "daily"; },
                  DebtField::Compounding, kCompounding}),
    test::CaseName());

TEST(MakeDebtRowTexts, ReadsAmountsWithSeparatorsAndARateWithAPercentSign) {
    DebtFields fields = Valid();
    fields.principal = "1,234.50";
    fields.rate = "14.1%";
    // An empty additional amount stays empty in the row, while "0" becomes "$0.00".
    fields.additional = "";
    fields.compounding = "Monthly";
    const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(fields);
    ASSERT_TRUE(check.IsOk());
    EXPECT_EQ(check.Value(), (DebtRowTexts{"Visa", "$1,234.50", "14.1000", "$25.00", "", "Monthly"}));
}

TEST(AppendDebtRow, NumbersTheRowWithTheRowCountAndKeepsTabsInTheCreditor) {
    GridTable table;
    table.SetCols(10);
    // Row 0 is the header; each appended debt is numbered with the row count before it was added,
    // 1 for the first and 2 for the second.
    table.SetRows(1);
    AppendDebtRow(table, {"Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"});
    AppendDebtRow(table, {"Tab\tName", "$5.00", "2.0000", "$1.00", "$0.00", "Monthly"});
    ASSERT_EQ(table.Rows(), 3);
    // Column 0 holds the number, columns 1 to 6 the six texts, and the last three columns stay
    // empty.
    const std::vector<std::string> first = {"1",     "Visa",  "$1,000.00", "14.1000", "$25.00",
                                            "$0.00", "Daily", "",          "",        ""};
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(table.TextMatrix(1, col), first[col]) << col;
    }
    EXPECT_EQ(table.TextMatrix(2, 0), "2");
    // A tab inside the creditor is kept as it is.
    EXPECT_EQ(table.TextMatrix(2, 1), "Tab\tName");
    EXPECT_EQ(table.TextMatrix(2, 6), "Monthly");
}

TEST(WriteDebtRow, KeepsTheNumberAndNeverWritesOutsideTheTable) {
    GridTable table;
    table.SetCols(10);
    table.SetRows(1);
    AppendDebtRow(table, {"Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"});
    // Rewriting row 1 keeps its number in column 0 and replaces the texts, including an empty
    // additional amount.
    WriteDebtRow(table, 1, {"Amex", "$2.00", "3.0000", "$1.00", "", "Monthly"});
    // A two-row table has no row 2, so this write is ignored and no row is added.
    WriteDebtRow(table, 2, {"Outside", "$2.00", "3.0000", "$1.00", "", "Monthly"});
    EXPECT_EQ(table.Rows(), 2);
    EXPECT_EQ(table.TextMatrix(1, 0), "1");
    EXPECT_EQ(table.TextMatrix(1, 1), "Amex");
    EXPECT_EQ(table.TextMatrix(1, 5), "");
}

}  // namespace
}  // namespace paylode
