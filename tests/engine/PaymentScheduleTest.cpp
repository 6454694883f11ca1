/*
 * Checks that PaymentSchedule files each payment by debt index and payment number, reads every
 * unfilled or out-of-range slot as a default ScheduleEntry, and refuses appends past debt 100 or
 * payment 960.
 */
#include <gtest/gtest.h>

#include "engine/PaymentSchedule.h"

namespace paylode {
namespace {

ScheduleEntry Payment(int number) {
    ScheduleEntry entry;
    entry.PaymentNo = static_cast<std::int16_t>(number);
    entry.Creditor = "Visa";
    entry.Payment = 10;
    return entry;
}

TEST(PaymentSchedule, EveryIndexWithoutAPaymentReadsAsACleared) {
    PaymentSchedule schedule;
    ASSERT_TRUE(schedule.Append(3, Payment(1)));
    EXPECT_EQ(schedule.At(3, 1).Creditor, "Visa");
    // The pairs cover an unfilled later payment of the filled debt, an unfilled debt, and indices
    // just outside 1..100 and 1..960.
    for (const auto& [debt, payment] : std::vector<std::pair<int, int>>{
             {3, 2}, {3, 960}, {1, 1}, {100, 960}, {0, 1}, {101, 1}, {3, 0}, {3, 961}}) {
        EXPECT_EQ(schedule.At(debt, payment), ScheduleEntry{}) << debt << "," << payment;
    }
    EXPECT_EQ(ScheduleEntry{}.Creditor, "");
    EXPECT_EQ(ScheduleEntry{}.PaymentNo, 0);
}

TEST(PaymentSchedule, HoldsAtMostNineHundredSixtyPaymentsPerDebt) {
    PaymentSchedule schedule;
    for (int n = 1; n <= MaxSchedulePayments; ++n) {
        ASSERT_TRUE(schedule.Append(100, Payment(n)));
    }
    EXPECT_FALSE(schedule.Append(100, Payment(961)));
    EXPECT_FALSE(schedule.Append(101, Payment(1)));
    EXPECT_FALSE(schedule.Append(0, Payment(1)));
    EXPECT_EQ(schedule.PaymentCount(100), 960);
    EXPECT_EQ(schedule.At(100, 960).PaymentNo, 960);

    // Clear must leave it equal to a newly built schedule.
    schedule.Clear();
    EXPECT_EQ(schedule, PaymentSchedule{});
}

}  // namespace
}  // namespace paylode
