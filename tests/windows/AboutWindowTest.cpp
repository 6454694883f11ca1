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

    const QString version = window.lblVersion()->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(version.count(QLatin1Char('.')), 2);
    EXPECT_EQ(version,
              QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
}

}  // namespace
}  // namespace paylode
