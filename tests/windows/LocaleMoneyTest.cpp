// Money in the user's locale: the windows show and read the locale's form, the list file keeps
// the program's own texts.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <optional>
#include <string>

#include "../platform/TempFolder.h"
#include "DebtFreePlanFixture.h"
#include "ListFileCommandsFixture.h"
#include "MainWindowFixture.h"
#include "ResultsWindowTestSupport.h"
#include "files/ListFile.h"
#include "platform/NumberLocale.h"
#include "platform/qt/QtNumberLocale.h"
#include "windows/PreferencesCommand.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmPreferences.h"

namespace paylode {
namespace {

// German money: a dot groups thousands, a comma marks decimals, and a no-break space comes before
// the euro sign.
const QString kGermanMoney = QStringLiteral("1.234,56\u00A0€");

// Every text a view shows, cell by cell.
QStringList ShownTexts(const QAbstractItemModel& model) {
    // Row by row, left to right, with each cell's display text.
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int col = 0; col < model.columnCount(); ++col) {
            texts << model.data(model.index(row, col)).toString();
        }
    }
    return texts;
}

// German money for the length of a test, and settings in a folder of the test's own.
class GermanMoneyTest : public MainWindowFixture {
protected:
    GermanMoneyTest() {
        // Settings go to a temporary folder, so preferences a test saves never reach the user's
        // own. The folder members already exist here because members are built before the
        // constructor body runs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_.Path()));
        // Display numbers are shared by every window, so the destructor puts the default back for
        // the tests that follow.
        SetDisplayNumbers(NumberLocaleOf(QLocale(QStringLiteral("de_DE"))));
    }
    ~GermanMoneyTest() override { SetDisplayNumbers(NumberLocale{}); }

    test::TempFolder settings_;
    test::TempFolder files_;
};

TEST_F(GermanMoneyTest, TheFormReadsGermanAmountsAndTheListFileKeepsTheProgramsTexts) {
    // German typing and the program's own form are both accepted. The table stores the program's
    // form, with the rate at four decimals; row 0 is the heading, hence three rows for two debts.
    Add({"Visa", "1.234,56", "50,00", "19,99"});
    Add({"Store Card", "$2,500.00", "75", "12.5"});
    ASSERT_EQ(window.vsDebtList().Rows(), 3);
    EXPECT_EQ(Row(1)[2], "$1,234.56");
    EXPECT_EQ(Row(1)[4], "$50.00");
    EXPECT_EQ(Row(1)[3], "19.9900");
    EXPECT_EQ(Row(2)[2], "$2,500.00");

    const QAbstractItemModel& shown = *window.vsDebtListView()->model();
    // The view converts stored texts to the display locale; the table itself stays unchanged.
    EXPECT_EQ(shown.data(shown.index(1, 2)).toString(), kGermanMoney);
    EXPECT_EQ(shown.data(shown.index(1, 3)).toString(), QStringLiteral("19,9900"));
    EXPECT_EQ(shown.data(shown.index(2, 2)).toString(), QStringLiteral("2.500,00\u00A0€"));

    const std::string path = files_ / "german.pyl";
    // The round trip through the file must give back the program's form, not what the view showed.
    ASSERT_TRUE(ListFile::Save(path, window.vsDebtList(), window.vsName()).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(path, debts, names).IsOk());
    EXPECT_EQ(debts.TextMatrix(1, 2), "$1,234.56");
    EXPECT_EQ(debts.TextMatrix(1, 3), "19.9900");
}

TEST_F(GermanMoneyTest, ADebtLoadedForUpdateIsWrittenBackUnchanged) {
    Add({"Visa", "1.234,56", "50,00", "19,99"});
    SelectRow(1);
    window.vsDebtList_DblClick();
    // The form shows the stored amount in German without grouping, and Enter must read it back as
    // the same value.
    EXPECT_EQ(window.Text3()->text(), QStringLiteral("1234,56"));
    // Enter shows a message whose text this test does not check.
    dialogs.ExpectAnyMessage();
    window.cmdEnter()->click();
    EXPECT_EQ(Row(1)[2], "$1,234.56");
    EXPECT_EQ(Row(1)[3], "19.9900");
}

TEST_F(GermanMoneyTest, TheResultsShowGermanMoney) {
    GridTable debtList;
    // The list is given in the program's form; only the results view converts it.
    test::FillDebtList(debtList, {{"Visa", "1234.56", "100", "0"}});
    PayoffEngine engine;
    frmDebtCalc results(DebtCalcSetup{debtList, engine, dialogs, QStringLiteral("Home"), QString()});
    auto* view = results.findChild<GridView*>(QStringLiteral("vsRecalcDebt"));
    ASSERT_NE(view, nullptr);
    const QStringList texts = ShownTexts(*view->model());
    EXPECT_TRUE(texts.contains(kGermanMoney)) << texts.join(QLatin1Char('|')).toStdString();
    // No cell may fall back to dollars.
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QLatin1Char('$'))) << text.toStdString();
    }
}

