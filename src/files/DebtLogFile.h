#pragma once

#include <string>
#include <string_view>

#include "engine/FollowedPlan.h"
#include "platform/GridTable.h"
#include "platform/Result.h"

namespace paylode {

// The member "debtlog.tmp" of a list file: the plan being followed, the journal of statement
// balances and the debts' due days, as one table saved whole, a header row and then one row each:
//   Kind     Debt          Month    Amount   Payment  Note
//   follow   highest-rate  2027-01  200      1450     {...}   order, first payment, extra, budget
//   start    3                      2500.5                    debt #3's balance when followed
//   entry    3             2027-02  2310.12  150              the statement of February 2027
//   due      3                      15                        debt #3 is due on the 15th
// The followed plan's note holds its what-ifs as the member "debtplan.tmp" holds a list's, its
// debts named by their entry numbers. A debt no longer in the list keeps its rows.
class DebtLogFile {
public:
    static std::string Member(const DebtLog& log);

    // Reads a member and checks every row: a known kind, months as YYYY-MM, debts as entry numbers,
    // balances, payments, the extra and the budget as amounts of 0 or more, a known order, days from
    // 1 to 28, at most one followed plan (before its start balances, one per debt), what-ifs as the
    // plan's member takes them, and one due day per debt. On a failure `log` is unchanged and the description
    // names the row and what is wrong.
    [[nodiscard]] static Result Read(std::string_view member, DebtLog& log);

    // What the member may hold: a journal of 100 debts over 1000 months, and more.
    static GridTable::LoadLimits Limits();
};

}  // namespace paylode
