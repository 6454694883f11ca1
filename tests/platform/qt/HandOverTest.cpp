// A second start and the running program in one process: the second start's side runs on a
// thread of its own, as it runs in its own process, while the server answers from the event loop.
#include "platform/qt/HandOver.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <future>
#include <ostream>

#include "support/CaseName.h"

namespace paylode {
namespace {

// Milliseconds of patience for each connect and wait; HandOver waits twice as long for the sending
// thread, so that wait outlasts the patience the sender itself is given.
constexpr int kPatienceMs = 20000;

// Each test gets a fresh temporary directory, so the socket path is its own and is removed with
// the directory when the test ends.
class HandOverTest : public testing::Test {
protected:
    QString SocketPath() const { return dir_.filePath(QStringLiteral("paylode.socket")); }

    // Hands `listPath` over from another thread while this one serves; what the server received.
    QStringList HandOver(HandOverServer& server, const QString& listPath, bool& taken) {
        // The spy is attached before the sender starts, so a Received emitted while the sender is
        // still running is not missed.
        QSignalSpy received(&server, &HandOverServer::Received);
        // std::launch::async puts the sender on a thread of its own; run on this thread it would
        // block the event loop the server needs in order to accept. listPath is captured by value
        // for that thread.
        std::future<bool> sent = std::async(
            std::launch::async, [this, listPath] { return HandOverTo(SocketPath(), listPath, kPatienceMs); });
        // qWaitFor keeps the event loop turning while it polls the future with a zero timeout, so
        // the server can accept and read while the sender waits for it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&sent] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kPatienceMs * 2));
        // The sender's own report of success; the server's Received may still be queued when the
        // sender returns, which is why there is a second wait below.
        taken = sent.get();
        if (taken) {
            // Waited for only when the sender says the path was taken; when it was not, the list
            // stays empty.
            EXPECT_TRUE(QTest::qWaitFor([&received] { return !received.isEmpty(); }, kPatienceMs));
        }
        // One more pass of events lets any signal still queued reach the spy, so a duplicate
        // Received would show up in the returned list.
        QCoreApplication::processEvents();
        QStringList paths;
        // Each emission becomes one entry, its first argument as text. An empty path comes back as
        // an empty string, so the NoList case compares equal to QStringList{QString()}.
        for (const QList<QVariant>& signal : received) {
            paths << signal.at(0).toString();
        }
        return paths;
    }

