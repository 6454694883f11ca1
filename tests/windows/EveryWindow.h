/*
 * Lists each window of the program as a named factory over one shared Program, which holds
 * scripted dialogs, a payoff engine and a debt list filled with three debts. A test runs over
 * every window by taking the vector from EveryWindow and calling each case's make with a Program.
 * The caller then owns the widget that make returns. PrintTo makes parameterized tests show the
 * case's name. Two factories read the list through ReadPlanDebts and call Value() on the result
 * without a check, so the three debts must read as a plan.
 */
#pragma once

// Every window of the program, built as the program builds it on a calculated list of three debts:
// the table of windows that the tests of all windows go through.

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "engine/PlanDebtList.h"
#include "support/ScriptedDialogs.h"
#include "windows/CalendarDialog.h"
#include "windows/JournalPreviewDialog.h"
#include "windows/frmAbout.h"
#include "windows/frmDebReduction.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmDebtFreePlan.h"
#include "windows/frmHelp.h"
#include "windows/frmPmtSched.h"
#include "windows/frmPreferences.h"

namespace paylode::test {

// What the windows are built from: a calculated list of three debts.
struct Program {
    // The list is filled once, when the Program is built. Every factory that is given this Program
    // starts from the same three debts.
    Program() {
        test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"},
                                      {"Store Card", "250", "50", "12"},
                                      {"Visa", "300", "100", "18"}});
    }

    ScriptedDialogs dialogs;
    PayoffEngine engine;
    GridTable debtList;
};

// One entry of the table: a name for test output, and a factory that builds the window from a
// Program.
struct WindowCase {
    // Lets googletest print a parameter as its name, for example "MainWindow".
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<std::unique_ptr<QWidget>(Program&)> make;
};

inline std::vector<WindowCase> EveryWindow() {
    return {
        WindowCase{"MainWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       auto window = std::make_unique<frmDebReduction>(AppServices{p.dialogs, p.engine});
                       // vsDebtList() is assigned to, so the new main window takes a copy of the
                       // prepared list as its own.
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
                       // This results window is not handed on. It is built only for what its
                       // construction does with the shared Program before the schedule window is
                       // made, and it is destroyed when the lambda returns.
                       frmDebtCalc results(
                           DebtCalcSetup{p.debtList, p.engine, p.dialogs, QStringLiteral("Home"), QString()});
                       // The 3 matches the three debts. GermanExportTest passes Rows() - 1 in this
                       // place, which is 3 for a header row plus three debts.
                       return std::make_unique<frmPmtSched>(p.engine, PayoffOrder::HighestRate,
                                                            QStringLiteral("Home"), 3, YearMonth{2027, 1},
                                                            p.dialogs);
                   }},
        WindowCase{"DebtFreePlanWindow",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       // The plan window gets the debts as ReadPlanDebts reads them, 50 extra and
                       // the name "Home", and leaves the rest of its setup at the defaults.
                       return std::make_unique<frmDebtFreePlan>(DebtFreePlanSetup{
                           ReadPlanDebts(p.debtList).Value().debts, p.dialogs, 50, QStringLiteral("Home")});
                   }},
        WindowCase{"CalendarDialog",
                   [](Program&) -> std::unique_ptr<QWidget> {
                       return std::make_unique<CalendarDialog>(std::vector<std::string>{"Car Loan", "Visa"},
                                                               std::vector<int>{1, 15}, 30);
                   }},
        WindowCase{"JournalPreviewDialog",
                   [](Program& p) -> std::unique_ptr<QWidget> {
                       // The two entries differ: only the first gives the fourth value, so the
                       // preview shows both forms.
                       return std::make_unique<JournalPreviewDialog>(
                           std::vector<JournalEntry>{{YearMonth{2027, 1}, "1", 580, 30.0},
                                                     {YearMonth{2027, 1}, "3", 210}},
                           ReadPlanDebts(p.debtList).Value());
                   }},
        WindowCase{"HelpWindow",
                   [](Program&) -> std::unique_ptr<QWidget> { return std::make_unique<frmHelp>(); }},
        WindowCase{"AboutWindow",
                   [](Program&) -> std::unique_ptr<QWidget> { return std::make_unique<frmAbout>(); }},
        WindowCase{"PreferencesWindow", [](Program&) -> std::unique_ptr<QWidget> {
                       // Default preferences: the window needs no Program.
                       return std::make_unique<frmPreferences>(NumberPreferences{});
                   }}};
}

}  // namespace paylode::test
