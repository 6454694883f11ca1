/*
 * Tests the payment schedule window against a real payoff engine by reading the grid the window
 * shows. The fixture starts with an empty debt list, appends the given debts, and runs the engine.
 * It then opens the window on that engine's results and returns the window's "vsPmtSched" grid.
 * Scripted dialogs hold the messages and file names each test expects, and VerifyAllShown checks
 * that every one of them was used. The cases cover entry-order listing, stopped calculations,
 * export, choosing the best option, and a later single-option run.
 */
#include "windows/frmPmtSched.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>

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

// Tests add the winning option's number to this text; with no number it stands for the case where
// no option won.
const QString kBestOptionMessage =
    QStringLiteral(" Payment schedule will be shown for the best option,  option # ");

// A debt row as the debt list table holds it.
DebtRowTexts Debt(const std::string& creditor, const std::string& principal, const std::string& rate,
                  const std::string& payment) {
    // Every debt in these tests has a zero fourth amount and monthly compounding, so only the
    // first four fields vary.
    return DebtRowTexts{creditor, principal, rate, payment, "$0.00", "Monthly"};
}

class frmPmtSchedTest : public ::testing::Test {
protected:
    // Starts from an empty list so that Calculate only has to append rows.
    frmPmtSchedTest() { test::FillDebtList(debtList, {}); }

    // Calculates the debts as the results window would.
    void Calculate(const std::vector<DebtRowTexts>& debts, PayoffChoice option, bool rollover,
                   double additional) {
        for (const DebtRowTexts& debt : debts) {
            AppendDebtRow(debtList, debt);
        }
        PayoffChoices choices;
        choices.SelectedOption = option;
        choices.RolloverChosen = rollover;
        choices.AdditionalAmount = additional;
        // A stopped run fails the test here, so tests that expect a stop call the engine directly
        // instead.
        ASSERT_FALSE(engine.Calculate(debtList, choices).CalcStopped());
    }

