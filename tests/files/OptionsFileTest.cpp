/*
 * Checks how the results window's payoff choices are kept in a list file. FromChoices turns the
 * choices into four text cells, Save writes those cells into an existing list file as the
 * "debtopt.tmp" member, Read gets them back, and Interpret turns them into choices again. The
 * parameterised round trip runs that whole path for each case. The other tests cover a second save
 * replacing the first, reads that find no usable member, cells that match no button, and amounts
 * typed as money.
 */
#include <ostream>
#include "files/OptionsFile.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/ListFile.h"
#include "platform/Archive.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;

// One round trip: the inputs given to FromChoices, the four cells expected both as built and as
// read back, and the choices Interpret should give for them.
struct ChoicesCase {
    // Makes gtest show a case by its name rather than as a dump of the struct's bytes.
    friend void PrintTo(const ChoicesCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    PayoffChoice payoff;
    bool rollover;
    std::string percent;
    std::string amount;
    // In the cases the cells are payoff order, acceleration, percent and amount. Highest rate
    // writes "", lowest balance "1", entry "2" and the best option "3". Rollover writes "0" and no
    // rollover "1".
    SavedOptions cells;
    // Empty percent and amount cells come back as 0 and "0", so the read-back differs from the
    // typed inputs whenever those boxes were left blank.
    OptionChoices readBack;
};

class OptionsRoundTripTest : public testing::TestWithParam<ChoicesCase> {};

// 3 + 32764 = 32767 characters. The leading "120" is what Interpret is expected to read from it.
const std::string kLongAmount = "120" + std::string(32764, 'x');

TEST_P(OptionsRoundTripTest, CellsAreWrittenAndReadBack) {
    const ChoicesCase& c = GetParam();
    TempFolder folder;
    GridTable debts;
    test::MakeDebtList(debts, test::HouseholdDebts());
    GridTable names;
    test::MakeNames(names, "2000", "List");
    const std::string list = folder / "list.pyl";
    // The options go into a list file at this path, so the debt list and names are written there
    // first.
    ASSERT_TRUE(ListFile::Save(list, debts, names).IsOk());

    const SavedOptions cells = OptionsFile::FromChoices(c.payoff, c.rollover, c.percent, c.amount);
    ASSERT_TRUE(OptionsFile::Save(list, cells).IsOk());
    const std::optional<SavedOptions> read = OptionsFile::Read(list);

    // The cells are compared twice, once as built and once as read, so a wrong mapping and a wrong
    // save or read fail separately.
    EXPECT_EQ(cells, c.cells);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.cells);
    EXPECT_EQ(OptionsFile::Interpret(*read), c.readBack);
}

// In the first case the empty payoff cell still reads back as highest rate. In "50abc" the cell
// keeps the text as typed, but Interpret reads only the leading 50.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsRoundTripTest,
                         testing::Values(ChoicesCase{"HighInterestRolloverNothingElse",
                                                     PayoffOrder::HighestRate,
                                                     true,
                                                     "",
                                                     "",
                                                     {"", "0", "", ""},
                                                     {PayoffOrder::HighestRate, 0, 0, "0"}},
                                         ChoicesCase{"LowestBalanceIsOne",
                                                     PayoffOrder::LowestBalance,
                                                     true,
                                                     "",
                                                     "",
                                                     {"1", "0", "", ""},
                                                     {PayoffOrder::LowestBalance, 0, 0, "0"}},
                                         ChoicesCase{"BestOptionNoAccelerationFivePercent",
                                                     kFindBestOption,
                                                     false,
                                                     "5",
                                                     "120",
                                                     {"3", "1", "5", "120"},
                                                     {kFindBestOption, 1, 5, "120"}},
                                         ChoicesCase{"AmountReadAsItsLeadingNumber",
                                                     PayoffOrder::Entry,
                                                     true,
                                                     "0",
                                                     "50abc",
                                                     {"2", "0", "0", "50abc"},
                                                     {PayoffOrder::Entry, 0, 0, "50"}},
                                         // As long as the amount box takes (a line edit's 32,767
                                         // characters): written and read back.
                                         ChoicesCase{"AmountAsLongAsTheBoxTakes",
                                                     PayoffOrder::LowestBalance,
                                                     true,
                                                     "",
                                                     kLongAmount,
                                                     {"1", "0", "", kLongAmount},
                                                     {PayoffOrder::LowestBalance, 0, 0, "120"}}),
                         test::CaseName());

