// The program itself started twice, offscreen, in a home of its own: the second start hands over
// and ends with status 0 instead of waiting behind the first window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace paylode {
namespace {

// Generous: a loaded machine starts a Qt program slowly. A second start that waits for someone to
// close a message never ends at all.
constexpr int kPatienceMs = 60000;

class SecondStartProcessTest : public testing::Test {
protected:
    SecondStartProcessTest() {
        for (const char* folder : {"home", "share", "config", "cache", "run"}) {
            QDir(root_.path()).mkpath(QString::fromLatin1(folder));
        }
        ::chmod(Run().toLocal8Bit().constData(), 0700);
        environment_.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("share")));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("config")));
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"), root_.filePath(QStringLiteral("cache")));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Run());
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    ~SecondStartProcessTest() override {
        for (const std::unique_ptr<QProcess>& process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kPatienceMs);
            }
        }
    }

    QString Run() const { return root_.filePath(QStringLiteral("run")); }

    QProcess& Start(const QStringList& arguments) {
        processes_.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes_.back();
        process.setProcessEnvironment(environment_);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PAYLODE_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForStarted(kPatienceMs));
        return process;
    }

    // Whether an instance serves on a socket of the runtime folder, waiting for it to: a socket
    // left by a killed instance is there but refuses every connection.
    bool Serving() {
        return QTest::qWaitFor(
            [&] {
                for (const QFileInfo& entry : QDir(Run()).entryInfoList(QDir::System | QDir::Files)) {
                    if (!entry.fileName().endsWith(QStringLiteral(".socket"))) {
                        continue;
                    }
                    QLocalSocket probe;
                    probe.connectToServer(entry.filePath());
                    if (probe.waitForConnected(100)) {
                        probe.abort();
                        return true;
                    }
                }
                return false;
            },
            kPatienceMs);
    }

    static void ExpectEndsAtOnceWithZero(QProcess& process) {
        ASSERT_TRUE(process.waitForFinished(kPatienceMs)) << "the second start is still waiting";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QTemporaryDir root_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(SecondStartProcessTest, SecondStartsHandOverAndEnd) {
    QProcess& first = Start({});
    ASSERT_TRUE(Serving());

    ExpectEndsAtOnceWithZero(Start({root_.filePath(QStringLiteral("home/Mine.pyl"))}));
    ExpectEndsAtOnceWithZero(Start({}));
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed, the first leaves its socket behind; the next start serves in its place.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));
    const QStringList left = QDir(Run()).entryList({QStringLiteral("*.socket")}, QDir::System);
    EXPECT_EQ(left.size(), 1);
    QProcess& next = Start({});
    ASSERT_TRUE(Serving());
    ExpectEndsAtOnceWithZero(Start({}));
    EXPECT_EQ(next.state(), QProcess::Running);
}

}  // namespace
}  // namespace paylode
