// paylode-calc --locale: the output in the locale's form, the money arguments read in it.

#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "CalcRun.h"
#include "platform/NumberLocale.h"
#include "platform/qt/QtNumberLocale.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Two debts in the tab-separated list form: creditor, balance, minimum, rate and compound period,
// with the amounts in the program's form, a dot before the decimals.
constexpr const char* kDebts = "Visa\t1234.56\t100\t0\tMonthly\nStore Card\t2500\t75\t19.99\tDaily\n";

// One locale's case: the arguments given with --locale and the same request in the program's form,
// so the two runs can be compared; json marks a case whose output must come out unchanged.
struct LocaleCase {
    // Lets gtest print a case by its name rather than by its bytes.
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* locale;
    std::vector<std::string> localeArgs;   // with --locale, amounts written in its form
    std::vector<std::string> programArgs;  // the same request in the program's form
    bool json = false;
};

class LocaleOptionTest : public testing::TestWithParam<LocaleCase> {
protected:
    // Writes the debt list afresh into the test's folder on each call and appends its path as the
    // last argument, so both runs of a case read the same list.
    test::CalcRun Run(std::vector<std::string> args) {
        const std::string list = folder_ / "debts.tsv";
        // The stream is a temporary, so the list is flushed and closed at the end of this
        // statement, before the calculator runs.
        std::ofstream(list) << kDebts;
        args.push_back(list);
        return test::RunCalc(args, folder_.Path());
    }

    test::TempFolder folder_;
};

// The output with --locale is the output without it, in the locale's form; JSON stays as it is.
TEST_P(LocaleOptionTest, WritesTheSameOutputInTheLocalesForm) {
    const LocaleCase& c = GetParam();
    std::vector<std::string> withLocale = {"--locale", c.locale};
    withLocale.insert(withLocale.end(), c.localeArgs.begin(), c.localeArgs.end());
    const test::CalcRun local = Run(withLocale);
    const test::CalcRun program = Run(c.programArgs);
    // Both runs must succeed before their outputs are compared; each failure message carries that
    // run's error output.
    ASSERT_EQ(program.exitCode, 0) << program.err;
    ASSERT_EQ(local.exitCode, 0) << local.err;
    // The expected text is the program-form output passed through LocalNumbers for the locale
    // built from the case's name.
    const NumberLocale numbers = NumberLocaleOf(QLocale(QString::fromUtf8(c.locale)));
    EXPECT_EQ(local.out, c.json ? program.out : LocalNumbers(program.out, numbers));
    // For a locale whose form is not the program's, no dollar sign may be left in the text output.
    if (!c.json && !numbers.IsProgramForm()) {
        EXPECT_EQ(local.out.find('$'), std::string::npos) << local.out;
    }
}

// In the German cases the dot groups thousands and the comma marks decimals, so 1.000,50 stands
// for 1000.50. Dates such as 2027-01 stay as they are, and the locale also applies inside compound
// values: 2026-05:1.500,00 is 2026-05:1500 and 2:2,9:2026-12 is 2:2.9:2026-12.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleOptionTest,
    testing::Values(
        LocaleCase{"ResultsInGerman", "de_DE", {"--additional", "1.000,50"}, {"--additional", "1000.50"}},
        LocaleCase{"WideResultsInFrench",
                   "fr_FR",
                   {"--wide", "--additional", "50,5"},
                   {"--wide", "--additional", "50.5"}},
        LocaleCase{"ScheduleInSwissGerman",
                   "de_CH",
                   {"--schedule", "--start", "2027-01"},
                   {"--schedule", "--start", "2027-01"}},
        LocaleCase{"ResultsInJapanese", "ja_JP", {}, {}},
        LocaleCase{"AmericanIsUnchanged", "en_US", {"--additional", "$1,000"}, {"--additional", "1000"}},
        LocaleCase{"JsonKeepsTheProgramsForm",
                   "de_DE",
                   {"--json", "--additional", "1,5"},
                   {"--json", "--additional", "1.5"},
                   true},
        LocaleCase{"PlanInGerman",
                   "de_DE",
                   {"--plan", "--start", "2026-02", "--extra", "1.000,5", "--lump", "2026-05:1.500,00",
                    "--promo", "2:2,9:2026-12"},
                   {"--plan", "--start", "2026-02", "--extra", "1000.5", "--lump", "2026-05:1500", "--promo",
                    "2:2.9:2026-12"}}),
    test::CaseName());

// An unknown locale name is refused with exit code 2 and a message that quotes the name.
TEST(LocaleOptionRefusalTest, AnUnknownLocaleIsRefused) {
    test::TempFolder folder;
    const std::string list = folder / "debts.tsv";
    std::ofstream(list) << kDebts;
    const test::CalcRun run = test::RunCalc({"--locale", "xx_QQ", list}, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--locale takes the name of a locale, such as de_DE or fr_FR, not 'xx_QQ'"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace paylode
