// Every window built, shown and destroyed as the program does it, its tables filled and shown.
// A view or model that reached its table after the table was gone is a use after free: the
// sanitizer build of the tests reports it here.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "EveryWindow.h"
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

using test::EveryWindow;
using test::Program;
using test::WindowCase;

class WindowLifetime : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowLifetime, BuildsShowsAndDestroysCleanly) {
    Program program;
    std::unique_ptr<QWidget> window = GetParam().make(program);
    window->show();
    EXPECT_TRUE(window->isVisible());
    window.reset();
    program.dialogs.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLifetime, ::testing::ValuesIn(EveryWindow()), test::CaseName());

}  // namespace
}  // namespace paylode
