#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "engine/AnnualRate.h"
#include "engine/DebtFreePlan.h"
#include "engine/DebtListLayout.h"
#include "engine/PlanDebtList.h"
#include "engine/WhatIfFields.h"
#include "files/ListFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// A rate typed with its percent sign is a percentage whatever its size; without one, the rule reads
// 1 or less as a fraction, so the form refuses it.
struct TypedRateCase {
    const char* name;
    const char* typed;
    std::optional<std::string> cell;  // nothing: the form refuses it
    double fraction;
};

class TypedRates : public ::testing::TestWithParam<TypedRateCase> {};

TEST_P(TypedRates, TheFormKeepsAPercentageBelowOneWithItsSign) {
    const TypedRateCase& c = GetParam();
    const ResultOf<DebtRowTexts, DebtFieldError> texts =
        MakeDebtRowTexts(DebtFields{"", "Car loan", "12000", "250", c.typed, "", "Monthly"});
    if (!c.cell) {
        ASSERT_TRUE(texts.Failed()) << texts.Value().rate;
        EXPECT_EQ(texts.Error().field, DebtField::Rate);
        return;
    }
    ASSERT_TRUE(texts.IsOk()) << texts.Error().message;
    EXPECT_EQ(texts.Value().rate, *c.cell);
    EXPECT_DOUBLE_EQ(RateOfCell(texts.Value().rate).Fraction(), c.fraction);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedRates,
                         ::testing::Values(TypedRateCase{"CarLoanWithSign", "0.9%", "0.9000%", 0.009},
                                           TypedRateCase{"SignWithBlanks", " 0.9 % ", "0.9000%", 0.009},
                                           TypedRateCase{"OnePercent", "1%", "1.0000%", 0.01},
                                           TypedRateCase{"RoundsToOnePercent", "1.00004%", "1.0000%", 0.01},
                                           TypedRateCase{"AboveOneKeepsTheOldForm", "19.99%", "19.9900",
                                                         0.1999},
                                           TypedRateCase{"AboveOneWithoutSign", "19.99", "19.9900", 0.1999},
                                           TypedRateCase{"ZeroWithSign", "0%", "0.0000", 0},
                                           TypedRateCase{"TinyPercentage", "0.0001%", "0.0001%", 0.000001},
                                           TypedRateCase{"BelowOneWithoutSign", "0.9", std::nullopt, 0},
                                           TypedRateCase{"NegativePercentage", "-0.5%", std::nullopt, 0},
                                           TypedRateCase{"RoundsToNothing", "0.00001%", std::nullopt, 0},
                                           TypedRateCase{"HundredPercent", "100%", std::nullopt, 0},
                                           TypedRateCase{"SignAlone", "%", std::nullopt, 0}),
                         test::CaseName());

// What a release that knows no percent sign does with a rate cell: the entry form's check of a
// debt row, with the number rule it has (the leading number, kept to four decimals; above 1 a
// percentage, 1 or less refused unless 0). The number readers are the ones it has too.
std::optional<double> EarlierReleaseRate(const std::string& cell) {
    const std::optional<double> typed = ReadLeadingNumber(cell);
    const double rate = CellAmount(FormatNumber(typed.value_or(0.0), kRateFormat));
    if (!(rate < 100) || (!(rate > 1) && typed != 0.0)) {
        return std::nullopt;
    }
    return rate;
}

struct StoredRateCase {
    const char* name;
    const char* typed;
    std::optional<double> earlierReads;  // nothing: the row is refused
};

class StoredRates : public ::testing::TestWithParam<StoredRateCase> {};

