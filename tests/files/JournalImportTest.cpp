// Statement balances imported from a spreadsheet's text: the header names the columns in any
// order, a debt is its row or its creditor, and a file with one fault gives nothing.

#include "files/JournalImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Three debts whose entry numbers skip 2, so a row number and an entry number differ: row 2 is
// entry "3", row 3 is entry "4".
PlanDebts List() {
    PlanDebts list;
    for (const char* creditor : {"Visa", "Car loan", "Store card"}) {
        PlanDebt debt;
        debt.creditor = creditor;
        list.debts.push_back(debt);
    }
    // The entry numbers are not the rows: debt #2 was deleted once.
    list.entryNumbers = {"1", "3", "4"};
    return list;
}

// The header may list the columns in any order and case. "visa" and "Store Card" match creditors
// ignoring case, the blank line is skipped, and "2" is taken as row 2 and recorded as entry "3".
// The quoted "$8,100.00" reads as 8100, and its empty payment is left out of the expected entry.
TEST(JournalImport, ReadsColumnsInAnyOrderByRowOrCreditor) {
    const JournalImportOutcome read = JournalImport::Read(
        "Balance\tCreditor\tAmount paid\tMonth\n"
        "812.34\tvisa\t200\t2027-01\n"
        "\n"
        "\"$8,100.00\"\t2\t\t2027-01\n"
        "0\tStore Card\t20.5\t2027-02\n",
        List());
    // The message is built only when the assertion fails, that is when faults holds at least one
    // fault.
    ASSERT_TRUE(read.faults.empty()) << read.faults.front().Text();
    EXPECT_EQ(read.entries,
              (std::vector<JournalEntry>{
                  {{2027, 1}, "1", 812.34, 200}, {{2027, 1}, "3", 8100}, {{2027, 2}, "4", 0, 20.5}}));
}

// One import that must be refused; fault is compared with the text of the first fault only.
struct RefusalCase {
    const char* name;
    const char* text;
    const char* fault;  // the first fault's text
};

class JournalImportRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(JournalImportRefusalTest, NamesTheLineAndTheFieldAndTakesNothing) {
    const RefusalCase& c = GetParam();
    const JournalImportOutcome read = JournalImport::Read(c.text, List());
    ASSERT_FALSE(read.faults.empty());
    EXPECT_EQ(read.faults.front().Text(), c.fault);
    EXPECT_TRUE(read.entries.empty());
}

// A file whose first line is data is refused as a header, with the fault put against the Month
// column.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalImportRefusalTest,
    ::testing::Values(
        RefusalCase{"BadMonth", "month,debt,balance\n2027-01,1,100\n2027-13,1,90\n",
                    "Line 3, Month: '2027-13' is not a month written as YYYY-MM"},
        RefusalCase{"UnknownCreditor", "month,debt,balance\n2027-01,Amex,100\n",
                    "Line 2, Debt: 'Amex' is neither a creditor of the list nor a row from 1 to 3"},
        RefusalCase{"RowBeyondTheList", "month,debt,balance\n2027-01,4,100\n",
                    "Line 2, Debt: '4' is neither a creditor of the list nor a row from 1 to 3"},
        RefusalCase{"NegativeBalance",
                    "month,creditor,balance,payment\n2027-01,Visa,100,10\n\n2027-02,Visa,-5,10\n",
                    "Line 4, Balance: '-5' is not an amount of 0 or more"},
        RefusalCase{"PaymentNotAnAmount", "month,debt,balance,payment\n2027-01,1,100,ten\n",
                    "Line 2, Payment: 'ten' is not an amount of 0 or more"},
        RefusalCase{
            "NoHeader", "2027-01,1,100\n",
            "Line 1, Month: the first line must name the columns Month, Debt, Balance and, if there is "
            "one, Payment"}),
    test::CaseName());

// Renaming the third debt to "Visa" makes the name match two debts, so giving the debt by name is
// refused on the Debt field. Row 3 still picks out one debt, and its entry number "4" is recorded.
TEST(JournalImport, ACreditorTwoDebtsShareIsRefusedButItsRowIsTaken) {
    PlanDebts list = List();
    list.debts[2].creditor = "Visa";
    const JournalImportOutcome byName = JournalImport::Read("month,debt,balance\n2027-01,Visa,5\n", list);
    ASSERT_EQ(byName.faults.size(), 1u);
    EXPECT_EQ(byName.faults[0].field, "Debt");
    const JournalImportOutcome byRow = JournalImport::Read("month,debt,balance\n2027-01,3,5\n", list);
    ASSERT_TRUE(byRow.faults.empty());
    EXPECT_EQ(byRow.entries.front().entryNumber, "4");
}

}  // namespace
}  // namespace paylode
