#include <QApplication>
#include <memory>

#include "engine/PayoffEngine.h"
#include "platform/qt/QtDialogs.h"
#include "windows/frmDebReduction.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paylode"));

    // The engine's records live as long as the program: the schedule window reads the last run's.
    // The records are large: they live on the heap.
    const auto engine = std::make_unique<paylode::PayoffEngine>();
    paylode::QtDialogs dialogs;
    paylode::frmDebReduction window(paylode::AppServices{dialogs, *engine});
    window.show();
    return QApplication::exec();
}
