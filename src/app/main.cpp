#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/PayoffEngine.h"
#include "platform/qt/HandOver.h"
#include "platform/qt/QtDialogs.h"
#include "windows/HandOverCommand.h"
#include "windows/ImportCommand.h"
#include "windows/Languages.h"
#include "windows/ListFileCommands.h"
#include "windows/NumberPreferences.h"
#include "windows/PreferencesCommand.h"
#include "windows/RecentLists.h"
#include "windows/RecoveryCommand.h"
#include "windows/Startup.h"
#include "windows/Version.h"
#include "windows/frmDebReduction.h"

namespace {

// `paylode --help` and `paylode --version` answer before the application connects to a display,
// so that they work over ssh and in a terminal without one. Returns the exit code when one of
// them was asked for.
std::optional<int> AnswerInTerminal(int argc, char** argv) {
    for (int at = 1; at < argc; ++at) {
        const char* arg = argv[at];
        if (std::strcmp(arg, "--") == 0) {
            break;
        }
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-?") == 0 ||
            std::strcmp(arg, "--help-all") == 0) {
            std::fputs(
                "Usage: paylode [options] [list]\n"
                "Paylode -  Debt Reduction Calculator and Analyzer\n"
                "\n"
                "Options:\n"
                "  -h, --help     Displays help on commandline options.\n"
                "  -v, --version  Displays version information.\n"
                "\n"
                "Arguments:\n"
                "  [list]         A list file (.pyl) to open at start.\n",
                stdout);
            return 0;
        }
        if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
            std::printf("Paylode %d.%d.%d\n", paylode::kVersionMajor, paylode::kVersionMinor,
                        paylode::kVersionPatch);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerInTerminal(argc, argv)) {
        return *answered;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paylode"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(paylode::kVersionMajor)
                                            .arg(paylode::kVersionMinor)
                                            .arg(paylode::kVersionPatch));

    // The program speaks the first of the user's languages that it has a catalogue for, else English.
    paylode::Languages languages;
    languages.Install(QLocale::system(), paylode::Languages::ProgramFolder());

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

    // Money and numbers in the locale the user chose in the Preferences, or the system's.
    paylode::NumberPreferences::Load().Apply();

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
    paylode::ImportCommand::Attach(window);
    paylode::PreferencesCommand::Attach(window);
    paylode::RecentLists::Attach(window, commands);
    paylode::RecoveryCommand& recovery = paylode::RecoveryCommand::Attach(
        window, commands, QString::fromStdString(started.Value().folders.dataFolder));
    window.show();
    recovery.OfferRecovery();
    // A recovered copy of this very list is open already, with its unsaved changes.
    if (!list.isEmpty() && list != commands.CurrentListFile()) {
        commands.OpenListFile(list);
    }
    const int status = QApplication::exec();
    recovery.EndCleanly();
    return status;
}
