/*
 * Checks, from the main window's side, that the view command opens the results window modally with
 * the list name in its title. While that window is open, the debt list stands in highest-rate
 * order. Closing it puts the list back in entry order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTimer>

#include "MainWindowFixture.h"
#include "ResultsWindowTestSupport.h"

namespace paylode {
namespace {

using MainWindowOpensResults = MainWindowFixture;

TEST_F(MainWindowOpensResults, CalculateResultsShowsTheResultsModallyAndClosingRestoresEntryOrder) {
    Add({"Car Loan", "600", "30", "9"});
    Add({"Store Card", "250", "50", "12"});
    Add({"Visa", "300", "100", "18"});
    window.Text5()->setText(QStringLiteral("Home"));
    QString caption;
    std::vector<std::string> orderWhileOpen;
    // The click below returns only once the modal results window closes, so the checks run from a
    // zero-delay timer that fires inside that window's event loop and then close it.
    QTimer::singleShot(0, [&] {
        QWidget* results = QApplication::activeModalWidget();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->objectName(), QStringLiteral("frmDebtCalc"));
        caption = results->findChild<QGroupBox*>(QStringLiteral("Frame6"))->title();
        orderWhileOpen = test::ColumnTexts(window.vsDebtList(), 0, 1);
        results->close();
    });

    ASSERT_TRUE(window.cmdView()->isEnabled());
    window.cmdView()->click();

    EXPECT_EQ(caption, QStringLiteral("Debt Reduction Results for Home"));
    EXPECT_EQ(orderWhileOpen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(test::ColumnTexts(window.vsDebtList(), 0, 1), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace paylode
