// The plan's payments as an iCalendar file, read back with libical as a calendar program reads it.

#include "files/PlanCalendar.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Two debts at 0 %: Visa (#2: 1000, minimum 100) and Car loan (#5: 300, minimum 50, due on the
// 15th), 50 extra in order of entry from November 2026: Visa pays 150 a month, Car loan 50.
struct Fixture {
    // Visa pays its 100 minimum plus the 50 extra, because entry order puts the extra on the first
    // debt, so it pays 150 a month. The Car loan pays its 50 minimum. At 0 % no interest changes
    // these amounts.
    Fixture() {
        request.debts = {PlanDebt{"Visa", 1000, 100, AnnualRate(0), Compounding::Monthly},
                         PlanDebt{"Car loan", 300, 50, AnnualRate(0), Compounding::Monthly}};
        request.extra = 50;
        request.start = {2026, 11};
        request.order = PayoffOrder::Entry;
        plan = SimulatePlan(request);
        // Only debt "5", the Car loan, gets a due day. Visa has none, and its events fall on the
        // 1st of each month.
        log.SetDueDay("5", 15);
    }
    // months 0 asks for the whole plan. stamp and key let the tests vary the export time and the
    // list's path separately.
    PlanCalendarRequest Calendar(int months, long long stamp = 1'800'000'000,
                                 std::string key = "/home/a/l.pyl") {
        return PlanCalendarRequest{request, plan, numbers, log, std::move(key), request.start, months, stamp};
    }

    PlanRequest request;
    PlanOutcome plan;
    // The list numbers of the debts, in the same order as request.debts. "5" is what ties the due
    // day to the Car loan.
    std::vector<std::string> numbers = {"2", "5"};
    DebtLog log;
};

struct Event {
    std::string summary;
    // reminderSeconds is negative when the reminder comes before the event.
    std::string date;  // YYYYMMDD
    int reminderSeconds = 0;
};

// Deleter for unique_ptr, so the parsed tree is freed even when an EXPECT in ReadBack fails
// part-way through.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// The events by UID, as libical reads them back.
std::map<std::string, Event> ReadBack(const std::string& text) {
    std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(text.c_str()));
    EXPECT_NE(root, nullptr);
    std::map<std::string, Event> events;
    // A text libical cannot parse gives an empty map, so the caller's size checks fail rather than
    // crash.
    if (!root) {
        return events;
    }
    EXPECT_EQ(icalcomponent_isa(root.get()), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0);
    for (icalcomponent* event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr; event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        Event read;
        read.summary = icalcomponent_get_summary(event);
        const icaltimetype start = icalcomponent_get_dtstart(event);
        // Payments are all-day events: only a date, with no time of day.
        EXPECT_TRUE(start.is_date);
        char date[9];
        std::snprintf(date, sizeof date, "%04d%02d%02d", start.year, start.month, start.day);
        read.date = date;
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        EXPECT_NE(alarm, nullptr);
        if (alarm != nullptr) {
            const icaltriggertype trigger =
                icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
            // The trigger's duration in seconds, kept for comparison with the expected three days
            // before.
            read.reminderSeconds = icaldurationtype_as_int(trigger.duration);
        }
        // emplace returns false when the UID is already in the map, which flags two events sharing
        // one UID.
        EXPECT_TRUE(events.emplace(icalcomponent_get_uid(event), read).second) << "a UID twice";
    }
    return events;
}

