#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "SafeSaveFixture.h"
#include "core/packagefile/PackageFile.h"
#include "core/platform/SafeSave.h"

namespace {

using namespace safe_save_test;

TEST_F(SafeSaveTest, ReplacesTheTargetAndLeavesNothingElse)
{
    const fs::path target = dir_ / "a.dat";
    ASSERT_TRUE(SaveFileSafely(target, "first"));
    std::ofstream(dir_ / "other") << "x";
    ASSERT_TRUE(SaveFileSafely(target, std::string(100'000, 'z')));
    EXPECT_EQ(ReadAll(target), std::string(100'000, 'z'));
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat", "other"}));
}

// Each failure gives a reason and leaves the folder as it was, the earlier file included: a
// missing folder, a file where a folder should be, a folder as the target, and a flush to
// disk that fails (through the save's seam), with either kind of temporary file.
TEST_F(SafeSaveTest, AFailedSaveLeavesEverythingAsItWas)
{
    const Package package{"Autor", "Nazwa", {Board{}}};
    std::ofstream(dir_ / "plain-file") << "I am a file";
    fs::create_directories(dir_ / "folder.dat");
    std::ofstream(dir_ / "folder.dat" / "inside") << "kept";
    const std::set<std::string> before = Listing(dir_);

    struct Failure {
        fs::path target;
        SaveOptions options;
        std::string reason;  // expected in the error, when not empty
    };
    const std::string failedFlush = "Cannot flush " + (dir_ / "plain-file").string() + ": " + std::strerror(EIO);
    for (const Failure& f :
         {Failure{dir_ / "missing" / "a.dat", {}, ""}, Failure{dir_ / "plain-file" / "a.dat", {}, ""},
          Failure{dir_ / "folder.dat", {}, "it is a folder"}, Failure{dir_ / "plain-file", SaveOptions{true, EIO}, failedFlush},
          Failure{dir_ / "plain-file", SaveOptions{false, EIO}, failedFlush}}) {
        const SaveResult result = f.options.simulatedFlushError == 0
            ? SavePackageFile(f.target, package)
            : SaveFileSafely(f.target, PackageFileText(package), f.options);
        EXPECT_FALSE(result) << f.target;
        EXPECT_FALSE(result.error.empty()) << f.target;
        EXPECT_NE(result.error.find(f.reason), std::string::npos) << result.error;
        EXPECT_EQ(Listing(dir_), before) << f.target;
        EXPECT_EQ(ReadAll(dir_ / "plain-file"), "I am a file");
    }
    EXPECT_EQ(ReadAll(dir_ / "folder.dat" / "inside"), "kept");
}

// The named temporary file, for filesystems without unnamed ones, works and is removed
// when the save fails.
TEST_F(SafeSaveTest, TheNamedTemporaryFileIsRemovedOnFailure)
{
    const fs::path target = dir_ / "a.dat";
    ASSERT_TRUE(SaveFileSafely(target, "first", SaveOptions{false}));
    EXPECT_EQ(ReadAll(target), "first");
    fs::create_directories(dir_ / "folder.dat");
    EXPECT_FALSE(SaveFileSafely(dir_ / "folder.dat", "x", SaveOptions{false}));
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat", "folder.dat"}));
}

}  // namespace
