// The debts as their lenders define them in the debt-free plan window: minimum rules, rate steps
// with deferred interest, annual fees, budget changes and the person's own order, each followed
// live, and the warnings and minimum-only lines they bring.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "DebtFreePlanFixture.h"
#include "ResultsWindowTestSupport.h"
#include "engine/DebtTerms.h"
#include "presenters/PlanTexts.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "windows/DebtTermsPage.h"
#include "windows/MonthEdit.h"
#include "windows/PlanPromoModel.h"

namespace paylode {
namespace {

// Helpers that drive the terms page through its own controls. Each helper that changes an input
// ends with Settle, so the plan shown has been recomputed before a test reads it.
class DebtFreePlanTerms : public DebtFreePlanFixture {
protected:
    // Chooses a debt on the page, as a person does with the keyboard.
    void ChooseDebt(int debt) { Child<QComboBox>("cboTermsDebt")->setCurrentIndex(debt); }

    void ChooseRule(int rule) {
        auto* box = Child<QComboBox>("cboMinRule");
        // Focus goes to the box first so that the key clicks below reach it and the choice arrives
        // as keyboard navigation rather than a direct index change.
        box->setFocus();
        // Steps one entry at a time, down or up, from wherever the box stands, so the helper works
        // whichever rule the chosen debt already has.
        while (box->currentIndex() < rule) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        while (box->currentIndex() > rule) {
            QTest::keyClick(box, Qt::Key_Up);
        }
        Settle();
    }

