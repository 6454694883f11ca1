// Every text of every window reads against what it stands on, in the light palette and in a dark
// one: labels, fields, buttons, the cells of every table (total rows included) and the chart.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPalette>
#include <QPrinter>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QValueAxis>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "EveryWindow.h"
#include "engine/PlanComparison.h"
#include "platform/qt/ThemeColors.h"
#include "support/PdfText.h"
#include "windows/PlanChart.h"
#include "windows/PlanPrinter.h"

namespace paylode {
namespace {

using test::EveryWindow;
using test::Program;
using test::WindowCase;

// The palette the windows are built and shown in for the length of a test.
class PaletteInUse {
public:
    // Saves the application palette before replacing it, so that the destructor can put it back.
    // Windows built while this object lives start in the new palette.
    explicit PaletteInUse(const QPalette& palette) : before_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteInUse() { QApplication::setPalette(before_); }
    // Copying is deleted because a copy would restore the saved palette a second time.
    PaletteInUse(const PaletteInUse&) = delete;
    PaletteInUse& operator=(const PaletteInUse&) = delete;

private:
    QPalette before_;
};

// Collects every text/background pair that is checked, with the pairs that fall short. The count
// lets a test tell that something was checked at all.
class Pairs {
public:
    // Lines of a chart pass a lower graphics threshold; all other texts use the text threshold. A
    // ratio of 3.949 is printed as "3.95:1".
    void Check(const QString& where, const QColor& text, const QColor& back, double least = kTextContrast) {
        const double ratio = ContrastRatio(text, back);
        ++checked_;
        if (ratio < least) {
            faults_ << QStringLiteral("%1: %2 on %3 is %4:1")
                           .arg(where, text.name(), back.name())
                           .arg(ratio, 0, 'f', 2);
        }
    }
    int Checked() const { return checked_; }
    const QStringList& Faults() const { return faults_; }

private:
    int checked_ = 0;
    QStringList faults_;
};

// The object name alone can be empty, so the class name is added, for example "cmdCalc
// (QPushButton)".
QString Where(const QWidget* widget) {
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromUtf8(widget->metaObject()->className()));
}

// What a widget that paints no background of its own stands on: the nearest one that does, or the
// window.
QColor BackgroundUnder(const QWidget* widget) {
    // Starts at the widget itself, so a widget that fills its own background is measured against
    // that fill. The stylesheet test only looks for the word, but the colour is still read from
    // the palette of that ancestor.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->styleSheet().contains(QStringLiteral("background")) ||
            w->isWindow()) {
            return w->palette().color(QPalette::Active, w->backgroundRole());
        }
    }
    // Reached only for a null widget, because the topmost ancestor of any widget is a window and
    // stops the loop.
    return QApplication::palette().color(QPalette::Window);
}

void CheckLabel(const QLabel* label, Pairs& pairs) {
    const QColor back = BackgroundUnder(label);
    pairs.Check(Where(label), label->palette().color(QPalette::Active, label->foregroundRole()), back);
    // Links take the palette's Link colour, not the label's foreground, so they are checked as a
    // second pair.
    if (label->text().contains(QStringLiteral("<a "))) {
        pairs.Check(Where(label) + QStringLiteral(" link"),
                    label->palette().color(QPalette::Active, QPalette::Link), back);
    }
}

// Fields and buttons draw their own background in the palette's colours.
void CheckControl(const QWidget* control, Pairs& pairs) {
    // The branches are tried in order. A widget that matches none of them, such as a plain
    // container, adds no pair.
    const QPalette& palette = control->palette();
    if (qobject_cast<const QLineEdit*>(control) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(control) != nullptr) {
        pairs.Check(Where(control), palette.color(QPalette::Active, QPalette::Text),
                    palette.color(QPalette::Active, QPalette::Base));
    } else if (qobject_cast<const QComboBox*>(control) != nullptr) {
        pairs.Check(Where(control), palette.color(QPalette::Active, QPalette::ButtonText),
                    palette.color(QPalette::Active, QPalette::Button));
    } else if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
        // Push and tool buttons paint a button face behind their text. Check boxes and radio
        // buttons draw window text straight onto what lies under them.
        const bool push = control->inherits("QPushButton") || control->inherits("QToolButton");
        pairs.Check(Where(control),
                    palette.color(QPalette::Active, push ? QPalette::ButtonText : QPalette::WindowText),
                    push ? palette.color(QPalette::Active, QPalette::Button) : BackgroundUnder(control));
    } else if (qobject_cast<const QTextEdit*>(control) != nullptr) {
        pairs.Check(Where(control), palette.color(QPalette::Active, QPalette::Text),
                    palette.color(QPalette::Active, QPalette::Base));
        pairs.Check(Where(control) + QStringLiteral(" link"), palette.color(QPalette::Active, QPalette::Link),
                    palette.color(QPalette::Active, QPalette::Base));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control); group != nullptr) {
        // The title is measured against the group's own fill when it has one, because the search
        // for a background starts at the group.
        pairs.Check(Where(control), palette.color(QPalette::Active, QPalette::WindowText),
                    BackgroundUnder(group));
    }
}

