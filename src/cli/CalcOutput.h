#pragma once

#include <ostream>
#include <string>

namespace paylode {

class GridTable;
struct PayoffOutcome;

// The results table as the results window shows it: every row, the columns aligned, a line feed
// inside a cell shown as a blank; then, after "Find The Best Option", the advice text.
void WriteResultsText(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome);

// The results table within 100 columns: a heading per option, then for each debt its number,
// creditor (cut short with "…" where the line needs the room), principal, the number of payments
// and the interest with the minimum payments and with the plan, and the savings; the totals row
// under each option's debts; then the advice.
void WriteNarrowResultsText(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome);

// One JSON object: the option, the best option and advice, the results table and every run's
// records and schedule, numbers at full double precision. Written as it goes, so the largest
// schedule needs no second copy in memory.
void WriteResultsJson(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome);

}  // namespace paylode
