/*
 * Drives PayoffEngine::Calculate on debt lists built from text rows and checks what it keeps
 * between calls: the best option of the last completed comparison, the schedule and stop reason it
 * offers for each choice, and run results that match a fresh RunPayoffOption. Several tests call
 * Calculate repeatedly on one engine, so the order of calls in each test matters. A stopped or
 * refused comparison and a single option leave the remembered best option alone, while a
 * comparison without rollover clears it.
 */
#include "engine/PayoffEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "EngineTestSupport.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

// Builds the choices for one call; the option is either a single PayoffOrder or kFindBestOption.
PayoffChoices Choices(PayoffChoice option, bool rollover, double additional) {
    PayoffChoices choices;
    choices.SelectedOption = option;
    choices.RolloverChosen = rollover;
    choices.AdditionalAmount = additional;
    return choices;
}

// Lowest balance first pays the small card off early and rolls its payment into the large one.
std::vector<DebtRow> BestIsOptionTwo() {
    // Rows read as creditor, balance, rate in percent and minimum payment, with an optional
    // compounding period.
    return {{"Big", "$5,000.00", "20.0000", "$100.00"}, {"Small", "$200.00", "5.0000", "$100.00"}};
}

// Entered with the card that pays itself off fastest first; both other orders put it last.
std::vector<DebtRow> BestIsOptionThree() {
    return {{"MasterCard", "$3,421.00", "9.6800", "$528.53", "Daily"},
            {"Store Card", "$3,421.00", "15.8400", "$119.84", "Daily"}};
}

// One list and its choices, and the order Calculate should name as best, or nullopt where the
// comparison names none.
struct BestCase {
    friend void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<DebtRow> rows;
    bool rollover;
    double additional;
    std::optional<PayoffOrder> best;
};

class ScheduleOfTheBestOption : public ::testing::TestWithParam<BestCase> {};

TEST_P(ScheduleOfTheBestOption, IsTheBestRunsOrNothing) {
    const BestCase& c = GetParam();
    PayoffEngine engine;
    GridTable debtList = MakeDebtList(c.rows);
    const PayoffOutcome& outcome =
        engine.Calculate(debtList, Choices(kFindBestOption, c.rollover, c.additional));
    ASSERT_FALSE(outcome.CalcStopped());
    EXPECT_EQ(outcome.BestOption, c.best);
    EXPECT_EQ(engine.BestOption(), c.best);
    const PaymentSchedule* schedule = engine.ScheduleFor(kFindBestOption);
    if (!c.best) {
        EXPECT_EQ(schedule, nullptr);
        return;
    }
    ASSERT_NE(schedule, nullptr);
    // The schedule offered for the comparison is the very schedule of the winning order's run.
    EXPECT_EQ(*schedule, outcome.RunOf(*c.best)->Schedule);
}

// The NoBestOption case repeats the worked example without rollover, which names no best option.
INSTANTIATE_TEST_SUITE_P(
    Lists, ScheduleOfTheBestOption,
    ::testing::Values(BestCase{"Option1", WorkedExampleRows(), true, 50, PayoffOrder::HighestRate},
                      BestCase{"Option2", BestIsOptionTwo(), true, 0, PayoffOrder::LowestBalance},
                      BestCase{"Option3", BestIsOptionThree(), true, 0, PayoffOrder::Entry},
                      BestCase{"NoBestOption", WorkedExampleRows(), false, 0, std::nullopt}),
    test::CaseName());

TEST(PayoffEngine, ASingleOptionListsTheScheduleOfItsOwnRun) {
    PayoffEngine engine;
    GridTable debtList = MakeDebtList(BestIsOptionTwo());
    const PayoffOutcome& outcome = engine.Calculate(debtList, Choices(PayoffOrder::Entry, true, 0));
    // Though Entry was chosen, the schedule is also offered under HighestRate, and it is that
    // run's own schedule.
    ASSERT_NE(engine.ScheduleFor(PayoffOrder::HighestRate), nullptr);
    EXPECT_EQ(*engine.ScheduleFor(PayoffOrder::HighestRate), outcome.runs.front().Schedule);
    // Payment 1 of debt 1 belongs to Big, the first row entered.
    EXPECT_EQ(engine.ScheduleFor(PayoffOrder::HighestRate)->At(1, 1).Creditor, "Big");
}