// A role value may hold a brush or a colour. A brush with no style, an invalid colour or a value
// that converts to neither means the model gives no colour, so the view's default is used.
QColor RoleColour(const QVariant& value, const QColor& otherwise) {
    if (value.canConvert<QBrush>()) {
        const QBrush brush = value.value<QBrush>();
        if (brush.style() != Qt::NoBrush) {
            return brush.color();
        }
    }
    if (value.canConvert<QColor>() && value.value<QColor>().isValid()) {
        return value.value<QColor>();
    }
    return otherwise;
}

// Every cell that holds a text, as the view's delegate paints it when not selected.
void CheckCells(const QAbstractItemView* view, Pairs& pairs) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) {
        return;
    }
    const QPalette& palette = view->palette();
    const auto* table = qobject_cast<const QTableView*>(view);
    const bool alternate = view->alternatingRowColors();
    // The number of rows is capped so that long schedules stay quick; rows past the cap are not
    // checked.
    constexpr int kMostRows = 400;
    for (int row = 0; row < std::min(model->rowCount(), kMostRows); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            // A cell with no text has nothing to read, so its colours are never compared.
            if (model->data(index, Qt::DisplayRole).toString().isEmpty()) {
                continue;
            }
            // When rows alternate, odd rows stand on AlternateBase: row 3 uses AlternateBase and
            // row 4 uses Base.
            const QColor base = palette.color(
                QPalette::Active, alternate && row % 2 == 1 ? QPalette::AlternateBase : QPalette::Base);
            // A colour given by the model for the cell overrides the palette, both behind the text
            // and for the text itself.
            const QColor back = RoleColour(model->data(index, Qt::BackgroundRole), base);
            const QColor text = RoleColour(model->data(index, Qt::ForegroundRole),
                                           palette.color(QPalette::Active, QPalette::Text));
            pairs.Check(QStringLiteral("%1 cell %2,%3").arg(Where(view)).arg(row).arg(col), text, back);
        }
    }
    // Headings are checked once for each table whose header is visible, using the header's own
    // button colours.
    if (table != nullptr && table->horizontalHeader()->isVisible()) {
        const QPalette& header = table->horizontalHeader()->palette();
        pairs.Check(Where(view) + QStringLiteral(" headings"),
                    header.color(QPalette::Active, QPalette::ButtonText),
                    header.color(QPalette::Active, QPalette::Button));
    }
}

// The chart's texts against its background, and its lines, which need the contrast of graphics.
// A chart's background may be a gradient: a text must read over every colour of it.
QList<QColor> BrushColours(const QBrush& brush) {
    // A gradient with two stops gives two colours, so each chart text is checked twice. A plain
    // brush gives one colour.
    QList<QColor> colours;
    if (const QGradient* gradient = brush.gradient()) {
        for (const QGradientStop& stop : gradient->stops()) {
            colours << stop.second;
        }
    } else {
        colours << brush.color();
    }
    return colours;
}

void CheckChart(const PlanChart* view, Pairs& pairs) {
    const QChart* chart = view->chart();
    // The outer loop runs over the background colours, so the legend, every axis and every line
    // are checked against each of them.
    for (const QColor& back : BrushColours(chart->backgroundBrush())) {
        pairs.Check(Where(view) + QStringLiteral(" legend"), chart->legend()->labelColor(), back);
        for (const QAbstractAxis* axis : chart->axes()) {
            pairs.Check(Where(view) + QStringLiteral(" axis labels"), axis->labelsColor(), back);
        }
        for (const QAbstractSeries* series : chart->series()) {
            // Only line series are measured; series of other kinds add no pair.
            if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
                pairs.Check(Where(view) + QStringLiteral(" line ") + series->name(), line->pen().color(),
                            back, kGraphicContrast);
            }
        }
    }
}

Pairs CheckWindow(QWidget& window) {
    Pairs pairs;
    // findChildren reaches every descendant but not the window itself.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The palette and style a widget ends up with are applied when it is polished. Reading
        // colours before that could measure the wrong ones.
        widget->ensurePolished();
        if (!widget->isEnabled()) {
            continue;  // a control that cannot be used is exempt, and drawn faint on purpose
        }
        // A label is matched before the item view and chart tests; anything else falls through to
        // the checks for fields and buttons.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            CheckLabel(label, pairs);
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            if (qobject_cast<const QHeaderView*>(view) == nullptr) {  // headings go with their table
                CheckCells(view, pairs);
            }
        } else if (const auto* chart = qobject_cast<const PlanChart*>(widget)) {
            CheckChart(chart, pairs);
        } else {
            CheckControl(widget, pairs);
        }
    }
    return pairs;
}

