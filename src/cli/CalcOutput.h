#pragma once

#include <ostream>
#include <string>

namespace paylode {

class GridTable;
class PayoffEngine;
struct AdviceLabel;
struct CalcArguments;

// The results table as the results window shows it: every row, the columns aligned, a line feed
// inside a cell shown as a blank; then, after "Find The Best Option", the advice text.
void WriteResultsText(std::ostream& out, const GridTable& results, const PayoffEngine& engine,
                      const AdviceLabel& advice);

// One JSON object: the option, the best option and advice, the results table and every run's
// records and schedule, numbers at full double precision. Written as it goes, so the largest
// schedule needs no second copy in memory.
void WriteResultsJson(std::ostream& out, const GridTable& results, const PayoffEngine& engine,
                      const AdviceLabel& advice);

// The advice text of the label: its caption without the one leading blank.
std::string AdviceText(const AdviceLabel& advice);

}  // namespace paylode
