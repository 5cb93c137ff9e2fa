#include <gtest/gtest.h>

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

// Each failure gives a reason and leaves the folder as it was, the earlier file included.
TEST_F(SafeSaveTest, AFailedSaveLeavesEverythingAsItWas)
{
    const Package package{"Autor", "Nazwa", {Board{}}};
    std::ofstream(dir_ / "plain-file") << "I am a file";
    fs::create_directories(dir_ / "folder.dat");
    std::ofstream(dir_ / "folder.dat" / "inside") << "kept";
    const std::set<std::string> before = Listing(dir_);

    for (const fs::path& target : {dir_ / "missing" / "a.dat", dir_ / "plain-file" / "a.dat", dir_ / "folder.dat"}) {
        const SaveResult result = SavePackageFile(target, package);
        EXPECT_FALSE(result) << target;
        EXPECT_FALSE(result.error.empty()) << target;
        EXPECT_EQ(Listing(dir_), before) << target;
    }
    EXPECT_EQ(ReadAll(dir_ / "plain-file"), "I am a file");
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
