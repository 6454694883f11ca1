#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "CalcRun.h"
#include "files/ListFile.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

using Ran = test::CalcRun;

class ListFileOptionTest : public testing::Test {
protected:
    Ran Calc(const std::vector<std::string>& args) { return test::RunCalc(args, folder_.Path()); }

    TempFolder folder_;
};

TEST_F(ListFileOptionTest, SavedListCalculatesLikeItsTextList) {
    const std::string tsv = std::string(PAYLODE_SAMPLES) + "/household.tsv";
    const std::string list = folder_ / "household.pyl";

    const Ran saved = Calc({"--save-list", list, "--name", "Household", "--income", "3200", tsv});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");

    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(list, debts, names).IsOk());
    EXPECT_EQ(ListFile::ListName(names), "Household");
    EXPECT_EQ(ListFile::Income(names), "3200");
    EXPECT_GT(debts.Rows(), 1);

    const Ran fromText = Calc({"--option", "best", tsv});
    const Ran fromList = Calc({"--option", "best", list});
    EXPECT_EQ(fromList.exitCode, fromText.exitCode);
    EXPECT_EQ(fromList.out, fromText.out);
}

TEST_F(ListFileOptionTest, UnreadableListFileExitsTwoNamingIt) {
    WriteText(folder_ / "broken.pyl", "PK not a list");
    const Ran ran = Calc({folder_ / "broken.pyl"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find(folder_ / "broken.pyl"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
}

TEST_F(ListFileOptionTest, ListThatCannotBeWrittenExitsTwo) {
    WriteText(folder_ / "plain", "a file");
    const Ran ran =
        Calc({"--save-list", folder_ / "plain/list.pyl", std::string(PAYLODE_SAMPLES) + "/household.tsv"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find("cannot save"), std::string::npos) << ran.err;
}

}  // namespace
}  // namespace paylode
