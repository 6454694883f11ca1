#include "HandOver.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace paylode {

namespace {

// One message: this line, then the list's path (UTF-8, percent-encoded, so that a new line in a
// file name cannot end it early) ended by a new line. The answer is the
// line "ok". Anything else is no hand-over and is dropped.
const QByteArray kGreeting = QByteArrayLiteral("paylode hand-over 1\n");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");
// A path longer than any the system opens, with room for the greeting.
constexpr qsizetype kMaxMessageBytes = 64 * 1024;

}  // namespace

ResultOf<std::unique_ptr<HandOverServer>> HandOverServer::Listen(const QString& socketPath) {
    using Listened = ResultOf<std::unique_ptr<HandOverServer>>;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the instance lock: whatever is at the name is a killed instance's socket.
    QLocalServer::removeServer(socketPath);
    if (!server->listen(socketPath)) {
        return Listened::Failure("Cannot listen at " + socketPath.toStdString() + ": " +
                                 server->errorString().toStdString());
    }
    return std::unique_ptr<HandOverServer>(new HandOverServer(std::move(server)));
}

HandOverServer::HandOverServer(std::unique_ptr<QLocalServer> server) : server_(std::move(server)) {
    connect(server_.get(), &QLocalServer::newConnection, this, &HandOverServer::Accept);
}

HandOverServer::~HandOverServer() {
    // Closing removes the socket file, so the next start finds no stale socket.
    server_->close();
}

void HandOverServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            const QByteArray bytes = socket->peek(kMaxMessageBytes);
            if (!bytes.startsWith(kGreeting.left(bytes.size()))) {
                socket->abort();
                return;
            }
            const qsizetype end = bytes.indexOf('\n', kGreeting.size());
            if (bytes.size() < kGreeting.size() || end < 0) {
                return;  // more to come
            }
            socket->readAll();
            const QString listPath = QString::fromUtf8(
                QByteArray::fromPercentEncoding(bytes.mid(kGreeting.size(), end - kGreeting.size())));
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
            // The answer is on its way before the running program asks anything of its user.
            QMetaObject::invokeMethod(
                this, [this, listPath] { emit Received(listPath); }, Qt::QueuedConnection);
        });
    }
}

bool HandOverTo(const QString& socketPath, const QString& listPath, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return false;
    }
    socket.write(kGreeting + listPath.toUtf8().toPercentEncoding() + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) {
            return false;
        }
    }
    QByteArray answer;
    while (answer.size() < kAnswer.size()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        }
        answer += socket.readAll();
    }
    return answer.startsWith(kAnswer);
}

}  // namespace paylode