// A second options save must replace the member, not add another. Entry order, no rollover, 7 and
// "20" give the cells "2", "1", "7", "20".
TEST(OptionsFileTest, SavingTwiceLeavesOneMemberWithTheSecondSave) {
    TempFolder folder;
    GridTable debts;
    test::MakeDebtList(debts, test::HouseholdDebts());
    GridTable names;
    test::MakeNames(names, "", "");
    const std::string list = folder / "list.pyl";
    ASSERT_TRUE(ListFile::Save(list, debts, names).IsOk());

    ASSERT_TRUE(
        OptionsFile::Save(list, OptionsFile::FromChoices(PayoffOrder::LowestBalance, true, "", "10")).IsOk());
    ASSERT_TRUE(
        OptionsFile::Save(list, OptionsFile::FromChoices(PayoffOrder::Entry, false, "7", "20")).IsOk());

    Archive archive;
    ASSERT_TRUE(Archive::ReadFile(list, ListFile::ArchiveLimits(), archive).IsOk());
    // The options member stays last, after the list's own two members, and appears only once.
    EXPECT_EQ(archive.MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtopt.tmp"}));
    EXPECT_EQ(OptionsFile::Read(list), (SavedOptions{"2", "1", "7", "20"}));
    GridTable openedDebts;
    GridTable openedNames;
    // The list itself must still open after its archive has been rewritten twice.
    EXPECT_TRUE(ListFile::Open(list, openedDebts, openedNames).IsOk());
}

// Four ways to have no usable options: a list saved without options, a member that is not a table,
// a one-row table of two columns, and a file that was never created. Each must give nullopt rather
// than an error.
TEST(OptionsFileTest, ReadGivesNothingWithoutAUsableMember) {
    TempFolder folder;
    GridTable debts;
    test::MakeDebtList(debts, {});
    GridTable names;
    test::MakeNames(names, "", "");
    ASSERT_TRUE(ListFile::Save(folder / "plain.pyl", debts, names).IsOk());
    ASSERT_TRUE(Archive::AddMembers(folder / "damaged.pyl", {{"debtopt.tmp", "{"}}, ListFile::ArchiveLimits())
                    .IsOk());
    GridTable narrow;
    narrow.SetRows(1);
    narrow.SetCols(2);
    // The narrow table is written as the only member, with no debt list beside it.
    ASSERT_TRUE(Archive::AddMembers(folder / "narrow.pyl", {{"debtopt.tmp", narrow.Save()}},
                                    ListFile::ArchiveLimits())
                    .IsOk());

    EXPECT_EQ(OptionsFile::Read(folder / "plain.pyl"), std::nullopt);
    EXPECT_EQ(OptionsFile::Read(folder / "damaged.pyl"), std::nullopt);
    EXPECT_EQ(OptionsFile::Read(folder / "narrow.pyl"), std::nullopt);
    EXPECT_EQ(OptionsFile::Read(folder / "missing.pyl"), std::nullopt);
}

// "2.5" and "4" name no payoff button, so payoff is left empty. "1e9" and "-3" become -1, and the
// text "abc" becomes the amount "0".
TEST(OptionsFileTest, ValuesThatNameNoButtonAreMarked) {
    const OptionChoices choices = OptionsFile::Interpret(SavedOptions{"2.5", "1e9", "-3", "abc"});
    EXPECT_FALSE(choices.payoff.has_value());
    EXPECT_FALSE(OptionsFile::Interpret(SavedOptions{"4", "0", "", ""}).payoff.has_value());
    EXPECT_EQ(choices.accelerationIndex, -1);
    EXPECT_EQ(choices.percent, -1);
    EXPECT_EQ(choices.amountText, "0");
}

// The amount is saved as typed into the results window, and read as that window reads it.
TEST(OptionsFileTest, TheSavedAmountIsReadAsMoney) {
    // The dollar sign and thousands separator are dropped, the trailing words are ignored, and the
    // trailing zero goes: "$1,250.50 a month" becomes "1250.5".
    EXPECT_EQ(OptionsFile::Interpret(SavedOptions{"0", "0", "", "$1,250.50 a month"}).amountText, "1250.5");
}

}  // namespace
}  // namespace paylode
