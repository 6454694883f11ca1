// Every window built, shown and destroyed as the program does it, its tables filled and shown.
// A view or model that reached its table after the table was gone is a use after free: the
// sanitizer build of the tests reports it here.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "engine/PlanDebtList.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmAbout.h"
#include "windows/frmDebReduction.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmDebtFreePlan.h"
#include "windows/frmHelp.h"
#include "windows/frmPmtSched.h"

namespace paylode {
namespace {

// What the windows are built from: a calculated list of three debts.
struct Program {
    Program() {
        test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"},
                                      {"Store Card", "250", "50", "12"},
                                      {"Visa", "300", "100", "18"}});
    }

    ScriptedDialogs dialogs;
    PayoffEngine engine;
    GridTable debtList;
};

struct WindowCase {
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<std::unique_ptr<QWidget>(Program&)> make;
};

class WindowLifetime : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowLifetime, BuildsShowsAndDestroysCleanly) {
    Program program;
    std::unique_ptr<QWidget> window = GetParam().make(program);
    window->show();
    EXPECT_TRUE(window->isVisible());
    window.reset();
    program.dialogs.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLifetime,
    ::testing::Values(
        WindowCase{"MainWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       auto window = std::make_unique<frmDebReduction>(AppServices{p.dialogs, p.engine});
                       window->vsDebtList() = p.debtList;
                       return window;
                   }},
        WindowCase{"ResultsWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       return std::make_unique<frmDebtCalc>(
                           DebtCalcSetup{p.debtList, p.engine, p.dialogs, QStringLiteral("Home"), QString()});
                   }},
        WindowCase{"ScheduleWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       frmDebtCalc results(
                           DebtCalcSetup{p.debtList, p.engine, p.dialogs, QStringLiteral("Home"), QString()});
                       return std::make_unique<frmPmtSched>(p.engine, PayoffOrder::HighestRate,
                                                            QStringLiteral("Home"), 3, YearMonth{2027, 1},
                                                            p.dialogs);
                   }},
        WindowCase{"DebtFreePlanWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       return std::make_unique<frmDebtFreePlan>(DebtFreePlanSetup{
                           ReadPlanDebts(p.debtList).Value().debts, p.dialogs, 50, QStringLiteral("Home")});
                   }},
        WindowCase{"HelpWindow",
                   [](Program&) -> std::unique_ptr<QWidget> { return std::make_unique<frmHelp>(); }},
        WindowCase{"AboutWindow",
                   [](Program&) -> std::unique_ptr<QWidget> { return std::make_unique<frmAbout>(); }}),
    test::CaseName());

}  // namespace
}  // namespace paylode