TEST(PlanCalendar, OneEventPerDebtAndMonthOnItsDueDayWithAReminder) {
    Fixture f;
    ASSERT_FALSE(f.plan.Stopped());
    const ResultOf<std::string> text = PlanCalendarText(f.Calendar(3));
    ASSERT_FALSE(text.Failed()) << text.Error();
    const std::map<std::string, Event> events = ReadBack(text.Value());

    // November, December and January: both debts each month.
    ASSERT_EQ(events.size(), 6u);
    std::vector<std::string> dates;
    for (const auto& [uid, event] : events) {
        // -3 × 24 × 60 × 60 = -259200 seconds, a reminder three days ahead.
        EXPECT_EQ(event.reminderSeconds, -3 * 24 * 60 * 60) << uid;
        dates.push_back(event.date + " " + event.summary);
    }
    // The map is ordered by UID, so the dates and summaries are sorted before they are compared.
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (std::vector<std::string>{"20261101 Pay Visa $150.00", "20261115 Pay Car loan $50.00",
                                               "20261201 Pay Visa $150.00", "20261215 Pay Car loan $50.00",
                                               "20270101 Pay Visa $150.00", "20270115 Pay Car loan $50.00"}));
}

// UIDs must not depend on the export time, so a calendar exported again updates the same events.
// They must depend on the list's path, so two lists never share one.
TEST(PlanCalendar, ASecondExportHasTheSameUidsAndAnotherListOthers) {
    Fixture f;
    const std::map<std::string, Event> first =
        ReadBack(PlanCalendarText(f.Calendar(0, 1'800'000'000)).Value());
    const std::map<std::string, Event> second =
        ReadBack(PlanCalendarText(f.Calendar(0, 1'900'000'000)).Value());
    const std::map<std::string, Event> other =
        ReadBack(PlanCalendarText(f.Calendar(0, 1'800'000'000, "/home/a/other.pyl")).Value());

    ASSERT_FALSE(first.empty());
    std::vector<std::string> firstUids, secondUids;
    for (const auto& [uid, event] : first) {
        firstUids.push_back(uid);
        EXPECT_EQ(other.count(uid), 0u) << uid;
    }
    for (const auto& [uid, event] : second) {
        secondUids.push_back(uid);
    }
    // Both maps are ordered by UID, so equal vectors mean the same set of UIDs.
    EXPECT_EQ(firstUids, secondUids);
}

struct LengthCase {
    const char* name;
    int months;
    int expectedEvents;
};

class PlanCalendarLengthTest : public testing::TestWithParam<LengthCase> {};

// The expected count for the longer cases comes from the schedule itself: one event for each
// payment above 0 in each month of the plan.
TEST_P(PlanCalendarLengthTest, CoversTheMonthsChosenAndNoMoreThanThePlan) {
    Fixture f;
    int all = 0;
    for (int month = 1; month <= f.plan.schedule.Months(); ++month) {
        for (const PlanPayment& payment : f.plan.schedule.Month(month)) {
            all += payment.payment > 0 ? 1 : 0;
        }
    }
    const int expected = GetParam().expectedEvents < 0 ? all : GetParam().expectedEvents;
    EXPECT_EQ(ReadBack(PlanCalendarText(f.Calendar(GetParam().months)).Value()).size(),
              static_cast<std::size_t>(expected));
}

// One month gives Visa's and the Car loan's first payments. Both 24 and 0 cover every payment,
// because the plan ends well within 24 months.
INSTANTIATE_TEST_SUITE_P(Cases, PlanCalendarLengthTest,
                         ::testing::Values(LengthCase{"OneMonth", 1, 2},
                                           // 24 months reach past the plan's end: every payment.
                                           LengthCase{"TwentyFourMonths", 24, -1},
                                           LengthCase{"WholePlan", 0, -1}),
                         test::CaseName());

TEST(PlanCalendar, APlanThatDoesNotFinishHasNoCalendar) {
    Fixture f;
    // 1000 % a year on 1000 is far more than the budget pays.
    f.request.debts[0].rate = AnnualRate(1000);
    f.request.extra = 0;
    f.plan = SimulatePlan(f.request);
    ASSERT_TRUE(f.plan.Stopped());
    // A plan that stops gives a failed result rather than a partial calendar, even when a fixed
    // number of months is asked for.
    EXPECT_TRUE(PlanCalendarText(f.Calendar(24)).Failed());
}

}  // namespace
}  // namespace paylode
