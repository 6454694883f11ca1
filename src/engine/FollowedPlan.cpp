#include "FollowedPlan.h"

#include <algorithm>

namespace paylode {

std::optional<double> FollowedPlan::StartBalanceOf(const std::string& entryNumber) const {
    const auto found =
        std::find_if(startBalances.begin(), startBalances.end(),
                     [&](const StartBalance& kept) { return kept.entryNumber == entryNumber; });
    return found == startBalances.end() ? std::nullopt : std::optional<double>(found->balance);
}

Journal::Journal(const std::vector<JournalEntry>& entries) {
    entries_.reserve(entries.size());
    for (const JournalEntry& entry : entries) {
        Record(entry);
    }
}

void Journal::Record(const JournalEntry& entry) {
    // Entries stay sorted by month, so the month's place is found by halving; within a month they
    // are few (one per debt).
    auto first = std::lower_bound(entries_.begin(), entries_.end(), entry.month,
                                  [](const JournalEntry& e, YearMonth month) { return e.month < month; });
    auto place = first;
    for (; place != entries_.end() && place->month == entry.month; ++place) {
        if (place->entryNumber == entry.entryNumber) {
            *place = entry;
            return;
        }
    }
    entries_.insert(place, entry);
}

void Journal::Forget(YearMonth month, const std::string& entryNumber) {
    std::erase_if(entries_,
                  [&](const JournalEntry& e) { return e.month == month && e.entryNumber == entryNumber; });
}

const JournalEntry* Journal::Find(YearMonth month, const std::string& entryNumber) const {
    auto place = std::lower_bound(entries_.begin(), entries_.end(), month,
                                  [](const JournalEntry& e, YearMonth m) { return e.month < m; });
    for (; place != entries_.end() && place->month == month; ++place) {
        if (place->entryNumber == entryNumber) {
            return &*place;
        }
    }
    return nullptr;
}

std::optional<YearMonth> Journal::LatestMonth() const {
    return entries_.empty() ? std::nullopt : std::optional<YearMonth>(entries_.back().month);
}

int DebtLog::DueDayOf(const std::string& entryNumber) const {
    const auto found = std::find_if(dueDays.begin(), dueDays.end(),
                                    [&](const DueDay& due) { return due.entryNumber == entryNumber; });
    return found == dueDays.end() ? kDefaultDueDay : found->day;
}

void DebtLog::SetDueDay(const std::string& entryNumber, int day) {
    std::erase_if(dueDays, [&](const DueDay& due) { return due.entryNumber == entryNumber; });
    if (day != kDefaultDueDay) {
        dueDays.push_back(DueDay{entryNumber, day});
    }
}

}  // namespace paylode
