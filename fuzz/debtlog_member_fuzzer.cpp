// Feeds a log member ("debtlog.tmp" of a list file: the followed plan, its journal and the debts'
// due days) to its reader directly. Whatever it takes holds only amounts of 0 or more, days from 1
// to 28 and one entry per debt and month, and is written and read back alike.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "MemberFuzz.h"
#include "files/DebtLogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace paylode;
    DebtLog log;
    if (DebtLogFile::Read(fuzz::Text(data, size), log).IsOk()) {
        const auto& entries = log.journal.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            fuzz::Check(std::isfinite(entries[i].balance) && entries[i].balance >= 0);
            fuzz::Check(!entries[i].payment ||
                        (std::isfinite(*entries[i].payment) && *entries[i].payment >= 0));
            fuzz::Check(i == 0 || entries[i - 1].month < entries[i].month ||
                        entries[i - 1].entryNumber != entries[i].entryNumber);
        }
        for (const DueDay& due : log.dueDays) {
            fuzz::Check(due.day >= kFirstDueDay && due.day <= kLastDueDay);
        }
        if (log.plan) {
            fuzz::Check(std::isfinite(log.plan->extra) && log.plan->extra >= 0);
            fuzz::Check(std::isfinite(log.plan->budget) && log.plan->budget >= 0);
        }
        // Written once, the amounts have the digits the member keeps: from then on they stay.
        const std::string written = DebtLogFile::Member(log);
        DebtLog again;
        fuzz::Check(DebtLogFile::Read(written, again).IsOk());
        fuzz::Check(DebtLogFile::Member(again) == written);
    }
    return 0;
}
