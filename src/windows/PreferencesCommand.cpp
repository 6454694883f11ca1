/*
 * Adds Edit > Preferences... to the main window and carries out the choice made there. Attach
 * creates the command as a child of the window, so the window owns it, and connects the menu
 * action to ShowPreferences. The asking step is passed in and falls back to the modal dialog. A
 * confirmed choice is saved and applied, then every grid model and item view in every top-level
 * window is redrawn.
 */
#include "PreferencesCommand.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "frmDebReduction.h"
#include "frmPreferences.h"
#include "platform/qt/GridModel.h"

namespace paylode {

namespace {

std::optional<NumberPreferences> AskInDialog(QWidget* parent, const NumberPreferences& current) {
    frmPreferences dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Chosen();
}

}  // namespace

PreferencesCommand::PreferencesCommand(frmDebReduction& window, Ask ask)
    : QObject(&window), window_(window), ask_(ask ? std::move(ask) : Ask(AskInDialog)) {}

PreferencesCommand& PreferencesCommand::Attach(frmDebReduction& window, Ask ask) {
    auto* command = new PreferencesCommand(window, std::move(ask));
    auto* action = new QAction(tr("Pr&eferences..."), &window);
    action->setObjectName(QStringLiteral("mnuPreferences"));
    // Without an mnuEdit menu the action is still created but appears in no menu.
    if (auto* edit = window.findChild<QMenu*>(QStringLiteral("mnuEdit"))) {
        edit->addSeparator();
        edit->addAction(action);
    }
    connect(action, &QAction::triggered, command, [command] { command->ShowPreferences(); });
    return *command;
}

void PreferencesCommand::ShowPreferences() {
    // The dialog starts from the stored preferences, not from whatever is currently applied.
    const std::optional<NumberPreferences> chosen = ask_(&window_, NumberPreferences::Load());
    if (!chosen) {
        return;
    }
    chosen->Save();
    chosen->Apply();
    // The tables show the new form at once, their columns fitted to it; the labels and boxes as
    // they are next written.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (GridModel* model : top->findChildren<GridModel*>()) {
            model->Redisplay();
        }
        for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
            view->viewport()->update();
        }
    }
}

}  // namespace paylode