// Choosing "Find The Best Option" after a single option, without calculating again, names the
// best option of the last comparison; its first order's results are the working set, which now
// holds the single option's run.
TEST(PayoffEngine, AfterASingleOptionTheLastComparisonStillNamesTheSchedule) {
    PayoffEngine engine;
    GridTable debtList = MakeDebtList(BestIsOptionTwo());
    const PaymentSchedule savedTwo = engine.Calculate(debtList, Choices(kFindBestOption, true, 0))
                                         .RunOf(PayoffOrder::LowestBalance)
                                         ->Schedule;
    const PaymentSchedule single =
        engine.Calculate(debtList, Choices(PayoffOrder::Entry, false, 0)).runs.front().Schedule;

    // The single option left the remembered best option and its schedule as the comparison set
    // them.
    EXPECT_EQ(engine.BestOption(), PayoffOrder::LowestBalance);
    ASSERT_NE(engine.ScheduleFor(kFindBestOption), nullptr);
    EXPECT_EQ(*engine.ScheduleFor(kFindBestOption), savedTwo);

    GridTable workedExample = MakeDebtList(WorkedExampleRows());
    engine.Calculate(workedExample, Choices(kFindBestOption, true, 50));
    ASSERT_EQ(engine.BestOption(), PayoffOrder::HighestRate);
    // HighestRate is now best, so this single run overwrites the results that the comparison's
    // schedule is read from.
    engine.Calculate(debtList, Choices(PayoffOrder::Entry, false, 0));
    ASSERT_NE(engine.ScheduleFor(kFindBestOption), nullptr);
    EXPECT_EQ(*engine.ScheduleFor(kFindBestOption), single);
}

TEST(PayoffEngine, OnlyACompletedComparisonChangesTheBestOption) {
    PayoffEngine engine;
    GridTable two = MakeDebtList(BestIsOptionTwo());
    engine.Calculate(two, Choices(kFindBestOption, true, 0));
    ASSERT_EQ(engine.BestOption(), PayoffOrder::LowestBalance);

    // 1000 at 12 % compounded monthly charges 10 a month, all of a 10 minimum, so this calculation
    // stops.
    GridTable stopping = MakeDebtList({{"Never", "$1,000.00", "12.0000", "$10.00"}});
    EXPECT_TRUE(engine.Calculate(stopping, Choices(kFindBestOption, true, 0)).CalcStopped());
    EXPECT_EQ(engine.BestOption(), PayoffOrder::LowestBalance);

    // One row more than MaxDebts, which Calculate refuses instead of running.
    std::vector<DebtRow> tooMany(MaxDebts + 1, DebtRow{"Card", "$100.00", "12.0000", "$50.00"});
    GridTable refused = MakeDebtList(tooMany);
    EXPECT_TRUE(engine.Calculate(refused, Choices(kFindBestOption, true, 0)).refusal.has_value());
    EXPECT_EQ(engine.BestOption(), PayoffOrder::LowestBalance);

    // A single option, whatever its order, keeps the best option too.
    engine.Calculate(two, Choices(PayoffOrder::HighestRate, false, 0));
    EXPECT_EQ(engine.BestOption(), PayoffOrder::LowestBalance);

    // Only a comparison that completes without a best option clears it, and with it the
    // comparison's schedule.
    engine.Calculate(two, Choices(kFindBestOption, false, 0));
    EXPECT_FALSE(engine.BestOption().has_value());
    EXPECT_EQ(engine.ScheduleFor(kFindBestOption), nullptr);
}

