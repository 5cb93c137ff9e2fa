/*
 * Tests saving a file by replacing it whole. SaveFileSafely and SavePackageFile must leave only
 * the target in its folder and keep the permissions of the file they replace. On failure they must
 * return a reason and leave the folder and any earlier file untouched. Each test works in its own
 * folder under the temporary directory, named by process id so that parallel runs do not meet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/file/PackageFile.h"
#include "core/file/SafeSave.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Listing(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("safe_save_tests_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // A test may leave the folder read-only; giving the owner full rights back first lets
        // remove_all delete it.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(SafeSaveTest, ReplacesTheTargetAndLeavesNothingElse)
{
    const fs::path target = dir_ / "a.dat";
    ASSERT_TRUE(SaveFileSafely(target, "first"));
    std::ofstream(dir_ / "other") << "x";
    // This save replaces an existing, much smaller file, and the listing after it shows that no
    // extra file is left beside the target.
    ASSERT_TRUE(SaveFileSafely(target, std::string(100'000, 'z')));
    EXPECT_EQ(ReadAll(target), std::string(100'000, 'z'));
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat", "other"}));
}

TEST_F(SafeSaveTest, KeepsThePermissionsOfTheFileItReplaces)
{
    const fs::path target = dir_ / "a.dat";
    std::ofstream(target) << "old";
    // The mode is set explicitly, so the check does not depend on the process umask.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(SaveFileSafely(target, "new"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Each failure gives a reason and leaves the folder as it was, the earlier file included.
TEST_F(SafeSaveTest, AFailedSaveLeavesEverythingAsItWas)
{
    const Package package{"Autor", "Nazwa", {Board{}}};
    std::ofstream(dir_ / "plain-file") << "I am a file";
    fs::create_directories(dir_ / "folder.dat");
    std::ofstream(dir_ / "folder.dat" / "inside") << "kept";
    const std::set<std::string> before = Listing(dir_);

    // A missing parent folder, a parent that is a plain file, and a target that is itself a
    // folder.
    for (const fs::path& target : {dir_ / "missing" / "a.dat", dir_ / "plain-file" / "a.dat", dir_ / "folder.dat"}) {
        const SaveResult result = SavePackageFile(target, package);
        EXPECT_FALSE(result) << target;
        EXPECT_FALSE(result.error.empty()) << target;
        EXPECT_EQ(Listing(dir_), before) << target;
    }
    EXPECT_EQ(ReadAll(dir_ / "plain-file"), "I am a file");
    EXPECT_EQ(ReadAll(dir_ / "folder.dat" / "inside"), "kept");
}

// Saves into `target` as an unprivileged user: root writes into read-only folders, so under
// root the save runs in a child process that gives up root first. 0: refused with a reason.
int SaveAsUnprivilegedUser(const fs::path& target)
{
    auto save = [&] {
        const SaveResult result = SavePackageFile(target, Package{});
        // 1 means the file was saved and 2 means it was refused without a reason.
        return result ? 1 : result.error.empty() ? 2 : 0;
    };
    if (::geteuid() != 0)
        return save();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is dropped before the user because after setuid the process no longer has the
        // right to change its group.
        const uid_t nobody = 65534;
        // _exit ends the child without running exit handlers or flushing stdio buffers copied from
        // the parent; 3 means root could not be dropped.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(3);
        ::_exit(save());
    }
    int status = 0;
    // 4 means the fork failed or the child did not exit normally.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 4;
    return WEXITSTATUS(status);
}

TEST_F(SafeSaveTest, ARefusedFolderLeavesTheEarlierFileByteIdentical)
{
    const fs::path target = dir_ / "a.dat";
    // Binary mode and a CR LF pair make the byte comparison catch any rewrite of line endings.
    std::ofstream(target, std::ios::binary) << "earlier\r\ncontents";
    // Everyone may read and search the folder but not write to it, so the file stays readable
    // while nothing can be created or renamed inside.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(SaveAsUnprivilegedUser(target), 0) << "1: saved anyway, 2: no reason given, 3-4: could not drop root";
    EXPECT_EQ(ReadAll(target), "earlier\r\ncontents");
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat"}));
}

}  // namespace
