// Copies of unsaved work as the editor keeps them (written a moment after changes stop, and
// at the latest some time after the first; removed once nothing is unsaved or the program
// ends as asked) and as a start offers them.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "FakeInteraction.h"
#include "core/packagefile/PackageFile.h"
#include "core/recovery/RecoveryStore.h"
#include "gui/views/DocumentSignals.h"
#include "gui/window/RecoveryKeeper.h"

namespace fs = std::filesystem;

namespace {

Package PackageOf(const std::string& names)
{
    Package package{"Autor", "Zestaw", {}};
    for (const char name : names) {
        Board board{std::string(1, name), EmptyBoardCells()};
        for (int x = 1; x <= 10; ++x)
            board.cells[CellIndex(x, 1)] = FirstColour;
        package.boards.push_back(board);
    }
    return package;
}

fs::path FolderIn(const QTemporaryDir& dir)
{
    return RecoveryFolder(fs::path(dir.path().toStdU16String()));
}

bool CopyExists(const fs::path& folder, const std::string& id)
{
    return fs::exists(folder / (id + ".rec")) && fs::exists(folder / (id + ".dat"));
}

TEST(RecoveryKeeper, WritesAfterChangesStopAtTheLatestAfterAWhileAndRemovesWhenNothingIsUnsaved)
{
    QTemporaryDir dir;
    const fs::path folder = FolderIn(dir);
    PackageDocument document;
    DocumentSignals notices(document);
    auto keeper = std::make_unique<RecoveryKeeper>(notices, folder, RecoveryKeeper::Timing{100, 400});
    QSignalSpy written(keeper.get(), &RecoveryKeeper::written);
    const std::string id = keeper->Id();

    document.Open(PackageOf("PQR"), "a.dat");
    QTest::qWait(250);
    EXPECT_FALSE(CopyExists(folder, id)) << "nothing unsaved, nothing kept";

    // Changes every 40 ms never let it be quiet for 100 ms; the copy still comes by 400 ms.
    for (int i = 0; i < 20; ++i) {
        document.RenameBoard(0, "X" + std::to_string(i));
        QTest::qWait(40);
    }
    EXPECT_GE(written.count(), 1) << "written while the changes went on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() >= 2; }, 2000)) << "and once they stopped";
    EXPECT_TRUE(written.last().at(0).toBool());

    document.BeginEditingBoard(2);
    document.PaintCell(4, 4, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() >= 3; }, 2000));
    const RecoveredCopy copy = ReadRecoveryCopy(folder, id);
    ASSERT_TRUE(copy.package) << copy.error;
    EXPECT_EQ(copy.package->boards[0].name, "X19");
    EXPECT_EQ(copy.record.file, fs::path("a.dat"));
    EXPECT_EQ(copy.record.currentIndex, 2);
    ASSERT_TRUE(copy.record.editing);
    EXPECT_EQ(copy.record.editing->index, 2);
    EXPECT_EQ(copy.record.editing->board.Cell(4, 4), 5);
    EXPECT_TRUE(AbandonedRecoveryIds(folder).empty()) << "never offered while this editor runs";

    // Saved, the board given up: nothing unsaved is left, and neither is the copy.
    document.DiscardEditedBoard();
    document.MarkSaved("a.dat");
    EXPECT_FALSE(CopyExists(folder, id));

    document.RenameBoard(1, "Y");
    ASSERT_TRUE(QTest::qWaitFor([&] { return CopyExists(folder, id); }, 2000));
    keeper.reset();  // the program ends as asked
    EXPECT_FALSE(CopyExists(folder, id));
}

