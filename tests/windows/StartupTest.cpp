/*
 * Runs Startup::Run in the test's own process, with scripted dialogs and with XDG_DATA_HOME and
 * XDG_RUNTIME_DIR pointed into a temporary folder. A success carries the instance, the folders and
 * the hand-over socket; a failure carries the exit status: 0 after a second start is refused or
 * hands its list over, 1 when no lock can be taken at all. Holding the first result's instance
 * keeps its lock, and resetting it frees the lock for the next start. PlacesFor derives the
 * runtime lock and socket paths from the data folder, so two starts on the same data folder meet
 * even through another path or another runtime folder.
 */
#include "windows/Startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>

#include "../platform/TempFolder.h"
#include "platform/FileSystem.h"
#include "platform/qt/HandOver.h"
#include "support/ScriptedDialogs.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Points one environment variable elsewhere while it lives.
class ScopedEnvironment {
public:
    // Remembers any earlier value before overwriting it, so the destructor can put it back;
    // without an earlier value it has none to restore.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* saved = std::getenv(name)) {
            saved_ = saved;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // Restores the earlier value, or removes the variable if it had none; name_ is kept only as a
    // pointer, so the name must outlive this object, as string literals do.
    ~ScopedEnvironment() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }
    // A copy would restore the same variable a second time, after the first restore may already be
    // stale.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Members are built in declaration order: folder_ exists before data_ and runtime_ point into it,
// and they restore the environment before the folder is removed.
class StartupTest : public testing::Test {
protected:
    // Only "program" is made here: the share folder is left for Startup to create.
    StartupTest()
        : data_("XDG_DATA_HOME", folder_ / "share"), runtime_("XDG_RUNTIME_DIR", RuntimeFolder(folder_)) {
        ::mkdir((folder_ / "program").c_str(), 0777);
    }

    // Static so it can run inside the constructor's initializer list, making "run" with mode 0700
    // before runtime_ points XDG_RUNTIME_DIR at it.
    static std::string RuntimeFolder(const TempFolder& folder) {
        ::mkdir((folder / "run").c_str(), 0700);
        return folder / "run";
    }

    // An empty listPath is a start that opens no list.
    ResultOf<Startup::Started, int> Start(ScriptedDialogs& dialogs, const QString& listPath = {}) {
        return Startup::Run(dialogs, QString::fromStdString(folder_ / "program"), listPath);
    }

    TempFolder folder_;
    ScopedEnvironment data_;
    ScopedEnvironment runtime_;
};

// The first result stays alive for the whole test, so its instance holds the lock until it is
// reset explicitly.
TEST_F(StartupTest, ASecondInstanceIsRefusedWhileTheFirstRuns) {
    ScriptedDialogs dialogs;
    ResultOf<Startup::Started, int> first = Start(dialogs);
    ASSERT_TRUE(first.IsOk());
    ASSERT_NE(first.Value().instance, nullptr);

    dialogs.ExpectMessage(QStringLiteral("Paylode is already running. "), MessageIcon::Information,
                          MessageButtons::Ok);
    const ResultOf<Startup::Started, int> second = Start(dialogs);
    ASSERT_TRUE(second.Failed());
    EXPECT_EQ(second.Error(), 0);

    // Dropping the instance releases its lock, so the third start succeeds.
    first.Value().instance.reset();
    EXPECT_TRUE(Start(dialogs).IsOk());
}

// The lock belongs to the data folder, not to the session: two starts that share the data folder
// but not their runtime folders would otherwise both edit the same lists.
TEST_F(StartupTest, StartsWithTheSameDataFolderAreOneInstanceWhateverTheirRuntimeFolders) {
    ::mkdir((folder_ / "run1").c_str(), 0700);
    ::mkdir((folder_ / "run2").c_str(), 0700);
    ScriptedDialogs dialogs;
    // The lambda's scope limits the run1 setting to the first start; afterwards the fixture's
    // "run" folder is in effect again.
    ResultOf<Startup::Started, int> first = [&] {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder_ / "run1");
        return Start(dialogs);
    }();
    ASSERT_TRUE(first.IsOk());
    ASSERT_NE(first.Value().instance, nullptr);

    // The second start sees only run2, so it can find the first only through the data folder's
    // lock.
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder_ / "run2");
    dialogs.ExpectMessage(QStringLiteral("Paylode is already running. "), MessageIcon::Information,
                          MessageButtons::Ok);
    EXPECT_TRUE(Start(dialogs).Failed());
}

// Where the data folder can hold no lock, the runtime folder's lock still makes two starts one.
TEST_F(StartupTest, AFolderAtTheLocksNameStillKeepsASecondStartOut) {
    // A directory at the lock file's name keeps the data folder's lock from being taken, so only
    // the runtime lock separates the two starts.
    std::filesystem::create_directories(folder_ / "share/Paylode/.paylode.lock");
    ScriptedDialogs dialogs;
    ResultOf<Startup::Started, int> first = Start(dialogs);
    ASSERT_TRUE(first.IsOk());
    ASSERT_NE(first.Value().instance, nullptr);

    dialogs.ExpectMessage(QStringLiteral("Paylode is already running. "), MessageIcon::Information,
                          MessageButtons::Ok);
    const ResultOf<Startup::Started, int> second = Start(dialogs);
    ASSERT_TRUE(second.Failed());
    EXPECT_EQ(second.Error(), 0);
    // The start neither removes nor replaces the directory at the lock's name.
    EXPECT_TRUE(FileSystem::FolderExists(folder_ / "share/Paylode/.paylode.lock"));
}

