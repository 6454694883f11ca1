#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ListFileOptionTest : public testing::Test {
protected:
    Ran Calc(const std::vector<std::string>& args) {
        std::string command = std::string("'") + PAYLODE_CALC + "'";
        for (const std::string& arg : args) {
            command += " '" + arg + "'";
        }
        command += " >'" + (folder_ / "out") + "' 2>'" + (folder_ / "err") + "'";
        const int status = std::system(command.c_str());
        return Ran{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(folder_ / "out"),
                   ReadText(folder_ / "err")};
    }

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
    EXPECT_NE(ran.err.find("The file " + (folder_ / "plain/list.pyl") + " was not saved: "),
              std::string::npos)
        << ran.err;
}

// A list file saved by the window, with its name, income and saved options.
class SavedListTest : public ListFileOptionTest {
protected:
    void SetUp() override {
        const Ran saved = Calc({"--save-list", list_, "--name", "Household", "--income", "3200",
                                std::string(PAYLODE_SAMPLES) + "/household.tsv"});
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        ASSERT_TRUE(OptionsFile::Save(list_, kOptions).IsOk());
    }

    struct Contents {
        std::string debts;
        std::string name;
        std::string income;
        std::optional<SavedOptions> options;
        bool operator==(const Contents&) const = default;
    };

    static Contents Read(const std::string& path) {
        GridTable debts;
        GridTable names;
        EXPECT_TRUE(ListFile::Open(path, debts, names).IsOk()) << path;
        return Contents{debts.Save(), ListFile::ListName(names), ListFile::Income(names),
                        OptionsFile::Read(path)};
    }

    const SavedOptions kOptions{"3", "1", "5", "120"};
    const std::string list_ = folder_ / "household.pyl";
};

TEST_F(SavedListTest, SavingAListFileOntoItselfChangesNothing) {
    const Contents before = Read(list_);
    const Ran ran = Calc({"--save-list", list_, list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(Read(list_), before);
    EXPECT_EQ(before.name, "Household");
    EXPECT_EQ(before.options, kOptions);
}

TEST_F(SavedListTest, AListFileBringsItsNameIncomeAndOptionsToTheNewFile) {
    const Ran ran = Calc({"--save-list", folder_ / "copy.pyl", list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(Read(folder_ / "copy.pyl"), Read(list_));
}

TEST_F(SavedListTest, NameAndIncomeChangeOnlyWhenAskedTo) {
    const Ran ran = Calc({"--save-list", list_, "--name", "Renamed", list_});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Contents after = Read(list_);
    EXPECT_EQ(after.name, "Renamed");
    EXPECT_EQ(after.income, "3200");
    EXPECT_EQ(after.options, kOptions);

    ASSERT_EQ(Calc({"--save-list", list_, "--income", "", list_}).exitCode, 0);
    EXPECT_EQ(Read(list_).income, "");
}

TEST_F(ListFileOptionTest, AnEmptyOutputNameIsRefused) {
    const Ran ran = Calc({"--save-list", "", std::string(PAYLODE_SAMPLES) + "/household.tsv"});
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.err.find("--save-list needs a file name"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace paylode
