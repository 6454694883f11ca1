/*
 * Builds an iCalendar text of a finished plan's payments with libical and writes it to a file.
 * PlanCalendarText first works out the range of plan months from the request. It then adds one
 * all-day VEVENT, with a display VALARM, to a VCALENDAR root for each positive payment in those
 * months, and turns the root into a std::string. WritePlanCalendar calls it and writes the text
 * with an atomic file write, turning a failure of either step into one message that names the
 * path.
 */
#include "PlanCalendar.h"

#include <libical/ical.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Deleter for the root component: icalcomponent_free also frees the subcomponents added to it, so
// every event and alarm attached below the root is released with it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A short, stable name of the list for the UIDs (FNV-1a of its key): the same file gives the same
// events, another file others.
std::string ListHash(const std::string& key) {
    // 64-bit FNV-1a: each byte is XORed in and the hash then multiplied by the FNV prime, wrapping
    // modulo 2^64 as unsigned arithmetic does.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : key) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits and the terminating null, so every list name has the same
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

icaltimetype DueDate(YearMonth month, int day) {
    // icaltime_null_date gives a date-only value, so the DTSTART made from it is an all-day date
    // with no time of day or zone.
    icaltimetype date = icaltime_null_date();
    date.year = month.year;
    date.month = month.month;
    date.day = day;
    return date;
}

icalcomponent* Reminder(const std::string& summary) {
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    // A negative duration puts the trigger before the event's start: with 3 reminder days that is
    // -3 × 24 × 60 × 60 = -259200 seconds.
    trigger.duration = icaldurationtype_from_int(-kCalendarReminderDays * 24 * 60 * 60);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(summary.c_str()));
    return alarm;
}

}  // namespace

ResultOf<std::string> PlanCalendarText(const PlanCalendarRequest& calendar) {
    const PlanOutcome& plan = calendar.plan;
    // A stopped plan, or one that reports months but has an empty schedule, has no payments to
    // list.
    if (plan.Stopped() || (plan.months > 0 && plan.schedule.Months() == 0)) {
        return ResultOf<std::string>::Failure(
            "the plan does not pay every debt off, so it has no payments to show");
    }
    // Plan months are numbered from 1; max keeps the first one at 1 or more. For example, if
    // MonthsUntil gives 2, the calendar starts at plan month 3.
    const int first = std::max(1, plan.start.MonthsUntil(calendar.from) + 1);
    // With a count the range is cut at the schedule's end: first 3, months 24 and a 10-month
    // schedule give last = min(10, 26) = 10.
    const int last = calendar.months > 0 ? std::min(plan.schedule.Months(), first + calendar.months - 1)
                                         : plan.schedule.Months();
    // A fixed stamp makes DTSTAMP, and so the whole text, the same on every run for the same
    // input.
    const std::time_t now =
        calendar.stamp != 0 ? static_cast<std::time_t>(calendar.stamp) : std::time(nullptr);
    const icaltimetype stamp = icaltime_from_timet_with_zone(now, 0, icaltimezone_get_utc_timezone());
    const std::string list = ListHash(calendar.listKey);
    const std::string note = "Debt-free plan: " + std::string(OrderInfo(calendar.request.order).label) + ".";

    Component root(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                       icalproperty_new_prodid("-//Paylode//Debt-free plan//EN"),
                                       icalproperty_new_calscale("GREGORIAN"),
                                       icalproperty_new_method(ICAL_METHOD_PUBLISH), nullptr));
    // An empty range (first > last) adds no events but still yields a calendar.
    for (int month = first; month <= last; ++month) {
        const YearMonth calendarMonth = plan.CalendarMonth(month);
        for (const PlanPayment& payment : plan.schedule.Month(month)) {
            // Written as !(x > 0) so that zero, negative and NaN payments are all skipped.
            if (!(payment.payment > 0)) {
                continue;
            }
            const auto debt = static_cast<std::size_t>(payment.debt);
            // The debt's entry number when entryNumbers covers its index, else its 1-based
            // position as text: index 0 becomes "1".
            const std::string& number =
                debt < calendar.entryNumbers.size() ? calendar.entryNumbers[debt] : std::to_string(debt + 1);
            const std::string summary = "Pay " + calendar.request.debts[debt].creditor + " " +
                                        FormatNumber(RoundedToCents(payment.payment), kAmountFieldFormat);
            // The UID depends only on the list key, the entry number and the month, so exporting
            // the same list again repeats the same UID for each debt and month.
            const std::string uid =
                "paylode-" + list + "-debt" + number + "-" + IsoMonthText(calendarMonth) + "@paylode";
            icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
            icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
            icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
            // The event falls in the calendar month, on the due day the log gives for this entry
            // number.
            icalcomponent_add_property(
                event, icalproperty_new_dtstart(DueDate(calendarMonth, calendar.log.DueDayOf(number))));
            icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
            icalcomponent_add_property(event, icalproperty_new_description(note.c_str()));
            // TRANSPARENT keeps the events from marking the day as busy.
            icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
            icalcomponent_add_component(event, Reminder(summary));
            // From here the root owns the event and its alarm.
            icalcomponent_add_component(root.get(), event);
        }
    }
    // The _r variant returns a buffer the caller owns; it is copied into `written` before
    // icalmemory_free_buffer releases it.
    char* text = icalcomponent_as_ical_string_r(root.get());
    if (text == nullptr) {
        return ResultOf<std::string>::Failure("the calendar could not be written");
    }
    std::string written(text);
    icalmemory_free_buffer(text);
    return written;
}

Result WritePlanCalendar(const std::string& path, const PlanCalendarRequest& calendar) {
    const ResultOf<std::string> text = PlanCalendarText(calendar);
    // A text that could not be built writes nothing, so the file at `path` is left as it was.
    if (text.Failed()) {
        return Result::Failure("The calendar " + path + " was not written: " + text.Error() + ".");
    }
    if (const Result written = FileSystem::WriteFileAtomically(path, text.Value()); written.Failed()) {
        return Result::Failure("The calendar " + path + " was not written: " + written.Description() + ".");
    }
    return Result::Ok();
}

}  // namespace paylode
