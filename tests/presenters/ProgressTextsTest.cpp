/*
 * Checks ProgressSentence, which turns ProgressFigures into one sentence: where the balances stand
 * against the plan, how much is paid off since the start month, and when the debts are paid at
 * this pace. Going by the cases, the figures are the start month, the balance then owed, the
 * amount paid off since (negative when more is owed), the months ahead of the plan (negative when
 * behind, nullopt when unknown), and the debt-free month (nullopt when there is none).
 */
#include "presenters/ProgressTexts.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Start month of the plan followed in every case, and in one case also the debt-free month.
constexpr YearMonth kJanuary2027{2027, 1};
constexpr YearMonth kMay2030{2030, 5};

struct SentenceCase {
    friend void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    ProgressFigures figures;
    std::string sentence;
};

class ProgressSentenceText : public ::testing::TestWithParam<SentenceCase> {};

// Each case compares the whole sentence, so wording, rounding and punctuation are all checked at
// once.
TEST_P(ProgressSentenceText, TellsWhereTheBalancesStandAgainstThePlan) {
    EXPECT_EQ(ProgressSentence(GetParam().figures), GetParam().sentence);
}

// The percent is the amount paid off over the balance owed at the start, rounded to a whole
// number: 12,340.22 / 39,807.16 is 31.0 %, 95.5 / 1000 is 9.55 % and shows as 10 %. More owed
// shows its size, 45 / 1000 = 4.5 % shown as 5 %. -0.004 rounds to $0.00 and counts as no change.
// With nothing owed at the start, the percent is left out. -14 months reads "1 year 2 months
// behind". An unknown month count with a debt-free month says only "ahead of your plan", and no
// debt-free month starts the sentence with "At this pace".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressSentenceText,
    ::testing::Values(
        // 12,340.22 of 39,807.16 is 31.0 %.
        SentenceCase{"Ahead",
                     {kJanuary2027, 39807.16, 12340.22, 3, kMay2030},
                     "You are 3 months ahead of your plan: $12,340.22 paid off (31 %) since January 2027; "
                     "debt-free in May 2030 at this pace"},
        SentenceCase{"OneMonthBehind",
                     {kJanuary2027, 1000, 95.5, -1, kMay2030},
                     "You are 1 month behind your plan: $95.50 paid off (10 %) since January 2027; "
                     "debt-free in May 2030 at this pace"},
        SentenceCase{"YearsBehind",
                     {kJanuary2027, 1000, 0, -14, kMay2030},
                     "You are 1 year 2 months behind your plan: $0.00 paid off (0 %) since January 2027; "
                     "debt-free in May 2030 at this pace"},
        SentenceCase{"OnPlan",
                     {kJanuary2027, 2000, 1000, 0, kMay2030},
                     "You are on plan: $1,000.00 paid off (50 %) since January 2027; debt-free in May 2030 "
                     "at this pace"},
        // Balances that grew since the plan was followed.
        SentenceCase{"MoreOwed",
                     {kJanuary2027, 1000, -45, -6, kMay2030},
                     "You are 6 months behind your plan: $45.00 more owed (5 %) since January 2027; "
                     "debt-free in May 2030 at this pace"},
        // Half a cent either way is no change, not "more owed".
        SentenceCase{"NoChangeBelowACent",
                     {kJanuary2027, 1000, -0.004, 0, kMay2030},
                     "You are on plan: $0.00 paid off (0 %) since January 2027; debt-free in May 2030 at "
                     "this pace"},
        SentenceCase{"NothingOwedAtTheStart",
                     {kJanuary2027, 0, 0, 0, kJanuary2027},
                     "You are on plan: $0.00 paid off since January 2027; debt-free in January 2027 at this "
                     "pace"},
        SentenceCase{"NotDebtFreeAtThisPace",
                     {kJanuary2027, 1000, 10, std::nullopt, std::nullopt},
                     "At this pace you are not debt-free within 1000 months: $10.00 paid off (1 %) since "
                     "January 2027"},
        // The plan followed never finished; the re-plan does.
        SentenceCase{"PlanNeverFinished",
                     {kJanuary2027, 1000, 400, std::nullopt, kMay2030},
                     "You are ahead of your plan: $400.00 paid off (40 %) since January 2027; debt-free in "
                     "May 2030 at this pace"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
