#include "windows/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QWidget>

#include "platform/qt/GridView.h"

namespace paylode {
namespace {

// One control's name: from a label of the window (by its object name), or given here where no
// label says what the control is. The description is what a reader adds on request.
struct ControlName {
    const char* window;
    const char* control;
    const char* label;
    const char* name;
    const char* description;
};

constexpr ControlName kNames[] = {
    {"frmDebReduction", "Text2", "Label2", nullptr, nullptr},
    {"frmDebReduction", "Text3", "Label3", nullptr, nullptr},
    {"frmDebReduction", "text4", "Label4", nullptr, nullptr},
    {"frmDebReduction", "Text7", "Label7", nullptr, nullptr},
    {"frmDebReduction", "comboComp", "Label10", nullptr, nullptr},
    {"frmDebReduction", "Text5", "Label6", nullptr,
     "Name is optional.  It can be your name, the name of a client or any name that identifies the list of "
     "creditors and debts"},
    {"frmDebReduction", "text1", "Label1", nullptr,
     "Monthly Income is only required if you want to add a percentage of income to the payment amounts on "
     "the next screen."},
    {"frmDebReduction", "vsDebtList", nullptr, "Debts", nullptr},
    // Never shown: they carry the results window's choice through an update.
    {"frmDebReduction", "comboPctPmt", nullptr, "Percent of income added", nullptr},
    {"frmDebReduction", "txtAddPmt", nullptr, "Additional amount", nullptr},

    {"frmDebtCalc", "comboPctPmt2", "Label5", "Add an Additional % of My Income To Each Payment", nullptr},
    {"frmDebtCalc", "txtAddPmt2", "Label11", nullptr,
     "With the ' Change Additional Payment Amount ' option, you can add an addtional amount to your credit "
     "card or loan payment to see the effect it has. "},
    {"frmDebtCalc", "optaccel(0)", nullptr, nullptr,
     "With the 'Rollover Method', you apply the minimum monthly payment of the previously paid off debt to "
     "the minimum monthly payments of subsequent debt."},
    {"frmDebtCalc", "vsRecalcDebt", nullptr, "Results", nullptr},

    {"frmPmtSched", "vsPmtSched", nullptr, "Payment schedule", nullptr},

    {"frmDebtFreePlan", "txtExtra", "lblExtra", nullptr, nullptr},
    {"frmDebtFreePlan", "sldExtra", nullptr, "Extra a month slider", "Drag to try other extra amounts"},
    {"frmDebtFreePlan", "dtpStart", "lblStart", nullptr, nullptr},
    {"frmDebtFreePlan", "cboOrder", "lblOrder", nullptr, nullptr},
    {"frmDebtFreePlan", "dtpTarget", nullptr, "Debt-free by month", nullptr},
    {"frmDebtFreePlan", "vsCompare", nullptr, "Payoff orders compared", nullptr},
    {"frmDebtFreePlan", "tabDetails", nullptr, "Plan details", nullptr},
    {"frmDebtFreePlan", "vsPayoff", nullptr, "Debts in payoff order", nullptr},
    {"frmDebtFreePlan", "vsSchedule", nullptr, "Month by month", nullptr},
    {"frmDebtFreePlan", "vsPromos", nullptr, "Promotional rates", nullptr},
    {"frmDebtFreePlan", "vsOneOffs", nullptr, "One-off payments", nullptr},
    {"frmDebtFreePlan", "txtOneOffNote", nullptr, "Note", "Note, such as tax refund"},
    {"frmDebtFreePlan", "lblDeferred", nullptr, "Deferred interest charged", nullptr},
    {"frmDebtFreePlan", "vsSteps", nullptr, "Rate steps", nullptr},
    {"frmDebtFreePlan", "vsBudgetChanges", nullptr, "Budget changes", nullptr},
    {"frmDebtFreePlan", "lstMyOrder", nullptr, "My order", nullptr},
    {"frmDebtFreePlan", "chtPlan", nullptr, "Chart of the plan",
     "The balances month by month; the table Month by month beside it holds the same figures."},
    {"frmDebtFreePlan", "vsProgress", nullptr, "Balances recorded month by month",
     "A row a month, a column a debt: the statement's balance after the month's payment"},
    {"frmDebtFreePlan", "chtProgress", nullptr, "Chart of progress",
     "The plan's total owed against the totals recorded; the table beside it holds the figures."},

    {"frmHelp", "rtfHelp", nullptr, "Help", nullptr},
};

// Where the order of construction is not the order on screen: `control` takes the focus after `after`.
struct FocusStep {
    const char* window;
    const char* after;
    const char* control;
};

constexpr FocusStep kFocusSteps[] = {
    // "Debt-Free Plan" sits in the row of "Help", above "View Details".
    {"frmDebtCalc", "cmdHelp", "cmdPlan"},
    // What the figures assume, with its link to the plan, stands above the results table.
    {"frmDebtCalc", "Command1", "lblAssume"},
    {"frmDebtCalc", "lblAssume", "vsRecalcDebt"},
    // "Debt-free by:" and its month are the row under the plan's buttons, above the tables.
    {"frmDebtFreePlan", "cmdHelp", "chkTarget"},
    {"frmDebtFreePlan", "chkTarget", "dtpTarget"},
};

void Describe(QWidget* control, const QString& description) {
    if (control->accessibleDescription().isEmpty() && !description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

void NameFromLabel(QLabel* label, QWidget* control) {
    if (label->buddy() == nullptr) {
        label->setBuddy(control);
    }
    if (control->accessibleName().isEmpty()) {
        control->setAccessibleName(AccessibleCaption(label->text()));
    }
    Describe(control, label->toolTip());
}

// A label in a row of controls says what the control after it is.
void NameFromRows(QLayout* layout) {
    auto* box = qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout() != nullptr) {
            NameFromRows(item->layout());
            continue;
        }
        auto* label = qobject_cast<QLabel*>(item->widget());
        if (box == nullptr || label == nullptr || label->buddy() != nullptr || i + 1 >= layout->count()) {
            continue;
        }
        QWidget* next = layout->itemAt(i + 1)->widget();
        if (next != nullptr && qobject_cast<QLabel*>(next) == nullptr &&
            qobject_cast<QAbstractButton*>(next) == nullptr && next->focusPolicy() != Qt::NoFocus) {
            NameFromLabel(label, next);
        }
    }
}

}  // namespace

QString AccessibleCaption(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

void NameForScreenReaders(QWidget* window) {
    const QString windowName = window->objectName();
    // Unnamed, a group inside another reads as the title of the outer one.
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (group->accessibleName().isEmpty() && !group->title().isEmpty()) {
            group->setAccessibleName(AccessibleCaption(group->title()));
        }
    }
    for (const ControlName& entry : kNames) {
        if (windowName != QLatin1String(entry.window)) {
            continue;
        }
        auto* control = window->findChild<QWidget*>(QLatin1String(entry.control));
        if (control == nullptr) {
            continue;
        }
        if (entry.name != nullptr && control->accessibleName().isEmpty()) {
            control->setAccessibleName(QString::fromUtf8(entry.name));
        }
        if (entry.label != nullptr) {
            if (auto* label = window->findChild<QLabel*>(QLatin1String(entry.label))) {
                NameFromLabel(label, control);
            }
        }
        if (entry.description != nullptr) {
            Describe(control, QString::fromUtf8(entry.description));
        }
    }
    for (const FocusStep& step : kFocusSteps) {
        auto* after = window->findChild<QWidget*>(QLatin1String(step.after));
        auto* control = window->findChild<QWidget*>(QLatin1String(step.control));
        if (windowName == QLatin1String(step.window) && after != nullptr && control != nullptr) {
            QWidget::setTabOrder(after, control);
        }
    }
    for (QLayout* layout : window->findChildren<QLayout*>()) {
        NameFromRows(layout);
    }
    // A label given a field elsewhere names it too.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy(); buddy != nullptr && buddy->accessibleName().isEmpty()) {
            buddy->setAccessibleName(AccessibleCaption(label->text()));
        }
    }
    // A choice list's open list reads as the choice it belongs to.
    for (QComboBox* choice : window->findChildren<QComboBox*>()) {
        if (choice->view()->accessibleName().isEmpty()) {
            choice->view()->setAccessibleName(choice->accessibleName());
        }
    }
    // The grid keeps its fixed rows and columns in place with views laid over it: they read as
    // the headings of the table they belong to.
    for (GridView* grid : window->findChildren<GridView*>()) {
        const QString name = grid->accessibleName();
        if (name.isEmpty()) {
            continue;
        }
        for (QTableView* overlay : grid->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) {
            if (overlay->accessibleName().isEmpty()) {
                overlay->setAccessibleName(name + QStringLiteral(" headings"));
            }
        }
    }
}

}  // namespace paylode
