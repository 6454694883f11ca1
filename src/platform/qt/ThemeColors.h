#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>

class QWidget;

namespace paylode {

// The least contrast of a text against its background (WCAG AA for ordinary text), and of a chart's
// lines and areas against theirs (WCAG for graphics).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3.0;

// The contrast of two colours as WCAG 2 measures it: 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// A palette whose windows are darker than their texts: a dark desktop.
bool IsDarkPalette(const QPalette& palette);

// `wanted` when it keeps `least` contrast against `background`; otherwise `wanted` mixed toward
// white (over a dark background) or black (over a light one) just enough that it does. The program's
// colours were chosen for light windows, where they stay as they are.
QColor Readable(const QColor& wanted, const QColor& background, double least = kTextContrast);

// A background chosen for light windows (the yellow of a total row) as it stands in `palette`:
// itself in a light palette; in a dark one a dark shade of it over the palette's base, so that the
// palette's light text reads over it as the dark text does over the yellow.
QColor ThemedBackground(const QColor& wanted, const QPalette& palette);

// What a text over `background` is drawn in: the palette's text colour, made readable there.
QColor TextOver(const QColor& background, const QPalette& palette);

// Every colour the windows choose, decided in one place for the palette they are shown in. In the
// light palette these are the program's own colours; in a dark one the same hues, each readable over
// what it stands on.
struct ThemeColors {
    // The advice under the results and the plan's summary: navy on light yellow.
    QColor highlightBack;
    QColor highlightText;
    // The total rows of the tables: yellow.
    QColor totalBack;
    QColor totalText;
    // Labels that read as links: blue, and the dark blue of the results' first link.
    QColor link;
    QColor darkLink;
    // A warning beside a field (the results that no longer match the list) and a problem with an
    // entered amount: dark reds.
    QColor warning;
    QColor problem;
    // The About window's title.
    QColor title;

    // The plan's chart: whether it is drawn dark, its background, texts and grid lines, its lines
    // (one per payoff order, in the orders' table sequence: highest rate, lowest balance, as
    // entered, minimum payments only) and its stacked areas.
    bool chartDark = false;
    QColor chartBack;
    QColor chartText;
    QColor chartGrid;
    std::array<QColor, 7> chartLines;  // one per order, the minimums' last
    QColor ChartLayer(std::size_t layer) const;
};

ThemeColors ColoursFor(const QPalette& palette);

// Paper: black on white, whatever the screen shows; and the colours chosen for it.
QPalette PaperPalette();
ThemeColors PaperColours();

// Gives `widget` its colours through `apply`, with those of the application's palette now, and again
// each time that palette changes (the desktop turned dark or light) for as long as the widget lives.
void FollowPalette(QWidget* widget, std::function<void(const ThemeColors&)> apply);

// A widget's style sheet with the colours named for `%1` and `%2`, and a widget's text in one of the
// colours, both following the palette.
void FitStyleSheet(QWidget* widget, const QString& sheet, QColor ThemeColors::*first,
                   QColor ThemeColors::*second = nullptr);
void FitTextColour(QWidget* widget, QColor ThemeColors::*colour);

// Fusion's colours for a dark desktop: what the screenshots and the tests of a dark palette use.
QPalette DarkFusionPalette();

}  // namespace paylode
