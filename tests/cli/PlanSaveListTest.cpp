/*
 * Runs the calculator on a two-debt text list to check --save-list with --plan. The plan options
 * are written into a list file instead of producing a plan, then read back with ListFile::Open.
 * Planning from that file must give the same JSON as planning from the text list with the options
 * given. A second suite checks that a refused save exits with 2, names the cause and leaves no
 * file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "CalcRun.h"
#include "files/ListFile.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;
using test::WriteText;
using Ran = test::CalcRun;

// Each test gets a fresh temporary folder holding the text list. folder_ is declared before list_
// and saved_, so it exists when their paths are built from it.
class PlanSaveListTest : public testing::Test {
protected:
    void SetUp() override {
        // The car loan's rate is written as 0.9%; the percent sign is what lets a rate below 1
        // stand as a percentage.
        WriteText(list_, "Visa\t1000\t30\t19.99\tMonthly\nCar loan\t12000\t250\t0.9%\tMonthly\n");
    }
    Ran Calc(const std::vector<std::string>& args) { return test::RunCalc(args, folder_.Path()); }

    TempFolder folder_;
    const std::string list_ = folder_ / "cars.tsv";
    const std::string saved_ = folder_ / "cars.pyl";
};

// The plan's options saved with the list come back as the window's Save keeps them, and the
// saved list plans without them as the text list does with them.
TEST_F(PlanSaveListTest, ThePlansOptionsAreSavedWithTheListAndUsedFromIt) {
    // 0.5% is read as a percentage, :yearly marks the lump as paid every year, and --min, --fee
    // and --custom name debts by their row in the list.
    const std::vector<std::string> whatIfs = {"--promo",      "1:0.5%:2027-06",
                                              "--lump",       "2027-03:500:yearly",
                                              "--target",     "2029-12",
                                              "--order",      "entry",
                                              "--extra",      "100",
                                              "--start",      "2027-01",
                                              "--min",        "2:interest:1:15",
                                              "--fee",        "2:95:07",
                                              "--custom",     "2,1",
                                              "--extra-from", "2027-09:300"};
    std::vector<std::string> save = {"--plan"};
    save.insert(save.end(), whatIfs.begin(), whatIfs.end());
    save.insert(save.end(), {"--save-list", saved_, list_});
    // A successful save writes nothing to standard output.
    const Ran saved = Calc(save);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");

    GridTable debts;
    GridTable names;
    PlanWhatIfs read;
    ASSERT_TRUE(ListFile::Open(saved_, debts, names, read).IsOk());
    // Row 2, column 3 is the car loan's rate, written back with four decimals.
    EXPECT_EQ(debts.TextMatrix(2, 3), "0.9000%");
    PlanWhatIfs expected;
    // Debts are keyed by their row as text, and the custom order is kept the same way. The yearly
    // lump carries true as its last field, and --fee 2:95:07 becomes a fee of 95 in month 7.
    expected.promos = {DebtPromo{"1", PromoPeriod{AnnualRate::Percentage(0.5), YearMonth{2027, 6}}}};
    expected.oneOffs = {OneOffPayment{YearMonth{2027, 3}, 500, "", true}};
    DebtTerms car;
    car.minimum = MinimumRule{MinimumRule::Kind::InterestPlusPercent, 1, 15};
    car.fee = AnnualFee{95, 7};
    expected.terms = {DebtTermsEntry{"2", car}};
    expected.budgetChanges = {BudgetChange{YearMonth{2027, 9}, 300}};
    expected.settings.customOrder = {"2", "1"};
    expected.target = YearMonth{2029, 12};
    expected.settings.extra = 100;
    expected.settings.order = PayoffOrder::Entry;
    expected.settings.start = YearMonth{2027, 1};
    EXPECT_EQ(read, expected);

    std::vector<std::string> withOptions = {"--plan", "--json"};
    withOptions.insert(withOptions.end(), whatIfs.begin(), whatIfs.end());
    withOptions.push_back(list_);
    const Ran fromText = Calc(withOptions);
    // Only order, extra and start are given again here. The promo, lump, target, minimum, fee,
    // custom order and budget change come from the saved file alone, and the output must match the
    // text run exactly.
    const Ran fromList =
        Calc({"--plan", "--json", "--order", "entry", "--extra", "100", "--start", "2027-01", saved_});
    ASSERT_EQ(fromText.exitCode, 0) << fromText.err;
    EXPECT_EQ(fromList.exitCode, 0) << fromList.err;
    EXPECT_EQ(fromList.out, fromText.out);
}

struct RefusedSaveCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

// Shares the save fixture, so each case starts with the text list and a saved path that does not
// yet exist.
class RefusedPlanSave : public PlanSaveListTest, public testing::WithParamInterface<RefusedSaveCase> {};

// Nothing is written when the options cannot be saved, and the refusal names the option.
TEST_P(RefusedPlanSave, WritesNothingAndSaysWhy) {
    std::vector<std::string> args = {"--plan"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    args.insert(args.end(), {"--save-list", saved_, list_});
    const Ran ran = Calc(args);
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find(GetParam().message), std::string::npos) << ran.err;
    // The refusal must come before anything is written, so the saved path still does not exist
    // after the run.
    EXPECT_FALSE(std::filesystem::exists(saved_));
}

// A promo for a third debt and --json together with --save-list are both refused.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPlanSave,
                         testing::Values(RefusedSaveCase{"PromoOfADebtNotInTheList",
                                                         {"--promo", "3:0:2027-06"},
                                                         "--promo is for debt 3, but the list holds 2 debts"},
                                         RefusedSaveCase{"WithJson",
                                                         {"--json"},
                                                         "--save-list saves the list instead of planning"}),
                         test::CaseName());

}  // namespace
}  // namespace paylode
