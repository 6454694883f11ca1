#include <QApplication>
#include <memory>

#include "engine/PayoffEngine.h"
#include "platform/qt/QtDialogs.h"
#include "windows/ListFileCommands.h"
#include "windows/Startup.h"
#include "windows/frmDebReduction.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paylode"));

    paylode::QtDialogs dialogs;
    // Holds the instance lock until the program ends: a second start sees it and ends at once.
    const paylode::Startup::Outcome started =
        paylode::Startup::Run(dialogs, QApplication::applicationDirPath());
    if (!started.folders) {
        return started.exitCode;
    }

    // The engine's records live as long as the program: the schedule window reads the last run's.
    // The records are large: they live on the heap.
    const auto engine = std::make_unique<paylode::PayoffEngine>();
    paylode::frmDebReduction window(paylode::AppServices{dialogs, *engine});
    paylode::ListFileCommands::Attach(window, *started.folders);
    window.show();
    return QApplication::exec();
}