    QTemporaryDir dir_;
};

// PrintTo makes gtest show the case name instead of the bytes of the struct.
struct PathCase {
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    QString path;
};

class HandOverPathTest : public HandOverTest, public testing::WithParamInterface<PathCase> {};

TEST_P(HandOverPathTest, TheRunningProgramReceivesThePathAsGiven) {
    auto listening = HandOverServer::Listen(SocketPath());
    ASSERT_TRUE(listening.IsOk()) << listening.Description();
    bool taken = false;
    // Exactly one entry, equal to the path sent, so a path's characters arrive unchanged and are
    // not split into several.
    EXPECT_EQ(HandOver(*listening.Value(), GetParam().path, taken), QStringList{GetParam().path});
    EXPECT_TRUE(taken);
}

// An empty path, blanks and accents, a newline inside the name, and percent signs: each must
// arrive as one path, exactly as it was given.
INSTANTIATE_TEST_SUITE_P(Paths, HandOverPathTest,
                         testing::Values(PathCase{"NoList", QString()},
                                         PathCase{"PlainPath", QStringLiteral("/home/ann/Mine.pyl")},
                                         PathCase{"BlanksAndAccents",
                                                  QStringLiteral("/home/ann/Dettes de l'été 2026.pyl")},
                                         PathCase{"NewLineInTheName", QStringLiteral("/tmp/two\nlines.pyl")},
                                         PathCase{"PercentSigns", QStringLiteral("/tmp/100%25 paid %.pyl")}),
                         test::CaseName());

// Three hand-overs in a row to the same server, an empty one in the middle. HandOver makes a new
// spy for each, so every list holds only that turn's path.
TEST_F(HandOverTest, EverySecondStartIsServedInTurn) {
    auto listening = HandOverServer::Listen(SocketPath());
    ASSERT_TRUE(listening.IsOk()) << listening.Description();
    for (const QString& path : {QStringLiteral("/a.pyl"), QString(), QStringLiteral("/b.pyl")}) {
        bool taken = false;
        EXPECT_EQ(HandOver(*listening.Value(), path, taken), QStringList{path});
        EXPECT_TRUE(taken);
    }
}

// Nobody serves: the second start learns it at once and can tell its user.
TEST_F(HandOverTest, WithNoRunningProgramNothingIsTaken) {
    // The directory exists but nothing listens at the path, so HandOverTo returns false.
    EXPECT_FALSE(HandOverTo(SocketPath(), QStringLiteral("/a.pyl"), kPatienceMs));
}

// The socket of a program that was killed stays behind as a file; the next instance serves there.
TEST_F(HandOverTest, AStaleSocketIsReplaced) {
    // The path in the local 8-bit encoding, which is the form sockaddr_un expects.
    const QByteArray path = SocketPath().toLocal8Bit();
    // A socket that is bound but never listened on stands in the place of a killed program's
    // socket.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(stale, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address is zero-initialised and at most size minus one bytes are copied, so the path always
    // ends in a zero.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    // bind creates the socket file on disk; close below leaves the file behind with nobody
    // listening.
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    // The leftover file really is there before Listen is tried.
    ASSERT_TRUE(QFileInfo::exists(SocketPath()));
    // A file with no listener behind it does not count as a running program.
    EXPECT_FALSE(HandOverTo(SocketPath(), QString(), kPatienceMs));

    // Listen has to succeed even though a file already sits at the path.
    auto listening = HandOverServer::Listen(SocketPath());
    ASSERT_TRUE(listening.IsOk()) << listening.Description();
    bool taken = false;
    EXPECT_EQ(HandOver(*listening.Value(), QStringLiteral("/a.pyl"), taken), QStringList{"/a.pyl"});
    EXPECT_TRUE(taken);
}

// Whatever else reaches the socket is dropped, and the next real hand-over is still served.
TEST_F(HandOverTest, AnythingButAHandOverIsDropped) {
    auto listening = HandOverServer::Listen(SocketPath());
    ASSERT_TRUE(listening.IsOk()) << listening.Description();
    // The spy is attached before the stranger connects, so any signal the stranger caused would be
    // counted.
    QSignalSpy received(listening.Value().get(), &HandOverServer::Received);
    QLocalSocket stranger;
    stranger.connectToServer(SocketPath());
    ASSERT_TRUE(stranger.waitForConnected(kPatienceMs));
    // Text that is not a hand-over; the server closes the connection, which the wait for
    // UnconnectedState below sees.
    stranger.write("GET / HTTP/1.0\n/etc/passwd\n");
    stranger.flush();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stranger.state() == QLocalSocket::UnconnectedState; }, kPatienceMs));
    // Nothing the stranger wrote is passed on as a path.
    EXPECT_TRUE(received.isEmpty());

    bool taken = false;
    EXPECT_EQ(HandOver(*listening.Value(), QStringLiteral("/a.pyl"), taken), QStringList{"/a.pyl"});
    EXPECT_TRUE(taken);
}

// The server lives only inside the inner block, and its socket file must be gone once the server
// is destroyed.
TEST_F(HandOverTest, TheSocketGoesWithTheServer) {
    {
        auto listening = HandOverServer::Listen(SocketPath());
        ASSERT_TRUE(listening.IsOk()) << listening.Description();
        EXPECT_TRUE(QFileInfo::exists(SocketPath()));
    }
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));
}

}  // namespace
}  // namespace paylode
