/*
 * Drives the results window, built straight from a DebtCalcSetup, over a main debt list of three
 * debts. The fixture's Open builds and shows a new window; its setup callbacks read and record
 * saved options held in fixture fields, so a test sets those fields before Open. Helpers find
 * controls by object name and click only what a user could click. Dialogs are scripted: each
 * expected message or file name is queued before the action that shows it, and VerifyAllShown
 * checks afterwards that every queued one appeared and no other. Parameterized suites cover
 * titles, percentage and amount reading, stale results, saved options, help labels and schedule
 * months.
 */
#include <ostream>
#include "windows/frmDebtCalc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "PlanWindowProbe.h"
#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "platform/NumberFormat.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"
#include "windows/CurrentMonth.h"

namespace paylode {
namespace {

using test::ColumnTexts;
using test::FillDebtList;
using test::TypedDebt;

// Compared exactly, so the double space and the trailing space are part of what the window must
// show when a percentage is chosen without a usable income.
const QString kIncomeMessage = QStringLiteral(
    "Monthly income must be greater than 0 to use the percentage method. Go back and enter it  OR just "
    "enter a dollar amt in the box below. ");

// What stops a debt whose minimum payment would do, held up by a negative additional amount.
const QString kLimitMessage = QStringLiteral(
    " Number of payments exceeds 1000 (83 years). Lower the rate or increase monthly payment amount for ");

// Entered so that each payoff order is a different order of entry numbers: by rate 3, 2, 1; by
// balance 2, 3, 1; by entry 1, 2, 3.
std::vector<TypedDebt> ThreeDebts() {
    // The fields are name, balance, minimum payment and rate: rates 9, 12, 18 and balances 600,
    // 250, 300 give the three orders in the comment above.
    return {{"Car Loan", "600", "30", "9"}, {"Store Card", "250", "50", "12"}, {"Visa", "300", "100", "18"}};
}

class frmDebtCalcTest : public ::testing::Test {
protected:
    // The list is filled before any test body runs; a test that wants another list refills it
    // before calling Open.
    frmDebtCalcTest() { FillDebtList(debtList, ThreeDebts()); }

    // A mainPercentIndex of -1 stands for no percentage chosen in the main window. Each call
    // replaces any earlier window through the unique_ptr, so a test may reopen with changed
    // fields. The window calculates while it is being built, so results can be read straight after
    // this returns.
    void Open(const QString& listName = QStringLiteral("Home"), const QString& income = QString(),
              int mainPercentIndex = -1) {
        DebtCalcSetup setup{debtList, engine, dialogs, listName, income, mainPercentIndex};
        setup.listFileCurrent = listFileCurrent;
        // Captures this rather than a copy, so the window sees whatever savedOptions holds at the
        // moment it asks.
        setup.readSavedOptions = [this] { return savedOptions; };
        // Records every save and reports a file name, which the window puts into its saved note
        // ("Options saved with ..."); a test can then feed a recorded entry back through
        // savedOptions.
        setup.saveOptions = [this](const SavedOptions& options) -> std::optional<QString> {
            optionsSaved.push_back(options);
            return QStringLiteral("smith.pyl");
        };
        window = std::make_unique<frmDebtCalc>(std::move(setup));
        window->show();
    }

