// The safe save against what only POSIX systems have: permission bits, symbolic links,
// FIFOs and devices, file-size limits, unnamed temporary files and processes killed by a
// signal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>
#include <set>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "SafeSaveFixture.h"
#include "core/packagefile/PackageFile.h"
#include "core/platform/SafeSave.h"

namespace {

using namespace safe_save_test;

TEST_F(SafeSaveTest, KeepsThePermissionsOfTheFileItReplaces)
{
    const fs::path target = dir_ / "a.dat";
    // The set-id and sticky bits too, with either kind of temporary file.
    for (const mode_t mode : {mode_t{0640}, mode_t{02664}, mode_t{04644}, mode_t{01644}}) {
        for (bool unnamed : {true, false}) {
            SCOPED_TRACE(testing::Message() << std::oct << mode << (unnamed ? " unnamed" : " named"));
            std::ofstream(target, std::ios::trunc) << "old";
            ASSERT_EQ(::chmod(target.c_str(), mode), 0) << std::strerror(errno);
            ASSERT_TRUE(SaveFileSafely(target, "new", SaveOptions{unnamed}));
            struct stat info { };
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode);
        }
    }
}

// Root saving another user's file leaves it that user's, group included; its extended
// attributes come along, with either kind of temporary file.
TEST_F(SafeSaveTest, KeepsTheOwnerGroupAndExtendedAttributesOfTheFileItReplaces)
{
    const fs::path target = dir_ / "a.dat";
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
        std::ofstream(target, std::ios::trunc) << "old";
        const bool root = ::geteuid() == 0;
        const uid_t owner = root ? 65534 : ::geteuid();
        const gid_t group = root ? 65534 : ::getegid();
        ASSERT_EQ(::chown(target.c_str(), owner, group), 0) << std::strerror(errno);
        const bool attributes = ::setxattr(target.c_str(), "user.brikko", "kept", 4, 0) == 0;
        ASSERT_TRUE(SaveFileSafely(target, "new", SaveOptions{unnamed}));
        struct stat info { };
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);
        EXPECT_EQ(ReadAll(target), "new");
        if (attributes) {
            char value[16] = {};
            EXPECT_EQ(::getxattr(target.c_str(), "user.brikko", value, sizeof value), 4);
            EXPECT_STREQ(value, "kept");
        }
        if (!root || !attributes)
            std::cout << "[ NOTE     ] " << (root ? "" : "not root: owner not given away; ")
                      << (attributes ? "" : "no user attributes on this filesystem") << '\n';
    }
}

// A file nobody may write is refused with the reason the shell gives, by root too (for whom
// the system's access check says yes); the file stays as it was.
TEST_F(SafeSaveTest, RefusesAReadOnlyFile)
{
    const fs::path target = dir_ / "a.dat";
    std::ofstream(target) << "read-only";
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("a.dat", dir_ / "link.dat");
    for (const char* name : {"a.dat", "link.dat"})
        for (bool unnamed : {true, false}) {
            const SaveResult result = SaveFileSafely(dir_ / name, "new", SaveOptions{unnamed});
            EXPECT_FALSE(result) << name;
            EXPECT_EQ(result.error,
                      "Cannot replace " + target.string() + ": " + std::strerror(EACCES) + " (the file is read-only)");
        }
    EXPECT_EQ(ReadAll(target), "read-only");
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat", "link.dat"}));
    // Any write permission bit is enough for root (0464 and 0446 too), as the owner's bit is
    // for the owner.
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        fs::perms write;
        const char* mode;
    } writable[] = {{fs::perms::owner_write, "0644"}, {fs::perms::group_write, "0464"}, {fs::perms::others_write, "0446"}};
    for (const auto& w : writable) {
        if (w.write != fs::perms::owner_write && ::geteuid() != 0)
            continue;
        fs::permissions(target, readable | w.write);
        EXPECT_TRUE(SaveFileSafely(target, w.mode)) << w.mode;
        EXPECT_EQ(ReadAll(target), w.mode);
    }
}

// A file with two names is split by a save: the name saved to gets the new file, the other
// keeps the earlier contents (the README and the help file say so).
TEST_F(SafeSaveTest, SplitsAHardLinkedFile)
{
    const fs::path target = dir_ / "a.dat";
    std::ofstream(target) << "old";
    fs::create_hard_link(target, dir_ / "other.dat");
    ASSERT_TRUE(SaveFileSafely(target, "new"));
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(ReadAll(dir_ / "other.dat"), "old");
    EXPECT_EQ(fs::hard_link_count(target), 1u);
}

// Saves into `target` as an unprivileged user: root writes into read-only folders, so under
// root the save runs in a child process that gives up root first. 0: refused because no file
// can be made in the folder.
int SaveAsUnprivilegedUser(const fs::path& target)
{
    auto save = [&] {
        const SaveResult result = SavePackageFile(target, Package{});
        return result ? 1 : result.error.starts_with("Cannot create a file in ") ? 0 : 2;
    };
    if (::geteuid() != 0)
        return save();
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(3);
        ::_exit(save());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 4;
    return WEXITSTATUS(status);
}

