/*
 * Keeps the state of a followed plan. A Journal holds statement entries sorted by month and then
 * by entry number, with at most one entry per debt and month. Record, Forget and Find all use one
 * binary search, Place, to find the entry's position. Start balances and due days are searched one
 * by one. Due days other than the default are the only ones stored.
 */
#include "FollowedPlan.h"

#include <algorithm>

namespace paylode {

// A linear search that returns the first match.
std::optional<double> FollowedPlan::StartBalanceOf(const std::string& entryNumber) const {
    const auto found =
        std::find_if(startBalances.begin(), startBalances.end(),
                     [&](const StartBalance& kept) { return kept.entryNumber == entryNumber; });
    return found == startBalances.end() ? std::nullopt : std::optional<double>(found->balance);
}

namespace {

// Entry numbers are whole numbers without leading zeros: the shorter text is the smaller number.
bool NumberBefore(const std::string& a, const std::string& b) {
    // Example: "9" comes before "10" because it is shorter; "12" and "13" have the same length and
    // are compared as text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Orders entries by month first and then by entry number, the same order that Entries() promises.
bool EntryBefore(const JournalEntry& a, YearMonth month, const std::string& number) {
    return a.month != month ? a.month < month : NumberBefore(a.entryNumber, number);
}

bool SameDebtAndMonth(const JournalEntry& a, const JournalEntry& b) {
    return a.month == b.month && a.entryNumber == b.entryNumber;
}

}  // namespace

Journal::Journal(const std::vector<JournalEntry>& entries) : entries_(entries) {
    // Sorted once and the later of two entries for a debt and month kept: a journal read from a
    // file of many years takes no longer than its sort.
    std::stable_sort(entries_.begin(), entries_.end(), [](const JournalEntry& a, const JournalEntry& b) {
        return EntryBefore(a, b.month, b.entryNumber);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An entry is skipped when the next one has the same debt and month, so only the last of
        // each run is moved down to `kept`.
        if (i + 1 < entries_.size() && SameDebtAndMonth(entries_[i], entries_[i + 1])) {
            continue;
        }
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
        }
        ++kept;
    }
    entries_.resize(kept);
}

std::vector<JournalEntry>::const_iterator Journal::Place(YearMonth month,
                                                         const std::string& entryNumber) const {
    // Finds the first entry that is not before (month, number): the matching entry when there is
    // one, otherwise the position where one would be inserted.
    return std::lower_bound(entries_.begin(), entries_.end(), month, [&](const JournalEntry& e, YearMonth m) {
        return EntryBefore(e, m, entryNumber);
    });
}

void Journal::Record(const JournalEntry& entry) {
    const auto place = Place(entry.month, entry.entryNumber);
    // Turns the const position into a mutable iterator at the same offset.
    const auto at = entries_.begin() + (place - entries_.cbegin());
    if (at != entries_.end() && SameDebtAndMonth(*at, entry)) {
        *at = entry;
    } else {
        // Inserting at the searched position keeps the order without sorting again.
        entries_.insert(at, entry);
    }
}

void Journal::Forget(YearMonth month, const std::string& entryNumber) {
    const auto place = Place(month, entryNumber);
    // Nothing happens when there is no entry for that debt and month.
    if (place != entries_.end() && place->month == month && place->entryNumber == entryNumber) {
        entries_.erase(place);
    }
}

const JournalEntry* Journal::Find(YearMonth month, const std::string& entryNumber) const {
    const auto place = Place(month, entryNumber);
    return place != entries_.end() && place->month == month && place->entryNumber == entryNumber ? &*place
                                                                                                 : nullptr;
}

std::optional<YearMonth> Journal::LatestMonth() const {
    // Because of the sort, the last entry holds the latest month.
    return entries_.empty() ? std::nullopt : std::optional<YearMonth>(entries_.back().month);
}

int DebtLog::DueDayOf(const std::string& entryNumber) const {
    const auto found = std::find_if(dueDays.begin(), dueDays.end(),
                                    [&](const DueDay& due) { return due.entryNumber == entryNumber; });
    // A debt with no stored due day gets kDefaultDueDay.
    return found == dueDays.end() ? kDefaultDueDay : found->day;
}

void DebtLog::SetDueDay(const std::string& entryNumber, int day) {
    // Removing the old entry first leaves at most one entry per debt, and a default day leaves
    // none.
    std::erase_if(dueDays, [&](const DueDay& due) { return due.entryNumber == entryNumber; });
    if (day != kDefaultDueDay) {
        dueDays.push_back(DueDay{entryNumber, day});
    }
}

}  // namespace paylode
