/*
 * Tests ReadPlanDebts, which turns the debt list into PlanDebt values in entry-number order
 * whatever the list's sort, and refuses rows no plan can pay. Also tests the helpers that keep
 * promotional rates tied to entry numbers: reading them onto the debts, collecting them back from
 * the debts, and dropping those of debts no longer listed.
 */
#include "engine/PlanDebtList.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/PayoffOrder.h"

namespace paylode {
namespace {

TEST(PlanDebtList, ReadsTheRowsInTheOrderOfTheirNumbers) {
    GridTable list = test::MakeDebtList({{"Visa", "$1,250.50", "19.9900", "$35.00", "Daily"},
                                         {"Car Loan", "$8,000.00", "6.5000", "$210.00"},
                                         {"Store", "$300.00", "24.0000", "$25.00"}});
    // The results window leaves the list sorted by rate while it is open.
    SortDebtList(list, PayoffOrder::HighestRate);
    // Store, the 24 % debt, now fills the first row, yet the read below still starts with Visa.
    ASSERT_EQ(list.TextMatrix(1, 1), "Store");

    const ResultOf<PlanDebts> read = ReadPlanDebts(list);
    ASSERT_TRUE(read.IsOk()) << read.Description();
    const std::vector<PlanDebt>& debts = read.Value().debts;
    ASSERT_EQ(debts.size(), 3u);
    // Rates arrive in percent, and a row without a compounding period reads as Monthly.
    EXPECT_EQ(debts[0], (PlanDebt{"Visa", 1250.5, 35, AnnualRate(19.99), Compounding::Daily}));
    EXPECT_EQ(debts[1], (PlanDebt{"Car Loan", 8000, 210, AnnualRate(6.5), Compounding::Monthly}));
    EXPECT_EQ(debts[2].creditor, "Store");
}

TEST(PlanDebtList, AnEmptyListHasNoDebts) {
    const ResultOf<PlanDebts> read = ReadPlanDebts(test::MakeDebtList({}));
    // No rows is no error, just no debts.
    ASSERT_TRUE(read.IsOk());
    EXPECT_TRUE(read.Value().debts.empty());
}

TEST(PlanDebtList, RefusesWhatNoPlanCanPay) {
    // Each refusal names the offending value or field and the creditor.
    EXPECT_EQ(
        ReadPlanDebts(test::MakeDebtList({{"Odd", "$100.00", "12.0000", "$10.00", "Weekly"}})).Description(),
        "The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for Odd.");
    EXPECT_EQ(ReadPlanDebts(test::MakeDebtList({{"Free", "$100.00", "12.0000", "$0.00"}})).Description(),
              "The minimum payment of Free must be an amount greater than 0.");
}

// Promotional rates follow the debts' numbers, not their places, however the list is sorted.
TEST(PlanDebtList, PromotionalRatesGoByEntryNumber) {
    GridTable list = test::MakeDebtList({{"Visa", "$1,250.50", "19.9900", "$35.00", "Daily"},
                                         {"Car Loan", "$8,000.00", "6.5000", "$210.00"},
                                         {"Store", "$300.00", "24.0000", "$25.00"}});
    SortDebtList(list, PayoffOrder::HighestRate);
    const PromoPeriod zero{AnnualRate(0), YearMonth{2026, 12}};

    // Promo "2" lands on Car Loan, entered second, though the sort moved it; "9" matches no debt
    // and is ignored.
    const ResultOf<PlanDebts> result = ReadPlanDebts(list, {DebtPromo{"2", zero}, DebtPromo{"9", zero}});
    ASSERT_TRUE(result.IsOk());
    const PlanDebts& read = result.Value();

    EXPECT_EQ(read.entryNumbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(read.debts[0].Promo().has_value());
    EXPECT_EQ(read.debts[1].Promo(), zero);
    EXPECT_FALSE(read.debts[2].Promo().has_value());
    // Collecting back drops a cleared promo and lists only debts that now have one, keyed by entry
    // number.
    std::vector<PlanDebt> changed = read.debts;
    changed[1].SetPromo(std::nullopt);
    changed[2].SetPromo(PromoPeriod{AnnualRate(3.5), YearMonth{2027, 3}});
    EXPECT_EQ(PromosByEntryNumber(changed, read.entryNumbers),
              (std::vector<DebtPromo>{DebtPromo{"3", PromoPeriod{AnnualRate(3.5), YearMonth{2027, 3}}}}));
}

TEST(PlanDebtList, DebtsSharingANumberShareOneRate) {
    const std::vector<PlanDebt> debts = {PlanDebt{"A", 100, 10, AnnualRate(12), Compounding::Monthly,
                                                  DebtTerms{{}, {RateStep{AnnualRate(0), {2026, 1}}}}},
                                         PlanDebt{"B", 100, 10, AnnualRate(12), Compounding::Monthly,
                                                  DebtTerms{{}, {RateStep{AnnualRate(5), {2027, 1}}}}}};
    // Of two debts sharing number 4, the first one's rate step is the one kept.
    EXPECT_EQ(PromosByEntryNumber(debts, {"4", "4"}),
              (std::vector<DebtPromo>{DebtPromo{"4", PromoPeriod{AnnualRate(0), {2026, 1}}}}));
}

TEST(PlanDebtList, ForgetsThePromotionalRatesOfDebtsNoLongerListed) {
    const GridTable list = test::MakeDebtList({{"Visa", "$1,250.50", "19.9900", "$35.00", "Daily"}});
    std::vector<DebtPromo> promos = {DebtPromo{"1", {}}, DebtPromo{"2", {}}};
    // The list holds only debt 1, so the promo for 2 is removed.
    ForgetPromosOfMissingDebts(list, promos);
    EXPECT_EQ(promos, (std::vector<DebtPromo>{DebtPromo{"1", {}}}));
}

}  // namespace
}  // namespace paylode
