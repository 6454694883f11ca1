#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>

namespace {

// Qt reports misuse (bad model indexes, broken signal connections, item model tester findings)
// as warnings; in a test they are faults, not noise.
void FailOnQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    // The offscreen platform says that it cannot do what only a real screen does.
    if (message.contains(QStringLiteral("This plugin does not support"))) {
        return;
    }
    const QString where = context.category ? QString::fromUtf8(context.category) : QString();
    ADD_FAILURE() << "Qt " << (type == QtWarningMsg ? "warning" : "error") << " [" << where.toStdString()
                  << "]: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qInstallMessageHandler(FailOnQtWarning);
    return RUN_ALL_TESTS();
}
