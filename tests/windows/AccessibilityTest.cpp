// What a screen reader finds in each window: every control it can reach has a name, no two fields
// of one window share a name, and every table says which table it is.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTest>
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
#include "windows/AccessibleNames.h"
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

// Roles a user types or chooses a value in: two of them with one name cannot be told apart.
bool IsInput(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Table:
        case QAccessible::Chart:
            return true;
        default:
            return false;
    }
}

QString Describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object != nullptr ? object->objectName() : QStringLiteral("?"))
        .arg(static_cast<int>(node->role()));
}

// Walks the tree as a reader does; a table's cells are its own (they are named by the model).
// What a reader says for a control: on Linux a choice list's own name is its value, and the
// label set beside it (its buddy) names it.
QString SpokenName(QAccessibleInterface* node) {
    if (node->role() == QAccessible::ComboBox) {
        const auto labels = node->relations(QAccessible::Label);
        if (!labels.isEmpty() && labels.first().first != nullptr) {
            return labels.first().first->text(QAccessible::Name).trimmed();
        }
    }
    return node->text(QAccessible::Name).trimmed();
}

// A column heading that is only its number says nothing: the table's own headings are not exposed.
void CheckHeadings(QAccessibleInterface* node, QStringList& faults) {
    QAccessibleTableInterface* table = node->tableInterface();
    if (table == nullptr) {
        return;
    }
    for (int col = 0; col < table->columnCount(); ++col) {
        if (table->columnDescription(col) == QString::number(col + 1)) {
            faults
                << QStringLiteral("table %1 reads column %2 as its number").arg(Describe(node)).arg(col + 1);
            return;
        }
    }
}

void Walk(QAccessibleInterface* node, QStringList& faults, QMap<QString, QString>& inputNames) {
    const QAccessible::Role role = node->role();
    const QString name = SpokenName(node);
    const QAccessible::State state = node->state();
    const bool isWindowPart = role == QAccessible::Window || role == QAccessible::Dialog ||
                              role == QAccessible::Client || role == QAccessible::Grouping ||
                              role == QAccessible::ScrollBar || role == QAccessible::PageTabList ||
                              role == QAccessible::PageTab || role == QAccessible::MenuBar ||
                              role == QAccessible::MenuItem || role == QAccessible::Pane;
    if (role == QAccessible::Table && name.isEmpty()) {
        faults << QStringLiteral("unnamed table: ") + Describe(node);
    } else if (state.focusable && name.isEmpty() && !isWindowPart) {
        faults << QStringLiteral("unnamed focusable control: ") + Describe(node);
    }
    if (IsInput(role) && !name.isEmpty()) {
        if (inputNames.contains(name)) {
            faults << QStringLiteral("two controls named \"%1\": %2 and %3")
                          .arg(name, inputNames.value(name), Describe(node));
        } else {
            inputNames.insert(name, Describe(node));
        }
    }
    if (role == QAccessible::Table) {
        CheckHeadings(node, faults);
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            Walk(child, faults, inputNames);
        }
    }
}

QStringList Faults(QWidget& window) {
    QStringList faults;
    QMap<QString, QString> inputNames;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (root == nullptr) {
        return {QStringLiteral("the window has no accessible interface")};
    }
    Walk(root, faults, inputNames);
    return faults;
}

class WindowAccessibility : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowAccessibility, EveryControlAndTableIsNamedOnce) {
    Program program;
    std::unique_ptr<QWidget> window = GetParam().make(program);
    window->show();
    const QStringList faults = Faults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowAccessibility, ::testing::ValuesIn(EveryWindow()), test::CaseName());

// The group a control belongs to: its nearest group box, or the window.
const QWidget* GroupOf(const QWidget* control) {
    for (const QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(w) != nullptr || w->isWindow()) {
            return w;
        }
    }
    return nullptr;
}

QRect InWindow(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Within a group Tab reads as a page does: along a row from left to right, then down to the next.
bool ReadsAfter(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    const bool sameRow = overlap >= std::min(a.height(), b.height()) / 2;
    return sameRow ? b.left() > a.left() : b.top() > a.top();
}

// Every stop Tab makes from the window's first control until it comes round again.
std::vector<QWidget*> TabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* now = first; now != nullptr && stops.size() < 200;) {
        // Tab going from link to link within one label is one stop.
        if (stops.empty() || stops.back() != now) {
            stops.push_back(now);
        }
        QTest::keyClick(now, Qt::Key_Tab);
        now = QApplication::focusWidget();
        if (now == first || now == nullptr || now->window() != &window) {
            break;
        }
    }
    return stops;
}

