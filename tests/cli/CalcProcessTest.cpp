/*
 * Runs the calculator as a separate process on sample and hand-written debt lists and checks what
 * it prints: the text table, the advice, the schedule export, the JSON, the reading of typed
 * amounts, and the exit codes and messages of refused input. Each test gets its own temporary
 * folder, and lists are written there as tab-separated lines of creditor, principal, payment, rate
 * and compound period.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CalcRun.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

namespace fs = std::filesystem;

using Outcome = test::CalcRun;

class CalcProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs of different tests and of parallel test
        // binaries out of each other's folders; TearDown removes the folder again.
        folder_ =
            fs::temp_directory_path() / ("paylode-calc-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Written in binary mode so the bytes reach the calculator exactly as given, invalid ones
    // included; each call overwrites the same list.tsv.
    std::string WriteList(const std::string& text) {
        const fs::path path = folder_ / "list.tsv";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    Outcome Run(const std::vector<std::string>& args) { return test::RunCalc(args, folder_); }

    fs::path folder_;
};

// PAYLODE_SAMPLES comes from the build, pointing at the repository's sample lists.
const std::string kWorkedExample = std::string(PAYLODE_SAMPLES) + "/worked-example.tsv";

TEST_F(CalcProcess, PrintsTheResultsTableWithPeriodsOnOneLine) {
    const Outcome outcome = Run({"--wide", "--additional", "50", kWorkedExample});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    // The period must sit on one line next to its payment count, with the padding shown.
    EXPECT_NE(outcome.out.find("23 payments  ( 1 year 11 months)"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Totals for Option 1"), std::string::npos);
    // Without --option best the output carries no best-option advice.
    EXPECT_EQ(outcome.out.find("best option"), std::string::npos);
}

TEST_F(CalcProcess, FindBestEndsWithTheAdvice) {
    const Outcome outcome = Run({"--option", "best", "--additional", "50", kWorkedExample});
    EXPECT_EQ(outcome.exitCode, 0);
    // The advice is set off from the table by a blank line.
    EXPECT_NE(outcome.out.find("\n\n* Based on your input, the best option is : Option 1"), std::string::npos)
        << outcome.out;
}

// The schedule of the best option, as the schedule window exports it: the title in every column,
// the headers, then payment by payment and debt by debt in the order of that option's run.
TEST_F(CalcProcess, ScheduleListsThePaymentsOfTheBestOption) {
    const std::string list = WriteList("Big\t5000\t100\t20\tMonthly\nSmall\t200\t100\t5\tMonthly\n");
    const Outcome outcome = Run({"--option", "best", "--schedule", "--start", "2026-12", list});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::string title;
    std::string headers;
    std::string first;
    std::string second;
    std::getline(lines, title);
    std::getline(lines, headers);
    std::getline(lines, first);
    std::getline(lines, second);
    // The first 25 characters are the leading space, "Payment Schedule for :", a space and the tab
    // before the list's name.
    EXPECT_EQ(title.substr(0, 25), " Payment Schedule for : \t");
    // Each row ends in "\r", because rows end with CR LF and getline strips only the LF.
    EXPECT_EQ(headers,
              "Payment #\tMonth\tCreditor \t Beginning Balance \t   Interest \t  Payment Amount \t  Ending "
              "Balance\r");
    // Lowest balance first is the best option here: Small is paid first.
    EXPECT_EQ(first, "1\tDec 2026\tSmall\t$200.00\t$0.83\t$100.00\t$100.83\r");
    // The second row is the same payment and month for the other debt.
    EXPECT_EQ(second.substr(0, 15), "1\tDec 2026\tBig\t");
}

TEST_F(CalcProcess, JsonCarriesEveryRunAtFullPrecision) {
    const Outcome outcome = Run({"--option", "best", "--additional", "50", "--json", kWorkedExample});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json doc = nlohmann::json::parse(outcome.out);
    EXPECT_EQ(doc["option"], "best");
    EXPECT_EQ(doc["bestOption"], 1);
    EXPECT_EQ(doc["advice"].get<std::string>().rfind("* Based on your input", 0), 0u);
    EXPECT_EQ(doc["results"].size(), 14u);  // two header rows, three options of three debts, three totals
    EXPECT_EQ(doc["results"][1][11], " Payment Amt During Rollover Period");
    ASSERT_EQ(doc["runs"].size(), 3u);
    const nlohmann::json& first = doc["runs"][0];
    EXPECT_EQ(first["option"], 1);
    ASSERT_EQ(first["debts"].size(), 3u);
    EXPECT_EQ(first["debts"][0]["Creditor"], "Visa");
    // Doubles are compared exactly, so any rounding added to the JSON would change the value and
    // fail.
    EXPECT_EQ(first["debts"][0]["SavedTotal"].get<double>(), 1.5658030000000167);
    EXPECT_EQ(first["debts"][0]["NewPayments"], 3);
    ASSERT_EQ(first["schedule"].size(), 3u);
    ASSERT_EQ(first["schedule"][0].size(), 3u);
    EXPECT_EQ(first["schedule"][0][2]["Payment"].get<double>(), 4.575299999999999);
    EXPECT_EQ(first["schedule"][0][2]["PaymentNo"], 3);
    // The schedule holds one array per debt and one entry per payment: Visa's 3 new payments give
    // 3 entries, the last with PaymentNo 3, and the third debt has 10.
    EXPECT_EQ(first["schedule"][2].size(), 10u);
}

TEST_F(CalcProcess, JsonOfASingleOptionHasOneRunAndNoAdvice) {
    // One name has a quote and a valid multibyte character; the other has a byte that is not valid
    // UTF-8.
    const std::string list = WriteList(
        "Caf\xC3\xA9 \"Q\"\t100\t10\t12\tMonthly\nBad\xFF"
        "Bytes\t50\t10\t12\tMonthly\n");
    const Outcome outcome = Run({"--option", "2", "--no-rollover", "--json", list});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json doc = nlohmann::json::parse(outcome.out);
    EXPECT_EQ(doc["option"], 2);
    // A single option leaves the best option and the advice null.
    EXPECT_TRUE(doc["bestOption"].is_null());
    EXPECT_TRUE(doc["advice"].is_null());
    ASSERT_EQ(doc["runs"].size(), 1u);
    // The debts come in the option's order, not the file's: the second line is listed first. The
    // invalid byte comes back replaced so that the JSON stays valid.
    EXPECT_EQ(doc["runs"][0]["debts"][0]["Creditor"],
              "Bad\xEF\xBF\xBD"
              "Bytes");
    EXPECT_EQ(doc["runs"][0]["debts"][1]["Creditor"], "Caf\xC3\xA9 \"Q\"");
}

struct AdditionalCase {
    friend void PrintTo(const AdditionalCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // The amount as a user might type it into the amount box.
    std::string typed;
    std::string plain;  // the same amount as a plain number
};

class CalcAdditional : public CalcProcess, public ::testing::WithParamInterface<AdditionalCase> {};

// --additional is read as the results window's amount box is: as money.
TEST_P(CalcAdditional, ReadsTheAmountAsMoney) {
    const Outcome typed = Run({"--additional", GetParam().typed, kWorkedExample});
    const Outcome plain = Run({"--additional", GetParam().plain, kWorkedExample});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    // Equal outputs mean the typed form was read as the plain amount.
    EXPECT_EQ(typed.out, plain.out);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CalcAdditional,
                         ::testing::Values(AdditionalCase{"CurrencySign", "$50", "50"},
                                           AdditionalCase{"ThousandsSeparator", "1,000", "1000"},
                                           AdditionalCase{"MoneyWithCents", "$1,000.50", "1000.5"},
                                           AdditionalCase{"WordsAfterIt", "25.5 per month", "25.5"},
                                           AdditionalCase{"Words", "abc", "0"}),
                         test::CaseName());

TEST_F(CalcProcess, ThousandsSeparatedAdditionalIsNotReadAsOne) {
    // The equality checks above prove something only if the amount changes the output at all; here
    // it must, and a comma must not end the number.
    EXPECT_NE(Run({"--additional", "1,000", kWorkedExample}).out,
              Run({"--additional", "1", kWorkedExample}).out);
}

// A promotional card or a family loan: no interest, paid off by its payments alone.
TEST_F(CalcProcess, ADebtWithoutInterestIsPaidOffByItsPayments) {
    const Outcome outcome =
        Run({"--json", "--no-rollover", WriteList("Family loan\t1200\t100\t0\tMonthly\n")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json doc = nlohmann::json::parse(outcome.out);
    const nlohmann::json& debt = doc["runs"][0]["debts"][0];
    // A 0% rate gives 1200 / 100 = 12 payments, no interest and exactly the principal paid.
    EXPECT_EQ(debt["Rate"], 0.0);
    EXPECT_EQ(debt["OldPayments"], 12.0);
    EXPECT_EQ(debt["NewPayments"], 12);
    EXPECT_EQ(debt["NewInterest"], 0.0);
    EXPECT_EQ(debt["NewTotalPaid"], 1200.0);
}

// The text output is a narrow table of the key columns that fits a terminal of 100 columns, long
// creditor names cut short; --wide gives every column of the results window.
TEST_F(CalcProcess, TextFitsOneHundredColumnsUnlessWide) {
    // A 300-character name, a Daily period and a principal typed with a sign and separators.
    const std::string list = WriteList(std::string(300, 'L') + "\t12500\t400\t24.99\tDaily\n" +
                                       "Visa\t1200.50\t45\t18.9\tMonthly\nCar\t$18,000\t420\t6.5\tMonthly\n");
    const Outcome narrow = Run({"--option", "best", "--additional", "150", list});
    ASSERT_EQ(narrow.exitCode, 0) << narrow.err;
    std::istringstream lines(narrow.out);
    std::size_t widest = 0;
    for (std::string line; std::getline(lines, line);) {
        std::size_t width = 0;
        for (const char c : line) {
            // Width is counted in characters, not bytes: UTF-8 continuation bytes (10xxxxxx) add
            // nothing, so a multibyte character counts once.
            width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        widest = std::max(widest, width);
    }
    EXPECT_LE(widest, 100u) << narrow.out;
    for (const char* shown : {"Option 1", "Option 2", "Option 3", "Creditor", "Principal", "Old Interest",
                              "New Interest", "Saved", "Visa", "$18,000.00", "Total", "\xE2\x80\xA6"}) {
        EXPECT_NE(narrow.out.find(shown), std::string::npos) << shown << " missing from\n" << narrow.out;
    }
    EXPECT_NE(narrow.out.find("* Based on your input"), std::string::npos);

    const Outcome wide = Run({"--option", "best", "--additional", "150", "--wide", list});
    // The wide table keeps the long name whole.
    EXPECT_NE(wide.out.find(std::string(300, 'L')), std::string::npos);
    EXPECT_NE(wide.out.find("Payment Amt During Rollover Period"), std::string::npos);
}

struct ExitCase {
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string list;  // empty: no file written, a missing path is passed
    std::vector<std::string> args;
    int exitCode;
    std::string errorPart;
};

class CalcExit : public CalcProcess, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CalcExit, CodeAndMessage) {
    const ExitCase& c = GetParam();
    std::vector<std::string> args = c.args;
    // An empty list passes the path of a file that is never written.
    args.push_back(c.list.empty() ? (folder_ / "missing.tsv").string() : WriteList(c.list));
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_NE(outcome.err.find(c.errorPart), std::string::npos) << outcome.err;
    if (c.exitCode != 0) {
        // A failing run prints nothing on stdout.
        EXPECT_EQ(outcome.out, "");
    }
    // A refused command line says so in one line, not the whole usage.
    if (c.exitCode == 2) {
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcExit,
    ::testing::Values(
        ExitCase{"Calculated", "Visa\t100\t10\t12\tMonthly\n", {}, 0, ""},
        ExitCase{"BadLine",
                 "Visa\t100\t10\t12\tMonthly\n# note\nLoan\tabc\t10\t12\tMonthly\n",
                 {},
                 2,
                 "list.tsv: line 3: Principal Balance must be numeric and greater than 0!"},
        ExitCase{
            "PaymentLimit",
            "Never\t1000\t10\t12\tMonthly\n",
            {},
            1,
            "Number of payments exceeds 1000 (83 years). Change the 'Compound Period' to Daily, increase the "
            "monthly payment to at least $10.01 or lower the rate for Never\n"},
        ExitCase{"UnknownOption", "Visa\t100\t10\t12\tMonthly\n", {"--option", "5"}, 2, "--option takes"},
        ExitCase{"OneLineNamesTheBadArgument",
                 "Visa\t100\t10\t12\tMonthly\n",
                 {"--frobnicate"},
                 2,
                 "paylode-calc: unknown option '--frobnicate'. Try 'paylode-calc --help'.\n"},
        ExitCase{
            "BadStartMonth",
            "Visa\t100\t10\t12\tMonthly\n",
            {"--schedule", "--start", "April"},
            2,
            "--start takes a month as YYYY-MM, such as 2027-04, not 'April'. Try 'paylode-calc --help'.\n"},
        ExitCase{"MissingFile", "", {}, 2, "cannot open"},
        ExitCase{"Planned", "Visa\t100\t10\t12\tMonthly\n", {"--plan", "--start", "2026-02"}, 0, ""},
        ExitCase{"PlanExtraRefused",
                 "Visa\t100\t10\t12\tMonthly\n",
                 {"--plan", "--extra", "ten"},
                 2,
                 "--extra takes an amount of 0 or more"},
        ExitCase{"PlanMissingFile", "", {"--plan"}, 2, "cannot open"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
