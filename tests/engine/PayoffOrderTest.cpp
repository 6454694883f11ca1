/*
 * Checks that each payoff order sorts the debt list and ranks plan debts identically, that the
 * numbered result options are exactly kPayoffOrders in their order, and that each order's key
 * finds it again.
 */
#include "engine/PayoffOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/PlanDebtList.h"

namespace paylode {
namespace {

// Row 0 is skipped; the creditor names are read from row 1 to the last row.
std::vector<std::string> CreditorsInRows(const GridTable& list) {
    std::vector<std::string> names;
    for (int row = 1; row < list.Rows(); ++row) {
        names.push_back(list.TextMatrix(row, DebtListColumns::Creditor));
    }
    return names;
}

// The results window sorts the debt list and the plan ranks its debts from the same row of the
// table of orders: both must put the debts in the same sequence, ties in the order of entry.
TEST(PayoffOrder, TheResultsSortAndThePlansRankingAgree) {
    // Store and Card tie on balance and Visa and Card on rate, so the tie rule is tested too.
    const GridTable entered = test::MakeDebtList({{"Visa", "$900.00", "19.9900", "$30.00", "Daily"},
                                                  {"Store", "$300.00", "24.0000", "$25.00"},
                                                  {"Car", "$8,000.00", "6.5000", "$210.00"},
                                                  {"Card", "$300.00", "19.9900", "$20.00"},
                                                  {"Doctor", "$150.00", "0.0000", "$15.00"}});
    const std::vector<PlanDebt> debts = ReadPlanDebts(entered).Value().debts;
    for (const PayoffOrder order : kPayoffOrders) {
        GridTable sorted = entered;
        SortDebtList(sorted, order);
        std::vector<std::string> ranked;
        // RankDebts gives indices into debts, turned here into creditor names for comparison with
        // the sorted rows.
        for (const int debt : RankDebts(debts, order)) {
            ranked.push_back(debts[static_cast<std::size_t>(debt)].creditor);
        }
        EXPECT_EQ(CreditorsInRows(sorted), ranked) << OrderInfo(order).key;
    }
}

TEST(PayoffOrder, TheResultsOptionsAreTheOrdersThatMoveMoney) {
    ASSERT_EQ(PayoffOrders().size(), kPayoffOrders.size());
    for (std::size_t i = 0; i < kPayoffOrders.size(); ++i) {
        EXPECT_EQ(PayoffOrders()[i].order, kPayoffOrders[i]);
        EXPECT_EQ(OptionLabel(kPayoffOrders[i]), "Option " + std::to_string(i + 1));
    }
    // Minimums carries label number 0, outside the numbered options.
    EXPECT_EQ(OrderInfo(PayoffOrder::Minimums).labelNumber, 0);
}

TEST(PayoffOrder, EveryOrderIsFoundByItsCalculatorKey) {
    for (const PayoffOrderInfo& info : kOrders) {
        EXPECT_EQ(PayoffOrderFromKey(info.key), info.order) << info.key;
    }
    // A key no order has gives nullopt.
    EXPECT_EQ(PayoffOrderFromKey("highest"), std::nullopt);
}

}  // namespace
}  // namespace paylode
