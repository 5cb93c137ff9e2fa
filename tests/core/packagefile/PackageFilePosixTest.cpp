// Loading packages from what only POSIX systems have: FIFOs and devices.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "core/platform/InputFile.h"
#include "core/packagefile/PackageFile.h"

namespace {

// Each failure says what kind it is and why.
TEST(LoadPackage, AFailedLoadSaysWhy)
{
    const auto dir = std::filesystem::temp_directory_path() / ("package_load_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string good = PackageFileText(Package{"A", "N", {Board{}, Board{}}});
    std::ofstream(dir / "cut.dat", std::ios::binary) << good.substr(0, good.size() - 400);
    std::ofstream(dir / "other.txt", std::ios::binary) << "just some text";
    ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
    // Sparse, so it takes no room on the disk.
    std::ofstream(dir / "huge.dat").close();
    std::filesystem::resize_file(dir / "huge.dat", MaxInputFileSize + 1);
    // A device of the test's own (the null device's numbers), never one of the machine's:
    // only root may make it.
    const bool devices = ::mknod((dir / "zero.dat").c_str(), S_IFCHR | 0444, ::makedev(1, 5)) == 0;

    struct Case {
        std::filesystem::path path;
        LoadError error;
        std::string message;
    };
    std::vector<Case> cases = {
        {dir / "missing.dat", LoadError::CannotOpen, "cannot open: No such file or directory"},
        {dir, LoadError::NotRegularFile, "not a regular file (a folder)"},
        {dir / "pipe.dat", LoadError::NotRegularFile, "not a regular file (a named pipe)"},
        {dir / "huge.dat", LoadError::TooLarge, "too large: 268435457 bytes"},
        {dir / "other.txt", LoadError::NotAPackage, "not a package file"},
        {dir / "cut.dat", LoadError::Broken, "broken package: board 1 (Plan1): row W"},
    };
    if (devices)
        cases.push_back({dir / "zero.dat", LoadError::NotRegularFile, "not a regular file (a device)"});
    for (const Case& c : cases) {
        const LoadResult result = LoadPackageFile(c.path).result;
        EXPECT_FALSE(result) << c.path;
        EXPECT_EQ(result.error, c.error) << c.path << ": " << result.message;
        EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << result.message;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