struct PaletteCase {
    friend void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    // Called only when the test runs. The Light case therefore takes whatever palette the
    // application has at that moment.
    QPalette (*palette)();
    // The desktop turns dark while the window is open, rather than before it is made.
    bool whileShown;
};

const PaletteCase kPalettes[] = {
    {"Light", [] { return QApplication::palette(); }, false},
    {"Dark", &DarkFusionPalette, false},
    {"TurnedDark", &DarkFusionPalette, true},
};

class WindowContrast : public ::testing::TestWithParam<std::tuple<WindowCase, PaletteCase>> {};

TEST_P(WindowContrast, EveryTextReadsAgainstItsBackground) {
    const auto& [windowCase, paletteCase] = GetParam();
    // inUse is declared before the window, so the window is destroyed first and the palette is
    // restored afterwards. The optional lets the palette be set either before the window is built
    // or after it is shown.
    std::optional<PaletteInUse> inUse;
    if (!paletteCase.whileShown) {
        inUse.emplace(paletteCase.palette());
    }
    Program program;
    std::unique_ptr<QWidget> window = windowCase.make(program);
    window->show();
    if (paletteCase.whileShown) {
        inUse.emplace(paletteCase.palette());
        QApplication::processEvents();  // the windows take a new palette in the event loop
    }
    const Pairs pairs = CheckWindow(*window);
    // Without this check, a window in which no pair was found would pass without testing anything.
    EXPECT_GT(pairs.Checked(), 0);
    EXPECT_TRUE(pairs.Faults().isEmpty()) << pairs.Faults().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowContrast,
                         ::testing::Combine(::testing::ValuesIn(EveryWindow()),
                                            ::testing::ValuesIn(kPalettes)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowCase, PaletteCase>>& param) {
                             // The test name joins the window case name to the palette name: a
                             // case X with Dark gives "XDark".
                             return std::string(std::get<0>(param.param).name) +
                                    std::get<1>(param.param).name;
                         });

// Paper is white whatever the screen shows: the plan's printout and its chart come out the same
// in a dark palette as in the light one.
QImage PrintedPlanPage(const QTemporaryDir& folder, const QString& name) {
    // The same program data and the same plan inputs are used on every call, so the light and dark
    // pages can differ only through the palette.
    Program program;
    const std::vector<PlanDebt> debts = ReadPlanDebts(program.debtList).Value().debts;
    auto displayed = std::make_shared<DisplayedPlan>();
    displayed->comparison = ComparePlans(PlanInputs{debts, 50, YearMonth{2027, 1}}, kPayoffOrders, true);
    displayed->plan = displayed->comparison.plans.front();
    displayed->stacked = true;
    GridTable table;
    // Two columns with one fixed heading row, set through the text matrix, and then a row given as
    // tab-separated text.
    table.SetCols(2);
    table.SetRows(1);
    table.SetFixedRows(1);
    table.SetTextMatrix(0, 0, "Plan");
    table.SetTextMatrix(0, 1, "Paid");
    table.AddItem("Highest rate first\t$1,000.00");
    // An empty table, used for the two parts of the printout that show nothing.
    const GridTable none;
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const PlanPrintout printout{QStringLiteral("Printout"),
                                QStringLiteral("A sentence."),
                                QString(),
                                table,
                                none,
                                none,
                                QStringLiteral("Debts"),
                                table,
                                PlanChart::Picture(displayed, QSize(600, 300), 1)};
    EXPECT_TRUE(PrintPlan(printer, QStringLiteral("plan"), printout).IsOk());
    // Renders the first page of the written PDF as an image, for comparison pixel by pixel.
    return PdfText::PageImage(path, 1);
}

TEST(PaperColours, APrintedPlanIsTheSameInADarkPalette) {
    QTemporaryDir folder;
    const QImage light = PrintedPlanPage(folder, QStringLiteral("light"));
    QImage dark;
    {
        PaletteInUse inUse(DarkFusionPalette());
        dark = PrintedPlanPage(folder, QStringLiteral("dark"));
    }
    // Two failed renders could both be null and still compare equal, so the light page must exist
    // first.
    ASSERT_FALSE(light.isNull());
    EXPECT_TRUE(light == dark) << "the printout follows the screen's palette";
}

}  // namespace
}  // namespace paylode
