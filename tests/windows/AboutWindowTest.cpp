/*
 * Builds the about window and checks what it shows: its title, the heading's text and colour, that
 * it is modal, the version line and the licence line. The licence test shows the window first, so
 * that visibility and layout geometry are those a user would see.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "windows/Version.h"
#include "windows/frmAbout.h"

namespace paylode {
namespace {

TEST(AboutWindowTest, ShowsTheTitleAndTheProjectVersion) {
    frmAbout window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("About Paylode"));
    EXPECT_EQ(window.lblTitle()->text(), QStringLiteral("Paylode -  Debt Reduction Calculator and Analyzer"));
    EXPECT_EQ(window.lblTitle()->palette().color(QPalette::WindowText), QColor(128, 64, 64));
    EXPECT_TRUE(window.isModal());

    // The pattern alone would accept any three dotted numbers. The dot count and the comparison
    // with the version constants tie the label to the version built in.
    const QString version = window.lblVersion()->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(version.count(QLatin1Char('.')), 2);
    EXPECT_EQ(version,
              QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
}

TEST(AboutWindowTest, NamesTheLicence) {
    frmAbout window;
    // Shown first, because a label in a window that was never shown reports itself as not visible.
    window.show();
    EXPECT_TRUE(window.lblLicense()->isVisible());
    EXPECT_TRUE(window.lblLicense()->text().contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(window.lblLicense()->text().contains(QStringLiteral("GNU General Public License")));
    // Below the version, inside the window.
    EXPECT_GT(window.lblLicense()->geometry().top(), window.lblVersion()->geometry().bottom());
    // Holds only when the label's whole rectangle lies inside the window's own rectangle, so no
    // part of the licence text is cut off.
    EXPECT_TRUE(window.rect().contains(window.lblLicense()->geometry()));
}

}  // namespace
}  // namespace paylode
