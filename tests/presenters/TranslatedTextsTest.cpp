// The presenters' texts in another language: each text comes from the catalogue by its unit's
// context, and a sentence puts its figures where the translated pattern wants them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "engine/PlanComparison.h"
#include "engine/PlanTestSupport.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"
#include "presenters/PlanTexts.h"
#include "presenters/ProgressTexts.h"
#include "presenters/ResultsTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::Monthly;

// A small catalogue that turns the figures of some sentences around, as another language may.
const std::map<std::pair<std::string, std::string>, std::string>& Catalogue() {
    // Keyed by (context, source text), so the same words in two units can translate differently.
    // Some patterns reorder their placeholders: "%2: %1" puts the second figure first.
    static const std::map<std::pair<std::string, std::string>, std::string> catalogue = {
        {{"PlanTexts", "Paying %1 a month (%2 minimums + %3 extra), "}, "[%3 extra %2 min = %1] "},
        {{"PayoffOrder", "highest rate first"}, "HRF"},
        {{"PlanTexts", "%1 is debt-free in %2"}, "%2: %1"},
        {{"YearMonth", "May"}, "Mai"},
        {{"PlanTexts", "%1, %2 sooner and %3 than minimum payments alone."}, "%1 / %3 / %2"},
        {{"PlanTexts", "%1 less interest"}, "-%1"},
        {{"PlanTexts", "months"}, "Monate"},
        {{"PlanTexts", "Paying only the minimum, %1 takes %2 and costs %3 in interest."}, "%2 (%1)"},
        {{"PlanTexts", "From %1 the extra amount is %2 a month."}, "%2 ab %1"},
        {{"ProgressTexts", "You are %1 behind your plan"}, "%1 zurück"},
        {{"ProgressTexts", "%1 paid off"}, "getilgt: %1"},
        {{"ProgressTexts", "%1: %2 since %3; debt-free in %4 at this pace"}, "%4 | %3 | %2 | %1"},
        {{"PlanTexts", "year"}, "Jahr"},
        {{"NumberFormat", "%1 payments "}, "%1 Zahlungen "},
        {{"NumberFormat", "\n( %1 years %2 months)"}, "\n( %1 J. %2 M.)"},
        {{"ResultsTable", " For one monthly budget with dates, %1."}, " Budget: %1."},
        {{"ResultsTable", "see the Debt-Free Plan"}, "siehe Plan"},
        {{"ResultsTable",
          "Each debt is paid with its minimum payment alone, so the New figures are the Old ones."},
         "Nur Mindestzahlungen."},
    };
    return catalogue;
}

std::string FromCatalogue(const char* context, const char* text) {
    const auto found = Catalogue().find({context, text});
    // A pair missing from the catalogue gives back the source text. This is why "month" stays
    // English in "1 Jahr 1 month" while "year" becomes "Jahr", and why "June" and "March" stay
    // English while "May" becomes "Mai".
    return found != Catalogue().end() ? found->second : std::string(text);
}

// The text is a function, so the presenter runs inside the test body after SetUp has installed the
// catalogue. A string built when the cases are instantiated would miss the translator.
struct TranslatedCase {
    friend void PrintTo(const TranslatedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<std::string()> text;
    std::string expected;
};

// Hands the seam the catalogue for one test and takes it back after.
class TranslatedTextsTest : public ::testing::TestWithParam<TranslatedCase> {
protected:
    void SetUp() override { SetTextTranslator(&FromCatalogue); }
    // gtest runs TearDown even after a failed expectation or assertion, so nullptr is always
    // passed back to the seam when a case ends.
    void TearDown() override { SetTextTranslator(nullptr); }
};

TEST_P(TranslatedTextsTest, PutsFiguresWhereTheTranslationWantsThem) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// A (300, minimum 100) and B (400, minimum 50) at 12 %, 50 extra: highest rate first is debt-free in
// May 2026, 5 months before the minimums alone.
std::string PlanSentenceOfTwoDebts() {
    // The minimums are 100 + 50 = 150, and 50 extra makes 200. The reordered pattern "[%3 extra %2
    // min = %1]" turns these into "[$50.00 extra $150.00 min = $200.00]".
    const PlanComparison comparison = ComparePlans(
        PlanInputs{{Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50, YearMonth{2026, 2}},
        kPayoffOrders, false);
    const PlanOutcome& plan = *comparison.Find(PayoffOrder::HighestRate);
    std::string sentence = PlanSentence(comparison, plan);
    // The interest saved is replaced by "<saved>", so the expected sentence need not carry that
    // figure. If it is not found, the sentence is returned unchanged and the comparison shows it
    // in full.
    const std::string saved = PlanMoneyText(*comparison.InterestSaved(plan));
    const std::size_t at = sentence.find(saved);
    return at == std::string::npos ? sentence : sentence.replace(at, saved.size(), "<saved>");
}

// The same two debts alone: A is paid off in 4 months of minimum payments; from June 2026 the extra
// amount is 75.
PlanComparison TwoDebtsWithABudgetChange() {
    PlanInputs inputs{{Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50, YearMonth{2026, 2}};
    // The budget change takes effect in June 2026, four months after the February start, and
    // raises the extra amount from 50 to 75.
    inputs.budgetChanges.push_back(BudgetChange{YearMonth{2026, 6}, 75});
    return ComparePlans(inputs, kPayoffOrders, false);
}

// Worked figures: 13 months is 1 year 1 month, and 26 payments is 2 × 12 + 2, so "2 J. 2 M.".
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslatedTextsTest,
    ::testing::Values(
        TranslatedCase{"PlanSentence", &PlanSentenceOfTwoDebts,
                       "Mai 2026: [$50.00 extra $150.00 min = $200.00] HRF / -<saved> / 5 Monate"},
        TranslatedCase{"DurationWithAnUntranslatedWord", [] { return DurationText(13); }, "1 Jahr 1 month"},
        TranslatedCase{"PayoffPeriod", [] { return PayoffPeriodText(26); }, "26 Zahlungen \n( 2 J. 2 M.)"},
        TranslatedCase{"AssumptionWithItsLink", [] { return AssumptionText(false, 0, 0, 3); },
                       "Nur Mindestzahlungen. Budget: siehe Plan."},
        TranslatedCase{"LinkText", [] { return PlanLinkText(); }, "siehe Plan"},
        TranslatedCase{"MinimumOnlyLine",
                       [] { return MinimumOnlyLines(TwoDebtsWithABudgetChange()).front(); }, "4 Monate (A)"},
        TranslatedCase{"BudgetChangeLine",
                       [] { return BudgetChangeLines(TwoDebtsWithABudgetChange()).front(); },
                       "$75.00 ab June 2026"},
        TranslatedCase{"ProgressSentence",
                       [] {
                           // In the expected text, 250 of 1000 shows as "$250.00 (25 %)", and -2
                           // shows as "2 Monate zurück".
                           return ProgressSentence(
                               ProgressFigures{YearMonth{2026, 5}, 1000, 250, -2, YearMonth{2027, 3}});
                       },
                       "March 2027 | Mai 2026 | getilgt: $250.00 (25 %) | 2 Monate zurück"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
