#include "platform/qt/ThemeColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Known answers of the WCAG measure, worked by hand.
struct ContrastCase {
    friend void PrintTo(const ContrastCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QColor a;
    QColor b;
    double expected;
};

class ContrastOf : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastOf, MatchesTheWorkedAnswer) {
    EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().expected, 0.01);
    EXPECT_NEAR(ContrastRatio(GetParam().b, GetParam().a), GetParam().expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastOf,
    ::testing::Values(ContrastCase{"BlackOnWhite", Qt::black, Qt::white, 21.0},
                      ContrastCase{"SameColour", QColor(120, 30, 200), QColor(120, 30, 200), 1.0},
                      // #777 on white is the classic grey just short of AA.
                      ContrastCase{"GreyJustShort", QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                      ContrastCase{"BlueOnWhite", QColor(0, 0, 255), Qt::white, 8.59},
                      ContrastCase{"BlackOnYellow", Qt::black, QColor(255, 255, 0), 19.56}),
    test::CaseName());

// A colour that reads stays as it is; one that does not is moved just far enough, keeping its hue.
TEST(Readable, KeepsAReadableColourAndMovesAnUnreadableOneJustFarEnough) {
    const QColor dark(36, 36, 36);
    EXPECT_EQ(Readable(QColor(0, 0, 255), Qt::white), QColor(0, 0, 255));
    const QColor moved = Readable(QColor(0, 0, 255), dark);
    EXPECT_GE(ContrastRatio(moved, dark), kTextContrast);
    EXPECT_LT(ContrastRatio(moved, dark), kTextContrast + 1.0) << "moved further than it needed";
    EXPECT_GT(moved.blue(), moved.red()) << "lost its hue";
    const QColor onLight = Readable(QColor(255, 255, 0), Qt::white);
    EXPECT_GE(ContrastRatio(onLight, Qt::white), kTextContrast);
    EXPECT_LT(onLight.blue(), onLight.red());
}

// In a light palette the windows keep the colours they have always had.
TEST(ColoursFor, ALightPaletteKeepsTheProgramsOwnColours) {
    QPalette light(QColor(239, 239, 239));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::WindowText, Qt::black);
    const ThemeColors colours = ColoursFor(light);
    EXPECT_EQ(colours.highlightBack, QColor(255, 255, 128));
    EXPECT_EQ(colours.highlightText, QColor(0, 0, 128));
    EXPECT_EQ(colours.totalBack, QColor(255, 255, 0));
    EXPECT_EQ(colours.link, QColor(0, 0, 255));
    EXPECT_EQ(colours.darkLink, QColor(0, 0, 192));
    EXPECT_EQ(colours.warning, QColor(160, 0, 0));
    EXPECT_EQ(colours.problem, QColor(192, 0, 0));
    EXPECT_EQ(colours.title, QColor(128, 64, 64));
    EXPECT_FALSE(colours.chartDark);
    EXPECT_EQ(colours.chartLines[0], QColor(31, 94, 180));
    EXPECT_EQ(colours.ChartLayer(1), QColor::fromHsv(47, 70, 235));
    EXPECT_EQ(ColoursFor(light).totalBack, PaperColours().totalBack);
}

// In a dark palette every chosen colour reads over what it stands on, and the highlights stay
// tinted (a total row can still be told from the rows above it).
TEST(ColoursFor, ADarkPaletteKeepsEveryTextReadable) {
    const QPalette dark = DarkFusionPalette();
    ASSERT_TRUE(IsDarkPalette(dark));
    const ThemeColors colours = ColoursFor(dark);
    const QColor window = dark.color(QPalette::Window);
    const QColor base = dark.color(QPalette::Base);
    EXPECT_GE(ContrastRatio(colours.highlightText, colours.highlightBack), kTextContrast);
    EXPECT_GE(ContrastRatio(colours.totalText, colours.totalBack), kTextContrast);
    EXPECT_GE(ContrastRatio(dark.color(QPalette::Text), colours.totalBack), kTextContrast);
    for (const QColor& text :
         {colours.link, colours.darkLink, colours.warning, colours.problem, colours.title}) {
        EXPECT_GE(ContrastRatio(text, window), kTextContrast) << text.name().toStdString();
    }
    EXPECT_GE(ContrastRatio(colours.chartText, colours.chartBack), kTextContrast);
    for (const QColor& line : colours.chartLines) {
        EXPECT_GE(ContrastRatio(line, colours.chartBack), kGraphicContrast) << line.name().toStdString();
    }
    EXPECT_NE(colours.totalBack, base);
    EXPECT_GT(colours.totalBack.red(), colours.totalBack.blue()) << "no longer a shade of yellow";
}

}  // namespace
}  // namespace paylode
