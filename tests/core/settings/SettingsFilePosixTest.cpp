// The settings file against what only POSIX systems have: file-size limits in a forked
// process, symbolic links and FIFOs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SettingsFileFixture.h"
#include "core/settings/SettingsFile.h"

namespace {

namespace fs = std::filesystem;
using settings_test::SettingsFile;

// A save that fails part-way (here at the file-size limit, in a child process) leaves the
// earlier settings as they were, instead of a truncated file.
TEST_F(SettingsFile, AFailedSaveKeepsTheEarlierFile)
{
    ASSERT_TRUE(SaveSettings(config_, LanguageCode{"ang"}, random_).ok);
    const std::string earlier = ReadFile();
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveSettings(config_, LanguageCode{"ang"}, random_).ok ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not report its failure";
    EXPECT_EQ(ReadFile(), earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(Path().parent_path()), fs::directory_iterator()), 1);
}

// The settings path as a link is followed; as a FIFO it neither holds up the start nor is
// replaced.
TEST_F(SettingsFile, FollowsLinksAndLeavesSpecialFilesAlone)
{
    fs::create_directories(Path().parent_path());
    fs::create_symlink(root_ / "elsewhere.ini", Path());
    ASSERT_TRUE(SaveSettings(config_, LanguageCode{"ang"}, random_).ok);
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(LoadSettings(config_, random_).language.value, "ang");

    fs::remove(Path());
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    const LoadedSettings settings = LoadSettings(config_, random_);
    EXPECT_EQ(settings.language.value, "pl");
    EXPECT_FALSE(settings.fileWasMissing);
    const SettingsWriteStatus saved = SaveSettings(config_, LanguageCode{"ang"}, random_);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.error.find("named pipe"), std::string::npos) << saved.error;
    EXPECT_TRUE(fs::is_fifo(Path()));
}

}  // namespace
