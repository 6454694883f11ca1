#pragma once

#include <string>
#include <string_view>

#include "engine/PlanWhatIfs.h"
#include "platform/Result.h"

namespace paylode {

class GridTable;

// The member "debtterms.tmp" of a list file: the debts' terms as their lenders define them, the
// budget changes, the yearly one-offs and the user's own order, as one table saved whole, a header
// row and then one row for each setting:
//   Kind     Number  Month    Rule      Rate     Amount    Deferred  Note
//   minimum  3                percent   3.0000   $25.00              Visa   3 % of the balance, at least $25
//   minimum  4                interest  1.0000   $15.00              Store  interest and fees + 1 %, at least
//   $15 step     4       2027-06            0.0000             deferred  Store  0 % until June 2027, interest
//   deferred step     4       2028-06            9.9000                       Store  then 9.9 % until June
//   2028 fee      3       7                           $95.00              Visa   $95 every July budget
//   2027-09                     $300.00                    the extra is $300 from September 2027 yearly   2
//   the second one-off is paid every year order    4 Store  the person's order: #4 first, order    3 Visa
//   then #3
// A debt's terms name it by its entry number, a one-off by its place among the plan member's
// one-offs. A debt whose terms are no more than one plain rate step is kept as its promotional rate in
// the plan member, as before; an earlier release passes this member over and sees the plan without what it
// holds.
class DebtTermsFile {
public:
    // Whether the what-ifs hold anything this member keeps: without it, no member is written and
    // the list file is what it was before.
    static bool Holds(const PlanWhatIfs& whatIfs);
    // The member's content; the creditors of the debt list name the debts for a person reading it.
    static std::string Member(const PlanWhatIfs& whatIfs, const GridTable& debtList);
    // Reads a member into `whatIfs`, which holds the plan member's what-ifs of the same list, and
    // checks it against the debt list: every row of a known kind, every debt it names one of the
    // list, one rule and one fee at most for each, rates as the plan takes them, steps in increasing
    // months, a deferred step at 0 %, budget changes in increasing months, every one-off it marks
    // one of the plan member's, and an order that names a debt once at most. On a failure `whatIfs` is
    // unchanged and the description says what is wrong.
    [[nodiscard]] static Result Read(std::string_view member, const GridTable& debtList,
                                     PlanWhatIfs& whatIfs);
};

}  // namespace paylode
