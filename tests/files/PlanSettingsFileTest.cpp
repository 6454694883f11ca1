// The plan window's settings in a list file: the member "plansettings.tmp" beside the others, which
// stay what they were, "debtplan.tmp" included.

#include "files/PlanSettingsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/ListFile.h"
#include "files/PlanWhatIfsFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;

// Settings that all differ from their defaults, together with a promo and a target, so that both
// plan members get written.
PlanWhatIfs WhatIfsWithSettings() {
    PlanWhatIfs whatIfs;
    whatIfs.promos = {DebtPromo{"1", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}}};
    whatIfs.target = YearMonth{2028, 12};
    whatIfs.settings = PlanSettings{212.5, PayoffOrder::Entry, YearMonth{2027, 4}};
    return whatIfs;
}

class PlanSettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        test::MakeNames(names_, "3200", "Household");
    }

    std::string Path(const std::string& name) const { return folder_ / name; }

    Archive Members(const std::string& path) const {
        Archive archive;
        EXPECT_TRUE(Archive::ReadFile(path, ListFile::ArchiveLimits(), archive).IsOk());
        return archive;
    }

    // Saves with no options member and with the given what-ifs. Unreadable::Refuse is passed as in
    // the other saves here.
    Result Save(const std::string& name, const PlanWhatIfs& whatIfs) {
        return ListFile::Save(Path(name), debts_, names_, ListFile::Unreadable::Refuse, std::nullopt,
                              whatIfs);
    }

    TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

TEST_F(PlanSettingsFileTest, SaveAndOpenBringTheSettingsBack) {
    ASSERT_TRUE(Save("l.pyl", WhatIfsWithSettings()).IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs).IsOk());
    // The promo, the target and all three settings must come back equal.
    EXPECT_EQ(whatIfs, WhatIfsWithSettings());
}

// The what-ifs' member keeps its layout: an earlier release reads it as it did, and passes over the
// member it does not know.
TEST_F(PlanSettingsFileTest, WhatIfsMemberStaysAsItWas) {
    PlanWhatIfs withoutSettings = WhatIfsWithSettings();
    // Only the settings differ between the two files, so any change in the other members' bytes
    // would come from writing the settings.
    withoutSettings.settings = {};
    ASSERT_TRUE(Save("before.pyl", withoutSettings).IsOk());
    ASSERT_TRUE(Save("after.pyl", WhatIfsWithSettings()).IsOk());
    const Archive before = Members(Path("before.pyl"));
    const Archive after = Members(Path("after.pyl"));
    EXPECT_EQ(before.MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtplan.tmp"}));
    EXPECT_EQ(after.MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtplan.tmp", "plansettings.tmp"}));
    for (const std::string& name : before.MemberNames()) {
        // Every member that both files share is compared byte for byte, "debtplan.tmp" included.
        EXPECT_EQ(*after.Member(name), *before.Member(name)) << name;
    }
}

TEST_F(PlanSettingsFileTest, SettingsLeftAtTheirDefaultsAreNoMember) {
    ASSERT_TRUE(Save("l.pyl", WhatIfsWithSettings()).IsOk());
    PlanWhatIfs none = WhatIfsWithSettings();
    none.settings = {};
    // Saving default settings over a file that had them removes the member.
    ASSERT_TRUE(Save("l.pyl", none).IsOk());
    EXPECT_EQ(Members(Path("l.pyl")).Member("plansettings.tmp"), nullptr);
    // Settings alone are saved, without what-ifs.
    PlanWhatIfs settingsOnly;
    // An extra of 0 is enough for the settings to be written, even with no other what-if present,
    // so no "debtplan.tmp" appears.
    settingsOnly.settings.extra = 0;
    ASSERT_TRUE(Save("l.pyl", settingsOnly).IsOk());
    EXPECT_EQ(Members(Path("l.pyl")).MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "plansettings.tmp"}));
}

TEST_F(PlanSettingsFileTest, MemberIsATableOfNamedSettings) {
    GridTable table;
    ASSERT_TRUE(table.Load(PlanSettingsFile::Member(WhatIfsWithSettings().settings)).IsOk());
    // A header row plus one row for each of extra, order and start. Entry order is written "entry"
    // and the start month as "2027-04".
    ASSERT_EQ(table.Rows(), 4);
    EXPECT_EQ(table.TextMatrix(0, 0), "Setting");
    EXPECT_EQ(table.TextMatrix(1, 0), "extra");
    EXPECT_EQ(table.TextMatrix(1, 1), "212.5");
    EXPECT_EQ(table.TextMatrix(2, 1), "entry");
    EXPECT_EQ(table.TextMatrix(3, 1), "2027-04");
}

// A later release may add settings: one this program does not know is passed over.
TEST_F(PlanSettingsFileTest, UnknownSettingIsPassedOver) {
    GridTable table;
    ASSERT_TRUE(table.Load(PlanSettingsFile::Member(WhatIfsWithSettings().settings)).IsOk());
    // Appends a tab-separated row for a setting this program does not know. Reading must pass over
    // it and still give the three known settings.
    table.AddItem("colour\tblue");
    PlanSettings read;
    ASSERT_TRUE(PlanSettingsFile::Read(table.Save(), read).IsOk());
    EXPECT_EQ(read, WhatIfsWithSettings().settings);
}

struct BadSettingCase {
    const char* name;
    const char* setting;
    const char* value;
    const char* reason;
};

class BadSettingTest : public PlanSettingsFileTest, public testing::WithParamInterface<BadSettingCase> {};

// Writes a "plansettings.tmp" member whose table has the header row and a single bad row into a
// file that saved well. Opening it must then fail with the reason text.
TEST_P(BadSettingTest, RefusesTheFileAndSaysWhy) {
    ASSERT_TRUE(Save("l.pyl", WhatIfsWithSettings()).IsOk());
    GridTable table;
    table.SetCols(2);
    table.AddItem("Setting\tValue");
    table.SetFixedRows(1);
    table.AddItem(std::string(GetParam().setting) + "\t" + GetParam().value);
    ASSERT_TRUE(
        Archive::AddMembers(Path("l.pyl"), {{"plansettings.tmp", table.Save()}}, ListFile::ArchiveLimits())
            .IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    const Result opened = ListFile::Open(Path("l.pyl"), debts, names, whatIfs);
    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find(GetParam().reason), std::string::npos) << opened.Description();
    // The what-ifs given to Open stay empty: no part of the refused member is applied.
    EXPECT_EQ(whatIfs, PlanWhatIfs{});
}

// "minimums" is refused as an order even though the word names a plan. A start of "April" fails
// because it is not in the YYYY-MM form.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadSettingTest,
    testing::Values(BadSettingCase{"NegativeExtra", "extra", "-5", "'-5' is not an amount of 0 or more"},
                    BadSettingCase{"TextExtra", "extra", "lots", "'lots' is not an amount"},
                    BadSettingCase{"UnknownOrder", "order", "largest-first",
                                   "'largest-first' is not an order"},
                    BadSettingCase{"BaselineIsNoOrder", "order", "minimums", "'minimums' is not an order"},
                    BadSettingCase{"StartNotAMonth", "start", "April", "written as YYYY-MM"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
