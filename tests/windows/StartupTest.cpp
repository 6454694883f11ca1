#include "windows/Startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSysInfo>
#include <cstdlib>

#include "../platform/TempFolder.h"
#include "platform/FileSystem.h"
#include "support/ScriptedDialogs.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

TEST(StartupTest, ASecondInstanceIsRefusedWhileTheFirstRuns) {
    TempFolder folder;
    const QString lockPath = QString::fromStdString(folder / "Paylode.lock");
    std::unique_ptr<QLockFile> first = Startup::ClaimSingleInstance(lockPath);
    ASSERT_NE(first, nullptr);

    ScriptedDialogs dialogs;
    dialogs.ExpectMessage(QStringLiteral("Paylode is already running. "), MessageIcon::Information,
                          MessageButtons::Ok);
    const Startup::Outcome second = Startup::Run(dialogs, QString::fromStdString(folder.Path()), lockPath);

    EXPECT_EQ(second.instance, nullptr);
    EXPECT_FALSE(second.folders.has_value());
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(first->isLocked());

    first.reset();
    EXPECT_NE(Startup::ClaimSingleInstance(lockPath), nullptr);
}

// An instance that crashed leaves its lock behind; its process is gone, so the lock is stale.
TEST(StartupTest, ALockLeftByACrashedInstanceDoesNotBlock) {
    TempFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    WriteText(folder / "Paylode.lock",
              std::to_string(child) + "\nPaylode\n" + QSysInfo::machineHostName().toStdString() + "\n");

    EXPECT_NE(Startup::ClaimSingleInstance(QString::fromStdString(folder / "Paylode.lock")), nullptr);
}

TEST(StartupTest, TheDataFolderIsMadeAndTheInstalledListsMoveIntoIt) {
    TempFolder folder;
    ::mkdir((folder / "program").c_str(), 0777);
    WriteText(folder / "program/Sample.pyl", "sample list");
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (folder / "share").c_str(), 1);

    ScriptedDialogs dialogs;
    const Startup::Outcome started = Startup::Run(dialogs, QString::fromStdString(folder / "program"),
                                                  QString::fromStdString(folder / "Paylode.lock"));

    saved ? ::setenv("XDG_DATA_HOME", previous.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(started.folders.has_value());
    EXPECT_NE(started.instance, nullptr);
    EXPECT_EQ(started.folders->dataFolder, folder / "share/Paylode");
    EXPECT_EQ(started.folders->listFolder, folder / "share/Paylode");
    EXPECT_EQ(ReadText(folder / "share/Paylode/Sample.pyl"), "sample list");
    EXPECT_EQ(ReadText(folder / "share/Paylode/Sample_sys.bkp"), "sample list");
    EXPECT_FALSE(CheckFileExists(folder / "program/Sample.pyl"));
}

}  // namespace
}  // namespace paylode