TEST_F(SafeSaveTest, ARefusedFolderLeavesTheEarlierFileByteIdentical)
{
    const fs::path target = dir_ / "a.dat";
    std::ofstream(target, std::ios::binary) << "earlier\r\ncontents";
    // Anyone may write the file itself, so only the folder can refuse the save.
    fs::permissions(target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write
                        | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(dir_,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                        | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(SaveAsUnprivilegedUser(target), 0) << "1: saved anyway, 2: another reason, 3-4: could not drop root";
    EXPECT_EQ(ReadAll(target), "earlier\r\ncontents");
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat"}));
}

// Saving through a link replaces the file the link names and keeps the link, however the
// link is written; a dangling link gets its file.
TEST_F(SafeSaveTest, WritesThroughSymbolicLinks)
{
    fs::create_directories(dir_ / "real");
    std::ofstream(dir_ / "real" / "a.dat") << "old";
    fs::create_symlink("real/a.dat", dir_ / "relative.dat");
    fs::create_symlink(dir_ / "relative.dat", dir_ / "chain.dat");
    fs::create_symlink("real/b.dat", dir_ / "dangling.dat");

    for (const char* link : {"relative.dat", "chain.dat"}) {
        const SaveResult result = SaveFileSafely(dir_ / link, link);
        ASSERT_TRUE(result) << link << ": " << result.error;
        EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
        EXPECT_EQ(ReadAll(dir_ / "real" / "a.dat"), link);
    }
    ASSERT_TRUE(SaveFileSafely(dir_ / "dangling.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.dat"));
    EXPECT_EQ(ReadAll(dir_ / "real" / "b.dat"), "new");
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"chain.dat", "dangling.dat", "real", "relative.dat"}));
    EXPECT_EQ(Listing(dir_ / "real"), (std::set<std::string>{"a.dat", "b.dat"}));

    fs::create_symlink("loop.dat", dir_ / "loop.dat");
    const SaveResult loop = SaveFileSafely(dir_ / "loop.dat", "x");
    EXPECT_FALSE(loop);
    EXPECT_NE(loop.error.find("link"), std::string::npos) << loop.error;
}

// A chain of as many links as the system itself follows (40) is saved through; one more
// is refused as a loop, and nothing is made.
TEST_F(SafeSaveTest, FollowsAChainOfFortyLinksButNotFortyOne)
{
    std::ofstream(dir_ / "file.dat") << "old";
    fs::create_symlink("file.dat", dir_ / "link1");
    for (int i = 2; i <= 41; ++i)
        fs::create_symlink("link" + std::to_string(i - 1), dir_ / ("link" + std::to_string(i)));
    for (bool unnamed : {true, false}) {
        const SaveResult forty = SaveFileSafely(dir_ / "link40", unnamed ? "forty" : "named", SaveOptions{unnamed});
        ASSERT_TRUE(forty) << forty.error;
        EXPECT_EQ(ReadAll(dir_ / "file.dat"), unnamed ? "forty" : "named");
        EXPECT_TRUE(fs::is_symlink(dir_ / "link40"));
        const SaveResult fortyOne = SaveFileSafely(dir_ / "link41", "x", SaveOptions{unnamed});
        EXPECT_FALSE(fortyOne);
        EXPECT_EQ(fortyOne.error, "Cannot follow the link " + (dir_ / "link41").string() + ": " + std::strerror(ELOOP));
    }
    EXPECT_EQ(ReadAll(dir_ / "file.dat"), "named");
    EXPECT_EQ(Listing(dir_).size(), 42u);
}

// A FIFO or a device is never replaced by a plain file, directly or through a link. The
// device is a node made in the test's own folder (the system's own /dev/null is never a
// target, so a fault in this check cannot replace it); making one needs root.
TEST_F(SafeSaveTest, RefusesToReplaceWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo((dir_ / "pipe.dat").c_str(), 0600), 0);
    struct Case {
        fs::path target;
        const char* kind;
    };
    std::vector<Case> cases = {{dir_ / "pipe.dat", "a named pipe"}};
    std::set<std::string> expected = {"pipe.dat"};
    const bool devices = ::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    if (devices) {
        fs::create_symlink("null", dir_ / "device.dat");
        cases.push_back({dir_ / "null", "a device"});
        cases.push_back({dir_ / "device.dat", "a device"});
        expected.insert({"null", "device.dat"});
    } else {
        std::cout << "[ NOTE     ] no device node made (needs root): only the named pipe is tried\n";
    }
    for (const Case& c : cases) {
        for (bool unnamed : {true, false}) {
            const SaveResult result = SaveFileSafely(c.target, "x", SaveOptions{unnamed});
            EXPECT_FALSE(result) << c.target;
            EXPECT_NE(result.error.find(c.kind), std::string::npos) << result.error;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.dat"));
    if (devices) {
        EXPECT_TRUE(fs::is_character_file(dir_ / "null"));
        EXPECT_TRUE(fs::is_symlink(dir_ / "device.dat"));
    }
    EXPECT_EQ(Listing(dir_), expected);
}

// A file name without a folder names the current folder in the message, not "".
TEST_F(SafeSaveTest, ABareFileNameSaysTheCurrentFolder)
{
    const fs::path previous = fs::current_path();
    fs::create_directories(dir_ / "gone");
    fs::current_path(dir_ / "gone");
    fs::remove(dir_ / "gone");
    const SaveResult result = SaveFileSafely("x.dat", "x");
    fs::current_path(previous);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("Cannot create a file in the current folder: "), std::string::npos) << result.error;
}

