/*
 * Decides the windows' colours from a palette and keeps them current. ColoursFor starts from the
 * program's light-window colours. Through ThemedBackground, Readable and the luminance and
 * contrast helpers, it darkens backgrounds and lightens texts only as far as a dark palette needs.
 * FollowPalette applies the result to a widget at once and installs a PaletteFollower that applies
 * it again when the application palette's cache key changes; FitStyleSheet and FitTextColour build
 * on FollowPalette. Fixed palettes for paper and for a dark Fusion desktop go through the same
 * ColoursFor.
 */
#include "ThemeColors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace paylode {

namespace {

// Converts an sRGB channel in 0..1 to linear light. Small values scale linearly, and the rest
// follow the 2.4 power curve.
double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Relative luminance: the linear channels weighted by the eye's sensitivity, from 0 for black to 1
// for white.
double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

// Blends each channel linearly, with share 0 giving from and 1 giving to. For example, navy
// (0,0,128) toward white at 0.5 gives (128,128,192). The result is always opaque.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto blend = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

// How much of a light-window colour is kept in its dark shade: enough to tell its hue, little enough
// for a light text over it.
constexpr double kDarkShade = 0.28;

// The program's own colours, chosen for light windows.
const QColor kLightYellow(255, 255, 128);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 192);
const QColor kWarningRed(160, 0, 0);
const QColor kProblemRed(192, 0, 0);
const QColor kTitle(128, 64, 64);
// The orders' lines, the minimums' grey last.
const std::array<QColor, 7> kChartLines{QColor(31, 94, 180),  QColor(34, 139, 34), QColor(214, 115, 20),
                                        QColor(128, 60, 160), QColor(0, 128, 128), QColor(170, 40, 90),
                                        QColor(110, 110, 110)};

