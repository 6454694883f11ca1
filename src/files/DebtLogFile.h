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
//   start    3                      2500.5   12.5             debt #3's balance and deferred interest then
//   change                 2027-06  300                       the extra amount from June 2027 on
//   custom   3                                                the person's own order, one row per debt
//   minimum  3                      2        25       percent-of-balance   debt #3's minimum rule
//   step     3             2027-06  0                 deferred  a rate until June 2027
//   fee      3                      95       4                debt #3's annual fee, each April
//   entry    3             2027-02  2310.12  150              the statement of February 2027
//   due      3                      15                        debt #3 is due on the 15th
// The followed plan's note holds its what-ifs as the member "debtplan.tmp" holds a list's, its
// debts named by their entry numbers; the terms rows are those of the debts whose terms are more
// than a promotional rate. A debt no longer in the list keeps its rows.
class DebtLogFile {
public:
    static std::string Member(const DebtLog& log);

    // Reads a member and checks every row: a known kind, months as YYYY-MM, debts as entry numbers,
    // balances, payments, the extra and the budget as amounts of 0 or more, a known order, days from
    // 1 to 28, at most one followed plan (before its start balances, one per debt, and its other
    // rows), what-ifs as the plan's member takes them, terms the plan can follow, each debt once in
    // the person's own order, and one due day per debt. On a failure `log` is unchanged and the description
    // names the row and what is wrong.
    [[nodiscard]] static Result Read(std::string_view member, DebtLog& log);

    // What the member may hold: a journal of 100 debts over 1000 months, and more.
    static GridTable::LoadLimits Limits();
};

}  // namespace paylode