// Runs `child` in a forked process and returns its exit status, or -signal when a signal
// ended it.
template <typename Child> int InChild(Child child)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(child());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return 1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Past the file-size limit a write fails with EFBIG (brikko-pack ignores SIGXFSZ, as the
// child does here): an error with the reason, the earlier file as it was, nothing left.
TEST_F(SafeSaveTest, AWritePastTheFileSizeLimitFailsCleanly)
{
    const fs::path target = dir_ / "a.dat";
    const std::string earlier = "earlier\r\ncontents";
    std::ofstream(target, std::ios::binary) << earlier;
    for (bool unnamed : {true, false}) {
        const int status = InChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 3;
            const SaveResult result = SaveFileSafely(target, std::string(100'000, 'z'), SaveOptions{unnamed});
            if (result)
                return 1;
            return result.error.find(std::strerror(EFBIG)) == std::string::npos ? 2 : 0;
        });
        EXPECT_EQ(status, 0) << "unnamed " << unnamed << ": 1 saved anyway, 2 another reason, negative: a signal";
        EXPECT_EQ(ReadAll(target), earlier);
        EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat"}));
    }
}

// True once the process holds an unnamed file in `folder` that is being written.
bool IsWritingUnnamedFile(pid_t pid, const fs::path& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code ignored;
        const std::string name = fs::read_symlink(entry.path(), ignored).string();
        struct stat info { };
        if (name.rfind(folder.string() + "/", 0) == 0 && name.find("(deleted)") != std::string::npos
            && ::stat(entry.path().c_str(), &info) == 0 && info.st_size > 0)
            return true;
    }
    return false;
}

// A process killed while it writes a large file, by any signal, SIGKILL included, leaves
// no temporary file behind and the earlier file byte-identical.
TEST_F(SafeSaveTest, AProcessKilledWhileWritingLeavesNothingBehind)
{
    const int probe = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the filesystem of " << dir_ << " has no unnamed temporary files";
    ::close(probe);

    const fs::path target = dir_ / "a.dat";
    const std::string earlier = "earlier\r\ncontents";
    std::ofstream(target, std::ios::binary) << earlier;
    for (int signal : {SIGTERM, SIGINT, SIGKILL}) {
        bool caught = false;
        // A fast machine may finish the save before it is seen; then the next try writes more.
        for (std::size_t size = 64u << 20; !caught && size <= (512u << 20); size *= 2) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                const std::string contents(size, 'z');
                ::_exit(SaveFileSafely(target, contents) ? 0 : 1);
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!IsWritingUnnamedFile(pid, dir_) && ::waitpid(pid, nullptr, WNOHANG) == 0
                   && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            caught = ::kill(pid, signal) == 0 && ReadAll(target) == earlier;
            int status = 0;
            ::waitpid(pid, &status, 0);
            caught = caught && WIFSIGNALED(status);
            if (!caught)
                std::ofstream(target, std::ios::binary | std::ios::trunc) << earlier;
        }
        ASSERT_TRUE(caught) << "signal " << signal << ": the save was never caught in progress";
        EXPECT_EQ(ReadAll(target), earlier) << "signal " << signal;
        EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat"})) << "signal " << signal;
    }
}

// A target whose name is as long as the system allows is saved and replaced, with either kind
// of temporary file, and nothing else is left in the folder.
TEST_F(SafeSaveTest, SavesUnderTheLongestNameTheSystemAllows)
{
    for (const bool unnamed : {true, false})
        for (const std::size_t length : {234u, 250u, 255u}) {
            SCOPED_TRACE(testing::Message() << length << (unnamed ? " unnamed" : " named"));
            const fs::path target = dir_ / (std::string(length - 4, 'n') + ".dat");
            ASSERT_TRUE(SaveFileSafely(target, "first", SaveOptions{unnamed}));
            const SaveResult again = SaveFileSafely(target, "second", SaveOptions{unnamed});
            EXPECT_TRUE(again) << again.error;
            EXPECT_EQ(ReadAll(target), "second");
            EXPECT_EQ(Listing(dir_), (std::set<std::string>{target.filename().string()}));
            fs::remove(target);
        }
}

}  // namespace
