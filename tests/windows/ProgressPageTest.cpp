#include "windows/ProgressPage.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "DebtFreePlanFixture.h"
#include "support/CaseName.h"
#include "windows/CalendarDialog.h"
#include "windows/CurrentMonth.h"
#include "windows/ProgressChart.h"

namespace paylode {
namespace {

// The plan window's progress page on the three debts of the fixture: highest rate first, $240 a
// month from May 2026. In May, C (18 %) is charged $7.50 and A and B $3.00 and $4.00; after the
// minimums and the extra on C the plan owes A $203.00, B $354.00 and C $417.50.
class ProgressPageTest : public DebtFreePlanFixture {
protected:
    void SetUp() override { SetCurrentMonth(YearMonth{2026, 6}); }
    void TearDown() override { SetCurrentMonth(std::nullopt); }

    ProgressPage& Page() const { return *Child<ProgressPage>("ProgressPage"); }
    QAbstractItemModel& Cells() const { return *Child<QTableView>("vsProgress")->model(); }
    QString Sentence() const { return Child<QLabel>("lblProgress")->text(); }

    void Follow() {
        Child<QPushButton>("cmdFollow")->click();
        Settle();
    }
    // Types into the cell of `month` (0: May 2026) and `column` as the model takes it from its editor.
    void Type(int month, int column, const QString& text) {
        Cells().setData(Cells().index(month, column), text);
        Settle();
    }
    // The month the followed plan as shown is debt-free in.
    YearMonth PlanEnd() const {
        const PlanOutcome& plan = window->Displayed()->plan;
        return plan.CalendarMonth(plan.months);
    }
    const Journal& Recorded() const { return window->Log().journal; }
};

TEST_F(ProgressPageTest, FollowingKeepsThePlanShownWithItsStartBalancesAndBudget) {
    Open();
    EXPECT_EQ(Sentence(), QStringLiteral("Follow this plan to record your statement balances month by month "
                                         "and see whether you keep to it."));
    EXPECT_FALSE(Child<QPushButton>("cmdReplan")->isEnabled());

    Follow();

    ASSERT_TRUE(window->Log().plan.has_value());
    const FollowedPlan& followed = *window->Log().plan;
    EXPECT_EQ(followed.start, (YearMonth{2026, 5}));
    EXPECT_EQ(followed.order, PayoffOrder::HighestRate);  // the best, as all are compared
    EXPECT_EQ(followed.extra, 50);
    EXPECT_EQ(followed.budget, 240);
    EXPECT_EQ(followed.startBalances, (std::vector<StartBalance>{{"1", 300}, {"2", 400}, {"3", 500}}));
    // A month of the plan a row, a debt a column: May and June so far, the plan's balances in grey.
    ASSERT_EQ(Cells().rowCount(), 2);
    ASSERT_EQ(Cells().columnCount(), 3);
    EXPECT_EQ(Cells().headerData(0, Qt::Vertical).toString(), QStringLiteral("May 2026"));
    EXPECT_EQ(Cells().headerData(2, Qt::Horizontal).toString(), QStringLiteral("C"));
    EXPECT_EQ(Cells().index(0, 2).data().toString(), QStringLiteral("$417.50"));
    EXPECT_EQ(Cells().index(0, 2).data(Qt::EditRole).toString(), QString());
    EXPECT_TRUE(Sentence().startsWith(QStringLiteral("Type each debt's balance")));
    dialogs.VerifyAllShown();
}

// Another plan followed replaces the one followed only when the person says so; the balances
// recorded stay either way.
TEST_F(ProgressPageTest, FollowingAnotherPlanAsksFirstAndKeepsTheJournal) {
    Open();
    Follow();
    Type(0, 0, QStringLiteral("203"));
    ChooseOrder(2);  // lowest balance first
    Settle();
    const QString question = QStringLiteral(
        "You already follow a plan. Follow this plan instead? The balances you recorded stay.");

    dialogs.ExpectMessage(question, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    Follow();
    EXPECT_EQ(window->Log().plan->order, PayoffOrder::HighestRate);

    dialogs.ExpectMessage(question, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    Follow();
    EXPECT_EQ(window->Log().plan->order, PayoffOrder::LowestBalance);
    ASSERT_NE(Recorded().Find(YearMonth{2026, 5}, "1"), nullptr);
    EXPECT_EQ(Recorded().Find(YearMonth{2026, 5}, "1")->balance, 203);
    dialogs.VerifyAllShown();
}

struct SentenceCase {
    friend void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<QString> may;  // the balances typed for May 2026, A, B and C; empty: none typed
    int monthsAhead;
    const char* sentence;
};

class ProgressSentenceOfTypedBalances : public ProgressPageTest,
                                        public ::testing::WithParamInterface<SentenceCase> {};

// The plan is debt-free in October 2026: it owes $974.50 after May, and about $240 less each month.
TEST_P(ProgressSentenceOfTypedBalances, MeasuresTheBalancesAgainstThePlan) {
    Open();
    Follow();
    ASSERT_EQ(PlanEnd(), (YearMonth{2026, 10}));
    for (std::size_t debt = 0; debt < GetParam().may.size(); ++debt) {
        if (!GetParam().may[debt].isEmpty()) {
            Type(0, static_cast<int>(debt), GetParam().may[debt]);
        }
    }
    EXPECT_EQ(Sentence().toStdString(), GetParam().sentence);
    ASSERT_TRUE(Page().Progress().has_value());
    EXPECT_EQ(Page().Progress()->monthsAhead, GetParam().monthsAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressSentenceOfTypedBalances,
    ::testing::Values(
        // The statements say what the plan says: 1,200 - 974.50 = 225.50, 18.8 %.
        SentenceCase{"OnPlan",
                     {"203", "354", "417.50"},
                     0,
                     "You are on plan: $225.50 paid off (19 %) since May 2026; debt-free in October 2026 at "
                     "this pace"},
        // C has no entry: it counts with the plan's balance.
        SentenceCase{"OneDebtWithoutEntries",
                     {"203", "354", ""},
                     0,
                     "You are on plan: $225.50 paid off (19 %) since May 2026; debt-free in October 2026 at "
                     "this pace"},
        // Nothing paid in May: the same plan a month later.
        SentenceCase{"Behind",
                     {"300", "400", "500"},
                     -1,
                     "You are 1 month behind your plan: $0.00 paid off (0 %) since May 2026; debt-free in "
                     "November 2026 at this pace"},
        // Everything paid off in May: debt-free then.
        SentenceCase{"PaidOffAtOnce",
                     {"0", "$0.00", "0"},
                     5,
                     "You are 5 months ahead of your plan: $1,200.00 paid off (100 %) since May 2026; "
                     "debt-free in May 2026 at this pace"}),
    test::CaseName());

// The re-plan starts the month after the latest balances, from them, with the same money each
// month; it is the plan followed from then on, and the balances recorded stay.
TEST_F(ProgressPageTest, ReplanFollowsThePlanFromTheRecordedBalances) {
    Open();
    Follow();
    for (int debt = 0; debt < 3; ++debt) {
        Type(0, debt, QStringLiteral("300"));
    }
    ASSERT_TRUE(Child<QPushButton>("cmdReplan")->isEnabled());

    Child<QPushButton>("cmdReplan")->click();
    Settle();

    const FollowedPlan& followed = *window->Log().plan;
    EXPECT_EQ(followed.start, (YearMonth{2026, 6}));
    EXPECT_EQ(followed.startBalances, (std::vector<StartBalance>{{"1", 300}, {"2", 300}, {"3", 300}}));
    EXPECT_EQ(followed.budget, 240);
    EXPECT_EQ(followed.order, PayoffOrder::HighestRate);
    EXPECT_EQ(Recorded().Entries().size(), 3u);
    // Measured against the new plan, the same balances are on plan.
    EXPECT_TRUE(
        Sentence().startsWith(QStringLiteral("You are on plan: $0.00 paid off (0 %) since June 2026")))
        << Sentence().toStdString();
}

// Typed as a person types: the key opens the cell's editor, Enter records it; a newer balance for
// the month replaces the older one, and an emptied cell takes the entry out.
TEST_F(ProgressPageTest, TypedBalanceIsRecordedAndReplacedAndEmptied) {
    Open();
    Follow();
    auto* view = Child<QTableView>("vsProgress");
    view->setFocus();
    view->setCurrentIndex(Cells().index(1, 1));
    QTest::keyClick(view, Qt::Key_2);  // opens the editor with the key
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, view);
    QTest::keyClicks(editor, QStringLiteral("50"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_NE(Recorded().Find(YearMonth{2026, 6}, "2"), nullptr);
    EXPECT_EQ(Recorded().Find(YearMonth{2026, 6}, "2")->balance, 250);
    EXPECT_EQ(Cells().index(1, 1).data().toString(), QStringLiteral("$250.00"));

    Type(1, 1, QStringLiteral("$1,240.10"));
    EXPECT_EQ(Recorded().Entries().size(), 1u);
    EXPECT_EQ(Recorded().Find(YearMonth{2026, 6}, "2")->balance, 1240.10);

    Type(1, 1, QString());
    EXPECT_TRUE(Recorded().Empty());
    EXPECT_FALSE(Page().Progress().has_value());
}

struct RefusedCellCase {
    friend void PrintTo(const RefusedCellCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool payments;
    int column;
    const char* text;
    const char* message;
};

class RefusedCell : public ProgressPageTest, public ::testing::WithParamInterface<RefusedCellCase> {};

TEST_P(RefusedCell, SaysWhyAndRecordsNothing) {
    Open();
    Follow();
    Child<QCheckBox>("chkPayments")->setChecked(GetParam().payments);
    dialogs.ExpectMessage(QString::fromUtf8(GetParam().message), MessageIcon::Critical, MessageButtons::Ok);
    Type(0, GetParam().column, QString::fromUtf8(GetParam().text));
    Settle();
    dialogs.VerifyAllShown();
    EXPECT_TRUE(Recorded().Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCell,
    ::testing::Values(
        RefusedCellCase{"NegativeBalance", false, 1, "-5",
                        "A balance is an amount of money of 0 or more, for example 100 or $1,250.50.\n\nB, "
                        "May 2026: -5"},
        RefusedCellCase{"Words", false, 0, "paid",
                        "A balance is an amount of money of 0 or more, for example 100 or $1,250.50.\n\nA, "
                        "May 2026: paid"},
        // With payments shown, each debt has a balance, a payment and an interest column.
        RefusedCellCase{"PaymentWithoutItsBalance", true, 4, "50",
                        "Type the balance of B for May 2026 before its payment: a payment is kept with the "
                        "month's balance."}),
    test::CaseName());

// Where a month and the month before both have a balance and the later its payment, the interest
// the statements show is the balance's change and the payment: 105.03 - 203 + 100 = 2.03.
TEST_F(ProgressPageTest, PaymentsShowTheInterestBetweenConsecutiveMonths) {
    Open();
    Follow();
    auto* payments = Child<QCheckBox>("chkPayments");
    payments->setChecked(true);
    ASSERT_EQ(Cells().columnCount(), 9);
    EXPECT_EQ(Cells().headerData(1, Qt::Horizontal).toString(), QStringLiteral("A payment"));
    EXPECT_FALSE(Cells().flags(Cells().index(0, 2)) & Qt::ItemIsEditable);
    Type(0, 0, QStringLiteral("203"));
    Type(0, 1, QStringLiteral("100"));
    Type(1, 0, QStringLiteral("105.03"));
    EXPECT_EQ(Cells().index(1, 2).data().toString(), QString());  // no payment in June yet
    Type(1, 1, QStringLiteral("100"));
    EXPECT_EQ(Cells().index(1, 2).data().toString(), QStringLiteral("$2.03"));
    EXPECT_EQ(Cells().index(0, 2).data().toString(), QString());  // nothing recorded before May
    EXPECT_EQ(Recorded().Find(YearMonth{2026, 6}, "1")->payment, 100);
}

// Cells copied from a spreadsheet land from the current cell on, a row a month; one cell that is
// no amount refuses the whole paste.
TEST_F(ProgressPageTest, PastedCellsAreTakenWholeOrNotAtAll) {
    Open();
    Follow();
    auto* view = Child<QTableView>("vsProgress");
    view->setCurrentIndex(Cells().index(0, 1));

    dialogs.ExpectMessage(
        QStringLiteral("Nothing was pasted: \"n/a\" in row 2, cell 1 of the pasted cells is "
                       "not an amount of money of 0 or more."),
        MessageIcon::Critical, MessageButtons::Ok);
    Page().PasteCells(QStringLiteral("354\t417.50\r\nn/a\t333.76\r\n"));
    dialogs.VerifyAllShown();
    EXPECT_TRUE(Recorded().Empty());

    Page().PasteCells(QStringLiteral("354\t417.50\r\n307.54\t333.76\r\n"));
    Settle();
    EXPECT_EQ(Recorded().Entries(), (std::vector<JournalEntry>{{YearMonth{2026, 5}, "2", 354},
                                                               {YearMonth{2026, 5}, "3", 417.5},
                                                               {YearMonth{2026, 6}, "2", 307.54},
                                                               {YearMonth{2026, 6}, "3", 333.76}}));
    EXPECT_EQ(Cells().index(1, 2).data().toString(), QStringLiteral("$333.76"));
}

// The chart draws the plan from what was owed to nothing, and a point for each month recorded at
// what was owed in all then.
TEST_F(ProgressPageTest, ChartDrawsThePlannedTotalAndTheRecordedTotals) {
    Open();
    Follow();
    Type(0, 0, QStringLiteral("203"));
    Type(1, 0, QStringLiteral("100"));
    const auto& chart = *Child<ProgressChart>("chtProgress");
    const QList<QPointF> planned = chart.PlannedLine()->points();
    ASSERT_EQ(planned.size(), 7);  // before May, and May to October
    EXPECT_EQ(planned.front().y(), 1200);
    EXPECT_EQ(planned.back().y(), 0);
    const QList<QPointF> recorded = chart.RecordedLine()->points();
    ASSERT_EQ(recorded.size(), 2);
    // May: A as typed, B and C as planned; June: A as typed, B and C as planned then.
    EXPECT_DOUBLE_EQ(recorded[0].y(), 974.5);
    EXPECT_DOUBLE_EQ(recorded[1].y(),
                     100 + Page().Progress()->plannedBalances[1] + Page().Progress()->plannedBalances[2]);
    EXPECT_EQ(recorded[1].x(), planned[2].x());
}

// A file of balances imported: a header names the columns in any order, a debt is named by its
// creditor or its row; the preview sees every entry before any is recorded.
class JournalImportTest : public ProgressPageTest {
protected:
    QString Write(const char* text) {
        const QString path = folder.filePath(QStringLiteral("balances.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    void Import(const QString& path) {
        dialogs.ExpectOpenFileName(path);
        Child<QPushButton>("cmdImportJournal")->click();
        Settle();
        dialogs.VerifyAllShown();
    }

    QTemporaryDir folder;
    std::vector<JournalEntry> previewed;
};

TEST_F(JournalImportTest, PreviewedBalancesAreRecorded) {
    Open();
    Follow();
    Type(0, 0, QStringLiteral("250"));  // replaced by the file's
    Page().SetJournalPreview([this](QWidget*, const std::vector<JournalEntry>& entries, const PlanDebts&) {
        previewed = entries;
        return true;
    });
    Import(Write("Balance,Month,Debt,Payment\n203,2026-05,A,100\n\"$354.00\",2026-05,2,\n"));

    const std::vector<JournalEntry> expected{{YearMonth{2026, 5}, "1", 203, 100.0},
                                             {YearMonth{2026, 5}, "2", 354}};
    EXPECT_EQ(previewed, expected);
    EXPECT_EQ(Recorded().Entries(), expected);
    EXPECT_TRUE(Sentence().startsWith(QStringLiteral("You are on plan: $225.50 paid off")))
        << Sentence().toStdString();
}

TEST_F(JournalImportTest, CancelledPreviewRecordsNothing) {
    Open();
    Follow();
    Page().SetJournalPreview(
        [](QWidget*, const std::vector<JournalEntry>&, const PlanDebts&) { return false; });
    Import(Write("month,debt,balance\n2026-05,A,203\n"));
    EXPECT_TRUE(Recorded().Empty());
}

struct ImportRefusalCase {
    friend void PrintTo(const ImportRefusalCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* text;
    const char* fault;
};

class JournalImportRefusal : public JournalImportTest,
                             public ::testing::WithParamInterface<ImportRefusalCase> {};

// One fault and nothing of the file is recorded, nor previewed.
TEST_P(JournalImportRefusal, NamesTheLineAndFieldAndRecordsNothing) {
    Open();
    Follow();
    Page().SetJournalPreview([](QWidget*, const std::vector<JournalEntry>&, const PlanDebts&) {
        ADD_FAILURE() << "a file with a fault is not previewed";
        return true;
    });
    const QString path = Write(GetParam().text);
    dialogs.ExpectOpenFileName(path);
    dialogs.ExpectMessage(
        QStringLiteral("No balances were imported from %1:\n%2").arg(path, GetParam().fault),
        MessageIcon::Critical, MessageButtons::Ok);
    Child<QPushButton>("cmdImportJournal")->click();
    dialogs.VerifyAllShown();
    EXPECT_TRUE(Recorded().Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalImportRefusal,
    ::testing::Values(
        ImportRefusalCase{"BadMonth", "month,debt,balance\n2026-05,A,203\n2026-13,B,354\n",
                          "Line 3, Month: '2026-13' is not a month written as YYYY-MM"},
        ImportRefusalCase{"UnknownCreditor", "month,debt,balance\n2026-05,Amex,203\n",
                          "Line 2, Debt: 'Amex' is neither a creditor of the list nor a row from 1 to 3"},
        ImportRefusalCase{"NegativeBalance", "month,debt,balance\n2026-05,A,203\n2026-05,C,-5\n",
                          "Line 3, Balance: '-5' is not an amount of 0 or more"}),
    test::CaseName());

// "Add to calendar..." from this month (June 2026) on: the question gets the months the plan has
// left and the due days kept; the file holds an event per debt and month on its due day.
TEST_F(ProgressPageTest, CalendarIsWrittenWithTheDueDaysChosen) {
    Open();
    Follow();
    int asked = 0;
    Page().SetCalendarQuestion([&](QWidget*, const std::vector<std::string>& creditors,
                                   const std::vector<int>& dueDays, int planMonths) {
        ++asked;
        EXPECT_EQ(creditors, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(dueDays, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(planMonths, 5);  // June to October
        return std::optional<CalendarChoice>(CalendarChoice{2, {15, 1, 28}});
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("payments.ics"));
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(QStringLiteral("Calendar saved - File name : ") + path, MessageIcon::Information,
                          MessageButtons::Ok);
    Child<QPushButton>("cmdCalendar")->click();
    dialogs.VerifyAllShown();

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->Log().DueDayOf("1"), 15);
    EXPECT_EQ(window->Log().DueDayOf("2"), 1);
    EXPECT_EQ(window->Log().DueDayOf("3"), 28);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString calendar = QString::fromUtf8(file.readAll());
    // Every debt still owes in June and July.
    EXPECT_EQ(calendar.count(QStringLiteral("BEGIN:VEVENT")), 6);
    for (const char* day : {"20260615", "20260601", "20260628", "20260715", "20260701", "20260728"}) {
        EXPECT_TRUE(calendar.contains(QLatin1String(day))) << day;
    }
    EXPECT_FALSE(calendar.contains(QStringLiteral("202608")));
}

TEST(CalendarDialogTest, OffersTwoYearsOrTheWholePlanAndADueDayPerDebt) {
    CalendarDialog dialog({"Visa", "Car Loan"}, {1, 15}, 30);
    auto* months = dialog.findChild<QSpinBox*>(QStringLiteral("sbMonths"));
    EXPECT_EQ(months->value(), 24);
    EXPECT_EQ(months->maximum(), 30);
    auto* visa = dialog.findChild<QSpinBox*>(QStringLiteral("sbDueDay1"));
    EXPECT_EQ(visa->accessibleName(), QStringLiteral("Visa"));
    visa->setValue(31);  // past the 28th, which every month has
    EXPECT_EQ(dialog.Choice().dueDays, (std::vector<int>{28, 15}));
    EXPECT_EQ(dialog.Choice().months, 24);
    dialog.findChild<QCheckBox*>(QStringLiteral("chkWholePlan"))->setChecked(true);
    EXPECT_EQ(dialog.Choice().months, 0);
    EXPECT_FALSE(months->isEnabled());

    // A plan shorter than two years offers all it has.
    CalendarDialog shortPlan({"Visa"}, {1}, 7);
    EXPECT_EQ(shortPlan.findChild<QSpinBox*>(QStringLiteral("sbMonths"))->value(), 7);
}

}  // namespace
}  // namespace paylode