    // Types a field's text whole and leaves it with Enter.
    void Type(const char* field, const QString& text) {
        auto* box = Child<QLineEdit>(field);
        box->setFocus();
        // Select all, then Delete, clears the old text, so the typed text replaces the field
        // rather than joining it; Return then commits it as finished editing.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }

    // The until month, the deferred box and the rate are all filled before Add is clicked, so the
    // new step is added with these three values.
    void AddStep(const QString& rate, QDate until, bool deferred) {
        Child<MonthEdit>("dtpStepUntil")->setDate(until);
        Child<QCheckBox>("chkStepDeferred")->setChecked(deferred);
        Child<QLineEdit>("txtStepRate")->setText(rate);
        Child<QPushButton>("cmdAddStep")->click();
        Settle();
    }

    // Debt `debt`'s minimum by its rule in the first month of the plan shown.
    double FirstMinimum(int debt) const {
        // Scans the first month's payments for the one belonging to `debt` and returns that
        // payment's minimum.
        for (const PlanPayment& payment : window->Displayed()->plan.schedule.Month(1)) {
            if (payment.debt == debt) {
                return payment.minimum;
            }
        }
        // A missing debt fails the test without stopping it. The -1 returned cannot match any
        // expected minimum, since those are all positive.
        ADD_FAILURE() << "no payment of debt " << debt;
        return -1;
    }

    // Empty whenever no deferred interest is charged in the plan shown.
    QString Deferred() const { return Child<QLabel>("lblDeferred")->text(); }
};

struct RuleCase {
    // Lets the test output name a failing case by its name rather than its bytes.
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // 0 is Fixed, 1 is a percent of the balance and 2 is interest plus a percent, as the cases
    // below use them.
    int rule;  // as the choice lists it
    // An empty percent means neither the percent nor the floor is typed, which is how the Fixed
    // case keeps the debt's own payment.
    QString percent;
    QString floor;
    MinimumRule kept;
    // For C in May: Fixed keeps its 40. Percent of balance is 10 % of 507.50 = 50.75. Interest
    // plus percent is 7.50 + 50.75 = 58.25.
    double firstMinimum;
};

class RuleTypedForADebt : public DebtFreePlanTerms, public ::testing::WithParamInterface<RuleCase> {};

// C owes 500 at 18 %: 7.50 of interest in May makes 507.50, of which 10 % is 50.75.
TEST_P(RuleTypedForADebt, ChangesItsMinimumInEveryPlan) {
    const RuleCase& c = GetParam();
    Open();
    // Taken before the rule changes, so the minimum-only payoff can be compared afterwards.
    const int baselineMonths = window->Displayed()->comparison.Minimums().months;
    ChooseDebt(2);
    ChooseRule(c.rule);
    if (!c.percent.isEmpty()) {
        Type("txtMinPercent", c.percent);
        Type("txtMinFloor", c.floor);
    }
    EXPECT_EQ(window->Debts()[2].terms.minimum, c.kept);
    EXPECT_NEAR(FirstMinimum(2), c.firstMinimum, 1e-9);
    EXPECT_EQ(window->Displayed()->comparison.debts[2].terms.minimum, c.kept);
    // Only rules that follow the balance must change the minimum-only months; a fixed minimum may
    // leave them as they were.
    if (c.kept.kind != MinimumRule::Kind::Fixed) {
        // A minimum that follows the balance down takes longer alone.
        EXPECT_NE(window->Displayed()->comparison.Minimums().months, baselineMonths);
        EXPECT_FALSE(Child<QLabel>("lblMinimumOnly")->text().isEmpty());
    }
    // Holds for every rule, Fixed included: the minimum-only line names C.
    EXPECT_TRUE(
        Child<QLabel>("lblMinimumOnly")->text().startsWith(QStringLiteral("Paying only the minimum, C ")))
        << Child<QLabel>("lblMinimumOnly")->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTypedForADebt,
    ::testing::Values(RuleCase{"Fixed", 0, {}, {}, MinimumRule{}, 40},
                      RuleCase{"PercentOfBalance", 1, QStringLiteral("10"), QStringLiteral("25"),
                               MinimumRule{MinimumRule::Kind::PercentOfBalance, 10, 25}, 50.75},
                      RuleCase{"PercentTypedWithItsSign", 1, QStringLiteral("10 %"), QStringLiteral("$25.00"),
                               MinimumRule{MinimumRule::Kind::PercentOfBalance, 10, 25}, 50.75},
                      RuleCase{"FloorAboveThePercent", 1, QStringLiteral("2"), QStringLiteral("60"),
                               MinimumRule{MinimumRule::Kind::PercentOfBalance, 2, 60}, 60},
                      RuleCase{"InterestPlusPercent", 2, QStringLiteral("10"), QStringLiteral("25"),
                               MinimumRule{MinimumRule::Kind::InterestPlusPercent, 10, 25}, 58.25}),
    test::CaseName());

TEST_F(DebtFreePlanTerms, RuleThatCannotBeUsedIsRefusedAndChangesNothing) {
    Open();
    ChooseDebt(1);
    ChooseRule(1);
    const DebtTerms before = window->Debts()[1].terms;
    // Kept as a pointer so that the equality below proves the very same plan object is still
    // shown, meaning nothing was replanned.
    const std::shared_ptr<const DisplayedPlan> shown = window->Displayed();
    dialogs.ExpectMessage(QStringLiteral("The percent must be a number from 0 to 100, for example 2 or 2.5."),
                          MessageIcon::Critical, MessageButtons::Ok);
    Type("txtMinPercent", QStringLiteral("half"));
    dialogs.VerifyAllShown();
    // The out-of-range text is only required to bring some message; its wording is not checked.
    dialogs.ExpectAnyMessage();
    Type("txtMinPercent", QStringLiteral("250"));
    dialogs.VerifyAllShown();
    EXPECT_EQ(window->Debts()[1].terms, before);
    EXPECT_EQ(window->Displayed(), shown);
    // The refused text gives way to the percent the rule held, 2.
    EXPECT_EQ(Child<QLineEdit>("txtMinPercent")->text(), QStringLiteral("2"));
}

// Store card: 1,200 at 24 %, no interest until October 2026 if paid in full by then; Visa 5,000 at
// 30 %. Highest rate first pays the card its $50 alone, so the deferred 24 + 23 + 22 + 21 + 20 + 19
// is charged in November; lowest balance first pays it $200 a month, off in October.
std::vector<PlanDebt> CardAndVisa() {
    return {test::Monthly("Store card", 1200, 50, 24), test::Monthly("Visa", 5000, 150, 30)};
}

TEST_F(DebtFreePlanTerms, DeferredStepWarnsAndNamesTheOrderThatAvoidsIt) {
    // Built directly rather than with Open, so that the two debts above and highest rate first are
    // planned.
    window = std::make_unique<frmDebtFreePlan>(DebtFreePlanSetup{CardAndVisa(),
                                                                 dialogs,
                                                                 150,
                                                                 QStringLiteral("Home"),
                                                                 kStart,
                                                                 {},
                                                                 std::nullopt,
                                                                 PayoffOrder::HighestRate});
    window->show();
    EXPECT_TRUE(Deferred().isEmpty());
    EXPECT_FALSE(Child<QLabel>("lblDeferred")->isVisibleTo(window.get()));
    ChooseDebt(0);
    AddStep(QStringLiteral("0"), QDate(2026, 10, 1), true);

    // ASSERT stops the test here, because every later check depends on the step being stored.
    ASSERT_EQ(window->Debts()[0].terms.steps,
              (std::vector<RateStep>{RateStep{AnnualRate(0), YearMonth{2026, 10}, true}}));
    // $129.00 is 24 + 23 + 22 + 21 + 20 + 19, the interest deferred from May to October at 24 % on
    // the card's falling balance.
    EXPECT_EQ(Deferred(),
              QStringLiteral("Store card: $129.00 of deferred interest is charged in November 2026 "
                             "unless it is paid off by October 2026. Lowest balance first avoids it."));
    EXPECT_TRUE(Child<QLabel>("lblDeferred")->isVisibleTo(window.get()));
    EXPECT_EQ(Child<QTableWidget>("vsSteps")->rowCount(), 1);
    // The promotional rates page leaves the steps to this page: a rate typed there would replace them.
    const QModelIndex promo = Child<QTableView>("vsPromos")->model()->index(0, PlanPromoModel::PromoRate);
    // A debt with steps shows this text in the promotional rate column, and the cell cannot be
    // edited.
    EXPECT_EQ(promo.data().toString(), QStringLiteral("See debt terms"));
    EXPECT_FALSE(promo.flags() & Qt::ItemIsEditable);

    // The order that avoids it, chosen, charges nothing.
    ChooseOrder(2);
    Settle();
    EXPECT_EQ(window->Displayed()->plan.order, PayoffOrder::LowestBalance);
    EXPECT_TRUE(Deferred().isEmpty());
    EXPECT_FALSE(Child<QLabel>("lblDeferred")->isVisibleTo(window.get()));
}

// A deferred step must be at 0 %: a 5 % deferred step brings a message and adds nothing, neither
// to the debt nor to the table.
TEST_F(DebtFreePlanTerms, DeferredStepAtARateIsRefused) {
    Open();
    ChooseDebt(0);
    dialogs.ExpectAnyMessage();
    AddStep(QStringLiteral("5"), QDate(2026, 10, 1), true);
    dialogs.VerifyAllShown();
    EXPECT_TRUE(window->Debts()[0].terms.steps.empty());
    EXPECT_EQ(Child<QTableWidget>("vsSteps")->rowCount(), 0);
}

TEST_F(DebtFreePlanTerms, StepsStandInMonthOrderAndTheSelectedOneIsRemoved) {
    Open();
    ChooseDebt(2);
    AddStep(QStringLiteral("9.99"), QDate(2027, 12, 1), false);
    // Added after the later step, yet stored first, because the steps are kept sorted by their
    // until month.
    AddStep(QStringLiteral("0"), QDate(2026, 8, 1), false);
    const std::vector<RateStep> both{RateStep{AnnualRate(0), YearMonth{2026, 8}, false},
                                     RateStep{AnnualRate(9.99), YearMonth{2027, 12}, false}};
    EXPECT_EQ(window->Debts()[2].terms.steps, both);
    EXPECT_EQ(window->Displayed()->comparison.debts[2].terms.steps, both);
    // No interest in May to August, 9.99 % from September.
    const PlanOutcome& plan = window->Displayed()->plan;
    // Month 4 is August, the last month at 0 %. Month 5 is September, the first at 9.99 %.
    EXPECT_EQ(plan.schedule.Month(4).back().interest, 0);
    EXPECT_GT(plan.schedule.Month(5).back().interest, 0);

    // Remove without a selected row only brings this message; the steps stay as they are.
    dialogs.ExpectMessage(QStringLiteral("Select a rate step first by clicking on it"),
                          MessageIcon::Information, MessageButtons::Ok);
    Child<QPushButton>("cmdRemoveStep")->click();
    dialogs.VerifyAllShown();
    Child<QTableWidget>("vsSteps")->selectRow(0);
    Child<QPushButton>("cmdRemoveStep")->click();
    Settle();
    EXPECT_EQ(window->Debts()[2].terms.steps, std::vector<RateStep>{both[1]});
    // With the 0 % step gone, 9.99 % applies from May: 500 × 0.0999 / 12 = 4.1625.
    EXPECT_EQ(window->Displayed()->plan.schedule.Month(1).back().interest, 500 * 0.0999 / 12);
}

// A fee of $100 in June, from May: June's balance grows by it before interest.
TEST_F(DebtFreePlanTerms, AnnualFeeIsChargedInItsMonth) {
    Open();
    ChooseDebt(2);
    // Index 5 is June, since the months are listed from January; it is stored as month 6.
    Child<QComboBox>("cboFeeMonth")->setCurrentIndex(5);
    Type("txtFee", QStringLiteral("100"));
    EXPECT_EQ(window->Debts()[2].terms.fee, (AnnualFee{100, 6}));
    const PlanOutcome& plan = window->Displayed()->plan;
    EXPECT_EQ(plan.schedule.Month(1).back().fee, 0);
    // Month 2 of a plan starting in May is June, the fee's month.
    EXPECT_EQ(plan.schedule.Month(2).back().fee, 100);
    EXPECT_GT(plan.totalFees, 0);

    // Emptying the fee field removes the fee altogether rather than storing a fee of zero.
    Type("txtFee", QString());
    EXPECT_FALSE(window->Debts()[2].terms.fee.has_value());
    EXPECT_EQ(window->Displayed()->plan.totalFees, 0);
}

TEST_F(DebtFreePlanTerms, BudgetChangeTakesEffectFromItsMonth) {
    Open();
    const double before = window->Displayed()->plan.totalInterest;
    Child<MonthEdit>("dtpBudgetFrom")->setDate(QDate(2026, 7, 1));
    Type("txtBudgetExtra", QStringLiteral("300"));
    const std::vector<BudgetChange> changes{BudgetChange{YearMonth{2026, 7}, 300}};
    EXPECT_EQ(window->Displayed()->comparison.budgetChanges, changes);
    // June pays the minimums of 190 plus the extra of 50. July pays 190 plus the new 300.
    EXPECT_EQ(test::MonthTotal(window->Displayed()->plan, 2), 240);
    EXPECT_EQ(test::MonthTotal(window->Displayed()->plan, 3), 490);
    EXPECT_LT(window->Displayed()->plan.totalInterest, before);
    EXPECT_EQ(Child<QTableWidget>("vsBudgetChanges")->rowCount(), 1);

    Child<QTableWidget>("vsBudgetChanges")->selectRow(0);
    Child<QPushButton>("cmdRemoveBudgetChange")->click();
    Settle();
    EXPECT_TRUE(window->Displayed()->comparison.budgetChanges.empty());
    // With the change removed, the interest returns exactly to the first plan's figure.
    EXPECT_EQ(window->Displayed()->plan.totalInterest, before);
}

// C, the last entered, moved to the top: "My order" pays it first with the whole extra amount.
TEST_F(DebtFreePlanTerms, MyOrderIsArrangedWithMoveUpAndDown) {
    Open();
    auto* list = Child<QListWidget>("lstMyOrder");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("A"));
    // With the list still in entry order, My order is not among the compared plans.
    EXPECT_EQ(window->Displayed()->comparison.Find(PayoffOrder::Custom), nullptr);