    // The window as "View Payment Schedule" opens it with `selected` chosen in the results window.
    const GridTable& Open(PayoffChoice selected, const QString& listName = QStringLiteral("Home")) {
        // The window reads the engine's last run, so Calculate must come first; the final count is
        // one less than the list's rows.
        window = std::make_unique<frmPmtSched>(engine, selected, listName, debtList.Rows() - 1,
                                               YearMonth{2026, 11}, dialogs);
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

TEST_F(frmPmtSchedTest, ListsTheCalculatedOptionUnderTheListsName) {
    Calculate({Debt("A", "$300.00", "0.0000", "$100.00"), Debt("B", "$500.00", "0.0000", "$100.00")},
              PayoffOrder::Entry, false, 0);

    const GridTable& table = Open(PayoffOrder::Entry);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Payment Schedule"));
    EXPECT_EQ(RowTexts(table, 0), Texts(7, " Payment Schedule for : Home"));
    // A ($300 at $100) takes three payments and B ($500 at $100) takes five, so they alternate for
    // three months and B runs alone after that. That gives eight payment rows, then a blank
    // creditor on the total row.
    EXPECT_EQ(ColumnTexts(table, 2, 2), (Texts{"A", "B", "A", "B", "A", "B", "B", "B", ""}));
    // Each payment's calendar month, the first the month given, on into the next year.
    EXPECT_EQ(ColumnTexts(table, 1, 2), (Texts{"Nov 2026", "Nov 2026", "Dec 2026", "Dec 2026", "Jan 2027",
                                               "Jan 2027", "Feb 2027", "Mar 2027", ""}));
    EXPECT_TRUE(table.IsTotalRow(table.Rows() - 1));
    dialogs.VerifyAllShown();
}

// Runs the same stopped-run check for both an entry-order choice and a find-best choice.
class StoppedSchedule : public frmPmtSchedTest, public ::testing::WithParamInterface<PayoffChoice> {};

// After a stopped calculation the window lists no partial plan: it says that it stopped, and why.
TEST_P(StoppedSchedule, SaysThatTheCalculationStoppedAndWhy) {
    AppendDebtRow(debtList, Debt("A", "$300.00", "0.0000", "$100.00"));
    AppendDebtRow(debtList, Debt("Never", "$1,000.00", "12.0000", "$5.00"));
    PayoffChoices choices;
    choices.SelectedOption = GetParam();
    // Never accrues 1% a month on $1,000, which is $10.00, so its $5.00 payment never reduces the
    // balance and the run stops.
    ASSERT_TRUE(engine.Calculate(debtList, choices).CalcStopped());

    const GridTable& table = Open(GetParam());

    // Rows 0 and 1 come first, and the stop message fills every column of row 2 in place of any
    // payment rows.
    ASSERT_EQ(table.Rows(), 3);
    EXPECT_EQ(RowTexts(table, 2),
              Texts(7,
                    " The calculation stopped, so there is no payment schedule. Number of payments exceeds "
                    "1000 (83 years). Increase the monthly payment to at least $10.01 or lower the rate "
                    "for Never"));
    EXPECT_FALSE(table.IsTotalRow(2));
    // Nothing is said of a best option that the stopped comparison did not find.
    dialogs.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(Choices, StoppedSchedule,
                         ::testing::Values(PayoffChoice(PayoffOrder::Entry), kFindBestOption),
                         [](const ::testing::TestParamInfo<PayoffChoice>& tested) {
                             // Gives each instance a readable name in the test output.
                             return tested.param.FindsBest() ? std::string("FindBest")
                                                             : std::string("EntryOrder");
                         });

TEST_F(frmPmtSchedTest, ExportStartsWithTheTitleInEveryColumn) {
    Calculate({Debt("A", "$300.00", "0.0000", "$100.00"), Debt("B", "$500.00", "0.0000", "$100.00")},
              PayoffOrder::Entry, false, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schedule.xls"));
    Open(PayoffOrder::Entry);
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + path, MessageIcon::Information,
                          MessageButtons::Ok);

    window->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();

    dialogs.VerifyAllShown();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two lines come before the data, then eight payment rows and one total row.
    ASSERT_GE(lines.size(), 2 + 8 + 1);
    QByteArray first = lines[0];
    // Drops a trailing carriage return in case the file uses CRLF line endings.
    if (first.endsWith('\r')) {
        first.chop(1);
    }
    const QByteArray title = " Payment Schedule for : Home";
    EXPECT_EQ(first, title + '\t' + title + '\t' + title + '\t' + title + '\t' + title + '\t' + title + '\t' +
                         title);
    EXPECT_EQ(lines[2].split('\t').value(1), QByteArray("Nov 2026"));
    EXPECT_EQ(lines[10].split('\t').value(5).trimmed(), QByteArray("$800.00"));
}

struct BestCase {
    // Lets gtest print a case as its name instead of its raw bytes.
    friend void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<DebtRowTexts> debts;
    bool rollover;
    double additional;
    QString message;
    Texts firstPayment;  // the creditors of the rows of payment 1
};

class BestOptionSchedule : public frmPmtSchedTest, public ::testing::WithParamInterface<BestCase> {};

// Each order pays the debts in its own order, so the rows of the first payment tell which run is listed.
TEST_P(BestOptionSchedule, ListsTheRunOfTheBestOptionAfterSayingWhichItIs) {
    const BestCase& c = GetParam();
    Calculate(c.debts, kFindBestOption, c.rollover, c.additional);
    dialogs.ExpectMessage(c.message, MessageIcon::None, MessageButtons::Ok);

    const GridTable& table = Open(kFindBestOption);

    dialogs.VerifyAllShown();
    Texts firstPayment;
    // Rows from 2 onward whose first column reads "1" all belong to payment 1, so the loop stops
    // at the first later payment.
    for (int row = 2; row < table.Rows() && table.TextMatrix(row, 0) == "1"; ++row) {
        firstPayment.push_back(table.TextMatrix(row, 2));
    }
    EXPECT_EQ(firstPayment, c.firstPayment);
}

// Gas has the higher rate and the lower balance; Back\slash was entered first.
std::vector<DebtRowTexts> GasAndBackslash() {
    return {Debt("Back\\slash", "$3,281.28", "7.6700", "$185.94"),
            Debt("Gas", "$2,404.16", "18.2500", "$114.06")};
}

// The same Gas/Back\slash debts produce different messages depending on rollover and the
// additional amount. With neither, the message carries no number and no payment-1 rows are listed.
INSTANTIATE_TEST_SUITE_P(
    Best, BestOptionSchedule,
    ::testing::Values(
        BestCase{"Option1", GasAndBackslash(), true, 75, kBestOptionMessage + "1", {"Gas", "Back\\slash"}},
        BestCase{
            "Option2",
            {Debt("Big", "$5,000.00", "20.0000", "$100.00"), Debt("Small", "$200.00", "5.0000", "$100.00")},
            true,
            0,
            kBestOptionMessage + "2",
            {"Small", "Big"}},
        BestCase{"Option3", GasAndBackslash(), true, 0, kBestOptionMessage + "3", {"Back\\slash", "Gas"}},
        BestCase{"NoBestOption", GasAndBackslash(), false, 0, kBestOptionMessage, {}}),
    test::CaseName());

TEST_F(frmPmtSchedTest, ASingleOptionListsItsOwnRunWithoutMessage) {
    Calculate(GasAndBackslash(), kFindBestOption, true, 0);
    // No rows are added, so the same two debts are rerun in lowest-balance order with $75 extra,
    // replacing the find-best run.
    Calculate({}, PayoffOrder::LowestBalance, true, 75);

    const GridTable& table = Open(PayoffOrder::LowestBalance);

    dialogs.VerifyAllShown();
    // Gas has the lower balance, so it is listed first.
    EXPECT_EQ(table.TextMatrix(2, 2), "Gas");
    EXPECT_EQ(table.TextMatrix(3, 2), "Back\\slash");
}

}  // namespace
}  // namespace paylode
