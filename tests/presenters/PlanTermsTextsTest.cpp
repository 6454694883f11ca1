// What the plan says about debts as their lenders define them: deferred interest charged, the
// minimums alone for each debt, and the table of terms.

#include <gtest/gtest.h>

#include "engine/PlanTestSupport.h"

#include "engine/PlanComparison.h"
#include "platform/GridTable.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::Monthly;
using Lines = std::vector<std::string>;

constexpr YearMonth kStart{2026, 5};

PlanDebt WithTerms(PlanDebt debt, DebtTerms terms) {
    debt.terms = std::move(terms);
    return debt;
}

// A store card's "no interest if paid in full" until October 2026: six months from May.
PlanDebt StoreCard() {
    return WithTerms(Monthly("Store card", 1200, 50, 24),
                     DebtTerms{{}, {RateStep{AnnualRate(0), YearMonth{2026, 10}, true}}, std::nullopt});
}

struct DeferredCase {
    friend void PrintTo(const DeferredCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<PlanDebt> debts;
    double extra;
    PayoffOrder shown;
    Lines lines;
};

class DeferredWarning : public ::testing::TestWithParam<DeferredCase> {};

// The deferred sum is 2 % a month of each month's starting balance while the minimum of $50 alone is
// paid: 24 + 23 + 22 + 21 + 20 + 19 = $129.00, charged in November unless paid off by October.
TEST_P(DeferredWarning, NamesTheChargeAndWhatAvoidsIt) {
    const DeferredCase& c = GetParam();
    const PlanComparison comparison = ComparePlans(PlanInputs{c.debts, c.extra, kStart}, kNamedOrders, false);
    const PlanOutcome* shown = comparison.Find(c.shown);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(DeferredWarnings(comparison, *shown), c.lines);
}

const std::string kCharged =
    "Store card: $129.00 of deferred interest is charged in November 2026 unless it is paid off by October "
    "2026.";

INSTANTIATE_TEST_SUITE_P(
    Plans, DeferredWarning,
    ::testing::Values(
        // Alone, every order pays it the same: $200 a month pays the $1,200 off in six months, $199
        // leaves $6 owing at the end of October.
        DeferredCase{"OnlyMorePaidAvoidsIt",
                     {StoreCard()},
                     0,
                     PayoffOrder::HighestRate,
                     {kCharged + " Paying $150.00 more a month avoids it."}},
        // Highest rate first sends the extra to Visa's 30 %; lowest balance first pays the card
        // $200 a month.
        DeferredCase{"AnotherOrderAvoidsIt",
                     {StoreCard(), Monthly("Visa", 5000, 150, 30)},
                     150,
                     PayoffOrder::HighestRate,
                     {kCharged + " Lowest balance first avoids it."}},
        DeferredCase{"PaidOffInTheStepsLastMonthIsForgiven", {StoreCard()}, 150, PayoffOrder::Entry, {}},
        DeferredCase{"NoDeferredStep", {Monthly("Visa", 5000, 150, 30)}, 0, PayoffOrder::Entry, {}}),
    test::CaseName());

PlanDebt Card(std::string name) {
    PlanDebt card = StoreCard();
    card.creditor = std::move(name);
    return card;
}

std::string CardCharged(const std::string& name) {
    return name +
           ": $129.00 of deferred interest is charged in November 2026 unless it is paid off by October "
           "2026.";
}

// Four cards alike: every order pays them in entry order, so none avoids a charge. Paying them off
// by October takes $150 more a month for the first, 2 x 1,200 = 6 x (100 + 300) for the first two
// and 3 x 1,200 = 6 x (150 + 450) for three; the fourth is not searched for.
TEST(DeferredWarnings, TheExtraIsSearchedForTheFirstThreeChargesOnly) {
    const PlanComparison comparison =
        ComparePlans(PlanInputs{{Card("Card 1"), Card("Card 2"), Card("Card 3"), Card("Card 4")}, 0, kStart},
                     kNamedOrders, false);
    EXPECT_EQ(
        DeferredWarnings(comparison, *comparison.Find(PayoffOrder::HighestRate)),
        (Lines{CardCharged("Card 1") + " Paying $150.00 more a month avoids it.",
               CardCharged("Card 2") + " Paying $300.00 more a month avoids it.",
               CardCharged("Card 3") + " Paying $450.00 more a month avoids it.", CardCharged("Card 4")}));
}

struct MinimumCase {
    friend void PrintTo(const MinimumCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    PlanDebt debt;
    std::string line;
};

class MinimumOnly : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(MinimumOnly, SaysHowLongAndWhatInterest) {
    const MinimumCase& c = GetParam();
    const PlanComparison comparison =
        ComparePlans(PlanInputs{{Monthly("First", 100, 100, 0), c.debt}, 0, kStart}, kNamedOrders, false);
    const Lines lines = MinimumOnlyLines(comparison);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Paying only the minimum, First takes 1 month and costs $0.00 in interest.");
    EXPECT_EQ(lines[1], c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Debts, MinimumOnly,
    ::testing::Values(
        MinimumCase{"NoInterest", Monthly("A", 300, 100, 0),
                    "Paying only the minimum, A takes 3 months and costs $0.00 in interest."},
        // 1 % a month: 3.00, 2.03, 1.0503 and 0.060803 of interest.
        MinimumCase{"WithInterest", Monthly("A", 300, 100, 12),
                    "Paying only the minimum, A takes 4 months and costs $6.14 in interest."},
        MinimumCase{"AYear", Monthly("Car loan", 1200, 100, 0),
                    "Paying only the minimum, Car loan takes 1 year and costs $0.00 in interest."},
        // 3 % of $100 is below the floor: $25 a month, not the fixed $10.
        MinimumCase{
            "PercentRuleAtItsFloor",
            WithTerms(Monthly("Visa", 100, 10, 0),
                      DebtTerms{MinimumRule{MinimumRule::Kind::PercentOfBalance, 3, 25}, {}, std::nullopt}),
            "Paying only the minimum, Visa takes 4 months and costs $0.00 in interest."},
        // $199.99 a month leaves $0.06 at the end of October: the deferred 2 % of 1200, 1000.01,
        // 800.02, 600.03, 400.04 and 200.05 (84.003) is charged in November, with 2 % of the 84.063
        // then owed (1.68126).
        MinimumCase{
            "DeferredInterestCounts",
            WithTerms(Monthly("Store card", 1200, 199.99, 24),
                      DebtTerms{{}, {RateStep{AnnualRate(0), YearMonth{2026, 10}, true}}, std::nullopt}),
            "Paying only the minimum, Store card takes 7 months and costs $85.68 in interest."},
        MinimumCase{"NeverPaidOff", Monthly("Big", 10000, 150, 24),
                    "Paying only the minimum, Big is not paid off within 1000 months."},
        MinimumCase{"OwesNothing", Monthly("Done", 0, 50, 10), ""}),
    test::CaseName());

TEST(TermsTable, ShowsEveryTermOfTheDebtsThatHaveThem) {
    const PlanDebt card = WithTerms(Monthly("Visa", 3000, 90, 22.9),
                                    DebtTerms{MinimumRule{MinimumRule::Kind::InterestPlusPercent, 1, 35},
                                              {RateStep{AnnualRate(0), YearMonth{2027, 6}, true},
                                               RateStep{AnnualRate(9.99), YearMonth{2027, 12}}},
                                              AnnualFee{95, 3}});
    const PlanDebt store =
        WithTerms(Monthly("Store", 800, 25, 26.99),
                  DebtTerms{MinimumRule{MinimumRule::Kind::PercentOfBalance, 3, 25}, {}, std::nullopt});
    PlanDebt promo = Monthly("Promo", 500, 25, 18);
    promo.SetPromo(PromoPeriod{AnnualRate(0), YearMonth{2026, 12}});
    const PlanComparison comparison = ComparePlans(
        PlanInputs{{Monthly("Plain", 100, 10, 5), card, promo, store}, 0, kStart}, kNamedOrders, false);

    GridTable table;
    FillTermsTable(table, comparison);
    EXPECT_TRUE(UsesTerms(comparison));
    ASSERT_EQ(table.Rows(), 3);
    const auto cell = [&](int row, TermsColumn col) { return table.TextMatrix(row, static_cast<int>(col)); };
    EXPECT_EQ(cell(1, TermsColumn::Creditor), "Visa");
    EXPECT_EQ(cell(1, TermsColumn::Minimum), "Interest + 1 % of balance, at least $35.00");
    EXPECT_EQ(cell(1, TermsColumn::Steps), "0 % until Jun 2027, deferred; 9.99 % until Dec 2027");
    EXPECT_EQ(cell(1, TermsColumn::Fee), "$95.00 in March");
    EXPECT_EQ(cell(2, TermsColumn::Creditor), "Store");
    EXPECT_EQ(cell(2, TermsColumn::Minimum), "3 % of balance, at least $25.00");
    EXPECT_EQ(cell(2, TermsColumn::Steps), "");
    EXPECT_EQ(cell(2, TermsColumn::Fee), "");
}

TEST(TermsTable, PlainDebtsAndPromotionalRatesAloneHaveNoTerms) {
    PlanDebt promo = Monthly("Promo", 500, 25, 18);
    promo.SetPromo(PromoPeriod{AnnualRate(0), YearMonth{2026, 12}});
    const PlanComparison comparison =
        ComparePlans(PlanInputs{{Monthly("Plain", 100, 10, 5), promo}, 0, kStart}, kNamedOrders, false);
    GridTable table;
    FillTermsTable(table, comparison);
    EXPECT_FALSE(UsesTerms(comparison));
    EXPECT_EQ(table.Rows(), 1);
}

TEST(BudgetChanges, OneLineEachByMonth) {
    PlanInputs inputs{{Monthly("A", 5000, 100, 10)}, 50, kStart};
    inputs.budgetChanges = {BudgetChange{YearMonth{2027, 3}, 300}, BudgetChange{YearMonth{2028, 1}, 0}};
    const PlanComparison comparison = ComparePlans(inputs, kNamedOrders, false);
    EXPECT_EQ(BudgetChangeLines(comparison), (Lines{"From March 2027 the extra amount is $300.00 a month.",
                                                    "From January 2028 the extra amount is $0.00 a month."}));
}

}  // namespace
}  // namespace paylode
