#pragma once

#include <string>
#include <vector>

#include "engine/DebtFreePlan.h"
#include "engine/FollowedPlan.h"
#include "engine/PlanOutcome.h"
#include "platform/Result.h"

namespace paylode {

inline constexpr int kCalendarMonths = 24;  // what "Add to calendar..." offers first
inline constexpr int kCalendarReminderDays = 3;

// What a calendar of a plan's payments is made of.
struct PlanCalendarRequest {
    const PlanRequest& request;                    // the plan's debts (their creditors) and order
    const PlanOutcome& plan;                       // finished, with its schedule
    const std::vector<std::string>& entryNumbers;  // of the debts, in entry order
    const DebtLog& log;                            // the debts' due days
    std::string listKey;                           // names the list in the events' UIDs: its file
    YearMonth from;                                // the first month of the calendar
    int months = kCalendarMonths;                  // 0: every month of the plan from `from` on
    long long stamp = 0;                           // the time written (seconds since 1970, UTC); 0: now
};

// An iCalendar (RFC 5545) of the plan's payments: one all-day event per debt and month that the
// debt pays in, on its due day, its summary "Pay CREDITOR $AMOUNT", the order as its description
// and a reminder three days before. Each event's UID comes from the list, the debt's entry number
// and the month, so a calendar program that reads a second export updates its events instead of
// adding them again. Fails when the plan has no schedule (not finished).
[[nodiscard]] ResultOf<std::string> PlanCalendarText(const PlanCalendarRequest& calendar);

// The same written to `path`, replacing it whole.
[[nodiscard]] Result WritePlanCalendar(const std::string& path, const PlanCalendarRequest& calendar);

}  // namespace paylode
