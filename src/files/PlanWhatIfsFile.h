#pragma once

#include <string>
#include <string_view>

#include "engine/PlanWhatIfs.h"
#include "platform/Result.h"

namespace paylode {

class GridTable;

// The member "debtplan.tmp" of a list file: the what-ifs of the debt-free plan as one table saved
// whole, a header row and then one row for each setting:
//   Kind     Debt  Month    Amount     Note
//   promo    3     2026-12  0.0000     Visa          debt #3 at 0 % until December 2026
//   one-off        2026-04  $1,500.00  tax refund
//   target         2028-12                           debt-free by December 2028
class PlanWhatIfsFile {
public:
    // The member's content; the creditors of the debt list name the debts for a person reading it.
    static std::string Member(const PlanWhatIfs& whatIfs, const GridTable& debtList);

    // Reads a member and checks it against the debt list it was saved with: every row of a known
    // kind, months as YYYY-MM, rates and amounts as the entry form takes them, a promotional rate
    // only for a debt of the list and one at most for each, and one target at most. On a failure
    // `whatIfs` is unchanged and the description says what is wrong.
    [[nodiscard]] static Result Read(std::string_view member, const GridTable& debtList,
                                     PlanWhatIfs& whatIfs);
};

}  // namespace paylode
