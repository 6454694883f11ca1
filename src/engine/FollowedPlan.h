#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PayoffOrder.h"
#include "PlanWhatIfs.h"
#include "YearMonth.h"

namespace paylode {

// What a debt owed when its plan was chosen to be followed, by the debt's entry number, and the
// deferred interest it carried then (a re-plan carries it on: the statements do not show it).
struct StartBalance {
    std::string entryNumber;
    double balance = 0;
    double deferredCarried = 0;

    bool operator==(const StartBalance&) const = default;
};

// The plan the person chose to follow, as it was at that moment: a list has one at most. The debts'
// rates and minimum payments are those of the list; the balances are those it started from.
struct FollowedPlan {
    YearMonth start;  // the month of the first payment
    PayoffOrder order = PayoffOrder::HighestRate;
    double extra = 0;
    // Promotional rates, terms, one-off payments and budget changes then; of the window's settings
    // only the person's own order.
    PlanWhatIfs whatIfs;
    std::vector<StartBalance> startBalances;  // one per debt of the list then, in entry order
    double budget = 0;                        // the money of every month: the minimums and the extra

    // The start balance of debt `entryNumber`; nothing for a debt that was not in the list then.
    std::optional<double> StartBalanceOf(const std::string& entryNumber) const;
    bool operator==(const FollowedPlan&) const = default;
};

// One line of the journal: what a debt's statement said it owed after a month's payment, and what
// was paid, when that was written down too.
struct JournalEntry {
    YearMonth month;
    std::string entryNumber;  // the debt's "#"
    double balance = 0;       // 0 or more
    std::optional<double> payment = std::nullopt;

    bool operator==(const JournalEntry&) const = default;
};

// The statement balances recorded month by month, at most one entry for a debt and month.
class Journal {
public:
    Journal() = default;
    // The entries recorded one after the other.
    explicit Journal(const std::vector<JournalEntry>& entries);

    // Adds the entry; one for the same debt and month is replaced by it.
    void Record(const JournalEntry& entry);
    // Takes out the entry of that debt and month, if there is one.
    void Forget(YearMonth month, const std::string& entryNumber);
    void Clear() { entries_.clear(); }

    // By month, then by the debt's number.
    const std::vector<JournalEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    const JournalEntry* Find(YearMonth month, const std::string& entryNumber) const;
    // The latest month that has any entry: the month progress is measured at.
    std::optional<YearMonth> LatestMonth() const;

    bool operator==(const Journal&) const = default;

private:
    std::vector<JournalEntry>::const_iterator Place(YearMonth month, const std::string& entryNumber) const;

    std::vector<JournalEntry> entries_;
};

inline constexpr int kFirstDueDay = 1;
inline constexpr int kLastDueDay = 28;  // every month has it
inline constexpr int kDefaultDueDay = 1;

// The day of the month a debt's payment is due, by the debt's entry number.
struct DueDay {
    std::string entryNumber;
    int day = kDefaultDueDay;  // kFirstDueDay to kLastDueDay

    bool operator==(const DueDay&) const = default;
};

// What following a plan keeps with the list: the plan, the journal and the debts' due days.
struct DebtLog {
    std::optional<FollowedPlan> plan;
    Journal journal;
    std::vector<DueDay> dueDays;  // only days other than the default need be here

    // The due day of a debt: kDefaultDueDay unless one was given.
    int DueDayOf(const std::string& entryNumber) const;
    // Gives the debt its due day (kDefaultDueDay takes its row out).
    void SetDueDay(const std::string& entryNumber, int day);
    bool Empty() const { return !plan && journal.Empty() && dueDays.empty(); }
    bool operator==(const DebtLog&) const = default;
};

}  // namespace paylode