// Applies a widget's colours again when the application's palette changes. The widget hears of it
// as its own palette changing, which its new colours change again: only a new application palette
// counts. A widget whose colours come from a style sheet is not told: its window is.
class PaletteFollower : public QObject {
public:
    // Parenting to the widget ties the follower's life to it. The window's events are watched as
    // well, because a widget styled by a style sheet is not told of the change. applied_ starts at
    // the current palette, which FollowPalette has just applied.
    PaletteFollower(QWidget* widget, std::function<void(const ThemeColors&)> apply)
        : QObject(widget), apply_(std::move(apply)), applied_(QGuiApplication::palette().cacheKey()) {
        widget->installEventFilter(this);
        if (widget->window() != widget) {
            widget->window()->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool change =
            event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange;
        // Both event kinds arrive, including the widget's own palette change that apply_ causes.
        // Acting only when the application palette's cache key differs from the last one applied
        // stops that loop.
        if (change && QGuiApplication::palette().cacheKey() != applied_) {
            applied_ = QGuiApplication::palette().cacheKey();
            apply_(ColoursFor(QGuiApplication::palette()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const ThemeColors&)> apply_;
    qint64 applied_;
};

}  // namespace

void FollowPalette(QWidget* widget, std::function<void(const ThemeColors&)> apply) {
    apply(ColoursFor(QGuiApplication::palette()));
    // The widget owns the follower through QObject parenting, so no pointer to it is kept.
    new PaletteFollower(widget, std::move(apply));
}

void FitStyleSheet(QWidget* widget, const QString& sheet, QColor ThemeColors::*first,
                   QColor ThemeColors::*second) {
    FollowPalette(widget, [widget, sheet, first, second](const ThemeColors& colours) {
        // QString::arg fills the lowest-numbered placeholder, so first fills %1 and second then
        // fills %2.
        QString filled = sheet.arg((colours.*first).name());
        if (second != nullptr) {
            filled = filled.arg((colours.*second).name());
        }
        widget->setStyleSheet(filled);
    });
}

void FitTextColour(QWidget* widget, QColor ThemeColors::*colour) {
    FollowPalette(widget, [widget, colour](const ThemeColors& colours) {
        // Starting from the widget's current palette keeps its other roles; only WindowText
        // changes.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colours.*colour);
        widget->setPalette(palette);
    });
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to both sides keeps the ratio finite for black: black on white is 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    // A palette counts as dark when its window background is darker than its window text.
    return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

QColor Readable(const QColor& wanted, const QColor& background, double least) {
    if (ContrastRatio(wanted, background) >= least) {
        return wanted;
    }
    // Toward whichever end lies further from the background: there the contrast can be reached.
    const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    // Mixes in steps of 2.5% toward the end colour and returns the first step that reaches least;
    // if none does, the end colour itself is returned.
    constexpr int kSteps = 40;
    for (int step = 1; step < kSteps; ++step) {
        const QColor mixed = Mix(wanted, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(mixed, background) >= least) {
            return mixed;
        }
    }
    return end;
}

QColor ThemedBackground(const QColor& wanted, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return wanted;
    }
    // Takes 28% of the wanted colour over the palette's base: yellow (255,255,0) over base
    // (36,36,36) gives (97,97,26).
    return Mix(palette.color(QPalette::Base), wanted, kDarkShade);
}

QColor TextOver(const QColor& background, const QPalette& palette) {
    // Uses the default text contrast, 4.5.
    return Readable(palette.color(QPalette::Text), background);
}

QColor ThemeColors::ChartLayer(std::size_t layer) const {
    // Neighbouring layers differ in hue; all are far enough from the lines for them to show over.
    const int hue = static_cast<int>(layer * 47 % 360);
    return chartDark ? QColor::fromHsv(hue, 120, 115) : QColor::fromHsv(hue, 70, 235);
}

ThemeColors ColoursFor(const QPalette& palette) {
    ThemeColors colours;
    const QColor window = palette.color(QPalette::Window);
    // Each background is decided before its text because the text is made readable against that
    // background; links, reds and the title are checked against the window colour.
    colours.highlightBack = ThemedBackground(kLightYellow, palette);
    colours.highlightText = Readable(kNavy, colours.highlightBack);
    colours.totalBack = ThemedBackground(kYellow, palette);
    colours.totalText = TextOver(colours.totalBack, palette);
    colours.link = Readable(kBlue, window);
    colours.darkLink = Readable(kDarkBlue, window);
    colours.warning = Readable(kWarningRed, window);
    colours.problem = Readable(kProblemRed, window);
    colours.title = Readable(kTitle, window);

    colours.chartDark = IsDarkPalette(palette);
    if (colours.chartDark) {
        colours.chartBack = palette.color(QPalette::Base);
        colours.chartText = TextOver(colours.chartBack, palette);
        // Grid lines sit a quarter of the way from the chart background toward its text colour.
        colours.chartGrid = Mix(colours.chartBack, colours.chartText, 0.25);
    } else {
        // Qt Charts' own light theme, as the chart has always been drawn.
        colours.chartBack = Qt::white;
        colours.chartText = QColor(0x40, 0x40, 0x44);
        colours.chartGrid = QColor(0xe0, 0xe0, 0xe0);
    }
    for (std::size_t i = 0; i < kChartLines.size(); ++i) {
        // Chart lines need only the graphics contrast, 3:1, against the chart background.
        colours.chartLines[i] = Readable(kChartLines[i], colours.chartBack, kGraphicContrast);
    }
    return colours;
}

QPalette PaperPalette() {
    // QPalette(QColor) derives every role from one button colour; the four roles set here are the
    // ones ColoursFor reads.
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

ThemeColors PaperColours() {
    return ColoursFor(PaperPalette());
}

// ColoursFor treats this palette as dark because its Window (53,53,53) is darker than its
// WindowText (230,230,230).
QPalette DarkFusionPalette() {
    const QColor window(53, 53, 53);
    const QColor base(36, 36, 36);
    const QColor text(230, 230, 230);
    const QColor disabled(128, 128, 128);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(46, 46, 46));
    palette.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 80, 80));
    palette.setColor(QPalette::Link, QColor(100, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    palette.setColor(QPalette::Highlight, QColor(42, 110, 190));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled texts turn grey, and a disabled Base takes the window colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

}  // namespace paylode