// A list saved with a rate of 1 % or less must never open in an earlier release as a rate 100 times
// as high: its row is refused there. Every other rate is stored as that release reads it.
TEST_P(StoredRates, AnEarlierReleaseRefusesARateItWouldMisread) {
    const StoredRateCase& c = GetParam();
    GridTable debts;
    test::MakeDebtList(debts, {{"Car loan", "12000", "250", c.typed, "Monthly"}});
    GridTable names;
    test::MakeNames(names, "", "Cars");
    test::TempFolder folder;
    const std::string path = folder / "cars.pyl";
    ASSERT_TRUE(ListFile::Save(path, debts, names).IsOk());

    Archive archive;
    ASSERT_TRUE(Archive::ReadFile(path, ListFile::ArchiveLimits(), archive).IsOk());
    const std::string* member = archive.Member(ListFile::kDebtListMember);
    ASSERT_NE(member, nullptr);
    GridTable stored;
    ASSERT_TRUE(stored.Load(*member, ListFile::TableLimits()).IsOk());
    EXPECT_EQ(EarlierReleaseRate(stored.TextMatrix(1, DebtListColumns::Rate)), c.earlierReads);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRates,
                         ::testing::Values(StoredRateCase{"CarLoan", "0.9%", std::nullopt},
                                           StoredRateCase{"OnePercent", "1%", std::nullopt},
                                           StoredRateCase{"TinyPercentage", "0.0001%", std::nullopt},
                                           StoredRateCase{"AboveOneWithSign", "1.5%", 1.5},
                                           StoredRateCase{"Card", "19.99", 19.99},
                                           StoredRateCase{"NoInterest", "0%", 0.0}),
                         test::CaseName());

// The same holds for a promotional rate kept with the plan's what-ifs: its cell is a whole number
// there, and "0.9000%" is none.
TEST(StoredRates, AnEarlierReleaseRefusesASmallPromotionalRate) {
    const ResultOf<RateField> promo = CheckPromoRate("0.9%");
    ASSERT_TRUE(promo.IsOk()) << promo.Error();
    EXPECT_EQ(promo.Value().text, "0.9000%");
    EXPECT_EQ(NumericValue(promo.Value().text), std::nullopt);
    EXPECT_EQ(NumericValue(CheckPromoRate("2.9%").Value().text), 2.9);
}

// A 0.9 % car loan, entered in the form, planned, saved with a 0.5 % promotion and opened again:
// the plan charges 0.9 % a year (not 90 %) before and after.
TEST(PercentRates, ACarLoanAtLessThanOnePercentIsPlannedSavedAndReopened) {
    GridTable debts;
    test::MakeDebtList(
        debts, {{"Car loan", "12000", "250", "0.9%", "Monthly"}, {"Visa", "1000", "25", "19.99", "Monthly"}});
    GridTable names;
    test::MakeNames(names, "", "Cars");
    PlanWhatIfs whatIfs;
    const ResultOf<RateField> promo = CheckPromoRate("0.5 %");
    ASSERT_TRUE(promo.IsOk()) << promo.Error();
    whatIfs.promos.push_back(DebtPromo{"2", PromoPeriod{promo.Value().rate, YearMonth{2027, 2}}});

    const auto plan = [](const GridTable& list, const PlanWhatIfs& ifs) {
        const ResultOf<PlanDebts> read = ReadPlanDebts(list, ifs.promos);
        EXPECT_TRUE(read.IsOk());
        PlanRequest request;
        request.debts = read.Value().debts;
        request.start = YearMonth{2027, 1};
        request.order = PayoffOrder::HighestRate;
        return SimulatePlan(request);
    };
    const PlanOutcome before = plan(debts, whatIfs);
    // Month 1: 12000 x 0.9 % / 12 on the car loan, 1000 x 0.5 % / 12 on the Visa's promotion.
    EXPECT_DOUBLE_EQ(before.remaining[1], 12000 + 9.0 + 1000 + 1000 * 0.005 / 12 - 275);

    test::TempFolder folder;
    const std::string path = folder / "cars.pyl";
    ASSERT_TRUE(
        ListFile::Save(path, debts, names, ListFile::Unreadable::Refuse, std::nullopt, whatIfs).IsOk());
    GridTable reopened;
    GridTable reopenedNames;
    PlanWhatIfs reopenedIfs;
    ASSERT_TRUE(ListFile::Open(path, reopened, reopenedNames, reopenedIfs).IsOk());
    EXPECT_EQ(reopened.TextMatrix(1, DebtListColumns::Rate), "0.9000%");
    EXPECT_EQ(reopenedIfs, whatIfs);

    const PlanOutcome after = plan(reopened, reopenedIfs);
    EXPECT_EQ(after.months, before.months);
    EXPECT_EQ(after.totalInterest, before.totalInterest);
    EXPECT_EQ(after.remaining, before.remaining);
}

}  // namespace
}  // namespace paylode
