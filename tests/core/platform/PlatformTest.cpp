// What the platform layer promises on every system: UTF-8 paths reach the system whole, and
// failures read the same everywhere.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/InputFile.h"
#include "core/platform/SafeSave.h"
#include "core/platform/Platform.h"

namespace {

namespace fs = std::filesystem;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test: CTest runs the tests of this file at the same time, and one
        // test's clean-up must not take away another's folder.
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        dir_ = fs::temp_directory_path()
            / ("platform_tests_" + std::string(unit.current_test_info()->name()) + "_" + std::to_string(unit.random_seed()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> Utf8Listing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(platform::PathToUtf8(entry.path().filename()));
        return names;
    }

    fs::path dir_;
};

// "Zażółć gęślą jaźń.dat"
const std::string PolishName = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84.dat";

TEST_F(PlatformTest, PolishLettersInPathsSurviveSavingAndReading)
{
    EXPECT_EQ(platform::PathToUtf8(platform::PathFromUtf8(PolishName)), PolishName);
    const fs::path folder = dir_
        / platform::PathFromUtf8("\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA");  // "Łódź"
    fs::create_directories(folder);
    const fs::path file = folder / platform::PathFromUtf8(PolishName);

    for (const std::string contents : {"first", "second, replacing it"}) {
        const SaveResult saved = SaveFileSafely(file, contents);
        ASSERT_TRUE(saved) << saved.error;
        const InputBytes read = ReadInputFile(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(read.bytes, contents);
    }
    EXPECT_EQ(Utf8Listing(),
              std::vector<std::string>{"\xC5\x81\xC3\xB3"
                                       "d\xC5\xBA"});
    std::vector<std::string> inside;
    for (const auto& entry : fs::directory_iterator(folder))
        inside.push_back(platform::PathToUtf8(entry.path().filename()));
    EXPECT_EQ(inside, std::vector<std::string>{PolishName});
}

// The system's reasons are given in the same words on every system.
TEST_F(PlatformTest, FailuresSayWhyInTheSameWordsEverywhere)
{
    const InputBytes missing = ReadInputFile(dir_ / "missing.dat");
    EXPECT_EQ(missing.failure, InputFailure::CannotOpen);
    EXPECT_EQ(missing.systemError, ENOENT);
    EXPECT_EQ(missing.error, "cannot open: No such file or directory");

    const InputBytes folder = ReadInputFile(dir_);
    EXPECT_EQ(folder.failure, InputFailure::NotRegularFile);
    EXPECT_EQ(folder.error, "not a regular file (a folder)");

    const SaveResult noFolder = SaveFileSafely(dir_ / "missing" / "a.dat", "x");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.error.find("Cannot create a file in "), std::string::npos) << noFolder.error;
    EXPECT_NE(noFolder.error.find(": No such file or directory"), std::string::npos) << noFolder.error;

    const SaveResult overFolder = SaveFileSafely(dir_, "x");
    EXPECT_FALSE(overFolder);
    EXPECT_NE(overFolder.error.find("it is a folder, not a regular file"), std::string::npos) << overFolder.error;
    EXPECT_TRUE(Utf8Listing().empty());

    // The limit itself is allowed: a file of exactly that many bytes is read whole.
    ASSERT_TRUE(SaveFileSafely(dir_ / "a.dat", std::string(1000, 'a')));
    EXPECT_EQ(ReadInputFile(dir_ / "a.dat", 1000).bytes, std::string(1000, 'a'));
    const InputBytes large = ReadInputFile(dir_ / "a.dat", 999);
    EXPECT_EQ(large.failure, InputFailure::TooLarge);
    EXPECT_EQ(large.error, "too large: 1000 bytes, the limit is 999");
}

// A stamp stays while nothing touches the file and differs once it was written (its time or
// size) or replaced by another file under its name, whose time and size may be the same.
TEST_F(PlatformTest, AFileStampChangesWhenTheFileIsWrittenOrReplaced)
{
    const fs::path file = dir_ / "a.dat";
    ASSERT_TRUE(SaveFileSafely(file, "1234"));
    const fs::file_time_type then = fs::last_write_time(file);
    const std::optional<platform::FileStamp> before = platform::StampFile(file);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->size, 4U);
    EXPECT_EQ(platform::StampFile(file), before) << "looked at again";
    EXPECT_EQ(platform::StampFile(dir_ / "missing.dat"), std::nullopt);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"written, same size, another time", [&] { fs::last_write_time(file, then + std::chrono::seconds(5)); }},
        {"written, same time, another size",
         [&] {
             std::ofstream(file, std::ios::binary | std::ios::app) << "5";
             fs::last_write_time(file, then);
         }},
        {"replaced by another file of the same size and time",
         [&] {
             ASSERT_TRUE(SaveFileSafely(dir_ / "b.dat", "1234"));
             fs::last_write_time(dir_ / "b.dat", then);
             fs::rename(dir_ / "b.dat", file);
         }},
    };
    for (const auto& c : changes) {
        ASSERT_TRUE(SaveFileSafely(file, "1234"));
        fs::last_write_time(file, then);
        const std::optional<platform::FileStamp> restored = platform::StampFile(file);
        c.change();
        EXPECT_NE(platform::StampFile(file), restored) << c.what;
    }
}

// Two paths name the same file when they reach one file: the same path written two ways,
// and two hard links (where the filesystem has them); two files with equal contents do
// not, nor does a path that names nothing.
TEST_F(PlatformTest, IdentifiesTheSameFileByAnyName)
{
    ASSERT_TRUE(SaveFileSafely(dir_ / "a.dat", "same"));
    ASSERT_TRUE(SaveFileSafely(dir_ / "b.dat", "same"));
    fs::create_directories(dir_ / "sub");
    EXPECT_TRUE(platform::IsSameFile(dir_ / "a.dat", dir_ / "a.dat"));
    EXPECT_TRUE(platform::IsSameFile(dir_ / "a.dat", dir_ / "sub" / ".." / "a.dat"));
    EXPECT_FALSE(platform::IsSameFile(dir_ / "a.dat", dir_ / "b.dat"));
    EXPECT_FALSE(platform::IsSameFile(dir_ / "a.dat", dir_ / "missing.dat"));
    EXPECT_FALSE(platform::IsSameFile(dir_ / "missing.dat", dir_ / "missing.dat"));
    EXPECT_TRUE(platform::IdentifyFile(dir_ / "a.dat").has_value());
    EXPECT_FALSE(platform::IdentifyFile(dir_ / "missing.dat").has_value());
    std::error_code error;
    fs::create_hard_link(dir_ / "a.dat", dir_ / "hard.dat", error);
    if (!error) {
        EXPECT_TRUE(platform::IsSameFile(dir_ / "a.dat", dir_ / "hard.dat"));
    }
}

}  // namespace
