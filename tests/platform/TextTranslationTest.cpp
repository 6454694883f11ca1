// The translation seam of the plain C++ layers: English until a translator is handed over, and
// sentences whose figures go where the translated pattern puts them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/TextTranslation.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// One call of FillText: the pattern, one to three arguments, and the exact result expected.
struct FillCase {
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

class FillTextTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTextTest, PutsEachFigureInItsPlace) {
    const FillCase& c = GetParam();
    // FillText takes a braced list, whose length is fixed where it is written, so the switch
    // chooses the call by the case's argument count. The default passes three, which every case
    // with three arguments relies on.
    std::vector<std::string_view> views(c.args.begin(), c.args.end());
    std::string filled;
    switch (views.size()) {
        case 1:
            filled = FillText(c.pattern, {views[0]});
            break;
        case 2:
            filled = FillText(c.pattern, {views[0], views[1]});
            break;
        default:
            filled = FillText(c.pattern, {views[0], views[1], views[2]});
            break;
    }
    EXPECT_EQ(filled, c.expected);
}

// Expectations: %n with no argument for n stays as typed, a '%' that is not followed by a figure
// stays as it is, and the text of an argument is never searched for patterns.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTextTest,
    ::testing::Values(FillCase{"InOrder",
                               "Paying %1 a month (%2 minimums + %3 extra), ",
                               {"$500.00", "$400.00", "$100.00"},
                               "Paying $500.00 a month ($400.00 minimums + $100.00 extra), "},
                      // A language that names the month before the plan.
                      FillCase{"Reordered",
                               "Im %2 schuldenfrei: %1",
                               {"Visa first", "March 2028"},
                               "Im March 2028 schuldenfrei: Visa first"},
                      FillCase{"Repeated", "%1, %1", {"x"}, "x, x"},
                      // A creditor named "%2" stays as typed: arguments are not read as patterns.
                      FillCase{"ArgumentHoldsAPattern",
                               "%1 is debt-free in %2",
                               {"%2 Bank", "May 2027"},
                               "%2 Bank is debt-free in May 2027"},
                      FillCase{"MissingArgumentStays", "%1 and %2", {"one"}, "one and %2"},
                      FillCase{"PercentOfNoFigure", "0 for 0 % and %1", {"7"}, "0 for 0 % and 7"},
                      FillCase{"PercentAtTheEnd", "%1 %", {"5"}, "5 %"}),
    test::CaseName());

// A translator that echoes both the context and the text, so the test can see that both reached
// it.
std::string Shouting(const char* context, const char* text) {
    return std::string(context) + ":" + text + "!";
}

TEST(TrTextTest, IsEnglishUntilATranslatorIsHandedOverAndAfterItIsTakenBack) {
    EXPECT_EQ(TrText("PlanTables", "Total"), "Total");
    SetTextTranslator(&Shouting);
    EXPECT_EQ(TrText("PlanTables", "Total"), "PlanTables:Total!");
    // substr gives a view that does not end at a NUL. "Highest rate first" is its 18 characters,
    // and the expected result shows that only those were passed on.
    EXPECT_EQ(TrText("PayoffOrder", std::string_view("Highest rate first, and more").substr(0, 18)),
              "PayoffOrder:Highest rate first!");
    // nullptr takes the translator back, so that later tests see English again.
    SetTextTranslator(nullptr);
    EXPECT_EQ(TrText("PlanTables", "Total"), "Total");
}

}  // namespace
}  // namespace paylode
