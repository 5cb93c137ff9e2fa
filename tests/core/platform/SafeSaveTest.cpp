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
// when the save fails, also once it was made and written.
TEST_F(SafeSaveTest, TheNamedTemporaryFileIsRemovedOnFailure)
{
    const fs::path target = dir_ / "a.dat";
    ASSERT_TRUE(SaveFileSafely(target, "first", SaveOptions{false}));
    EXPECT_EQ(ReadAll(target), "first");
    EXPECT_FALSE(SaveFileSafely(target, "second", SaveOptions{false, EIO}));
    EXPECT_EQ(ReadAll(target), "first");
    fs::create_directories(dir_ / "folder.dat");
    EXPECT_FALSE(SaveFileSafely(dir_ / "folder.dat", "x", SaveOptions{false}));
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"a.dat", "folder.dat"}));
}

// A temporary name keeps within the 255 units a name may have, whatever the target's name,
// and is cut only between characters.
TEST(TemporaryNameBeside, FitsTheLongestNameAndCutsBetweenCharacters)
{
    const std::string suffix = ".tmp123-4567890";
    const fs::path folder = fs::path("some") / "folder";
    const std::string polish = "\xC5\xBC";  // one letter, two bytes of UTF-8
    const struct {
        fs::path name;
        std::size_t expectedLength;  // of the temporary name, in the system's units
    } cases[] = {
        {"a.dat", 5 + suffix.size()},  {std::string(240, 'a'), 255},       {std::string(255, 'a'), 255},
        {std::string(1000, 'b'), 255}, {std::string(240, 'a') + "b", 255},
    };
    for (const auto& c : cases) {
        const fs::path temporary = TemporaryNameBeside(folder / c.name, suffix);
        EXPECT_EQ(temporary.parent_path(), folder);
        const auto name = temporary.filename().native();
        EXPECT_EQ(name.size(), c.expectedLength) << c.name.string().size();
        EXPECT_TRUE(temporary.filename().string().ends_with(suffix));
        EXPECT_TRUE(c.name.string().starts_with(temporary.filename().string().substr(0, name.size() - suffix.size())));
    }
#ifndef _WIN32
    // 120 two-byte letters: cut after the 120th byte would split a letter.
    std::string letters;
    for (int i = 0; i < 120; ++i)
        letters += polish;
    const std::string cut = TemporaryNameBeside(fs::path(letters), std::string(16, 'x')).filename().string();
    EXPECT_EQ(cut.size(), 238u + 16u) << "239 bytes would end inside a letter";
#endif
}

}  // namespace
