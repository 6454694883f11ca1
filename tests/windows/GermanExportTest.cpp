// The tab-separated export is a file format of its own: the results and the schedule write the same
// English file whether their window speaks English or German.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"
#include "windows/Languages.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmPmtSched.h"

namespace paylode {
namespace {

const QString kTranslations = QStringLiteral(PAYLODE_TRANSLATIONS_DIR);

// What one export wrote and what its window showed.
struct Exported {
    QByteArray file;
    std::string shown;
};

// Three debts, so that the results compare their orders in words and the schedule names them.
std::vector<test::TypedDebt> Debts() {
    return {{"Car Loan", "600", "30", "9"}, {"Store Card", "250", "50", "12"}, {"Visa", "300", "100", "18"}};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Clicks the window's export button, answering the save dialog with `path`.
void ExportFrom(QWidget& window, const char* button, ScriptedDialogs& dialogs, const QString& path) {
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(QCoreApplication::translate("ExportCommand", "File exported - File name : ") + path,
                          MessageIcon::Information, MessageButtons::Ok);
    auto* export_ = window.findChild<QAbstractButton*>(QLatin1String(button));
    EXPECT_NE(export_, nullptr) << button;
    if (export_ != nullptr) {
        export_->click();
    }
    dialogs.VerifyAllShown();
}

Exported ExportResults(const QString& path) {
    ScriptedDialogs dialogs;
    PayoffEngine engine;
    GridTable debtList;
    test::FillDebtList(debtList, Debts());
    frmDebtCalc window(DebtCalcSetup{debtList, engine, dialogs, QStringLiteral("Home"), QString(), -1});
    window.show();
    ExportFrom(window, "cndExport", dialogs, path);
    return {ReadAll(path),
            window.findChild<GridView*>(QStringLiteral("vsRecalcDebt"))->Table()->TextExport()};
}

Exported ExportSchedule(const QString& path) {
    ScriptedDialogs dialogs;
    PayoffEngine engine;
    GridTable debtList;
    test::FillDebtList(debtList, Debts());
    PayoffChoices choices;
    choices.SelectedOption = PayoffOrder::HighestRate;
    EXPECT_FALSE(engine.Calculate(debtList, choices).CalcStopped());
    frmPmtSched window(engine, PayoffOrder::HighestRate, QStringLiteral("Home"), debtList.Rows() - 1,
                       YearMonth{2026, 11}, dialogs);
    window.show();
    ExportFrom(window, "cmdExport", dialogs, path);
    return {ReadAll(path), window.findChild<GridView*>(QStringLiteral("vsPmtSched"))->Table()->TextExport()};
}

struct ExportCase {
    friend void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Exported (*exportTo)(const QString& path);
};

class GermanExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(GermanExportTest, WritesTheEnglishFile) {
    QTemporaryDir folder;
    const Exported english = GetParam().exportTo(folder.filePath(QStringLiteral("english.xls")));
    Exported german;
    {
        Languages languages;
        ASSERT_EQ(languages.Install(QLocale(QLocale::German, QLocale::Germany), kTranslations),
                  QStringLiteral("de"));
        german = GetParam().exportTo(folder.filePath(QStringLiteral("german.xls")));
    }
    ASSERT_FALSE(english.file.isEmpty());
    // The window itself speaks German...
    EXPECT_NE(german.shown, english.shown);
    // ...and its file is the English one, byte for byte.
    EXPECT_EQ(german.file.toStdString(), english.file.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Windows, GermanExportTest,
                         ::testing::Values(ExportCase{"Results", &ExportResults},
                                           ExportCase{"Schedule", &ExportSchedule}),
                         test::CaseName());

}  // namespace
}  // namespace paylode