    // Finds a control by object name; a missing one is reported as a failure that carries the
    // name.
    template <typename T>
    T* Child(const char* name) const {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Asserting visibility and enablement makes a click that a user could not make fail the test
    // instead of quietly driving hidden logic.
    void Click(const char* name) {
        QAbstractButton* button = Child<QAbstractButton>(name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        button->click();
    }

    // setCurrentIndex alone does not emit activated, which Qt raises only for user choices, so the
    // signal is emitted by hand to stand for the user picking the entry.
    void ChoosePercent(int index) {
        QComboBox* combo = Child<QComboBox>("comboPctPmt2");
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // The table behind the results grid: rows 0 and 1 are headers, and each option block follows
    // with one row per debt.
    GridTable& Results() const { return *Child<GridView>("vsRecalcDebt")->Table(); }
    // A button's caption as read, without the mark of its mnemonic.
    QString Caption(const char* name) const { return Child<QAbstractButton>(name)->text().remove(u'&'); }
    QString Amount() const { return Child<QLineEdit>("txtAddPmt2")->text(); }
    // The advice label that names the best option after a "Find The Best Option" run.
    QLabel* Advice() const { return Child<QLabel>("Label1"); }

    // Scripted message and file dialogs; expectations are queued here before the action that shows
    // them.
    ScriptedDialogs dialogs;
    // Shared with the window, so a test can ask it for the best option the window last found.
    PayoffEngine engine;
    // The main window's debt list, which the window reorders while open and writes the amount
    // into.
    GridTable debtList;
    // The main window's list file and the options saved in it.
    bool listFileCurrent = false;
    // Empty means the list file holds no options, which differs from holding four empty cells.
    std::optional<SavedOptions> savedOptions;
    // One entry per click of Save Options, in order.
    std::vector<SavedOptions> optionsSaved;
    std::unique_ptr<frmDebtCalc> window;
};

struct TitleCase {
    // Lets googletest print the case by its name instead of its bytes.
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QString listName;
    QString caption;
};

// Each case gives a list name and the title the results frame must show for it.
class ResultsTitle : public frmDebtCalcTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ResultsTitle, NamesTheListWhenItHasMoreThanOneCharacterAndNotOnlyBlanks) {
    Open(GetParam().listName);
    EXPECT_EQ(Child<QGroupBox>("Frame6")->title(), GetParam().caption);
}

// "Jo" and "H" bracket the length rule; "   " is longer than one character yet counts as no name,
// because it is only blanks.
INSTANTIATE_TEST_SUITE_P(Names, ResultsTitle,
                         ::testing::Values(TitleCase{"Named", "Home", "Debt Reduction Results for Home"},
                                           TitleCase{"TwoCharacters", "Jo", "Debt Reduction Results for Jo"},
                                           TitleCase{"OneCharacter", "H", "Debt Reduction Results:"},
                                           TitleCase{"BlanksOnly", "   ", "Debt Reduction Results:"},
                                           TitleCase{"Empty", "", "Debt Reduction Results:"}),
                         test::CaseName());

TEST_F(frmDebtCalcTest, OpeningCalculatesHighInterestFirstWithRolloverAndNoAmount) {
    Open();

    // optDebt(0) is highest rate first and optaccel(0) is the rollover, both checked on a fresh
    // window.
    EXPECT_TRUE(Child<QRadioButton>("optDebt(0)")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("optaccel(0)")->isChecked());
    EXPECT_EQ(Amount(), QString());
    QComboBox* percent = Child<QComboBox>("comboPctPmt2");
    // The percentage box holds whole percents 0 to 99, and none is chosen until the user or saved
    // options pick one.
    ASSERT_EQ(percent->count(), 100);
    EXPECT_EQ(percent->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(percent->itemText(99), QStringLiteral("99"));
    EXPECT_EQ(percent->currentIndex(), -1);

    // Highest rate first, while the window is open the main list stands in that order too.
    const GridTable& results = Results();
    // Two header rows, one row per debt and one trailing row whose column 1 is empty.
    ASSERT_EQ(results.Rows(), 2 + 3 + 1);
    EXPECT_EQ(ColumnTexts(results, 1, 2), (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_EQ(ColumnTexts(debtList, 0, 1), (std::vector<std::string>{"3", "2", "1"}));
    // The first result row carries the option label in column 0 and the additional amount in
    // column 10, $0.00 because the amount box is empty.
    EXPECT_EQ(results.TextMatrix(2, 0), "Option 1");
    EXPECT_EQ(results.TextMatrix(2, 10), "$0.00");
    // The rollover gives the second debt the first one's payment.
    EXPECT_EQ(results.TextMatrix(3, 9), "$100.00");
    // The advice shows only after "Find The Best Option".
    EXPECT_FALSE(Advice()->isVisible());
    // With nothing queued, this passes only if no dialog appeared while opening.
    dialogs.VerifyAllShown();
}

// With no debts the window still lays out its two header rows, and closing it has no order to
// restore.
TEST_F(frmDebtCalcTest, AnEmptyListOpensWithTheHeaderRowsAndClosesQuietly) {
    FillDebtList(debtList, {});
    Open();

    EXPECT_EQ(Results().Rows(), 2);
    EXPECT_EQ(Results().TextMatrix(0, 2), "Old");
    window->close();
    // The main list keeps only its one fixed row, so closing did not add rows while restoring
    // order.
    EXPECT_EQ(debtList.Rows(), 1);
    dialogs.VerifyAllShown();
}

// With an income of 2500 and index 10 passed in, 10 percent gives 250, which is both put in the
// amount box and used by the opening calculation.
TEST_F(frmDebtCalcTest, OpeningTakesThePercentageChosenInTheMainWindow) {
    Open(QStringLiteral("Home"), QStringLiteral("2500"), 10);

    EXPECT_EQ(Child<QComboBox>("comboPctPmt2")->currentIndex(), 10);
    EXPECT_EQ(Amount(), QStringLiteral("250"));
    EXPECT_EQ(Results().TextMatrix(2, 10), "$250.00");
}

struct PercentCase {
    friend void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QString income;
    int percent;
    QString amount;  // the amount box afterwards; it held "75" before
    // Whether the window refuses the percentage with the income message.
    bool refused;
};

class PercentageRule : public frmDebtCalcTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PercentageRule, PutsThePercentageOfTheIncomeIntoTheAmountBoxOrExplainsWhyNot) {
    const PercentCase& c = GetParam();
    Open(QStringLiteral("Home"), c.income);
    // Qt moves keyboard focus only within the active window, so the window is made active before
    // the refusal's focus move is checked.
    QApplication::setActiveWindow(window.get());
    QLineEdit* amount = Child<QLineEdit>("txtAddPmt2");
    amount->setText(QStringLiteral("75"));
    // Focus starts on the percentage box, so a refusal that moves it to the amount box can be
    // seen.
    Child<QComboBox>("comboPctPmt2")->setFocus();
    // Column 10 is captured before the choice to prove afterwards that choosing a percentage does
    // not recalculate.
    const std::vector<std::string> before = ColumnTexts(Results(), 10);
    if (c.refused) {
        dialogs.ExpectMessage(kIncomeMessage, MessageIcon::Information, MessageButtons::Ok);
    }

    ChoosePercent(c.percent);

    dialogs.VerifyAllShown();
    EXPECT_EQ(amount->text(), c.amount);
    QComboBox* combo = Child<QComboBox>("comboPctPmt2");
    // A refusal blanks the text of the chosen entry; an accepted choice keeps its number.
    EXPECT_EQ(combo->itemText(c.percent), c.refused ? QString() : QString::number(c.percent));
    if (c.refused) {
        EXPECT_EQ(QApplication::focusWidget(), amount);
    }
    // Nothing is recalculated until "Re Calculate Results".
    EXPECT_EQ(ColumnTexts(Results(), 10), before);
}

// The amount is income times percent without rounding, as 1234.56 at 7 percent gives 86.4192. The
// leading number of the income is used, so "3000 net" gives 150, and currency signs and separators
// are read as money. An income that is empty, zero, negative or only words is refused and leaves
// the 75.
INSTANTIATE_TEST_SUITE_P(Incomes, PercentageRule,
                         ::testing::Values(PercentCase{"TenPercentOf2500", "2500", 10, "250", false},
                                           PercentCase{"UnroundedAmount", "1234.56", 7, "86.4192", false},
                                           PercentCase{"IncomeWithWordsAfterIt", "3000 net", 5, "150", false},
                                           PercentCase{"ZeroPercent", "2500", 0, "0", false},
                                           PercentCase{"EmptyIncome", "", 10, "75", true},
                                           PercentCase{"ZeroIncome", "0", 10, "75", true},
                                           PercentCase{"NegativeIncome", "-5", 10, "75", true},
                                           PercentCase{"IncomeWithCurrencySign", "$2500", 10, "250", false},
                                           // The income as the main window shows it and takes it.
                                           PercentCase{"IncomeWithSeparator", "2,500", 10, "250", false},
                                           PercentCase{"IncomeAsShown", "$2,500.00", 10, "250", false},
                                           PercentCase{"IncomeOfWords", "abc", 10, "75", true}),
                         test::CaseName());

// Choosing an entry a refusal has blanked refuses again with the same message and still leaves the
// typed 75.
TEST_F(frmDebtCalcTest, AnEmptiedPercentageChosenAgainLeavesTheAmountAlone) {
    Open(QStringLiteral("Home"), QString());
    Child<QLineEdit>("txtAddPmt2")->setText(QStringLiteral("75"));
    dialogs.ExpectMessage(kIncomeMessage, MessageIcon::Information, MessageButtons::Ok);
    ChoosePercent(10);
    dialogs.ExpectMessage(kIncomeMessage, MessageIcon::Information, MessageButtons::Ok);

    ChoosePercent(10);

    dialogs.VerifyAllShown();
    EXPECT_EQ(Amount(), QStringLiteral("75"));
    EXPECT_EQ(Child<QComboBox>("comboPctPmt2")->itemText(10), QString());
}

struct AmountCase {
    friend void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QString typed;
    std::string written;  // into column 5 of every debt row
    // What the results show in column 10 of the first result row.
    double amount;
};

class AmountReading : public frmDebtCalcTest, public ::testing::WithParamInterface<AmountCase> {};

// The amount box is read as the main window reads money, not only its leading digits.
TEST_P(AmountReading, RecalculationWritesTheAmountIntoEveryDebtRowAndUsesIt) {
    Open();
    Child<QLineEdit>("txtAddPmt2")->setText(GetParam().typed);

    // Re Calculate reads the amount box, writes the value it read into the main list and
    // calculates with it.
    Click("cmdCalc");

    const std::string written = GetParam().written;
    // Column 5 of the main list, from row 1 on, one row per debt.
    EXPECT_EQ(ColumnTexts(debtList, 5, 1), (std::vector<std::string>{written, written, written}));
    // The first debt pays the additional amount from its first payment.
    EXPECT_EQ(Results().TextMatrix(2, 10), FormatNumber(GetParam().amount, kMoneyFormat));
    dialogs.VerifyAllShown();
}

// Leading numbers count and trailing words are dropped ("25.5 per month" gives 25.5). Currency
// signs, separators and leading blanks are read away, and text with no number, or none at all,
// gives 0.
INSTANTIATE_TEST_SUITE_P(Amounts, AmountReading,
                         ::testing::Values(AmountCase{"WordsAfterIt", "50abc", "50", 50},
                                           AmountCase{"CurrencySign", "$50", "50", 50},
                                           AmountCase{"ThousandsSeparator", "1,000", "1000", 1000},
                                           AmountCase{"AsTheMainWindowShowsMoney", "$1,000.00", "1000", 1000},
                                           AmountCase{"PerMonth", "25.5 per month", "25.5", 25.5},
                                           AmountCase{"Words", "abc", "0", 0},
                                           AmountCase{"Empty", QString(), "0", 0},
                                           AmountCase{"Blanks", QStringLiteral("  40"), "40", 40}),
                         test::CaseName());

// optDebt(1) orders by lowest balance (2, 3, 1) and labels its rows "Option 2"; optaccel(1) turns
// the rollover off. Neither shows until Re Calculate.
TEST_F(frmDebtCalcTest, ChangedChoicesWaitForTheRecalculation) {
    Open();
    Click("optDebt(1)");
    Click("optaccel(1)");
    // Still the highest-rate order from opening, since no recalculation has run yet.
    EXPECT_EQ(ColumnTexts(Results(), 1, 2), (std::vector<std::string>{"3", "2", "1", ""}));

    Click("cmdCalc");

    EXPECT_EQ(ColumnTexts(Results(), 1, 2), (std::vector<std::string>{"2", "3", "1", ""}));
    EXPECT_EQ(Results().TextMatrix(2, 0), "Option 2");
    // Without the rollover no debt takes over another's payment.
    EXPECT_EQ(Results().TextMatrix(3, 9), "$0.00");
}

// Hidden flags of columns 3 to 10, so index 0 stands for column 3.
std::vector<bool> HiddenDetailColumns(const GridTable& table) {
    std::vector<bool> hidden;
    for (int col = 3; col <= 10; ++col) {
        hidden.push_back(table.ColHidden(col));
    }
    return hidden;
}

TEST_F(frmDebtCalcTest, ViewButtonSwitchesBetweenSummaryAndDetails) {
    // The summary shows columns 5, 8, 9 and 10 (indexes 2, 5, 6 and 7) and hides the rest; the
    // details show all eight.
    const std::vector<bool> summary = {true, true, false, true, true, false, false, false};
    const std::vector<bool> details(8, false);
    Open();
    EXPECT_EQ(HiddenDetailColumns(Results()), summary);
    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Details"));

    Click("cmdViewDtls");
    EXPECT_EQ(HiddenDetailColumns(Results()), details);
    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Summary"));

    Click("cmdViewDtls");
    EXPECT_EQ(HiddenDetailColumns(Results()), summary);
    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Details"));
}

// The button always names the view its click shows, after a recalculation too.
TEST_F(frmDebtCalcTest, RecalculatingFromTheDetailsKeepsThemAndOffersTheSummary) {
    const std::vector<bool> summary = {true, true, false, true, true, false, false, false};
    Open();
    Click("cmdViewDtls");

    Click("cmdCalc");

    EXPECT_EQ(HiddenDetailColumns(Results()), std::vector<bool>(8, false));
    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Summary"));
    Click("cmdViewDtls");
    EXPECT_EQ(HiddenDetailColumns(Results()), summary);
    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Details"));
}

// A recalculation leaves the summary shown, so the button still offers the details.
TEST_F(frmDebtCalcTest, RecalculatingFromTheSummaryKeepsItAndOffersTheDetails) {
    Open();

    Click("cmdCalc");

    EXPECT_EQ(Caption("cmdViewDtls"), QStringLiteral("View Details"));
}

// A changed choice or amount leaves the table behind until the next calculation, and the window
// says so beside "Re Calculate Results".
enum class Change { PayoffOption, Acceleration, TypedAmount, PercentOfIncome };

struct StaleCase {
    friend void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Change change;
};

class ResultsStale : public frmDebtCalcTest, public ::testing::WithParamInterface<StaleCase> {
protected:
    // Makes one change the results do not yet reflect.
    void MakeChange(Change change) {
        switch (change) {
            case Change::PayoffOption:
                Click("optDebt(1)");
                break;
            case Change::Acceleration:
                Click("optaccel(1)");
                break;
            case Change::TypedAmount:
                // Typed key by key, so the box emits textEdited as a user's typing does, not only
                // the textChanged that setText raises.
                QTest::keyClicks(Child<QLineEdit>("txtAddPmt2"), QStringLiteral("50"));
                break;
            case Change::PercentOfIncome:
                // Needs a usable income, which the test opens with, so the choice fills the amount
                // instead of being refused.
                ChoosePercent(10);
                break;
        }
    }
};

// Every kind of change sets the stale state, shows the note and bolds the recalculate button; a
// recalculation clears all three.
TEST_P(ResultsStale, NoteShowsUntilTheNextCalculation) {
    Open(QStringLiteral("Home"), QStringLiteral("2500"));
    QWidget* note = Child<QWidget>("lblStale");
    QPushButton* recalculate = Child<QPushButton>("cmdCalc");
    EXPECT_FALSE(window->IsStale());
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(recalculate->font().bold());

    MakeChange(GetParam().change);

    EXPECT_TRUE(window->IsStale());
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(recalculate->font().bold());
    // Bolding widens the caption, so the button must still be wide enough for it, with the note
    // placed wholly to its right.
    EXPECT_LE(recalculate->sizeHint().width(), recalculate->width()) << "the bold caption is cut";
    EXPECT_LE(recalculate->geometry().right(), note->geometry().left());
    Click("cmdCalc");
    EXPECT_FALSE(window->IsStale());
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(recalculate->font().bold());
}

INSTANTIATE_TEST_SUITE_P(Changes, ResultsStale,
                         ::testing::Values(StaleCase{"PayoffOption", Change::PayoffOption},
                                           StaleCase{"Acceleration", Change::Acceleration},
                                           StaleCase{"TypedAmount", Change::TypedAmount},
                                           StaleCase{"PercentOfIncome", Change::PercentOfIncome}),
                         [](const ::testing::TestParamInfo<StaleCase>& tested) {
                             return std::string(tested.param.name);
                         });

// Return in the amount box recalculates as the button does: the main list gets the 75 and the
// results are no longer stale.
TEST_F(frmDebtCalcTest, EnterInTheAmountBoxRecalculates) {
    Open();
    QLineEdit* amount = Child<QLineEdit>("txtAddPmt2");
    amount->setFocus();
    amount->setText(QStringLiteral("75"));

    QTest::keyClick(amount, Qt::Key_Return);

    EXPECT_EQ(debtList.TextMatrix(1, 5), "75");
    EXPECT_FALSE(window->IsStale());
}

// "Find The Best Option" lists all three orders, 2 header rows plus three blocks of one row per
// debt and one more, giving 14 rows. Switching to a single order hides the advice again.
TEST_F(frmDebtCalcTest, BestOptionShowsTheAdviceAndASingleOptionHidesItAgain) {
    Open();
    Click("optDebt(3)");
    Click("cmdCalc");

    ASSERT_TRUE(Advice()->isVisible());
    EXPECT_TRUE(
        Advice()->text().startsWith(QStringLiteral(" * Based on your input, the best option is : Option ")))
        << Advice()->text().toStdString();
    EXPECT_EQ(Results().Rows(), 2 + 3 * (3 + 1));

    Click("optDebt(2)");
    Click("cmdCalc");
    EXPECT_FALSE(Advice()->isVisible());
    // optDebt(2) labels its rows "Option 3", one past its index as for the other single orders.
    EXPECT_EQ(Results().TextMatrix(2, 0), "Option 3");
}

// A comparison that stops at the payment limit clears the earlier advice and leaves an empty
// table.
TEST_F(frmDebtCalcTest, AFindBestRunStoppedAtTheLimitHidesTheEarlierAdvice) {
    Open();
    Click("optDebt(3)");
    Click("optaccel(1)");
    Click("cmdCalc");
    ASSERT_TRUE(Advice()->isVisible());
    // Without the rollover, a negative amount keeps the car loan's balance from ever falling.
    Child<QLineEdit>("txtAddPmt2")->setText(QStringLiteral("-45"));
    // The comparison runs three orders and each stops at the car loan, so the limit message is
    // queued three times.
    for (int run = 0; run < 3; ++run) {
        dialogs.ExpectMessage(kLimitMessage + QStringLiteral("Car Loan"), MessageIcon::Critical,
                              MessageButtons::Ok);
    }

    Click("cmdCalc");

    dialogs.VerifyAllShown();
    EXPECT_FALSE(Advice()->isVisible());
    // The table keeps its empty layout: two header rows and one empty row per debt.
    ASSERT_EQ(Results().Rows(), 2 + 3);
    // Column 2 is empty on every debt row, so no partial result from the stopped run remains.
    EXPECT_EQ(ColumnTexts(Results(), 2, 2), (std::vector<std::string>{"", "", ""}));
}

// A reordering by the lowest-balance option is undone on close, for entry numbers and names alike.
TEST_F(frmDebtCalcTest, ClosingPutsTheDebtListBackInEntryOrder) {
    Open();
    Click("optDebt(1)");
    Click("cmdCalc");
    ASSERT_EQ(ColumnTexts(debtList, 0, 1), (std::vector<std::string>{"2", "3", "1"}));

    window->close();

    EXPECT_EQ(ColumnTexts(debtList, 0, 1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ColumnTexts(debtList, 1, 1), (std::vector<std::string>{"Car Loan", "Store Card", "Visa"}));
}

struct SavedOptionsCase {
    friend void PrintTo(const SavedOptionsCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    // Four cells in the order Save Options hands them over: payoff option, acceleration,
    // percentage and amount.
    SavedOptions saved;
    QString income;
    const char* payoffButton;
    const char* accelerationButton;
    int percentIndex;
    QString amount;
    bool incomeMessage;
};

class SavedOptionsOnOpening : public frmDebtCalcTest,
                              public ::testing::WithParamInterface<SavedOptionsCase> {};

// Saved options are read while the window is built, so the list-file flag and options are set, and
// any message they cause is queued, before Open.
TEST_P(SavedOptionsOnOpening, AreAppliedBeforeTheCalculation) {
    const SavedOptionsCase& c = GetParam();
    listFileCurrent = true;
    savedOptions = c.saved;
    if (c.incomeMessage) {
        dialogs.ExpectMessage(kIncomeMessage, MessageIcon::Information, MessageButtons::Ok);
    }

    // The main window's percentage is not used while a list file is current.
    Open(QStringLiteral("Home"), c.income, 20);

    dialogs.VerifyAllShown();
    EXPECT_TRUE(Child<QRadioButton>(c.payoffButton)->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(c.accelerationButton)->isChecked());
    EXPECT_EQ(Child<QComboBox>("comboPctPmt2")->currentIndex(), c.percentIndex);
    EXPECT_EQ(Amount(), c.amount);
    // Only "Find The Best Option" calculates with the advice.
    EXPECT_EQ(Advice()->isVisible(), std::string(c.payoffButton) == "optDebt(3)");
    // MoneyAmount reads the expected amount as money, so the first result row must have calculated
    // with what the amount box shows.
    EXPECT_EQ(Results().TextMatrix(2, 10), FormatNumber(MoneyAmount(c.amount.toStdString()), kMoneyFormat));
}

// With income 2000, the saved 5 percent gives 100 and replaces the saved 120; without income the
// income message appears and 120 stays. A percentage of 0 selects no entry and keeps the saved
// amount. Cells naming no control are passed over for the defaults, and an empty amount cell shows
// "0".
INSTANTIATE_TEST_SUITE_P(Options, SavedOptionsOnOpening,
                         ::testing::Values(SavedOptionsCase{"BestOptionNoAccelerationFivePercent",
                                                            {"3", "1", "5", "120"},
                                                            "2000",
                                                            "optDebt(3)",
                                                            "optaccel(1)",
                                                            5,
                                                            "100",
                                                            false},
                                           SavedOptionsCase{"FivePercentWithoutIncomeKeepsTheAmount",
                                                            {"3", "1", "5", "120"},
                                                            "",
                                                            "optDebt(3)",
                                                            "optaccel(1)",
                                                            5,
                                                            "120",
                                                            true},
                                           SavedOptionsCase{"ZeroPercentKeepsTheAmount",
                                                            {"", "0", "0", "75"},
                                                            "2000",
                                                            "optDebt(0)",
                                                            "optaccel(0)",
                                                            -1,
                                                            "75",
                                                            false},
                                           SavedOptionsCase{"ValuesNamingNoControlArePassedOver",
                                                            {"7", "4", "150", "50abc"},
                                                            "2000",
                                                            "optDebt(0)",
                                                            "optaccel(0)",
                                                            -1,
                                                            "50",
                                                            false},
                                           SavedOptionsCase{"EmptyCellsGiveTheCreationSettings",
                                                            {"", "", "", ""},
                                                            "2000",
                                                            "optDebt(0)",
                                                            "optaccel(0)",
                                                            -1,
                                                            "0",
                                                            false}),
                         test::CaseName());

// With no options in the list file the window keeps its defaults and, unlike four empty cells,
// leaves the amount box empty; the main window's 20 percent is still not used.
TEST_F(frmDebtCalcTest, AListFileWithoutOptionsKeepsTheCreationSettings) {
    listFileCurrent = true;

    Open(QStringLiteral("Home"), QStringLiteral("2000"), 20);

    EXPECT_TRUE(Child<QRadioButton>("optDebt(0)")->isChecked());
    EXPECT_EQ(Child<QComboBox>("comboPctPmt2")->currentIndex(), -1);
    EXPECT_EQ(Amount(), QString());
}

// The cells are handed over as the controls hold them, so the amount keeps its trailing words.
TEST_F(frmDebtCalcTest, SaveOptionsHandsOverTheFourCells) {
    Open(QStringLiteral("Home"), QStringLiteral("2000"));
    Click("optDebt(3)");
    Click("optaccel(1)");
    ChoosePercent(5);
    Child<QLineEdit>("txtAddPmt2")->setText(QStringLiteral("120 a month"));

    Click("cmdSaveOpt");

    ASSERT_EQ(optionsSaved.size(), 1u);
    EXPECT_EQ(optionsSaved[0], (SavedOptions{"3", "1", "5", "120 a month"}));
}

// Reads the whole file as bytes so tabs and line ends come back unchanged.
std::string ReadText(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Export puts the results caption, with a leading blank, ahead of the first tab, then writes the
// table's text. The table itself does not change.
TEST_F(frmDebtCalcTest, ExportWritesTheResultsCaptionAboveTheTable) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.xls"));
    Open(QStringLiteral("Home"));
    // Captured before exporting, to show that writing the caption did not alter the table's own
    // export.
    const std::string table = Results().TextExport();
    // The scripted save dialog answers with a path in a temporary folder that is removed
    // afterwards.
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + path, MessageIcon::Information,
                          MessageButtons::Ok);

    Click("cndExport");

    dialogs.VerifyAllShown();
    const std::string written = ReadText(path);
    EXPECT_EQ(written.substr(0, written.find('\t')), " Debt Reduction Results for Home");
    EXPECT_NE(written.find("Option 1\t3\tVisa"), std::string::npos);
    EXPECT_EQ(Results().TextExport(), table);
}

struct HelpCase {
    friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* label;
    QString text;
};

// Clicking a help label shows its text in a message with no icon.
class HelpLink : public frmDebtCalcTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpLink, ShowsItsTextWithoutIcon) {
    Open();
    dialogs.ExpectMessage(GetParam().text, MessageIcon::None, MessageButtons::Ok);

    QTest::mouseClick(Child<QLabel>(GetParam().label), Qt::LeftButton);

    dialogs.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(
    Labels, HelpLink,
    ::testing::Values(
        HelpCase{"Rollover", "Label10",
                 QStringLiteral(
                     "With the 'Rollover Method', you apply the minimum monthly payment of the "
                     "previously paid off debt to the minimum monthly payments of subsequent debt.\r\n\r\n"
                     "If the minimum monthly payment was $10.00 for the previous debt, you would then "
                     "add $10.00 to the minimum payment of the next debt to be paid and so on until "
                     "all debts are paid off.  ")},
        HelpCase{"AdditionalAmount", "Label12",
                 QStringLiteral(
                     "With the ' Change Additional Payment Amount ' option, you can add an addtional "
                     "amount to your credit card or loan payment to see the effect it has. \r\n\r\n"
                     "This software applied this amount to the balance of the first loan or credit "
                     "card balance, until it is paid off.\r\n\r\nThen it would be added to the payment "
                     "of the next loan or credit card balance until it is paid off, and so on until all "
                     "debts are paid off.  \r\n\r\n You can either enter a percentage of your income or "
                     "a fixed amount.")}),
    test::CaseName());

// With a comparison done, the schedule command names the best option's label number and then opens
// its schedule modally.
TEST_F(frmDebtCalcTest, ScheduleButtonOpensTheScheduleOfTheBestOption) {
    Open();
    Click("optDebt(3)");
    Click("cmdCalc");
    ASSERT_TRUE(engine.BestOption().has_value());
    dialogs.ExpectMessage(QStringLiteral(" Payment schedule will be shown for the best option,  option # ") +
                              QString::number(OrderInfo(*engine.BestOption()).labelNumber),
                          MessageIcon::None, MessageButtons::Ok);
    int rowsShown = -1;
    // The schedule window blocks the click until it closes, so it is inspected and closed from a
    // zero-delay timer.
    QTimer::singleShot(0, [&] {
        QWidget* schedule = QApplication::activeModalWidget();
        ASSERT_NE(schedule, nullptr);
        EXPECT_EQ(schedule->objectName(), QStringLiteral("frmPmtSched"));
        rowsShown = schedule->findChild<GridView*>(QStringLiteral("vsPmtSched"))->Table()->Rows();
        schedule->close();
    });

    Click("Command1");

    dialogs.VerifyAllShown();
    // More rows than the two headers and three debts, so the schedule holds payments and not only
    // a layout.
    EXPECT_GT(rowsShown, 2 + 3);
}

// The schedule follows the payoff button selected now: "Find The Best Option" chosen after a single
// option names the best option of the last comparison, here none.
TEST_F(frmDebtCalcTest, FindBestChosenWithoutCalculatingListsTheLastComparisonsBestSchedule) {
    Open();
    Click("optDebt(3)");
    // No comparison has run, so the message ends with no option number.
    dialogs.ExpectMessage(QStringLiteral(" Payment schedule will be shown for the best option,  option # "),
                          MessageIcon::None, MessageButtons::Ok);
    int rowsShown = -1;
    QTimer::singleShot(0, [&] {
        QWidget* schedule = QApplication::activeModalWidget();
        ASSERT_NE(schedule, nullptr);
        rowsShown = schedule->findChild<GridView*>(QStringLiteral("vsPmtSched"))->Table()->Rows();
        schedule->close();
    });

    Click("Command1");

    dialogs.VerifyAllShown();
    // Only the two header rows, since there is no best option to list.
    EXPECT_EQ(rowsShown, 2);
    // Choosing the schedule did not recalculate: the results still show the opening's first
    // option.
    EXPECT_EQ(Results().TextMatrix(2, 0), "Option 1");
}

// Choose 5 % of the income (the amount becomes 210), type "$150", Save Options: what is saved is
// what is shown, the typed amount, and a reopened window shows it and calculates with it.
TEST_F(frmDebtCalcTest, ATypedAmountClearsThePercentageSoTheOptionsComeBackAsShown) {
    // An income of 4200 at 5 percent gives the 210 checked below.
    Open(QStringLiteral("Home"), QStringLiteral("4200"));
    ChoosePercent(5);
    ASSERT_EQ(Amount(), QStringLiteral("210"));
    auto* amount = Child<QLineEdit>("txtAddPmt2");
    // Selecting first makes the typed text replace the 210 instead of being added to it.
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("$150"));
    // Typing an amount clears the chosen percentage, so the saved percentage cell comes out empty.
    EXPECT_EQ(Child<QComboBox>("comboPctPmt2")->currentIndex(), -1);

    Click("cmdSaveOpt");

    ASSERT_EQ(optionsSaved.size(), 1u);
    // The payoff cell is empty for the first payoff option, acceleration "0" is the rollover, and
    // the amount is saved as typed.
    EXPECT_EQ(optionsSaved[0], (SavedOptions{"", "0", "", "$150"}));
    EXPECT_TRUE(Child<QLabel>("lblSaved")->isVisible());
    EXPECT_EQ(Child<QLabel>("lblSaved")->text(), QStringLiteral("Options saved with smith.pyl"));

    // Feeding the saved cells back as a list file's options and reopening shows the amount read as
    // money and calculates with it.
    listFileCurrent = true;
    savedOptions = optionsSaved[0];
    Open(QStringLiteral("Home"), QStringLiteral("4200"));
    EXPECT_EQ(Amount(), QStringLiteral("150"));
    EXPECT_EQ(Results().TextMatrix(2, 10), "$150.00");
}

// The saved note disappears at the first change after saving.
TEST_F(frmDebtCalcTest, TheSavedNoteGoesAtTheNextChange) {
    Open();
    Click("cmdSaveOpt");
    ASSERT_TRUE(Child<QLabel>("lblSaved")->isVisible());
    Click("optaccel(1)");
    EXPECT_FALSE(Child<QLabel>("lblSaved")->isVisible());
}

// The line above the table says what the figures assume, as calculated (not as since changed).
TEST_F(frmDebtCalcTest, AssumptionLineHeadsTheTableWithTheCalculatedChoices) {
    Open();
    QLabel* line = Child<QLabel>("lblAssume");
    EXPECT_TRUE(line->isVisible());
    // The line sits wholly above the results grid.
    EXPECT_LT(line->geometry().bottom(), Child<GridView>("vsRecalcDebt")->geometry().top());
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Each debt after the first gets the last payments")))
        << line->text().toStdString();

    Click("optaccel(1)");
    Child<QLineEdit>("txtAddPmt2")->setText(QStringLiteral("150"));
    // Changing the choices does not rewrite the line; it still describes the last calculation.
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Each debt after the first")));
    Click("cmdCalc");
    // Without the rollover, each of the three debts gets 150 more, 3 × 150 = 450 a month on top of
    // the minimums.
    EXPECT_TRUE(line->text().startsWith(QStringLiteral(
        "Each debt gets $150.00 more a payment once it starts: $450.00 a month on top of the minimums")))
        << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("<a href=")));
}

// The link opens the plan with the money a month the figures put on top of the minimums: each of
// the three debts' 150 without the rollover, the one 150 with it.
TEST_F(frmDebtCalcTest, AssumptionLinkOpensThePlanWithTheSameExtra) {
    Open();
    Click("optaccel(1)");
    Child<QLineEdit>("txtAddPmt2")->setText(QStringLiteral("150"));
    Click("cmdCalc");
    QLabel* line = Child<QLabel>("lblAssume");
    // The link opens the plan with 450 without the rollover, then, after a recalculation with it,
    // with 150.
    EXPECT_EQ(test::PlanExtraOpenedBy([line] { emit line->linkActivated(QStringLiteral("plan")); }),
              QStringLiteral("450"));

    Click("optaccel(0)");
    Click("cmdCalc");
    EXPECT_EQ(test::PlanExtraOpenedBy([line] { emit line->linkActivated(QStringLiteral("plan")); }),
              QStringLiteral("150"));
}

struct FirstMonthCase {
    friend void PrintTo(const FirstMonthCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::optional<YearMonth> planMonth;  // the open plan's first-payment month; nothing: no plan
    std::string firstMonth;
};

// The first row of the schedule must carry the month of payment 1.
class ScheduleMonths : public frmDebtCalcTest, public ::testing::WithParamInterface<FirstMonthCase> {};

// Payment 1 is paid the month after the current one, or in the open plan's first month.
TEST_P(ScheduleMonths, StartTheMonthAfterThisOrAtThePlansFirstMonth) {
    const FirstMonthCase& c = GetParam();
    // A fixed current month of December 2026 makes "the month after" cross into 2027; it is
    // cleared afterwards so other tests see the real month.
    SetCurrentMonth(YearMonth{2026, 12});
    // Built here instead of through Open so the setup can carry the plan's first month; no
    // saved-option callbacks are set.
    DebtCalcSetup setup{debtList, engine, dialogs, QStringLiteral("Home"), QString(), -1};
    setup.planFirstMonth = [&c] { return c.planMonth; };
    window = std::make_unique<frmDebtCalc>(std::move(setup));
    window->show();
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* schedule = QApplication::activeModalWidget();
        ASSERT_NE(schedule, nullptr);
        // Row 2, the first payment row, column 1 holds its month.
        shown = schedule->findChild<GridView*>(QStringLiteral("vsPmtSched"))->Table()->TextMatrix(2, 1);
        schedule->close();
    });
    Click("Command1");
    SetCurrentMonth(std::nullopt);
    EXPECT_EQ(shown, c.firstMonth);
}

// No open plan gives January 2027, the month after the fixed December; an open plan starting in
// May 2027 gives May 2027.
INSTANTIATE_TEST_SUITE_P(Months, ScheduleMonths,
                         ::testing::Values(FirstMonthCase{"NextMonth", std::nullopt, "Jan 2027"},
                                           FirstMonthCase{"PlansFirstMonth", YearMonth{2027, 5}, "May 2027"}),
                         test::CaseName());

}  // namespace
}  // namespace paylode
