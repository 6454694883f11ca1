/*
 * Checks debt import from text to stored rows. Import below reads a text with DebtImport::Read,
 * which finds the header and columns, then passes that table and its own columns to
 * DebtImport::Check along with the count of debts already listed. Good cases compare the first row
 * taken, in the form the entry form stores, and the number of rows. Bad cases compare every fault
 * text and expect that no debt is taken. Two single tests cover the hundred-debt limit and columns
 * chosen by hand in place of a header.
 */
#include "files/DebtImport.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Creditor names of the debts taken, in file order, so a test can check just which rows were kept.
std::vector<std::string> Creditors(const ImportOutcome& outcome) {
    std::vector<std::string> names;
    for (const DebtRowTexts& debt : outcome.debts) {
        names.push_back(debt.creditor);
    }
    return names;
}

// Each fault's full text, with its line and field, so expectations compare the exact wording.
std::vector<std::string> FaultTexts(const ImportOutcome& outcome) {
    std::vector<std::string> texts;
    for (const ImportFault& fault : outcome.faults) {
        texts.push_back(fault.Text());
    }
    return texts;
}

// listed is the number of debts already in the list, and Check counts it with the file's debts
// against the limit of 100.
ImportOutcome Import(const std::string& text, int listed = 0) {
    const ImportTable table = DebtImport::Read(text);
    return DebtImport::Check(table, table.columns, listed);
}

struct GoodCase {
    const char* name;
    const char* text;
    DebtRowTexts first;
    std::size_t count;
};

class DebtImportGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(DebtImportGoodTest, TakesEveryDebtAsTheEntryFormWould) {
    const ImportOutcome outcome = Import(GetParam().text);
    ASSERT_EQ(FaultTexts(outcome), std::vector<std::string>{});
    ASSERT_EQ(outcome.debts.size(), GetParam().count);
    // front() is reached only after ASSERT_EQ has confirmed the size, and every good case expects
    // one or two debts.
    EXPECT_EQ(outcome.debts.front(), GetParam().first);
}

const DebtRowTexts kVisa{"Visa", "$1,000.00", "14.1000", "$25.00", "", "Daily"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DebtImportGoodTest,
    testing::Values(GoodCase{"CsvInTheFileOrder",
                             "Creditor,Balance,Minimum payment,Rate,Compounding\nVisa,1000,25,14.1,Daily\n"
                             "Car,8250.50,310,6.9,Monthly\n",
                             kVisa, 2},
                    GoodCase{"CommonNamesInAnyOrder",
                             "APR,Min Payment,Name,Principal,Compounds\r\n14.1,25,Visa,1000,daily\r\n", kVisa,
                             1},
                    GoodCase{"TabsAndMoneyTexts",
                             "Debt\tBalance\tPayment\tInterest rate\nVisa\t$1,000.00\t$25.00\t14.1 %\n",
                             DebtRowTexts{"Visa", "$1,000.00", "14.1000", "$25.00", "", "Monthly"}, 1},
                    GoodCase{"QuotedSeparators",
                             "creditor,balance,min payment,apr\n\"Smith, John\",\"1,000\",25,14.1\n",
                             DebtRowTexts{"Smith, John", "$1,000.00", "14.1000", "$25.00", "", "Monthly"}, 1},
                    GoodCase{"CopiedRowsWithoutHeader",
                             "Visa\t1000\t25\t14.1\tDaily\nCar\t8250.5\t310\t6.9\tMonthly\n", kVisa, 2},
                    GoodCase{"ByteOrderMarkAndBlankLines",
                             "\xEF\xBB\xBF"
                             "Creditor;Balance;Min payment;APR\n\nVisa;1000;25;14.1\n\n",
                             DebtRowTexts{"Visa", "$1,000.00", "14.1000", "$25.00", "", "Monthly"}, 1}),
    test::CaseName());

struct BadCase {
    const char* name;
    const char* text;
    std::vector<std::string> faults;
};

class DebtImportBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(DebtImportBadTest, RefusesTheFileWithTheLineAndFieldOfEveryFault) {
    const ImportOutcome outcome = Import(GetParam().text);
    EXPECT_EQ(FaultTexts(outcome), GetParam().faults);
    EXPECT_TRUE(outcome.debts.empty()) << "nothing is taken from a file with a fault";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebtImportBadTest,
    testing::Values(
        BadCase{"EveryFaultOfEveryRow",
                "Creditor,Balance,Min payment,APR\nVisa,1000,25,14.1\n,abc,25,14.1\nCar,100,0,150\n",
                {"Line 3, Creditor: Please enter Creditor Name",
                 "Line 3, Balance: Principal Balance must be numeric and greater than 0!",
                 "Line 4, Minimum payment: Monthly Payment must be numeric and greater than 0!",
                 "Line 4, Rate: APR must be less than 100 ( for example 14.1)"}},
        BadCase{"UnknownCompounding",
                "Creditor,Balance,Min payment,APR,Compounding\nVisa,1000,25,14.1,Weekly\n",
                {"Line 2, Compounding: Compound Period must be Daily or Monthly"}},
        BadCase{"LineNumbersCountQuotedLineBreaks",
                "Creditor,Balance,Min payment,APR\n\"Two\nlines\",1000,25,14.1\nVisa,x,25,14.1\n",
                {"Line 4, Balance: Principal Balance must be numeric and greater than 0!"}},
        BadCase{"AMissingColumn",
                "Creditor,Balance,APR\nVisa,1000,14.1\n",
                {"No column holds the Minimum payment."}},
        BadCase{"HeaderAlone", "Creditor,Balance,Min payment,APR\n", {"No debts to import."}}),
    test::CaseName());

TEST(DebtImportTest, TheListHoldsNoMoreThanAHundredDebts) {
    std::string text = "Creditor,Balance,Min payment,APR\n";
    for (int debt = 0; debt < 3; ++debt) {
        text += "Card " + std::to_string(debt) + ",1000,25,14.1\n";
    }
    // 97 listed + 3 = 100 is accepted. 98 + 3 = 101 refuses all three, with one fault that names
    // both counts.
    EXPECT_EQ(Import(text, 97).debts.size(), 3u);
    const ImportOutcome over = Import(text, 98);
    EXPECT_TRUE(over.debts.empty());
    EXPECT_EQ(FaultTexts(over),
              std::vector<std::string>{"The list holds 98 debts and 3 more would be over 100 debts."});
}

TEST(DebtImportTest, ColumnsMappedByHandTakeThePlaceOfTheHeader) {
    const ImportTable table = DebtImport::Read("Who,Owed,Due,Percent\nVisa,1000,25,14.1\n");
    // No name is known: the first row is read as a debt in the plain order, and refused.
    EXPECT_FALSE(table.hasHeader);
    EXPECT_FALSE(DebtImport::Check(table, table.columns, 0).faults.empty());
    // The copy marks the first line as a header so Check skips it. The columns give creditor,
    // balance, payment and rate by position, with -1 for no compounding column, so only the Visa
    // row is taken.
    ImportTable mapped = table;
    mapped.hasHeader = true;
    const ImportOutcome outcome = DebtImport::Check(mapped, ImportColumns{0, 1, 2, 3, -1}, 0);
    EXPECT_EQ(Creditors(outcome), std::vector<std::string>{"Visa"});
}

}  // namespace
}  // namespace paylode
