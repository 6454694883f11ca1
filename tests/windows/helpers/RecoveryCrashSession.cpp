// A session of the program that crashes with unsaved changes: it starts as the program does (its
// data folder from its environment, the recovery copy attached as at every start), opens the list
// named on its command line, adds a debt through the entry form and changes the plan's target,
// says "recovery copy written" once the copy is there, and waits to be killed.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "engine/PayoffEngine.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/QtDialogs.h"
#include "windows/ListFileCommands.h"
#include "windows/RecoveryCommand.h"
#include "windows/Startup.h"
#include "windows/frmDebReduction.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: paylode_recovery_crash_session LIST.pyl\n", stderr);
        return 2;
    }
    paylode::QtDialogs dialogs;
    const paylode::ResultOf<paylode::Startup::Started, int> started =
        paylode::Startup::Run(dialogs, QApplication::applicationDirPath());
    if (started.Failed()) {
        return started.Error();
    }
    const auto engine = std::make_unique<paylode::PayoffEngine>();
    paylode::frmDebReduction window(paylode::AppServices{dialogs, *engine});
    paylode::ListFileCommands& commands = paylode::ListFileCommands::Attach(window, started.Value().folders);
    paylode::RecoveryCommand& recovery = paylode::RecoveryCommand::Attach(
        window, commands, QString::fromStdString(started.Value().folders.dataFolder));
    window.show();
    recovery.OfferRecovery();
    commands.OpenListFile(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());

    window.CreditorBox()->setText(QStringLiteral("Dentist"));
    window.Text3()->setText(QStringLiteral("640"));
    window.PaymentBox()->setText(QStringLiteral("40"));
    window.Text7()->setText(QStringLiteral("9.5"));
    window.comboComp()->setCurrentIndex(window.comboComp()->findText(QStringLiteral("Monthly")));
    window.cmdEnter()->click();
    // What the plan window hands back when its "debt-free by" month is changed.
    paylode::PlanWhatIfs whatIfs = window.WhatIfs();
    whatIfs.target = paylode::YearMonth{2029, 12};
    window.SetWhatIfs(whatIfs);

    if (!recovery.Store().Find()) {
        std::fputs("no recovery copy\n", stdout);
        return 1;
    }
    std::fputs("recovery copy written\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
