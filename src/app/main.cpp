#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

#include "engine/PayoffEngine.h"
#include "platform/qt/HandOver.h"
#include "platform/qt/QtDialogs.h"
#include "windows/HandOverCommand.h"
#include "windows/ListFileCommands.h"
#include "windows/Startup.h"
#include "windows/Version.h"
#include "windows/frmDebReduction.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paylode"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(paylode::kVersionMajor)
                                            .arg(paylode::kVersionMinor)
                                            .arg(paylode::kVersionPatch));

    // `paylode FILE.pyl` opens that list, as a double-click on a list file in a file manager does.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Paylode -  Debt Reduction Calculator and Analyzer"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("list"),
                                    QStringLiteral("A list file (.pyl) to open at start."),
                                    QStringLiteral("[list]"));
    arguments.process(app);

    const QStringList lists = arguments.positionalArguments();
    const QString list = lists.isEmpty() ? QString() : QFileInfo(lists.first()).absoluteFilePath();

    paylode::QtDialogs dialogs;
    // Holds the instance lock until the program ends: a second start sees it, hands its list over
    // and ends at once.
    const paylode::ResultOf<paylode::Startup::Started, int> started =
        paylode::Startup::Run(dialogs, QApplication::applicationDirPath(), list);
    if (started.Failed()) {
        return started.Error();
    }

    // The engine's records live as long as the program: the schedule window reads the last run's.
    // The records are large: they live on the heap.
    const auto engine = std::make_unique<paylode::PayoffEngine>();
    paylode::frmDebReduction window(paylode::AppServices{dialogs, *engine});
    paylode::ListFileCommands& commands = paylode::ListFileCommands::Attach(window, started.Value().folders);
    paylode::HandOverCommand& handOver = paylode::HandOverCommand::Attach(window);
    std::unique_ptr<paylode::HandOverServer> server;
    if (!started.Value().handOverSocket.isEmpty()) {
        auto listening = paylode::HandOverServer::Listen(started.Value().handOverSocket);
        if (listening.IsOk()) {
            server = std::move(listening.Value());
            QObject::connect(server.get(), &paylode::HandOverServer::Received, &handOver,
                             &paylode::HandOverCommand::Receive);
        } else {
            // Nothing the user can mend here: a second start still says "Paylode is already running. "
            QTextStream(stderr) << QString::fromStdString(listening.Description()) << '\n';
        }
    }
    window.show();
    if (!list.isEmpty()) {
        commands.OpenListFile(list);
    }
    return QApplication::exec();
}
