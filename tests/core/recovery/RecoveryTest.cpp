// Copies of unsaved work: the record read back exactly or refused, and which copies a start
// finds: never one whose editor still runs, a damaged one set aside rather than lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/packagefile/PackageFile.h"
#include "core/recovery/RecoveryStore.h"

namespace fs = std::filesystem;

namespace {

// The ten cells of row 1 get the stored values 1 to 10, so a record that swaps, drops or shifts
// cells no longer compares equal after the round trip.
Board BoardNamed(std::string name)
{
    Board board{std::move(name), EmptyBoardCells()};
    for (int x = 1; x <= 10; ++x)
        board.cells[CellIndex(x, 1)] = static_cast<StoredCell>(x);
    return board;
}

// All 256 byte values in order, NUL, line ends and high bytes included, so a board name made from
// them tests the record's escaping of every byte.
std::string EveryByte()
{
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

TEST(RecoveryRecord, IsReadBackExactly)
{
    // An all-default record, one with extreme values (a non-ASCII path with quotes and a blank, a
    // negative stamp number, UINT64_MAX in the identity, an every-byte board name) and one with a
    // backslash path, no stamp, -1 and an empty board name.
    const RecoveryRecord records[] = {
        {},
        {platform::PathFromUtf8("/home/ala/zestawy/\xC5\xBC\xC3\xB3\xC5\x82w \"1\".dat"),
         platform::FileStamp{123456, -5, platform::FileIdentity{UINT64_MAX, 42}}, 1'800'000'000, 7,
         RecoveredEditing{BoardNamed(EveryByte()), 7}},
        {platform::PathFromUtf8("C:\\Pakiety\\a b.dat"), std::nullopt, 0, -1, RecoveredEditing{BoardNamed(""), -1}},
    };
    for (const RecoveryRecord& record : records) {
        // The text is streamed on failure, so a mismatch shows exactly what the writer produced.
        const std::string text = RecoveryRecordText(record);
        EXPECT_EQ(ParseRecoveryRecord(text), record) << text;
    }
}

TEST(RecoveryRecord, RefusesAnythingItDidNotWrite)
{
    // A small valid record; each case below changes one piece of its text, so the pieces named in
    // the cases must appear in it exactly.
    const std::string good = RecoveryRecordText({fs::path("a.dat"), std::nullopt, 5, 2, RecoveredEditing{BoardNamed("N"), 2}});
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // If `from` is absent, find gives npos and replace throws std::out_of_range, so the test
        // fails loudly rather than quietly checking the unchanged, valid text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // good must parse, so each refusal below can be put down to its single change.
    ASSERT_TRUE(ParseRecoveryRecord(good));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no last line end", good.substr(0, good.size() - 1)},
        {"a line more", good + "x\n"},
        {"a line less", good.substr(0, good.find("editing"))},
        {"another header", replaced("BrikkoRecovery 1", "BrikkoRecovery 2")},
        {"odd hex", replaced("file 612e646174", "file 612e64617")},
        {"not hex", replaced("file 612e646174", "file 612e6461zz")},
        {"capital hex", replaced("file 612e646174", "file 612E646174")},
        {"a stamp of three numbers", replaced("stamp none", "stamp 1 2 3")},
        {"a negative size", replaced("stamp none", "stamp -1 2 3 4")},
        {"a current board below -1", replaced("current 2", "current -2")},
        {"a number with a sign", replaced("current 2", "current +2")},
        {"a number too large", replaced("written 5", "written 99999999999999999999")},
        {"a letter past k", replaced("editing 2 akkkkkkkkkb", "editing 2 lkkkkkkkkkb")},
        {"a cell short", replaced("editing 2 akkkkkkkkkb", "editing 2 akkkkkkkkb")},
        {"a blank doubled", replaced("current 2", "current  2")},
        {"a key misspelt", replaced("written 5", "writen 5")},
        {"CR LF line ends", replaced("\ncurrent", "\r\ncurrent")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ParseRecoveryRecord(c.text)) << c.what;
}

// Each test gets a folder named after the test and gtest's random seed, so tests never share
// copies.
class RecoveryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        dir_ = fs::temp_directory_path()
            / ("recovery_tests_" + std::string(unit.current_test_info()->name()) + "_" + std::to_string(unit.random_seed()));
        // Clears anything left by an earlier run with the same name and seed, since the first test
        // needs an empty start.
        fs::remove_all(dir_);
        // The recovery folder itself is not made here; the first test checks that a lookup copes
        // with its absence.
        folder_ = RecoveryFolder(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // An editor that writes its copy and then runs on (kept) or dies without removing it.
    std::unique_ptr<RecoveryCopy> Write(const std::string& id, const std::string& packageName)
    {
        // The caller owns the returned copy; resetting it stands for its editor ending without
        // removing the copy.
        auto copy = std::make_unique<RecoveryCopy>(folder_, id);
        const Package package{"Autor", packageName, {BoardNamed("B")}};
        const RecoveryRecord record{fs::path("x.dat"), std::nullopt, 1, 0, std::nullopt};
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT.
        EXPECT_TRUE(copy->Write(PackageFileText(package), record));
        return copy;
    }

    fs::path dir_;
    fs::path folder_;
};

TEST_F(RecoveryStoreTest, AStartFindsOnlyCopiesWhoseEditorEnded)
{
    EXPECT_TRUE(AbandonedRecoveryIds(folder_).empty()) << "no folder yet";
    std::unique_ptr<RecoveryCopy> first = Write("1-1", "First");
    std::unique_ptr<RecoveryCopy> second = Write("2-2", "Second");
    // A copy counts as abandoned only once its owning RecoveryCopy is gone, so two live copies
    // give an empty list.
    EXPECT_TRUE(AbandonedRecoveryIds(folder_).empty()) << "both editors still run";

    second.reset();  // killed: its copy stays, its lock goes with the process
    EXPECT_EQ(AbandonedRecoveryIds(folder_), std::vector<std::string>{"2-2"});
    const RecoveredCopy found = ReadRecoveryCopy(folder_, "2-2");
    ASSERT_TRUE(found.package) << found.error;
    EXPECT_EQ(found.package->name, "Second");
    EXPECT_EQ(found.record.file, fs::path("x.dat"));
    EXPECT_EQ(AbandonedRecoveryIds(folder_), std::vector<std::string>{"2-2"}) << "looking takes nothing away";

    // Remove clears the copy of a still-running editor; RemoveRecoveryCopy below clears an
    // abandoned one by its id alone.
    first->Remove();  // saved or given up: nothing is left to find
    first.reset();
    RemoveRecoveryCopy(folder_, "2-2");
    EXPECT_TRUE(AbandonedRecoveryIds(folder_).empty());
    // The folder may stay, but nothing in it may be left.
    for (const auto& entry : fs::directory_iterator(folder_))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(RecoveryStoreTest, ADamagedCopyIsSetAsideNotLost)
{
    const struct {
        const char* what;
        const char* file;
        std::string bytes;
    } damages[] = {
        {"record", "3-3.rec", "BrikkoRecovery 1\nnonsense\n"},
        {"package", "3-3.dat", "<Zestaw><Il>"},
        {"record missing its package", "3-3.dat", ""},
    };
    for (const auto& d : damages) {
        // Each round makes a fresh abandoned copy 3-3, then damages one of its two files; empty
        // bytes mean the package file is deleted outright.
        Write("3-3", "P").reset();
        if (d.bytes.empty())
            fs::remove(folder_ / d.file);
        else
            std::ofstream(folder_ / d.file, std::ios::binary | std::ios::trunc) << d.bytes;
        // The damaged copy must still be listed, so the user is told about it instead of losing it
        // silently.
        ASSERT_EQ(AbandonedRecoveryIds(folder_), std::vector<std::string>{"3-3"}) << d.what;
        const RecoveredCopy read = ReadRecoveryCopy(folder_, "3-3");
        EXPECT_FALSE(read.package) << d.what;
        EXPECT_FALSE(read.error.empty()) << d.what;
        // Setting aside gives back where the copy went; it must exist there and the id must drop
        // out of the list.
        const fs::path kept = SetRecoveryCopyAside(folder_, "3-3");
        EXPECT_TRUE(fs::exists(kept)) << d.what;
        EXPECT_TRUE(AbandonedRecoveryIds(folder_).empty()) << d.what << ": never offered again";
        // The whole folder goes, so the next round starts from nothing.
        fs::remove_all(folder_);
    }
}

}  // namespace
