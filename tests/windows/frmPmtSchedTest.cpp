#include <ostream>
#include "windows/frmPmtSched.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"

namespace paylode {
namespace {

using test::ColumnTexts;
using test::RowTexts;
using Texts = std::vector<std::string>;

const QString kBestOptionMessage =
    QStringLiteral(" Payment schedule will be shown for the best option,  option # ");

struct Choices : PayoffInputs {
    bool rollover = true;
    std::string additional;

    bool RolloverChosen() const override { return rollover; }
    std::string AdditionalAmountText() const override { return additional; }
};

struct NoStops : EngineReporter {
    void ReportStop(const std::string& message) override { ADD_FAILURE() << message; }
};

// A debt row as the debt list table holds it.
DebtRowTexts Debt(const std::string& creditor, const std::string& principal, const std::string& rate,
                  const std::string& payment) {
    return DebtRowTexts{creditor, principal, rate, payment, "$0.00", "Monthly"};
}

ScheduleEntry Payment(std::int16_t number, const std::string& creditor, double amount) {
    return ScheduleEntry{number, creditor, amount, 0, amount, 0};
}

class frmPmtSchedTest : public ::testing::Test {
protected:
    frmPmtSchedTest() { test::FillDebtList(debtList, {}); }

    // Calculates the debts as the results window would.
    void Calculate(const std::vector<DebtRowTexts>& debts, PayoffOption option, bool rollover,
                   const std::string& additional) {
        for (const DebtRowTexts& debt : debts) {
            AppendDebtRow(debtList, debt);
        }
        Choices choices;
        choices.rollover = rollover;
        choices.additional = additional;
        NoStops reporter;
        GridTable results;
        AdviceLabel advice;
        engine.ResetCalculation(debtList);
        engine.SelectedOption = option;
        engine.RunPayoffOption(PayoffContext{debtList, results, choices, reporter, advice});
    }

    const GridTable& Open(const QString& listName = QStringLiteral("Home"), int debtCount = -1) {
        window = std::make_unique<frmPmtSched>(engine, listName,
                                               debtCount < 0 ? debtList.Rows() - 1 : debtCount, dialogs);
        window->show();
        auto* view = window->findChild<GridView*>(QStringLiteral("vsPmtSched"));
        EXPECT_NE(view, nullptr);
        return *view->Table();
    }