// Saved while the copy is being written: the write, once it ends, takes its copy away again.
// (A large package keeps the writer busy long enough for the save to come in between.)
TEST(RecoveryKeeper, ASaveDuringAWriteLeavesNoCopy)
{
    QTemporaryDir dir;
    const fs::path folder = FolderIn(dir);
    PackageDocument document;
    DocumentSignals notices(document);
    RecoveryKeeper keeper(notices, folder, RecoveryKeeper::Timing{20, 1000});
    QSignalSpy written(&keeper, &RecoveryKeeper::written);
    Package large = PackageOf("P");
    large.boards.resize(100000, large.boards[0]);
    document.Open(std::move(large), "a.dat");
    document.RenameBoard(0, "X");
    QTest::qWait(60);  // the write has begun
    document.MarkSaved("a.dat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() >= 1; }, 20000));
    EXPECT_FALSE(CopyExists(folder, keeper.Id()));
}

// A copy an editor left behind, as a start finds it.
void LeaveCopy(const fs::path& folder, const std::string& id, const Package& package, const RecoveryRecord& record)
{
    RecoveryCopy copy(folder, id);
    ASSERT_TRUE(copy.Write(PackageFileText(package), record));
}

TEST(RecoveryOffer, YesRestoresNoRemovesCancelKeepsADamagedCopyIsSetAside)
{
    Board edited{"Nowa", EmptyBoardCells()};
    edited.cells[CellIndex(3, 3)] = 4;
    const RecoveryRecord record{fs::path("/tmp/pakiet.dat"), platform::FileStamp{1, 2, {3, 4}}, 1'700'000'000, 1,
                                RecoveredEditing{edited, -1}};
    const struct {
        const char* what;
        Answer answer;
        bool restored;
        bool kept;
    } cases[] = {
        {"yes", Answer::Yes, true, false},
        {"no", Answer::No, false, false},
        {"cancel", Answer::Cancel, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const fs::path folder = FolderIn(dir);
        LeaveCopy(folder, "1-1", PackageOf("PQR"), record);
        CommandBench bench;
        bench.user.answers = {c.answer};
        EXPECT_EQ(bench.commands.OfferRecoveredWork(folder), c.restored);
        EXPECT_EQ(bench.user.asked, std::vector<Message>{Message::RestoreRecovery});
        // The file, then the date and time the work was last kept.
        EXPECT_TRUE(bench.user.lastDetail.contains(QRegularExpression("pakiet\\.dat\n[0-9.-]{10} \\d\\d:\\d\\d$")))
            << bench.user.lastDetail.toStdString();
        EXPECT_EQ(CopyExists(folder, "1-1"), c.kept);
        EXPECT_EQ(bench.document.IsOpen(), c.restored);
        if (c.restored) {
            EXPECT_EQ(ShownView(bench.document), ViewMode::BoardEditor);
            EXPECT_EQ(bench.document.FilePath(), fs::path("/tmp/pakiet.dat"));
            EXPECT_EQ(bench.document.SyncedFileStamp(), record.stamp);
            EXPECT_TRUE(bench.document.IsPackageModified() && bench.document.IsBoardModified());
            EXPECT_TRUE(bench.document.IsEditedBoardNew());
            EXPECT_EQ(bench.document.EditedBoard(), edited);
            EXPECT_EQ(bench.document.CurrentIndex(), 1);
        }
    }

    // A damaged copy is reported and set aside; the good one after it is still offered.
    QTemporaryDir dir;
    const fs::path folder = FolderIn(dir);
    LeaveCopy(folder, "2-2", PackageOf("P"), record);
    LeaveCopy(folder, "3-3", PackageOf("Q"), record);
    std::ofstream(folder / "3-3.rec", std::ios::trunc) << "damaged";
    fs::last_write_time(folder / "3-3.rec", fs::last_write_time(folder / "2-2.rec") + std::chrono::seconds(5));
    CommandBench bench;
    bench.user.answers = {Answer::No};
    EXPECT_FALSE(bench.commands.OfferRecoveredWork(folder));
    EXPECT_EQ(bench.user.asked, (std::vector<Message>{Message::RecoveryUnreadable, Message::RestoreRecovery}));
    EXPECT_TRUE(fs::exists(folder / "3-3.unreadable.rec"));
    EXPECT_TRUE(AbandonedRecoveryIds(folder).empty());
}

}  // namespace
