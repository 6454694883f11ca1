/*
 * Tests that the main window's Help > Contents entry and the results window's Help button open the
 * same modal help window, that both show the same message when the help document is absent, and
 * that About opens the About window. RunCommand queues a zero-delay timer before running a
 * command, so the timer fires inside the modal window's event loop; it records the window's name,
 * title and plain text, then closes the window so the command can return. Each test points the
 * help folder at a fresh temporary directory, resets it to empty afterwards, and builds a main
 * window and a results window over a one-debt list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "support/ScriptedDialogs.h"
#include "windows/HelpCommand.h"
#include "windows/frmAbout.h"
#include "windows/frmDebReduction.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmHelp.h"

namespace paylode {
namespace {

// What a help or About window showed. The defaulted equality lets EXPECT_EQ compare a whole
// optional<ShownWindow> in one step, and PrintTo makes gtest print a mismatch as name, quoted
// title and text.
struct ShownWindow {
    QString name;
    QString title;
    QString text;  // the help document, for the help window

    bool operator==(const ShownWindow&) const = default;
};

void PrintTo(const ShownWindow& shown, std::ostream* os) {
    *os << shown.name.toStdString() << " \"" << shown.title.toStdString() << "\" "
        << shown.text.toStdString();
}

// Runs a command and closes the help or About window that it opens modally; what that window
// showed, or nothing when none opened.
std::optional<ShownWindow> RunCommand(const std::function<void()>& command) {
    std::optional<ShownWindow> shown;
    // The timer is queued before the command runs. A command that opens a modal window blocks in
    // that window's event loop, and the timer fires there with the window as the active modal
    // widget. Any other modal widget, or none, leaves shown empty.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* help = qobject_cast<frmHelp*>(modal);
        if (help == nullptr && qobject_cast<frmAbout*>(modal) == nullptr) {
            return;
        }
        shown = ShownWindow{modal->objectName(), modal->windowTitle(),
                            help ? help->Document()->toPlainText() : QString()};
        // Closing ends the modal loop so that command() returns; without it the test would wait
        // forever.
        modal->close();
    });
    command();
    // When no modal loop ran, the queued timer fires here, before shown and the lambda's reference
    // to it go out of scope.
    QApplication::processEvents();
    return shown;
}

class HelpAndAboutCommandsTest : public testing::Test {
protected:
    HelpAndAboutCommandsTest() {
        HelpCommand::SetHelpFolder(dir_.path());
        mainWindow_.show();
        test::FillDebtList(debtList_, {{"Visa", "300", "100", "18"}});
        resultsWindow_ = std::make_unique<frmDebtCalc>(DebtCalcSetup{
            debtList_, engine_, dialogs_, QStringLiteral("Home"), QString(), -1, false, {}, {}});
        resultsWindow_->show();
    }
    ~HelpAndAboutCommandsTest() override { HelpCommand::SetHelpFolder({}); }

    std::optional<ShownWindow> HelpContents() {
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only return from void
        // functions.
        EXPECT_TRUE(mainWindow_.mnuHelpContents()->isEnabled());
        return RunCommand([this] { mainWindow_.mnuHelpContents()->trigger(); });
    }

    std::optional<ShownWindow> ResultsHelp() {
        auto* cmdHelp = resultsWindow_->findChild<QPushButton*>(QStringLiteral("cmdHelp"));
        EXPECT_NE(cmdHelp, nullptr);
        return RunCommand([cmdHelp] { cmdHelp->click(); });
    }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    PayoffEngine engine_;
    // Declared after dialogs_ and engine_ so that both are constructed before the main window that
    // is built from them.
    frmDebReduction mainWindow_{AppServices{dialogs_, engine_}};
    GridTable debtList_;
    std::unique_ptr<frmDebtCalc> resultsWindow_;
};

TEST_F(HelpAndAboutCommandsTest, BothHelpCommandsShowTheSameHelpWindow) {
    QFile file(dir_.filePath(QStringLiteral("Overview.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 How to pay off your debts.}");
    file.close();
    const ShownWindow expected{QStringLiteral("frmHelp"), QStringLiteral("Paylode Help"),
                               QStringLiteral("How to pay off your debts.")};

    EXPECT_EQ(HelpContents(), expected);
    EXPECT_EQ(ResultsHelp(), expected);
}

TEST_F(HelpAndAboutCommandsTest, BothHelpCommandsShowTheMessageWhenTheDocumentIsMissing) {
    // The message starts with a space and quotes the absolute folder path. It is queued twice
    // because each command shows it once, and neither command opens a window.
    const QString message =
        QStringLiteral(" File not found: %1/Overview.rtf.  Cannot access help file at this time.")
            .arg(QDir(dir_.path()).absolutePath());
    dialogs_.ExpectMessage(message, MessageIcon::Information, MessageButtons::Ok);
    dialogs_.ExpectMessage(message, MessageIcon::Information, MessageButtons::Ok);

    EXPECT_EQ(HelpContents(), std::nullopt);
    EXPECT_EQ(ResultsHelp(), std::nullopt);
}

TEST_F(HelpAndAboutCommandsTest, AboutShowsTheAboutWindow) {
    ASSERT_TRUE(mainWindow_.mnuAbout()->isEnabled());
    EXPECT_EQ(RunCommand([this] { mainWindow_.mnuAbout()->trigger(); }),
              (ShownWindow{QStringLiteral("frmAbout"), QStringLiteral("About Paylode"), QString()}));
}

}  // namespace
}  // namespace paylode
