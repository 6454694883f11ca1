#include "windows/Startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../platform/TempFolder.h"
#include "platform/FileSystem.h"
#include "support/ScriptedDialogs.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Points one environment variable elsewhere while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* saved = std::getenv(name)) {
            saved_ = saved;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class StartupTest : public testing::Test {
protected:
    StartupTest() : data_("XDG_DATA_HOME", folder_ / "share") {
        ::mkdir((folder_ / "program").c_str(), 0777);
    }

    ResultOf<Startup::Started, int> Start(ScriptedDialogs& dialogs) {
        return Startup::Run(dialogs, QString::fromStdString(folder_ / "program"));
    }

    TempFolder folder_;
    ScopedEnvironment data_;
};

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

    first.Value().instance.reset();
    EXPECT_TRUE(Start(dialogs).IsOk());
}

// The lock belongs to the data folder, not to the session: two starts that share the data folder
// but not their runtime folders would otherwise both edit the same lists.
TEST_F(StartupTest, StartsWithTheSameDataFolderAreOneInstanceWhateverTheirRuntimeFolders) {
    ::mkdir((folder_ / "run1").c_str(), 0700);
    ::mkdir((folder_ / "run2").c_str(), 0700);
    ScriptedDialogs dialogs;
    ResultOf<Startup::Started, int> first = [&] {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder_ / "run1");
        return Start(dialogs);
    }();
    ASSERT_TRUE(first.IsOk());
    ASSERT_NE(first.Value().instance, nullptr);

    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder_ / "run2");
    dialogs.ExpectMessage(QStringLiteral("Paylode is already running. "), MessageIcon::Information,
                          MessageButtons::Ok);
    EXPECT_TRUE(Start(dialogs).Failed());
}

// An empty lock file, as a full disk or a crash at the wrong moment leaves it, never blocks.
TEST_F(StartupTest, AnEmptyLockFileInTheDataFolderDoesNotBlock) {
    std::filesystem::create_directories(folder_ / "share/Paylode");
    WriteText(folder_ / "share/Paylode/.paylode.lock", "");
    ScriptedDialogs dialogs;
    const ResultOf<Startup::Started, int> started = Start(dialogs);
    ASSERT_TRUE(started.IsOk());
    EXPECT_NE(started.Value().instance, nullptr);
}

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
