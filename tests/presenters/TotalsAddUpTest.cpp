// Every total the results and schedule tables show is the sum of the figures shown above it, to
// the cent, and the advice's amount is the best option's total as shown: checked over seeded
// random lists, where a total of unrounded figures once differed by a cent about one time in 20.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../engine/EngineTestSupport.h"
#include "platform/NumberFormat.h"
#include "presenters/ResultsTable.h"
#include "presenters/ScheduleTable.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

constexpr unsigned kSeed = 20261217;
constexpr int kLists = 120;
// The money columns of the results table that have totals.
constexpr int kTotalCols[] = {7, 8, 9, 10, 13, 14, 15, 16};
constexpr int kSavedTotalCol = 16;
constexpr int kSchedulePaymentCol = 5;

// A figure as shown, in whole cents.
long long ShownCents(const GridTable& table, int row, int col) {
    return std::llround(CellAmount(table.DisplayText(row, col)) * 100);
}

std::string Money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Debts as people type them: balances and payments in cents, rates with up to four decimals,
// both compoundings, each paid off by its minimum within the payment limit.
std::vector<DebtRow> RandomList(std::mt19937& random) {
    std::uniform_int_distribution<int> count(1, 8);
    std::uniform_int_distribution<int> cents(10000, 2500000);
    std::uniform_int_distribution<int> rateTenThousandths(0, 299999);
    std::uniform_real_distribution<double> months(6, 60);
    std::bernoulli_distribution daily(0.4);
    std::vector<DebtRow> rows;
    const int debts = count(random);
    for (int i = 0; i < debts; ++i) {
        const double principal = cents(random) / 100.0;
        const double rate = rateTenThousandths(random) / 10000.0;
        const double payment = principal / months(random) + principal * rate / 100 / 12 * 1.3 + 5;
        rows.push_back(DebtRow{"Debt " + std::to_string(i + 1), Money(principal), Money(rate), Money(payment),
                               daily(random) ? "Daily" : "Monthly"});
    }
    return rows;
}

// Each total row's figures against the sum of the shown figures of the rows since the previous
// total row; returns the number of totals checked.
int ExpectTotalsAddUp(const GridTable& results, const std::string& where) {
    int checked = 0;
    int first = results.FixedRows();
    for (int row = first; row < results.Rows(); ++row) {
        if (!results.IsTotalRow(row)) {
            continue;
        }
        for (const int col : kTotalCols) {
            long long sum = 0;
            for (int above = first; above < row; ++above) {
                sum += ShownCents(results, above, col);
            }
            EXPECT_EQ(ShownCents(results, row, col), sum) << where << ", row " << row << ", column " << col;
            ++checked;
        }
        first = row + 1;
    }
    return checked;
}

struct TotalsCase {
    friend void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    bool rollover;
    bool additional;  // a random additional amount with cents, or none
};

class TotalsAddUp : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsAddUp, InTheResultsTheAdviceAndTheSchedule) {
    const TotalsCase& c = GetParam();
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> additionalCents(1, 40000);
    int totals = 0;
    int advices = 0;
    for (int list = 0; list < kLists; ++list) {
        Calculation calc(RandomList(random));
        calc.choices.RolloverChosen = c.rollover;
        calc.choices.AdditionalAmount = c.additional ? additionalCents(random) / 100.0 : 0;
        const std::string where = "list " + std::to_string(list);
        for (const PayoffChoice option : {PayoffChoice(PayoffOrder::HighestRate),
                                          PayoffChoice(PayoffOrder::LowestBalance), kFindBestOption}) {
            const PayoffOutcome& outcome = calc.Run(option);
            if (outcome.CalcStopped()) {
                continue;
            }
            GridTable results;
            PresentResults(results, outcome);
            totals += ExpectTotalsAddUp(results, where);

            if (outcome.BestOption && outcome.advice) {
                // The best option's total row: the one under its rows.
                const int perRun = outcome.DebtCount + 1;
                int bestRun = 0;
                for (std::size_t run = 0; run < outcome.runs.size(); ++run) {
                    if (outcome.runs[run].order == *outcome.BestOption) {
                        bestRun = static_cast<int>(run);
                    }
                }
                const int totalRow = results.FixedRows() + bestRun * perRun + outcome.DebtCount;
                ASSERT_TRUE(results.IsTotalRow(totalRow)) << where;
                const std::string saved =
                    FormatNumber(static_cast<double>(ShownCents(results, totalRow, kSavedTotalCol)) / 100,
                                 kAdviceMoneyFormat);
                EXPECT_NE(outcome.advice->find("save " + saved + " and"), std::string::npos)
                    << where << ": " << *outcome.advice << " / shown total " << saved;
                ++advices;
            }

            const PaymentSchedule* schedule = &outcome.runs.front().Schedule;
            GridTable table;
            PresentSchedule(table, "Home", schedule, outcome.DebtCount, std::string(kMoneyFormat),
                            YearMonth{2027, 1});
            if (outcome.DebtCount > 1) {
                const int total = table.Rows() - 1;
                ASSERT_TRUE(table.IsTotalRow(total)) << where;
                long long sum = 0;
                for (int row = table.FixedRows(); row < total; ++row) {
                    sum += ShownCents(table, row, kSchedulePaymentCol);
                }
                EXPECT_EQ(ShownCents(table, total, kSchedulePaymentCol), sum) << where << ", schedule";
            }
        }
    }
    // The lists are varied enough to have been checked at all.
    EXPECT_GT(totals, kLists * 4);
    if (c.rollover || c.additional) {
        EXPECT_GT(advices, kLists / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Accelerations, TotalsAddUp,
                         ::testing::Values(TotalsCase{"RolloverAndAdditional", true, true},
                                           TotalsCase{"RolloverAlone", true, false},
                                           TotalsCase{"AdditionalAlone", false, true},
                                           TotalsCase{"Neither", false, false}),
                         test::CaseName());

}  // namespace
}  // namespace paylode::test