// The debts before the one that stopped were simulated, but a plan without the rest is no plan.
TEST(PayoffEngine, AStoppedCalculationHasNoScheduleButItsReason) {
    PayoffEngine engine;
    // Never's 5 minimum is below the roughly 9.86 of daily interest a 30-day month adds to 1000 at
    // 12 %, so the second debt stops both the single run and the comparison.
    GridTable debtList = MakeDebtList(
        {{"Visa", "$300.00", "12.0000", "$100.00"}, {"Never", "$1,000.00", "12.0000", "$5.00", "Daily"}});
    for (const PayoffChoice choice : {PayoffChoice(PayoffOrder::Entry), kFindBestOption}) {
        ASSERT_TRUE(engine.Calculate(debtList, Choices(choice, true, 0)).CalcStopped());
        EXPECT_EQ(engine.ScheduleFor(choice), nullptr);
        const std::optional<std::string> stop = engine.StopFor(choice);
        ASSERT_TRUE(stop.has_value());
        // The stop reason names the payment limit and the debt that reached it.
        EXPECT_NE(stop->find("Number of payments exceeds 1000"), std::string::npos) << *stop;
        EXPECT_NE(stop->find("Never"), std::string::npos) << *stop;
    }

    GridTable fine = MakeDebtList({{"Visa", "$300.00", "12.0000", "$100.00"}});
    // A run that finishes clears the stop reason of its own choice only.
    engine.Calculate(fine, Choices(PayoffOrder::Entry, true, 0));
    EXPECT_FALSE(engine.StopFor(PayoffOrder::Entry).has_value());
    EXPECT_NE(engine.ScheduleFor(PayoffOrder::Entry), nullptr);
    // The comparison that the schedule window would list for the best option is still the stopped one.
    EXPECT_TRUE(engine.StopFor(kFindBestOption).has_value());
}

// The engine writes each run into the memory of the runs it gives up: nothing of an earlier
// calculation may show through, and the figures are those of a fresh calculation.
TEST(PayoffEngine, ACalculationAgainGivesTheFiguresOfAFreshOneAndNothingOlder) {
    PayoffEngine engine;
    GridTable debtList = MakeDebtList({{"Auto", "$5,000.00", "6.5000", "$150.00"},
                                       {"Visa", "$2,000.00", "19.9000", "$60.00", "Daily"},
                                       {"Store", "$400.00", "24.0000", "$25.00"},
                                       {"Doctor", "$900.00", "0.0000", "$50.00"}});
    const std::vector<PayoffChoices> sequence = {
        Choices(kFindBestOption, true, 50), Choices(kFindBestOption, false, 10),
        Choices(PayoffOrder::LowestBalance, true, 0), Choices(PayoffOrder::Entry, true, 25),
        Choices(kFindBestOption, true, 50)};
    for (const PayoffChoices& choices : sequence) {
        // Each expected outcome comes from RunPayoffOption on its own copy of the list, as a fresh
        // calculation would.
        GridTable fresh = debtList;
        const PayoffOutcome expected = RunPayoffOption(fresh, choices);
        // The sequence alternates comparisons and single options, with and without rollover, so
        // each run is written over memory that an unlike run used.
        EXPECT_EQ(engine.Calculate(debtList, choices).runs, expected.runs);
    }

    debtList.SetRows(3);  // two debts left
    for (const PayoffChoices& choices : sequence) {
        const PayoffOutcome& outcome = engine.Calculate(debtList, choices);
        // After the list shrinks, debt 2 must still have payments while debts 3 and 4, present in
        // earlier runs, must have none.
        for (const PayoffRun& run : outcome.runs) {
            EXPECT_GT(run.Schedule.PaymentCount(2), 0);
            EXPECT_EQ(run.Schedule.PaymentCount(3), 0);
            EXPECT_EQ(run.Schedule.PaymentCount(4), 0);
        }
    }
}

}  // namespace
}  // namespace paylode::test
