/*
 * Runs the built calculator as a child process through RunCalc to check list files. It covers
 * saving a text list with --save-list, reading a saved list back with ListFile, and using a list
 * file in place of the text list. SavedListTest builds a list with options (via OptionsFile) and
 * what-ifs saved into it. It then compares runs on that list with runs on the sample text list
 * given the same values as arguments; equal output means the saved values stood in for the missing
 * ones.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "CalcRun.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

using Ran = test::CalcRun;

class ListFileOptionTest : public testing::Test {
protected:
    // RunCalc writes the same "out" and "err" files in folder_ on each call, so each Ran holds its
    // own copies read right after its run.
    Ran Calc(const std::vector<std::string>& args) { return test::RunCalc(args, folder_.Path()); }

    TempFolder folder_;
};

TEST_F(ListFileOptionTest, SavedListCalculatesLikeItsTextList) {
    const std::string tsv = std::string(PAYLODE_SAMPLES) + "/household.tsv";
    const std::string list = folder_ / "household.pyl";

    // Saving prints nothing on the output stream; the name and income go into the file.
    const Ran saved = Calc({"--save-list", list, "--name", "Household", "--income", "3200", tsv});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");

    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(list, debts, names).IsOk());
    EXPECT_EQ(ListFile::ListName(names), "Household");
    EXPECT_EQ(ListFile::Income(names), "3200");
    // More rows than the header alone, so the debts were carried over.
    EXPECT_GT(debts.Rows(), 1);

    // Both runs use "best" explicitly, so equal output means the list file holds the same debts as
    // the text.
    const Ran fromText = Calc({"--option", "best", tsv});
    const Ran fromList = Calc({"--option", "best", list});
    EXPECT_EQ(fromList.exitCode, fromText.exitCode);
    EXPECT_EQ(fromList.out, fromText.out);
}

TEST_F(ListFileOptionTest, UnreadableListFileExitsTwoNamingIt) {
    // Content that is not a list file makes the run exit 2, name the file in the error and print
    // nothing.
    WriteText(folder_ / "broken.pyl", "PK not a list");
    const Ran ran = Calc({folder_ / "broken.pyl"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find(folder_ / "broken.pyl"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
}

TEST_F(ListFileOptionTest, ListThatCannotBeWrittenExitsTwo) {
    // "plain" is an ordinary file, so "plain/list.pyl" cannot be created beneath it.
    WriteText(folder_ / "plain", "a file");
    const Ran ran =
        Calc({"--save-list", folder_ / "plain/list.pyl", std::string(PAYLODE_SAMPLES) + "/household.tsv"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find("The file " + (folder_ / "plain/list.pyl") + " was not saved: "),
              std::string::npos)
        << ran.err;
}

// A list file saved by the window, with its name, income and saved options.
class SavedListTest : public ListFileOptionTest {
protected:
    // First saves the list through the calculator, then writes kOptions into it. It then reopens
    // and re-saves the file with the what-ifs added. The options text read by Open goes back into
    // Save, so the re-save keeps them, as SavingAListFileOntoItselfChangesNothing confirms.
    void SetUp() override {
        const Ran saved = Calc({"--save-list", list_, "--name", "Household", "--income", "3200",
                                std::string(PAYLODE_SAMPLES) + "/household.tsv"});
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        ASSERT_TRUE(OptionsFile::Save(list_, kOptions).IsOk());
        GridTable debts;
        GridTable names;
        PlanWhatIfs none;
        std::optional<std::string> options;
        ASSERT_TRUE(ListFile::Open(list_, debts, names, none, options).IsOk());
        ASSERT_TRUE(
            ListFile::Save(list_, debts, names, ListFile::Unreadable::Refuse, options, WhatIfs()).IsOk());
    }

    // The MasterCard (#2) at 0 % until October 2026, 2,000 paid in August 2026, debt-free by 2028.
    static PlanWhatIfs WhatIfs() {
        PlanWhatIfs whatIfs;
        // Row "2" at 0 % until October 2026; the plan test gives the same as --promo 2:0:2026-10.
        whatIfs.promos = {DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2026, 10}}}};
        whatIfs.oneOffs = {OneOffPayment{YearMonth{2026, 8}, 2000, "tax refund"}};
        whatIfs.target = YearMonth{2028, 12};
        return whatIfs;
    }

    // Everything a list file holds, compared at once by the defaulted ==; the debts are compared
    // as the table's saved text.
    struct Contents {
        std::string debts;
        std::string name;
        std::string income;
        std::optional<SavedOptions> options;
        PlanWhatIfs whatIfs;
        bool operator==(const Contents&) const = default;
    };

    // EXPECT_TRUE because an ASSERT cannot return a value; a failed open still yields Contents
    // that the caller's comparison then fails on.
    static Contents Read(const std::string& path) {
        GridTable debts;
        GridTable names;
        PlanWhatIfs whatIfs;
        EXPECT_TRUE(ListFile::Open(path, debts, names, whatIfs).IsOk()) << path;
        return Contents{debts.Save(), ListFile::ListName(names), ListFile::Income(names),
                        OptionsFile::Read(path), whatIfs};
    }

    // Per the test below, these stand for option best, no rollover and 5 % of income. 5 % of the
    // income 3200 gives the additional 160.
    const SavedOptions kOptions{"3", "1", "5", "120"};
    const std::string list_ = folder_ / "household.pyl";
};

// A list file's saved options stand in for the arguments not given: "Find The Best Option", no
// rollover, and 5 % of the income of 3200; the calculator says which it took.
TEST_F(SavedListTest, CalculatesWithTheListsSavedOptionsAndSaysSo) {
    const std::string tsv = std::string(PAYLODE_SAMPLES) + "/household.tsv";
    // Only --json is given, so option, rollover and additional all come from the list, and the
    // error stream names each one.
    const Ran fromList = Calc({"--json", list_});
    const Ran asSaved = Calc({"--json", "--option", "best", "--no-rollover", "--additional", "160", tsv});
    ASSERT_EQ(fromList.exitCode, 0) << fromList.err;
    EXPECT_EQ(fromList.out, asSaved.out);
    EXPECT_EQ(
        fromList.err,
        "paylode-calc: the list file's saved options: option best, no rollover, 5% of income, additional "
        "$160.00\n");
}

TEST_F(SavedListTest, ArgumentsOverrideTheSavedOptions) {
    const std::string tsv = std::string(PAYLODE_SAMPLES) + "/household.tsv";
    // Option, rollover and additional are all given, so nothing comes from the list and nothing is
    // reported.
    const Ran overridden = Calc({"--json", "--option", "1", "--rollover", "--additional", "25", list_});
    const Ran asGiven = Calc({"--json", "--option", "1", "--additional", "25", tsv});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err;
    EXPECT_EQ(overridden.out, asGiven.out);
    EXPECT_EQ(overridden.err, "");

    // Only the amount is given, so the message names just the option and rollover taken from the
    // list.
    const Ran amountOnly = Calc({"--json", "--additional", "25", list_});
    EXPECT_EQ(amountOnly.out,
              Calc({"--json", "--option", "best", "--no-rollover", "--additional", "25", tsv}).out);
    EXPECT_EQ(amountOnly.err, "paylode-calc: the list file's saved options: option best, no rollover\n");
}

TEST_F(SavedListTest, SavingAListFileOntoItselfChangesNothing) {
    const Contents before = Read(list_);
    // The same path as source and target.
    const Ran ran = Calc({"--save-list", list_, list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    // The file reads back the same, and the checks after it confirm SetUp really put a name,
    // options and what-ifs in it.
    EXPECT_EQ(Read(list_), before);
    EXPECT_EQ(before.name, "Household");
    EXPECT_EQ(before.options, kOptions);
    EXPECT_EQ(before.whatIfs, WhatIfs());
}

// The plan of a list file takes the what-ifs saved in it, as the same what-ifs given as options do.
TEST_F(SavedListTest, PlanOfAListFileUsesItsWhatIfs) {
    const std::string tsv = std::string(PAYLODE_SAMPLES) + "/household.tsv";
    // The list's saved promo, one-off payment and target must give the same output as passing them
    // on the command line, and output different from a plan without them.
    const Ran fromList = Calc({"--plan", "--json", "--start", "2026-05", "--extra", "100", list_});
    const Ran fromOptions = Calc({"--plan", "--json", "--start", "2026-05", "--extra", "100", "--promo",
                                  "2:0:2026-10", "--lump", "2026-08:2000", "--target", "2028-12", tsv});
    const Ran without = Calc({"--plan", "--json", "--start", "2026-05", "--extra", "100", tsv});
    ASSERT_EQ(fromList.exitCode, 0) << fromList.err;
    EXPECT_EQ(fromList.out, fromOptions.out);
    EXPECT_NE(fromList.out, without.out);
    EXPECT_NE(fromList.out.find("\"target\":\"2028-12\",\"targetExtra\":{\"highest-rate\":"),
              std::string::npos)
        << fromList.out.substr(0, 300);
}

// Options on the command line come on top of the list's: --target replaces its month.
TEST_F(SavedListTest, OptionsComeOnTopOfTheListsWhatIfs) {
    // --target 2027-06 replaces the saved December 2028, while the saved promo and the August
    // payment still appear in the text.
    const Ran ran = Calc({"--plan", "--start", "2026-05", "--target", "2027-06", list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_NE(ran.out.find("to be debt-free by June 2027."), std::string::npos) << ran.out;
    EXPECT_EQ(ran.out.find("December 2028"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("MasterCard  22.9 %  0 %               Oct 2026"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("Aug 2026        $2,000.00  tax refund"), std::string::npos) << ran.out;
}

TEST_F(SavedListTest, AListFileBringsItsNameIncomeAndOptionsToTheNewFile) {
    // Every part read by Read, including options and what-ifs, must arrive in the copy.
    const Ran ran = Calc({"--save-list", folder_ / "copy.pyl", list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(Read(folder_ / "copy.pyl"), Read(list_));
}

TEST_F(SavedListTest, NameAndIncomeChangeOnlyWhenAskedTo) {
    // Only --name is given, so income and options must survive the re-save unchanged.
    const Ran ran = Calc({"--save-list", list_, "--name", "Renamed", list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Contents after = Read(list_);
    EXPECT_EQ(after.name, "Renamed");
    EXPECT_EQ(after.income, "3200");
    EXPECT_EQ(after.options, kOptions);

    // An empty income is accepted and clears it, unlike an empty --save-list name.
    ASSERT_EQ(Calc({"--save-list", list_, "--income", "", list_}).exitCode, 0);
    EXPECT_EQ(Read(list_).income, "");
}

TEST_F(ListFileOptionTest, AnEmptyOutputNameIsRefused) {
    // Refused with exit code 2 before anything is printed on the output stream.
    const Ran ran = Calc({"--save-list", "", std::string(PAYLODE_SAMPLES) + "/household.tsv"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find("--save-list needs a file name"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace paylode