    ScriptedDialogs dialogs;
    PayoffEngine engine;
    GridTable debtList;
    std::unique_ptr<frmPmtSched> window;
};

TEST_F(frmPmtSchedTest, TitleAndHeaderRows) {
    engine.MoneyFormat.clear();
    const GridTable& table = Open(QStringLiteral("Home"));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Payment Schedule"));
    ASSERT_EQ(table.Cols(), 6);
    EXPECT_EQ(table.FixedRows(), 2);
    EXPECT_EQ(table.FixedCols(), 0);
    EXPECT_EQ(RowTexts(table, 0), Texts(6, " Payment Schedule for : Home"));
    EXPECT_EQ(table.MergedSpanAt(0, 3), (GridSpan{0, 0, 0, 5}));
    EXPECT_EQ(table.RowHeight(0), 640);
    EXPECT_EQ(table.Style(0, 5).fontSizeTenths, 120);
    EXPECT_TRUE(table.Style(0, 0).bold);
    EXPECT_EQ(table.Style(0, 2).align, CellAlign::CenterCenter);
    EXPECT_EQ(RowTexts(table, 1), (Texts{"Payment #", "Creditor ", " Beginning Balance ", "   Interest ",
                                         "  Payment Amount ", "  Ending Balance"}));
    EXPECT_EQ(table.ColWidth(1), 3600);
    EXPECT_EQ(engine.MoneyFormat, "$###,###,##0.00");
}

TEST_F(frmPmtSchedTest, AnEmptyListNameLeavesOnlyTheTitleText) {
    const GridTable& table = Open(QString());
    EXPECT_EQ(table.TextMatrix(0, 0), " Payment Schedule for : ");
}

TEST_F(frmPmtSchedTest, OneDebtListsEveryPaymentWithoutTotal) {
    Calculate({Debt("Visa", "$1,200.00", "0.0000", "$100.00")}, kPayHighInterestFirst, true, "");

    const GridTable& table = Open();

    ASSERT_EQ(table.Rows(), 2 + 12);
    EXPECT_EQ(ColumnTexts(table, 0, 2),
              (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(ColumnTexts(table, 4, 2), Texts(12, "$100.00"));
    EXPECT_FALSE(table.IsTotalRow(table.Rows() - 1));
    dialogs.VerifyAllShown();
}

TEST_F(frmPmtSchedTest, PaymentsComeFirstDebtsSecondWithAYellowTotal) {
    Calculate({Debt("A", "$300.00", "0.0000", "$100.00"), Debt("B", "$500.00", "0.0000", "$100.00")},
              kPayInEntryOrder, false, "");

    const GridTable& table = Open();

    ASSERT_EQ(table.Rows(), 2 + 8 + 1);
    EXPECT_EQ(ColumnTexts(table, 0, 2), (Texts{"1", "1", "2", "2", "3", "3", "4", "5", "Total"}));
    EXPECT_EQ(ColumnTexts(table, 1, 2), (Texts{"A", "B", "A", "B", "A", "B", "B", "B", ""}));
    const int total = table.Rows() - 1;
    EXPECT_TRUE(table.IsTotalRow(total));
    EXPECT_EQ(table.TextMatrix(total, 4), "$800.00");
    EXPECT_EQ(table.Style(total, 4).backColour, kYellow);
    // Equal payment numbers show as one tall cell.
    EXPECT_EQ(table.MergedSpanAt(3, 0), (GridSpan{2, 0, 3, 0}));
}

TEST_F(frmPmtSchedTest, WorkedExampleEndsWithTheSmallerLastPaymentAndNoBalance) {
    Calculate({Debt("Visa", "$300.00", "12.0000", "$100.00")}, kPayHighInterestFirst, true, "50");

    const GridTable& table = Open();

    ASSERT_EQ(table.Rows(), 2 + 3);
    EXPECT_EQ(RowTexts(table, 2), (Texts{"1", "Visa", "$300.00", "$3.00", "$150.00", "$153.00"}));
    EXPECT_EQ(RowTexts(table, 3), (Texts{"2", "Visa", "$153.00", "$1.53", "$150.00", "$4.53"}));
    EXPECT_EQ(RowTexts(table, 4), (Texts{"3", "Visa", "$4.53", "$0.05", "$4.58", "$0.00"}));
}

TEST_F(frmPmtSchedTest, LargeAmountsAreGroupedByThousands) {
    Calculate({Debt("Mortgage", "$1,234,567.50", "0.0000", "$1,234,000.00")}, kPayHighInterestFirst, true,
              "");

    const GridTable& table = Open();

    ASSERT_EQ(table.Rows(), 2 + 2);
    EXPECT_EQ(RowTexts(table, 3), (Texts{"2", "Mortgage", "$567.50", "$0.00", "$567.50", "$0.00"}));
    EXPECT_EQ(table.TextMatrix(2, 2), "$1,234,567.50");
}

TEST_F(frmPmtSchedTest, EntriesWithoutCreditorAreLeftOut) {
    ASSERT_TRUE(engine.Schedule.Append(1, Payment(1, "A", 10)));
    ASSERT_TRUE(engine.Schedule.Append(1, Payment(2, "", 20)));
    ASSERT_TRUE(engine.Schedule.Append(1, Payment(3, "A", 30)));

    const GridTable& table = Open(QStringLiteral("Home"), 1);

    EXPECT_EQ(ColumnTexts(table, 0, 2), (Texts{"1", "3"}));
    EXPECT_EQ(ColumnTexts(table, 4, 2), (Texts{"$10.00", "$30.00"}));
}

TEST_F(frmPmtSchedTest, ExportStartsWithTheTitleInEveryColumn) {
    Calculate({Debt("A", "$300.00", "0.0000", "$100.00"), Debt("B", "$500.00", "0.0000", "$100.00")},
              kPayInEntryOrder, false, "");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schedule.xls"));
    Open(QStringLiteral("Home"));
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + path, MessageIcon::Information,
                          MessageButtons::Ok);

    window->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();

    dialogs.VerifyAllShown();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 2 + 8 + 1);
    QByteArray first = lines[0];
    if (first.endsWith('\r')) {
        first.chop(1);
    }
    const QByteArray title = " Payment Schedule for : Home";
    EXPECT_EQ(first, title + '\t' + title + '\t' + title + '\t' + title + '\t' + title + '\t' + title);
    EXPECT_EQ(lines[10].split('\t').value(4).trimmed(), QByteArray("$800.00"));
}

struct BestCase {
    friend void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::optional<int> best;
    QString message;
    Texts creditors;  // column 1 of the data rows
};

class BestOptionSchedule : public frmPmtSchedTest, public ::testing::WithParamInterface<BestCase> {};

// Each set holds one payment of its own creditor, so the rows tell which set is listed.
TEST_P(BestOptionSchedule, ListsTheSetOfTheBestOptionAfterSayingWhichItIs) {
    ASSERT_TRUE(engine.Schedule.Append(1, Payment(1, "Working", 10)));
    ASSERT_TRUE(engine.SavedSchedule1.Append(1, Payment(1, "Saved 1", 10)));
    ASSERT_TRUE(engine.SavedSchedule2.Append(1, Payment(1, "Saved 2", 10)));
    ASSERT_TRUE(engine.SavedSchedule3.Append(1, Payment(1, "Saved 3", 10)));
    engine.SelectedOption = kFindBestOption;
    engine.BestOption = GetParam().best;
    dialogs.ExpectMessage(GetParam().message, MessageIcon::None, MessageButtons::Ok);

    const GridTable& table = Open(QStringLiteral("Home"), 2);

    dialogs.VerifyAllShown();
    EXPECT_EQ(ColumnTexts(table, 1, 2), GetParam().creditors);
}

INSTANTIATE_TEST_SUITE_P(Best, BestOptionSchedule,
                         ::testing::Values(BestCase{"Option1", 1, kBestOptionMessage + "1", {"Working", ""}},
                                           BestCase{"Option2", 2, kBestOptionMessage + "2", {"Saved 2", ""}},
                                           BestCase{"Option3", 3, kBestOptionMessage + "3", {"Saved 3", ""}},
                                           BestCase{"NoBestOption", std::nullopt, kBestOptionMessage, {}}),
                         test::CaseName());

TEST_F(frmPmtSchedTest, ASingleOptionListsTheWorkingSetWithoutMessage) {
    ASSERT_TRUE(engine.Schedule.Append(1, Payment(1, "Working", 10)));
    ASSERT_TRUE(engine.SavedSchedule2.Append(1, Payment(1, "Saved 2", 10)));
    engine.SelectedOption = kPayLowestBalanceFirst;
    engine.BestOption = 2;

    const GridTable& table = Open(QStringLiteral("Home"), 1);

    EXPECT_EQ(ColumnTexts(table, 1, 2), (Texts{"Working"}));
}

TEST_F(frmPmtSchedTest, ABestOptionTwoOfARealCalculationListsItsOwnOrder) {
    // Lowest balance first pays the small card off early and rolls its payment into the large one.
    Calculate({Debt("Big", "$5,000.00", "20.0000", "$100.00"), Debt("Small", "$200.00", "5.0000", "$100.00")},
              kFindBestOption, true, "0");
    ASSERT_EQ(engine.BestOption, std::optional<int>(2));
    dialogs.ExpectMessage(kBestOptionMessage + "2", MessageIcon::None, MessageButtons::Ok);

    const GridTable& table = Open();

    dialogs.VerifyAllShown();
    EXPECT_EQ(table.TextMatrix(2, 1), "Small");
    EXPECT_EQ(table.TextMatrix(3, 1), "Big");
    EXPECT_EQ(engine.Schedule.At(1, 1).Creditor, "Big");
}

}  // namespace
}  // namespace paylode
