// The what-ifs of the debt-free plan window: the amount followed live, promotional rates, one-off
// payments and a month to be debt-free by, and how they reach the list and go back to it.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "DebtFreePlanFixture.h"
#include "ResultsWindowTestSupport.h"
#include "engine/PlanTarget.h"
#include "presenters/PlanTexts.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "windows/MonthEdit.h"
#include "windows/PlanPromoModel.h"

namespace paylode {
namespace {

using Texts = std::vector<std::string>;

// Adds helpers for the what-if widgets on top of the plan window fixture. It works on the
// promotional-rate table, the one-off payment entry and the debt-free-by month.
class DebtFreePlanWhatIfs : public DebtFreePlanFixture {
protected:
    // Returns the vsPromos model, which has one row per debt in entry order, so row 2 is C.
    QAbstractItemModel& Promos() const { return *Child<QTableView>("vsPromos")->model(); }
    QModelIndex PromoCell(int debt, int col) const { return Promos().index(debt, col); }

    // Fills the month, amount and note, then clicks Add. It does not settle, so callers call
    // Settle() when they need the replanned results.
    void AddOneOff(QDate month, const QString& amount, const QString& note) {
        Child<MonthEdit>("dtpOneOff")->setDate(month);
        Child<AmountEdit>("txtOneOff")->setText(amount);
        Child<QLineEdit>("txtOneOffNote")->setText(note);
        Child<QPushButton>("cmdAddOneOff")->click();
    }

    // Ticks the box first because the month editor is disabled while it is unticked. It then
    // settles so the target texts are worked out.
    void SetTarget(QDate month) {
        Child<QCheckBox>("chkTarget")->setChecked(true);
        Child<MonthEdit>("dtpTarget")->setDate(month);
        Settle();
    }