    list->setCurrentRow(2);
    Child<QPushButton>("cmdMoveUp")->click();
    // Two moves take C from row 2 to row 0. The current row follows the moved item, which gives
    // {2, 0, 1}.
    Child<QPushButton>("cmdMoveUp")->click();
    Settle();
    EXPECT_EQ(window->Inputs().customOrder, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("C"));
    EXPECT_EQ(list->currentRow(), 0);
    // Compared with the named orders once there is one.
    EXPECT_NE(window->Displayed()->comparison.Find(PayoffOrder::Custom), nullptr);

    list->setCurrentRow(1);
    // Row 1 now holds A, so moving it down swaps it with B: {2, 1, 0}.
    Child<QPushButton>("cmdMoveDown")->click();
    Settle();
    EXPECT_EQ(window->Inputs().customOrder, (std::vector<int>{2, 1, 0}));

    auto* orders = Child<QComboBox>("cboOrder");
    const int mine = orders->findText(QStringLiteral("My order"));
    // Greater than 0 both finds the choice and keeps it off the first index.
    ASSERT_GT(mine, 0);
    ChooseOrder(mine);
    Settle();
    const PlanOutcome& plan = window->Displayed()->plan;
    EXPECT_EQ(plan.order, PayoffOrder::Custom);
    // May: the minimums (190) and the extra (50) all go to C beyond its own 40.
    EXPECT_EQ(plan.schedule.Month(1).back().payment, 90);
    // The plan shown is the one compared as My order.
    EXPECT_EQ(window->Displayed()->comparison.Find(PayoffOrder::Custom)->totalInterest, plan.totalInterest);
}

TEST_F(DebtFreePlanTerms, NewOrdersAreChoices) {
    Open();
    auto* orders = Child<QComboBox>("cboOrder");
    for (const char* label : {"Highest interest first", "Cash flow first", "My order"}) {
        // -1, for text not found, fails this check just as index 0 does.
        EXPECT_GT(orders->findText(QLatin1String(label)), 0) << label;
    }
}

TEST_F(DebtFreePlanTerms, PrintoutShowsTheTermsAndWhatTheyCost) {
    window = std::make_unique<frmDebtFreePlan>(DebtFreePlanSetup{CardAndVisa(),
                                                                 dialogs,
                                                                 150,
                                                                 QStringLiteral("Home"),
                                                                 kStart,
                                                                 {},
                                                                 std::nullopt,
                                                                 PayoffOrder::HighestRate});
    window->show();
    ChooseDebt(0);
    AddStep(QStringLiteral("0"), QDate(2026, 10, 1), true);
    ChooseDebt(1);
    ChooseRule(1);
    Type("txtMinPercent", QStringLiteral("3"));
    Type("txtMinFloor", QStringLiteral("25"));
    Child<MonthEdit>("dtpBudgetFrom")->setDate(QDate(2027, 3, 1));
    Type("txtBudgetExtra", QStringLiteral("300"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    // The scripted printer dialog prints to this PDF file, so the printed text can be read back.
    dialogs.ExpectPrinterDialogToPdf(pdf);
    Child<QPushButton>("cmdPrint")->click();
    dialogs.VerifyAllShown();
    const QString printed = PdfText::Text(pdf).simplified();
    const std::vector<std::string> minimums = MinimumOnlyLines(window->Displayed()->comparison);
    // Both sides are simplified, so that line breaks in the PDF text cannot hide a match.
    for (const QString& part : {QStringLiteral("Debt terms"), QStringLiteral("0 % until Oct 2026, deferred"),
                                QStringLiteral("3 % of balance, at least $25.00"), Deferred(),
                                QString::fromStdString(minimums[0]), QString::fromStdString(minimums[1]),
                                QStringLiteral("From March 2027 the extra amount is $300.00 a month.")}) {
        EXPECT_TRUE(printed.contains(part.simplified())) << part.toStdString() << "\n"
                                                         << printed.toStdString();
    }
}

// $1,000 every June from 2026 on top of the $300 a month: months 2, 14 and 26 pay $1,300.
TEST_F(DebtFreePlanTerms, YearlyOneOffComesBackEveryYear) {
    // One debt and no extra amount, so every month pays exactly the 300 minimum unless a one-off
    // is added.
    Open({test::Monthly("Big", 20000, 300, 10)}, 0);
    Child<MonthEdit>("dtpOneOff")->setDate(QDate(2026, 6, 1));
    Child<AmountEdit>("txtOneOff")->setText(QStringLiteral("1000"));
    Child<QCheckBox>("chkOneOffYearly")->setChecked(true);
    Child<QPushButton>("cmdAddOneOff")->click();
    Settle();
    ASSERT_EQ(window->OneOffs(),
              (std::vector<OneOffPayment>{OneOffPayment{YearMonth{2026, 6}, 1000, "", true}}));
    // The yearly box unchecks itself once the payment is added, so the next payment starts as a
    // single one.
    EXPECT_FALSE(Child<QCheckBox>("chkOneOffYearly")->isChecked());
    EXPECT_EQ(Table("vsOneOffs").TextMatrix(1, 0), "Jun 2026, yearly");
    const PlanOutcome& plan = window->Displayed()->plan;
    // Months 2, 14 and 26 are June 2026, June 2027 and June 2028.
    for (const int month : {2, 14, 26}) {
        EXPECT_NEAR(test::MonthTotal(plan, month), 1300, 1e-9) << month;
    }
    for (const int month : {1, 3, 13, 15}) {
        EXPECT_NEAR(test::MonthTotal(plan, month), 300, 1e-9) << month;
    }
}

// The page on a debt list: its terms go with each debt by its number however the list is sorted or
// edited, and each change goes back to the list at once.
class DebtTermsOnAList : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"}, {"Visa", "300", "100", "18"}});
        // The callback records each set of what-ifs the window hands back, so the tests can read
        // the latest one.
        window = frmDebtFreePlan::ShowFor(
            &owner, PlanListSource{debtList, dialogs, QStringLiteral("Home"), PlanWhatIfs{},
                                   [this](const PlanWhatIfs& kept) { handedBack.push_back(kept); }});
        ASSERT_NE(window, nullptr);
    }
    // When the window has already been deleted, the QPointer is null and this delete does nothing.
    void TearDown() override { delete window.data(); }

    template <typename T>
    T* Child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    // Runs the event loop twice, so that work queued during the first pass is also done before the
    // assertions.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    GridTable debtList;
    ScriptedDialogs dialogs;
    QWidget owner;
    QPointer<frmDebtFreePlan> window;
    std::vector<PlanWhatIfs> handedBack;
};

TEST_F(DebtTermsOnAList, TermsStayWithTheirDebtWhenTheListIsSortedOrEdited) {
    Child<QComboBox>("cboTermsDebt")->setCurrentIndex(1);
    Child<QComboBox>("cboFeeMonth")->setCurrentIndex(2);
    auto* fee = Child<QLineEdit>("txtFee");
    fee->setText(QStringLiteral("95"));
    // setText does not emit editingFinished, so it is emitted here to commit the fee as typing and
    // leaving the field would.
    emit fee->editingFinished();
    auto* list = Child<QListWidget>("lstMyOrder");
    list->setCurrentRow(1);
    Child<QPushButton>("cmdMoveUp")->click();
    Settle();
    ASSERT_FALSE(handedBack.empty());
    // The fee is kept under Visa's number "2". Fee month index 2 is March.
    const std::vector<DebtTermsEntry> visaFee{DebtTermsEntry{"2", DebtTerms{{}, {}, AnnualFee{95, 3}}}};
    EXPECT_EQ(handedBack.back().terms, visaFee);
    // The person's order is handed back by the debts' numbers, Visa first.
    EXPECT_EQ(handedBack.back().settings.customOrder, (std::vector<std::string>{"2", "1"}));

    SortDebtList(debtList, PayoffOrder::LowestBalance);
    Settle();
    ASSERT_EQ(window->Debts().size(), 2U);
    EXPECT_EQ(window->Debts()[1].creditor, "Visa");
    EXPECT_EQ(window->Debts()[1].terms.fee, (AnnualFee{95, 3}));
    EXPECT_EQ(window->WhatIfs().terms, visaFee);
    // Sorting the list leaves Visa first in the person's order, now as its index in the window.
    EXPECT_EQ(window->Inputs().customOrder, (std::vector<int>{1, 0}));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Visa"));

    // Visa's principal edited: a new plan, the same terms.
    DebtFields fields;
    fields.creditor = "Store";
    fields.principal = "150";
    fields.payment = "25";
    fields.rate = "21";
    fields.compounding = "Monthly";
    // Appending a debt changes the list, and the window plans again while each earlier debt keeps
    // its terms.
    AppendDebtRow(debtList, MakeDebtRowTexts(fields).Value());
    Settle();
    ASSERT_EQ(window->Debts().size(), 3U);
    EXPECT_EQ(window->Debts()[1].terms.fee, (AnnualFee{95, 3}));
    EXPECT_TRUE(window->Debts()[2].terms.Plain());
    EXPECT_EQ(Child<QComboBox>("cboTermsDebt")->count(), 3);
    // The page stays on Visa, the debt it showed before the list changed, and shows Visa's fee.
    EXPECT_EQ(Child<QComboBox>("cboTermsDebt")->currentText(), QStringLiteral("Visa"));
    EXPECT_EQ(Child<QLineEdit>("txtFee")->text(), QStringLiteral("95"));
    // A debt new to the list joins the person's order at its end.
    EXPECT_EQ(window->Inputs().customOrder, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(list->count(), 3);
}

}  // namespace
}  // namespace paylode
