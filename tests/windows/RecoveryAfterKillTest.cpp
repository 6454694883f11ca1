#include <signal.h>
#include <sys/stat.h>

#include <QDate>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ListFileCommandsFixture.h"
#include "platform/FileSystem.h"
#include "windows/RecoveryCommand.h"
#include "windows/Startup.h"

namespace paylode {
namespace {

// A session of the program is killed (SIGKILL, no chance to clean up) right after a change; the
// next start, on the same data folder, finds what the killed one left behind.
class RecoveryAfterKillTest : public ListFileCommandsTest {
protected:
    RecoveryAfterKillTest() {
        smith_ = SaveTwoDebtsAs("smith.pyl");
        onDisk_ = test::ReadText(smith_.toStdString());
        window.SetDataChanged(false);
        commands.NewList();
        ::mkdir((home_ / "share").c_str(), 0700);
        ::mkdir((home_ / "program").c_str(), 0700);
        ::mkdir((home_ / "run").c_str(), 0700);
    }

    // Runs a session on smith.pyl with its data folder under home_; it adds a debt, changes the
    // plan's target and says so once its recovery copy is written, and is killed then.
    void KillASessionAfterAChange() {
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home_.Path()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(home_ / "share"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home_ / "run"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QStringLiteral(PAYLODE_RECOVERY_CRASH_SESSION), {smith_});
        ASSERT_TRUE(session.waitForStarted(30000)) << session.errorString().toStdString();
        QByteArray said;
        // A generous wait: the machine may be busy; the session answers in well under a second.
        while (!said.contains('\n') && session.waitForReadyRead(90000)) {
            said += session.readAllStandardOutput();
        }
        // Killed whatever it said, so that nothing of it outlives the test.
        const qint64 pid = session.processId();  // 0 once it has ended
        if (pid > 0) {
            EXPECT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        }
        session.waitForFinished(30000);
        ASSERT_TRUE(said.startsWith("recovery copy written\n")) << "the session said: " << said.toStdString();
        ASSERT_GT(pid, 0) << "the session ended before it was killed";
        ASSERT_EQ(session.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(test::ReadText(smith_.toStdString()), onDisk_) << "the list file is as it was saved";
    }

    // The next start, as the program makes it: the data folder from the environment, the instance
    // lock of the killed session free again, the recovery attached to the window. Returns the
    // question it will ask.
    QString StartAgain() {
        const std::string shared = home_ / "share";
        // The folders the killed session had: its data folder, and its runtime folder, where its lock
        // and hand-over socket were.
        const std::pair<const char*, std::string> folders[] = {{"XDG_DATA_HOME", shared},
                                                               {"XDG_RUNTIME_DIR", home_ / "run"}};
        std::vector<std::optional<std::string>> saved;
        for (const auto& [name, value] : folders) {
            const char* before = std::getenv(name);
            saved.push_back(before ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name, value.c_str(), 1);
        }
        started_.emplace(Startup::Run(dialogs, QString::fromStdString(home_ / "program")));
        for (std::size_t i = 0; i < saved.size(); ++i) {
            saved[i] ? ::setenv(folders[i].first, saved[i]->c_str(), 1) : ::unsetenv(folders[i].first);
        }
        if (started_->Failed()) {
            ADD_FAILURE() << "the next start ended at once";
            return {};
        }
        const std::string dataFolder = started_->Value().folders.dataFolder;
        EXPECT_EQ(dataFolder, shared + "/Paylode");
        recovery_ = &RecoveryCommand::Attach(window, commands, QString::fromStdString(dataFolder));
        const std::optional<RecoveryInfo> left = recovery_->Store().Find();
        if (!left) {
            ADD_FAILURE() << "the killed session left no recovery copy";
            return {};
        }
        EXPECT_EQ(left->listFile, smith_.toStdString());
        QString when = QString::fromStdString(left->time);
        if (QString::fromStdString(left->date) !=
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) {
            when += QStringLiteral(" on ") + QString::fromStdString(left->date);
        }
        return QStringLiteral("Recover unsaved changes to smith.pyl from %1?").arg(when);
    }

    bool HasDebt(const std::string& creditor) {
        for (int row = 1; row < window.vsDebtList().Rows(); ++row) {
            if (window.vsDebtList().TextMatrix(row, 1) == creditor) {
                return true;
            }
        }
        return false;
    }

    test::TempFolder home_;
    QString smith_;
    std::string onDisk_;
    std::optional<ResultOf<Startup::Started, int>> started_;
    RecoveryCommand* recovery_ = nullptr;
};

TEST_F(RecoveryAfterKillTest, TheNextStartRecoversTheChangesOfAKilledSession) {
    ASSERT_NO_FATAL_FAILURE(KillASessionAfterAChange());
    const QString question = StartAgain();
    ASSERT_NE(recovery_, nullptr);
    ASSERT_FALSE(question.isEmpty());
    dialogs.ExpectMessage(question, MessageIcon::Question, MessageButtons::RecoverDiscard,
                          MessageAnswer::Yes);

    recovery_->OfferRecovery();

    EXPECT_EQ(window.DebtCount(), 3);
    EXPECT_TRUE(HasDebt("Creditor 1"));
    EXPECT_TRUE(HasDebt("Dentist")) << "the debt added before the kill is back";
    EXPECT_EQ(window.WhatIfs().target, (YearMonth{2029, 12})) << "and so is the plan's target";
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("Household"));
    EXPECT_EQ(commands.CurrentListFile(), smith_) << "Save writes them back to smith.pyl";
    EXPECT_TRUE(window.DataChanged());

    ExpectSaved(smith_);
    Trigger(window.mnuSave());
    EXPECT_NE(test::ReadText(smith_.toStdString()), onDisk_);
    EXPECT_FALSE(recovery_->Store().Find()) << "a save removes the copy";
}

TEST_F(RecoveryAfterKillTest, DiscardedChangesOfAKilledSessionAreGoneForGood) {
    ASSERT_NO_FATAL_FAILURE(KillASessionAfterAChange());
    const QString question = StartAgain();
    ASSERT_NE(recovery_, nullptr);
    ASSERT_FALSE(question.isEmpty());
    dialogs.ExpectMessage(question, MessageIcon::Question, MessageButtons::RecoverDiscard, MessageAnswer::No);
    dialogs.ExpectMessage(QStringLiteral("Discard the unsaved changes to smith.pyl for good?"),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);

    recovery_->OfferRecovery();

    EXPECT_EQ(window.DebtCount(), 0);
    EXPECT_FALSE(recovery_->Store().Find());
    EXPECT_FALSE(FileSystem::FileExists(recovery_->Store().CopyPath()));
    EXPECT_FALSE(FileSystem::FileExists(recovery_->Store().NotePath()));
    EXPECT_EQ(test::ReadText(smith_.toStdString()), onDisk_);
}

}  // namespace
}  // namespace paylode