// With no lock to be had anywhere, the start could not tell a second window on the same lists.
TEST_F(StartupTest, AStartThatCanLockNothingRefusesToRun) {
    std::filesystem::create_directories(folder_ / "share/Paylode/.paylode.lock");
    // A second directory at the runtime lock's path blocks the last lock too; the expected message
    // then names both paths with their errors, and the status is 1.
    const Startup::InstancePlaces places = Startup::PlacesFor(folder_ / "share/Paylode");
    ASSERT_FALSE(places.runtimeLock.isEmpty());
    std::filesystem::create_directories(places.runtimeLock.toStdString());

    ScriptedDialogs dialogs;
    dialogs.ExpectMessage(
        QStringLiteral("Paylode cannot start: it cannot make sure that no other Paylode uses "
                       "the data folder ") +
            QString::fromStdString(folder_ / "share/Paylode") + QStringLiteral(" (") +
            QString::fromStdString(folder_ / "share/Paylode/.paylode.lock") +
            QStringLiteral(": Is a directory; ") + places.runtimeLock + QStringLiteral(": Is a directory)."),
        MessageIcon::Critical, MessageButtons::Ok);
    const ResultOf<Startup::Started, int> started = Start(dialogs);
    ASSERT_TRUE(started.Failed());
    EXPECT_EQ(started.Error(), 1);
}

// The same data folder by another path is the same instance; another data folder is another.
TEST_F(StartupTest, TheRuntimePlacesBelongToTheDataFolder) {
    // The symlink gives the same data folder a second path: "link/Paylode" must resolve to
    // "share/Paylode" and give the same places, as must the trailing slash.
    std::filesystem::create_directories(folder_ / "share/Paylode");
    ::symlink((folder_ / "share").c_str(), (folder_ / "link").c_str());
    const Startup::InstancePlaces places = Startup::PlacesFor(folder_ / "share/Paylode");
    EXPECT_TRUE(places.runtimeLock.startsWith(QString::fromStdString(folder_ / "run/paylode-")));
    EXPECT_TRUE(places.handOverSocket.startsWith(QString::fromStdString(folder_ / "run/paylode-")));
    EXPECT_NE(places.runtimeLock, places.handOverSocket);
    EXPECT_EQ(Startup::PlacesFor(folder_ / "link/Paylode").runtimeLock, places.runtimeLock);
    EXPECT_EQ(Startup::PlacesFor(folder_ / "share/Paylode/").runtimeLock, places.runtimeLock);
    EXPECT_NE(Startup::PlacesFor(folder_ / "share/Other").runtimeLock, places.runtimeLock);
}

// A second start hands its list to the running instance and ends at once, without a word.
TEST_F(StartupTest, ASecondStartHandsItsListOverAndEnds) {
    ScriptedDialogs dialogs;
    ResultOf<Startup::Started, int> first = Start(dialogs);
    ASSERT_TRUE(first.IsOk());
    // The test listens on the first start's socket itself, so it sees what a second start sends.
    auto listening = HandOverServer::Listen(first.Value().handOverSocket);
    ASSERT_TRUE(listening.IsOk()) << listening.Description();
    QSignalSpy received(listening.Value().get(), &HandOverServer::Received);

    ScriptedDialogs secondDialogs;
    // The second start runs on another thread while this thread's event loop stays free: qWaitFor
    // processes events, so the server can accept and read the hand-over while the test waits.
    std::future<ResultOf<Startup::Started, int>> second = std::async(
        std::launch::async, [&] { return Start(secondDialogs, QStringLiteral("/home/ann/Mine.pyl")); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&second] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000));
    const ResultOf<Startup::Started, int> ended = second.get();
    ASSERT_TRUE(ended.Failed());
    EXPECT_EQ(ended.Error(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.isEmpty(); }, 20000));
    EXPECT_EQ(received.takeFirst().at(0).toString(), QStringLiteral("/home/ann/Mine.pyl"));
}

// An empty lock file, as a full disk or a crash at the wrong moment leaves it, never blocks.
TEST_F(StartupTest, AnEmptyLockFileInTheDataFolderDoesNotBlock) {
    // An empty lock file at the lock's path is no lock held by anyone, so the start goes ahead.
    std::filesystem::create_directories(folder_ / "share/Paylode");
    WriteText(folder_ / "share/Paylode/.paylode.lock", "");
    ScriptedDialogs dialogs;
    const ResultOf<Startup::Started, int> started = Start(dialogs);
    ASSERT_TRUE(started.IsOk());
    EXPECT_NE(started.Value().instance, nullptr);
}

// Each installed list in the program folder is copied into the new data folder, along with a
// "_sys.bkp" copy of it.
TEST_F(StartupTest, TheDataFolderIsMadeAndTheInstalledListsComeIntoIt) {
    WriteText(folder_ / "program/Sample.pyl", "sample list");

    ScriptedDialogs dialogs;
    const ResultOf<Startup::Started, int> started = Start(dialogs);

    ASSERT_TRUE(started.IsOk());
    EXPECT_NE(started.Value().instance, nullptr);
    EXPECT_EQ(started.Value().folders.dataFolder, folder_ / "share/Paylode");
    EXPECT_EQ(started.Value().folders.listFolder, folder_ / "share/Paylode");
    EXPECT_EQ(ReadText(folder_ / "share/Paylode/Sample.pyl"), "sample list");
    EXPECT_EQ(ReadText(folder_ / "share/Paylode/Sample_sys.bkp"), "sample list");
    // Root may write into any program folder, an installed one too: the list stays there for the
    // other users.
    EXPECT_EQ(CheckFileExists(folder_ / "program/Sample.pyl"), ::geteuid() == 0);
}

}  // namespace
}  // namespace paylode
