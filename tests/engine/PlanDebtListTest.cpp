#include "engine/PlanDebtList.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/PayoffEngine.h"

namespace paylode {
namespace {

TEST(PlanDebtList, ReadsTheRowsInTheOrderOfTheirNumbers) {
    GridTable list = test::MakeDebtList({{"Visa", "$1,250.50", "19.9900", "$35.00", "Daily"},
                                         {"Car Loan", "$8,000.00", "6.5000", "$210.00"},
                                         {"Store", "$300.00", "24.0000", "$25.00"}});
    // The results window leaves the list sorted by rate while it is open.
    PayoffEngine::SortDebtList(list, kPayHighInterestFirst);
    ASSERT_EQ(list.TextMatrix(1, 1), "Store");

    const PlanDebtsRead read = ReadPlanDebts(list);
    ASSERT_FALSE(read.error.has_value());
    ASSERT_EQ(read.debts.size(), 3u);
    EXPECT_EQ(read.debts[0], (PlanDebt{"Visa", 1250.5, 35, 19.99, Compounding::Daily}));
    EXPECT_EQ(read.debts[1], (PlanDebt{"Car Loan", 8000, 210, 6.5, Compounding::Monthly}));
    EXPECT_EQ(read.debts[2].creditor, "Store");
}

TEST(PlanDebtList, AnEmptyListHasNoDebts) {
    const PlanDebtsRead read = ReadPlanDebts(test::MakeDebtList({}));
    EXPECT_FALSE(read.error.has_value());
    EXPECT_TRUE(read.debts.empty());
}

TEST(PlanDebtList, RefusesWhatNoPlanCanPay) {
    EXPECT_EQ(ReadPlanDebts(test::MakeDebtList({{"Odd", "$100.00", "12.0000", "$10.00", "Weekly"}})).error,
              "The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for Odd.");
    EXPECT_EQ(ReadPlanDebts(test::MakeDebtList({{"Free", "$100.00", "12.0000", "$0.00"}})).error,
              "The minimum payment of Free must be an amount greater than 0.");
}

}  // namespace
}  // namespace paylode