TEST_F(GermanMoneyTest, PreferencesAreSavedAndApplied) {
    // Starts from the default form so the change made through the preferences can be seen.
    SetDisplayNumbers(NumberLocale{});
    Add({"Visa", "1234.56", "50", "19.99"});
    const QAbstractItemModel& shown = *window.vsDebtListView()->model();
    ASSERT_EQ(shown.data(shown.index(1, 2)).toString(), QStringLiteral("$1,234.56"));

    NumberPreferences offered;
    PreferencesCommand& command =
        PreferencesCommand::Attach(window, [&offered](QWidget*, const NumberPreferences& current) {
            offered = current;
            return std::optional<NumberPreferences>(
                NumberPreferences{QStringLiteral("fr_FR"), QStringLiteral("EUR")});
        });
    command.ShowPreferences();
    // Nothing has been saved yet in the test's settings folder, so the current preferences are the
    // defaults.
    EXPECT_EQ(offered, NumberPreferences{});
    // French groups with a narrow no-break space and puts the currency text after the amount.
    EXPECT_EQ(shown.data(shown.index(1, 2)).toString(), QStringLiteral("1\u202F234,56\u00A0EUR"));
    EXPECT_EQ(NumberPreferences::Load(), (NumberPreferences{QStringLiteral("fr_FR"), QStringLiteral("EUR")}));

    // The next start applies what was saved.
    SetDisplayNumbers(NumberLocale{});
    // With the default form restored just above, only the saved settings can bring French back.
    NumberPreferences::Load().Apply();
    EXPECT_EQ(shown.data(shown.index(1, 2)).toString(), QStringLiteral("1\u202F234,56\u00A0EUR"));
    // Preferences change only the display; the table keeps the program's form.
    EXPECT_EQ(window.vsDebtList().TextMatrix(1, 2), "$1,234.56");
}

class GermanListFileTest : public ListFileCommandsTest {
protected:
    GermanListFileTest() { SetDisplayNumbers(NumberLocaleOf(QLocale(QStringLiteral("de_DE")))); }
    ~GermanListFileTest() override { SetDisplayNumbers(NumberLocale{}); }
};

// A list file reads the same in every locale and in the previous release: what Save writes is
// the program's form, whatever form it was typed in.
TEST_F(GermanListFileTest, SaveWritesTheIncomeAndDebtsInTheProgramsForm) {
    Add({"Visa", "1.234,56", "50,00", "19,99"});
    window.text1()->setText(QStringLiteral("4.250,50"));
    const QString path = Path("german.pyl");
    dialogs.ExpectSaveFileName(path);
    ExpectSaved(path);
    window.mnuSaveAs()->trigger();
    dialogs.VerifyAllShown();
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(path.toStdString(), debts, names).IsOk());
    // The income typed as 4.250,50 is written as 4250.50: no grouping, and a dot for decimals.
    EXPECT_EQ(ListFile::Income(names), "4250.50");
    EXPECT_EQ(debts.TextMatrix(1, 2), "$1,234.56");
    EXPECT_EQ(debts.TextMatrix(1, 3), "19.9900");
}

class GermanPlanTest : public DebtFreePlanFixture {
protected:
    GermanPlanTest() { SetDisplayNumbers(NumberLocaleOf(QLocale(QStringLiteral("de_DE")))); }
    ~GermanPlanTest() override { SetDisplayNumbers(NumberLocale{}); }
};

TEST_F(GermanPlanTest, TheExtraIsTypedAndTheSummaryWrittenInGerman) {
    Open();
    // One decimal typed is shown with two.
    TypeExtra(QStringLiteral("1.000,5"));
    const QString summary = Summary();
    EXPECT_TRUE(summary.contains(QStringLiteral("1.000,50\u00A0€ extra"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QLatin1Char('$'))) << summary.toStdString();
    // "1,000" reads both ways: in German it is one.
    TypeExtra(QStringLiteral("1,000"));
    // The leading space keeps a longer amount that ends in 1,00 from matching.
    EXPECT_TRUE(Summary().contains(QStringLiteral(" 1,00\u00A0€ extra"))) << Summary().toStdString();
}

TEST(PreferencesWindowTest, OffersTheLocaleAndCurrencyAndShowsAnExample) {
    // An empty currency leaves the locale's own symbol, so the example shows euros.
    frmPreferences dialog(NumberPreferences{QStringLiteral("de_DE"), QString()});
    EXPECT_EQ(dialog.Chosen(), (NumberPreferences{QStringLiteral("de_DE"), QString()}));
    auto* example = dialog.findChild<QLabel*>(QStringLiteral("lblExample"));
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->text().startsWith(kGermanMoney)) << example->text().toStdString();
    dialog.findChild<QLineEdit*>(QStringLiteral("txtCurrency"))->setText(QStringLiteral("$"));
    EXPECT_TRUE(example->text().startsWith(QStringLiteral("1.234,56\u00A0$")))
        << example->text().toStdString();
    // An empty locale chooses the first entry of the list.
    dialog.ChooseLocale(QString());
    EXPECT_EQ(dialog.Chosen().locale, QString());
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cboLocale"))->currentIndex(), 0);
}

}  // namespace
}  // namespace paylode