    std::string TargetText() const { return Child<QLabel>("lblTarget")->text().toStdString(); }
};

// Typing is never held up by planning: the keys go in at once, and the plan follows the whole
// amount afterwards, once.
TEST_F(DebtFreePlanWhatIfs, TypedAmountIsPlannedWhenTheTypingPauses) {
    Open();
    const std::shared_ptr<const DisplayedPlan> before = window->Displayed();
    auto* box = Child<AmountEdit>("txtExtra");
    box->setFocus();
    box->selectAll();
    // The keys are typed into the selected text, replacing the 50.
    QTest::keyClicks(box, QStringLiteral("250"));

    EXPECT_EQ(box->text(), QStringLiteral("250"));
    // Right after typing, the snapshot is still the very same object, so no plan ran per key.
    EXPECT_EQ(window->Displayed(), before);
    Settle();
    EXPECT_EQ(window->Displayed()->comparison.extra, 250);
    EXPECT_EQ(Child<QSlider>("sldExtra")->value(), 250);
    // 190 minimums + 250 extra = 440 a month.
    EXPECT_TRUE(Summary().startsWith(QStringLiteral("Paying $440.00 a month"))) << Summary().toStdString();
}

TEST_F(DebtFreePlanWhatIfs, SliderSetsTheAmountAndReachesBeyondATypedOne) {
    Open();
    auto* slider = Child<QSlider>("sldExtra");
    EXPECT_EQ(slider->minimum(), 0);
    // The slider reaches at least twice the minimums, 2 × 190 = 380.
    EXPECT_GE(slider->maximum(), 2 * 190);  // twice the minimums at least

    slider->setValue(120);
    Settle();
    EXPECT_EQ(Child<AmountEdit>("txtExtra")->text(), QStringLiteral("120"));
    EXPECT_EQ(window->Displayed()->comparison.extra, 120);
    // Column 5 of the compare table is each plan's total paid, in the money format the plans use.
    EXPECT_EQ(Table("vsCompare").TextMatrix(1, 5),
              PlanMoneyText(window->Displayed()->comparison.plans[0].totalPaid));

    TypeExtra(QStringLiteral("$12,500"));
    // A typed amount above the slider's range stretches the range so the slider can show it.
    EXPECT_GE(slider->maximum(), 12500);
    EXPECT_EQ(slider->value(), 12500);
    EXPECT_EQ(window->Displayed()->comparison.extra, 12500);
}

// C (500 at 18 %, minimum 40) at 0 % until June 2026: no interest in May and June, 18 % from July.
TEST_F(DebtFreePlanWhatIfs, PromotionalRateTypedForADebtChangesEveryPlan) {
    Open();
    // Fatal mode ends the test at the first model fault.
    QAbstractItemModelTester tester(&Promos(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const double interestBefore = window->Displayed()->comparison.Minimums().totalInterest;
    EXPECT_EQ(PromoCell(2, PlanPromoModel::Creditor).data().toString(), QStringLiteral("C"));
    EXPECT_EQ(PromoCell(2, PlanPromoModel::Rate).data().toString(), QStringLiteral("18 %"));
    // Until is read-only until a promotional rate is set.
    EXPECT_FALSE(PromoCell(2, PlanPromoModel::Until).flags() & Qt::ItemIsEditable);

    ASSERT_TRUE(Promos().setData(PromoCell(2, PlanPromoModel::PromoRate), QStringLiteral("0")));
    // A new rate lasts a year from the first payment until its month is set.
    EXPECT_EQ(PromoCell(2, PlanPromoModel::Until).data().toString(), QStringLiteral("Apr 2027"));
    // Setting Until to June 2026 covers the first two payment months, May and June.
    ASSERT_TRUE(Promos().setData(PromoCell(2, PlanPromoModel::Until), QDate(2026, 6, 1)));
    Settle();

    EXPECT_EQ(PromoCell(2, PlanPromoModel::PromoRate).data().toString(), QStringLiteral("0 %"));
    EXPECT_EQ(PromoCell(2, PlanPromoModel::Until).data().toString(), QStringLiteral("Jun 2026"));
    ASSERT_EQ(window->Debts()[2].Promo(), (PromoPeriod{AnnualRate(0), YearMonth{2026, 6}}));
    EXPECT_LT(window->Displayed()->comparison.Minimums().totalInterest, interestBefore);
    const PlanOutcome& shown = window->Displayed()->plan;
    // Months 1 and 2 are May and June, so the last payment in each carries no interest. In month
    // 3, July, interest is charged again.
    EXPECT_EQ(shown.schedule.Month(1).back().interest, 0);
    EXPECT_EQ(shown.schedule.Month(2).back().interest, 0);
    EXPECT_GT(shown.schedule.Month(3).back().interest, 0);

    // Cleared, the debt has its own rate again.
    ASSERT_TRUE(Promos().setData(PromoCell(2, PlanPromoModel::PromoRate), QString()));
    Settle();
    EXPECT_FALSE(window->Debts()[2].Promo().has_value());
    // Total interest returns exactly to its value before the promotion.
    EXPECT_EQ(window->Displayed()->comparison.Minimums().totalInterest, interestBefore);
}

struct RefusedRateCase {
    friend void PrintTo(const RefusedRateCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    QString text;
};

class DebtFreePlanRefusedRate : public DebtFreePlanWhatIfs,
                                public ::testing::WithParamInterface<RefusedRateCase> {};

// A rate the entry form refuses is refused here too, after the editor has closed, and nothing changes.
TEST_P(DebtFreePlanRefusedRate, IsRefusedWithTheFormsReason) {
    Open();
    const std::shared_ptr<const DisplayedPlan> before = window->Displayed();
    dialogs.ExpectMessage(
        QStringLiteral("The promotional rate must be 0, or a rate greater than 1 and less than "
                       "100 (for example, 2.9)."),
        MessageIcon::Critical, MessageButtons::Ok);

    // setData refuses the text. The message waits until Settle lets the editor close, which is why
    // VerifyAllShown comes after it.
    EXPECT_FALSE(Promos().setData(PromoCell(0, PlanPromoModel::PromoRate), GetParam().text));
    Settle();

    dialogs.VerifyAllShown();
    EXPECT_FALSE(window->Debts()[0].Promo().has_value());
    // The snapshot is the same object, so no replanning happened.
    EXPECT_EQ(window->Displayed(), before);
}

// "0.5" lies between 0 and 1, and "100" is not less than 100, so both fall outside the allowed
// rates, as do a negative rate and letters.
INSTANTIATE_TEST_SUITE_P(Rates, DebtFreePlanRefusedRate,
                         ::testing::Values(RefusedRateCase{"AFraction", QStringLiteral("0.5")},
                                           RefusedRateCase{"OneHundred", QStringLiteral("100")},
                                           RefusedRateCase{"Negative", QStringLiteral("-2")},
                                           RefusedRateCase{"Letters", QStringLiteral("none")}),
                         test::CaseName());

// 100 paid once in June 2026 on top of the budget of 240; then taken out again.
TEST_F(DebtFreePlanWhatIfs, OneOffPaymentsAreAddedToTheirMonthAndRemoved) {
    Open();
    AddOneOff(QDate(2026, 6, 1), QStringLiteral("$100"), QStringLiteral("tax refund"));
    Settle();

    EXPECT_EQ(test::RowTexts(Table("vsOneOffs"), 1), (Texts{"Jun 2026", "$100.00", "tax refund"}));
    EXPECT_EQ(window->OneOffs(), (std::vector<OneOffPayment>{{YearMonth{2026, 6}, 100, "tax refund"}}));
    // Month 1, May, pays the plain budget of 240. Month 2, June, pays 240 + 100 = 340.
    EXPECT_NEAR(test::MonthTotal(window->Displayed()->plan, 1), 240, 1e-9);
    EXPECT_NEAR(test::MonthTotal(window->Displayed()->plan, 2), 340, 1e-9);
    // The amount box is emptied after a payment is added.
    EXPECT_TRUE(Child<AmountEdit>("txtOneOff")->text().isEmpty());

    // Nothing selected: nothing is taken out.
    dialogs.ExpectMessage(QStringLiteral("Select a one-off payment first by clicking on it"),
                          MessageIcon::Information, MessageButtons::Ok);
    Child<QPushButton>("cmdRemoveOneOff")->click();
    dialogs.VerifyAllShown();
    EXPECT_EQ(window->OneOffs().size(), 1u);

    // Row 0 is the header, so row 1 is the first one-off payment.
    Child<GridView>("vsOneOffs")->Table()->SetRow(1);
    Child<QPushButton>("cmdRemoveOneOff")->click();
    Settle();
    EXPECT_TRUE(window->OneOffs().empty());
    EXPECT_TRUE(window->Displayed()->comparison.oneOffs.empty());
    // With the payment removed, June falls back to 240.
    EXPECT_NEAR(test::MonthTotal(window->Displayed()->plan, 2), 240, 1e-9);
}

TEST_F(DebtFreePlanWhatIfs, OneOffPaymentsStandInMonthOrder) {
    Open();
    AddOneOff(QDate(2026, 9, 1), QStringLiteral("50"), QStringLiteral("second"));
    AddOneOff(QDate(2026, 7, 1), QStringLiteral("25.50"), QString());
    AddOneOff(QDate(2026, 9, 1), QStringLiteral("1,000"), QStringLiteral("third"));
    // The table lists the payments by month, so July's 25.50 comes first although it was added
    // second.
    EXPECT_EQ(test::ColumnTexts(Table("vsOneOffs"), 1),
              (Texts{"One-off payment", "$25.50", "$50.00", "$1,000.00"}));
}

struct RefusedOneOffCase {
    friend void PrintTo(const RefusedOneOffCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    QString amount;
    QString message;
};

class DebtFreePlanRefusedOneOff : public DebtFreePlanWhatIfs,
                                  public ::testing::WithParamInterface<RefusedOneOffCase> {};

TEST_P(DebtFreePlanRefusedOneOff, IsRefusedAsTheFormRefusesAmounts) {
    Open();
    dialogs.ExpectMessage(GetParam().message, MessageIcon::Critical, MessageButtons::Ok);
    AddOneOff(QDate(2026, 6, 1), GetParam().amount, QStringLiteral("gift"));
    dialogs.VerifyAllShown();
    // A refused amount adds nothing, and the table keeps only its header row.
    EXPECT_TRUE(window->OneOffs().empty());
    EXPECT_EQ(Table("vsOneOffs").Rows(), 1);
}

const QString kOneOffAmountMessage =
    QStringLiteral("The one-off payment must be an amount greater than 0, for example 500 or $1,250.50.");

// Amounts that are empty, zero, below a cent, negative or followed by letters get the general
// message. Amounts above a billion get their own message.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DebtFreePlanRefusedOneOff,
    ::testing::Values(RefusedOneOffCase{"Empty", QString(), kOneOffAmountMessage},
                      RefusedOneOffCase{"Zero", QStringLiteral("0"), kOneOffAmountMessage},
                      RefusedOneOffCase{"BelowACent", QStringLiteral("0.001"), kOneOffAmountMessage},
                      RefusedOneOffCase{"Negative", QStringLiteral("-100"), kOneOffAmountMessage},
                      RefusedOneOffCase{"NumberThenLetters", QStringLiteral("100abc"), kOneOffAmountMessage},
                      RefusedOneOffCase{
                          "AboveABillion", QStringLiteral("2,000,000,000"),
                          QStringLiteral("The one-off payment must not be more than 1,000,000,000.")}),
    test::CaseName());

// The extra each order needs to be debt-free by August 2026 (in 4 months), as the plans work it
// out; the amount typed plays no part in it, a one-off payment does.
TEST_F(DebtFreePlanWhatIfs, DebtFreeByNamesTheExtraEachOrderNeeds) {
    Open();
    EXPECT_FALSE(Child<MonthEdit>("dtpTarget")->isEnabled());
    const YearMonth august{2026, 8};
    SetTarget(QDate(2026, 8, 1));
    ASSERT_EQ(window->Target(), august);

    // The expected extras are worked out with an extra of 0 and no one-off payments, so the typed
    // 50 plays no part.
    const PlanInputs inputs{ThreeDebts(), 0, kStart};
    std::string expected;
    for (const PayoffOrder order : kPayoffOrders) {
        const std::optional<double> extra = TargetExtra(inputs, order, august);
        ASSERT_TRUE(extra.has_value());
        ASSERT_GT(*extra, 0);
        // With "Compare all" chosen, the label has one line per order, joined by newlines.
        expected += (expected.empty() ? "" : "\n") + std::string(OrderInfo(order).label) + ": pay " +
                    PlanMoneyText(*extra) + " extra a month to be debt-free by August 2026.";
    }
    EXPECT_EQ(TargetText(), expected);

    // With one order chosen, the label shows only that order's sentence, starting with "Pay".
    ChooseOrder(2);
    const double lowestBalance = *TargetExtra(inputs, PayoffOrder::LowestBalance, august);
    const std::string chosen =
        "Pay " + PlanMoneyText(lowestBalance) + " extra a month to be debt-free by August 2026.";
    EXPECT_EQ(TargetText(), chosen);

    TypeExtra(QStringLiteral("400"));
    // Typing 400 leaves the needed extra unchanged.
    EXPECT_EQ(TargetText(), chosen);
    AddOneOff(QDate(2026, 6, 1), QStringLiteral("300"), QString());
    Settle();
    // After the June one-off of 300, the needed extra matches a plan that includes the window's
    // one-off payments, and it is lower than before.
    EXPECT_EQ(window->Targets()->For(PayoffOrder::LowestBalance),
              TargetExtra(PlanInputs{ThreeDebts(), 0, kStart, window->OneOffs()}, PayoffOrder::LowestBalance,
                          august));
    EXPECT_LT(*window->Targets()->For(PayoffOrder::LowestBalance), lowestBalance);
}

TEST_F(DebtFreePlanWhatIfs, MonthBeforeTheFirstPaymentIsNamedSo) {
    Open();
    // March 2026 comes before the first payment in May 2026, so no extra can meet it.
    SetTarget(QDate(2026, 3, 1));
    EXPECT_EQ(TargetText(), "March 2026 is before the first payment in May 2026; choose a later month.");

    // Unticking clears both the target and its extras and disables the month editor again.
    Child<QCheckBox>("chkTarget")->setChecked(false);
    Settle();
    EXPECT_FALSE(window->Target().has_value());
    EXPECT_FALSE(window->Targets().has_value());
    EXPECT_FALSE(Child<MonthEdit>("dtpTarget")->isEnabled());
}

// Ticked for the first time, the box offers a year before the plan shown is debt-free: a loan of
// 6,000 at 0 % paid 100 a month is debt-free in April 2031 (60 months); by April 2030 (48 months) it
// needs 6,000 / 48 - 100 = 25 more a month in every order.
TEST_F(DebtFreePlanWhatIfs, DebtFreeByStartsAYearBeforeThePlanShown) {
    Open({test::Monthly("Loan", 6000, 100, 0)}, 0);
    // The box is ticked without choosing a month, so the month it offers itself is the one
    // checked.
    Child<QCheckBox>("chkTarget")->setChecked(true);
    Settle();
    // Sixty payments from May 2026 end in April 2031, and a year earlier is April 2030.
    EXPECT_EQ(window->Target(), (YearMonth{2030, 4}));
    EXPECT_EQ(TargetText(),
              "Highest rate first: pay $25.00 extra a month to be debt-free by April 2030.\n"
              "Lowest balance first: pay $25.00 extra a month to be debt-free by April 2030.\n"
              "Order of entry: pay $25.00 extra a month to be debt-free by April 2030.");
}

TEST_F(DebtFreePlanWhatIfs, ExportAndPrintNameTheWhatIfsUsed) {
    std::vector<PlanDebt> debts = ThreeDebts();
    debts[2].SetPromo(PromoPeriod{AnnualRate(0), YearMonth{2026, 8}});
    // The window opens with a promotion on C until August 2026, a June one-off of 100 and a target
    // of December 2026.
    Open(debts, 50, {OneOffPayment{YearMonth{2026, 6}, 100, "tax refund"}}, YearMonth{2026, 12});
    // Index 1 chooses highest rate first, so the label holds that order's single sentence.
    ChooseOrder(1);
    QTemporaryDir dir;
    const QString exported = Export(dir);
    // In the export the target sentence is followed by a tab, like the other table cells.
    EXPECT_TRUE(exported.contains(QString::fromStdString(TargetText()) + QLatin1Char('\t')))
        << exported.toStdString();
    EXPECT_TRUE(exported.contains(QStringLiteral("Creditor\tRate\tPromotional rate\tUntil\t")));
    // The promotion row shows C's own 18 % beside the 0 % promotional rate.
    EXPECT_TRUE(exported.contains(QStringLiteral("C\t18 %\t0 %\tAug 2026\t")));
    EXPECT_TRUE(exported.contains(QStringLiteral("Jun 2026\t$100.00\ttax refund\t")));

    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    dialogs.ExpectPrinterDialogToPdf(pdf);
    Child<QPushButton>("cmdPrint")->click();
    dialogs.VerifyAllShown();
    const QString printed = PdfText::Text(pdf).simplified();
    for (const QString& part :
         {QString::fromStdString(TargetText()), QStringLiteral("Promotional rates"),
          QStringLiteral("Aug 2026"), QStringLiteral("One-off payments"), QStringLiteral("tax refund")}) {
        // Each part is simplified as well, because the PDF text has its whitespace folded.
        EXPECT_TRUE(printed.contains(part.simplified())) << part.toStdString() << "\n"
                                                         << printed.toStdString();
    }
}

// The window is opened with the list's what-ifs by the debts' entry numbers and hands them back the
// same way, whatever order the results window left the list in.
TEST(DebtFreePlanOpen, TakesAndGivesTheWhatIfsByEntryNumber) {
    GridTable debtList;
    test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"}, {"Visa", "300", "100", "18"}});
    // Selects column 3 so that the sort uses it. Descending order puts Visa, at 18, first.
    debtList.Select(1, 3, 1, 3);
    debtList.Sort(SortSetting::NumericDescending);  // Visa first, as the results window sorts it
    ASSERT_EQ(debtList.TextMatrix(1, 1), "Visa");
    PlanWhatIfs given;
    // Promotions are keyed by entry number, so "2" is Visa, the second debt entered, although it
    // now sorts first.
    given.promos = {DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2027, 1}}}};
    given.target = YearMonth{2028, 6};
    ScriptedDialogs dialogs;

    std::vector<PlanDebt> opened;
    // The static Open runs the window modally here, so this timer fires inside its event loop. It
    // edits the promotions there and then closes the window.
    QTimer::singleShot(0, [&] {
        auto* plan = qobject_cast<frmDebtFreePlan*>(QApplication::activeModalWidget());
        ASSERT_NE(plan, nullptr);
        opened = plan->Debts();
        QAbstractItemModel& promos = *plan->findChild<QTableView*>(QStringLiteral("vsPromos"))->model();
        // Row 0 is Car Loan, because the window lists debts in entry order. It gets 2.9, and
        // Visa's promotion in row 1 is cleared.
        EXPECT_TRUE(promos.setData(promos.index(0, PlanPromoModel::PromoRate), QStringLiteral("2.9")));
        EXPECT_TRUE(promos.setData(promos.index(1, PlanPromoModel::PromoRate), QString()));
        plan->close();
    });
    const PlanWhatIfs back = frmDebtFreePlan::Open(nullptr, dialogs, debtList, 0, QString(), given);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].creditor, "Car Loan");
    EXPECT_FALSE(opened[0].Promo().has_value());
    EXPECT_EQ(opened[1].Promo(), (PromoPeriod{AnnualRate(0), YearMonth{2027, 1}}));
    ASSERT_EQ(back.promos.size(), 1u);
    // Only Car Loan's new promotion comes back, under entry number "1". Visa's cleared one is
    // gone.
    EXPECT_EQ(back.promos[0].entryNumber, "1");
    EXPECT_EQ(back.promos[0].period.rate, AnnualRate(2.9));
    // The target is handed back unchanged and no one-off payments were added.
    EXPECT_EQ(back.target, given.target);
    EXPECT_TRUE(back.oneOffs.empty());
}

}  // namespace
}  // namespace paylode