class WindowFocusOrder : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowFocusOrder, TabGoesAlongEachRowThenDownWithinEachGroup) {
    Program program;
    std::unique_ptr<QWidget> window = GetParam().make(program);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    if (QApplication::focusWidget() == nullptr) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
    }
    const std::vector<QWidget*> stops = TabStops(*window);
    QStringList faults;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const QWidget* a = stops[i - 1];
        const QWidget* b = stops[i];
        if (GroupOf(a) == GroupOf(b) && !ReadsAfter(InWindow(a), InWindow(b))) {
            faults << QStringLiteral("%1 then %2").arg(a->objectName(), b->objectName());
        }
    }
    // A group is gone through at once, not left and come back to; a group inside it is part of it.
    QStringList left;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const QWidget* before = GroupOf(stops[i - 1]);
        const QWidget* now = GroupOf(stops[i]);
        if (before != now && !before->isWindow() && !before->isAncestorOf(now)) {
            left << before->objectName();
        }
        if (before != now && left.contains(now->objectName()) && !now->isWindow()) {
            faults << QStringLiteral("back into %1 at %2").arg(now->objectName(), stops[i]->objectName());
        }
    }
    QStringList order;
    for (const QWidget* stop : stops) {
        order << stop->objectName();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString() << "\nin "
                                  << order.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFocusOrder, ::testing::ValuesIn(EveryWindow()), test::CaseName());

// A group reads as its own title, not as the title of the group around it.
class WindowGroups : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowGroups, EachGroupReadsAsItsOwnTitle) {
    Program program;
    std::unique_ptr<QWidget> window = GetParam().make(program);
    window->show();
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(group);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name).toStdString(),
                  AccessibleCaption(group->title()).toStdString())
            << group->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowGroups, ::testing::ValuesIn(EveryWindow()), test::CaseName());

// The results window's buttons take the focus row by row, as they stand.
TEST(WindowFocusOrder, ResultsButtonsTakeTheFocusRowByRow) {
    Program p;
    frmDebtCalc window(DebtCalcSetup{p.debtList, p.engine, p.dialogs, QStringLiteral("Home"), QString()});
    window.show();
    QStringList order;
    QWidget* start = window.findChild<QWidget*>(QStringLiteral("cmdCalc"));
    ASSERT_NE(start, nullptr);
    for (QWidget* w = start; order.size() < 8; w = w->nextInFocusChain()) {
        if (auto* button = qobject_cast<QPushButton*>(w); button != nullptr && button->isVisible()) {
            order << button->objectName();
        }
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "cmdCalc cndExport cmdPrint cmdSaveOpt cmdHelp cmdPlan cmdViewDtls Command1");
}

// A caption becomes the name a reader says: no mnemonic, no colon, no padding.
struct CaptionCase {
    friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* caption;
    const char* expected;
};

class AccessibleCaptionOf : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(AccessibleCaptionOf, DropsMnemonicAndColon) {
    EXPECT_EQ(AccessibleCaption(QString::fromUtf8(GetParam().caption)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessibleCaptionOf,
    ::testing::Values(CaptionCase{"TrailingColonAndBlanks", "Principal Balance:  ", "Principal Balance"},
                      CaptionCase{"Mnemonic", "&Debt-free by:", "Debt-free by"},
                      CaptionCase{"DoubledAmpersandStays", "Save && Close", "Save & Close"},
                      CaptionCase{"LeadingBlank", " Add an Additional", "Add an Additional"}),
    test::CaseName());

// The debt table's columns read as their headings, as the fixed row shows them.
TEST(TableHeadings, DebtTableColumnsReadAsTheirHeadings) {
    Program p;
    frmDebReduction window(AppServices{p.dialogs, p.engine});
    window.vsDebtList() = p.debtList;
    window.show();
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("vsDebtList")));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnDescription(1).toStdString(), "Creditor");
    EXPECT_EQ(table->tableInterface()->columnDescription(2).toStdString(), "Principal Balance");
}

// A label set beside a field names it, and a name a window gave stays.
TEST(NameForScreenReaders, NamesAFieldFromItsBuddyAndKeepsAGivenName) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("&Amount:"), &window);
    auto* amount = new QLineEdit(&window);
    label->setBuddy(amount);
    auto* named = new QLineEdit(&window);
    named->setAccessibleName(QStringLiteral("Given"));
    auto* otherLabel = new QLabel(QStringLiteral("Other:"), &window);
    otherLabel->setBuddy(named);
    NameForScreenReaders(&window);
    EXPECT_EQ(amount->accessibleName().toStdString(), "Amount");
    EXPECT_EQ(named->accessibleName().toStdString(), "Given");
}

}  // namespace
}  // namespace paylode
