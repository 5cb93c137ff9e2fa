// The commands answered through the scripted user: what they ask, in which order, and what
// the document holds afterwards.

#include <gtest/gtest.h>

#include "FakeInteraction.h"

namespace {

TEST(CommandLayer, HelpOrHomePageTheDesktopCannotShowSaysWhereTheyAre)
{
    CommandBench bench;
    bench.state.programFolder = "/opt/brikko/";
    bench.user.desktopShows = false;
    bench.commands.Run(CommandId::OpenHelp);
    ASSERT_EQ(bench.user.asked, std::vector<Message>{Message::HelpCannotBeShown});
    EXPECT_EQ(bench.user.lastDetail, "/opt/brikko/Pomoc/index.htm");
    bench.commands.Run(CommandId::OpenHomePage);
    EXPECT_EQ(bench.user.asked.size(), 2u);
    EXPECT_EQ(bench.user.lastDetail, "/opt/brikko/Pomoc/index.htm") << "the help's about section stands in";

    bench.user.desktopShows = true;
    bench.user.asked.clear();
    bench.commands.Run(CommandId::OpenHelp);
    EXPECT_TRUE(bench.user.asked.empty()) << "a shown help says nothing";
}

TEST(CommandLayer, NewBoardProposesTheNextNumberAndCancelReturnsToTheList)
{
    CommandBench bench;
    bench.OpenList(2);
    bench.commands.Run(CommandId::NewBoard);
    EXPECT_EQ(bench.user.proposedName, "Plansza nr 3");
    EXPECT_EQ(bench.state.viewMode, ViewMode::BoardList);
    EXPECT_EQ(bench.screen.shown, ViewMode::BoardList);
    EXPECT_FALSE(bench.document.IsEditing());

    bench.user.names.push_back("Nowa");
    bench.commands.Run(CommandId::NewBoard);
    EXPECT_EQ(bench.state.viewMode, ViewMode::BoardEditor);
    EXPECT_TRUE(bench.document.IsEditedBoardNew());
    EXPECT_EQ(bench.document.EditedBoard().name, "Nowa");
}

TEST(CommandLayer, RenameAndPackageInfoTakeWhatTheDialogsGive)
{
    CommandBench bench;
    bench.OpenList(3, 1);
    bench.user.names.push_back("Inna");
    bench.commands.Run(CommandId::RenameBoard);
    EXPECT_EQ(bench.user.proposedName, "B1");
    EXPECT_EQ(bench.document.BoardAt(1).name, "Inna");

    bench.user.infos.push_back(PackageInfo{"Nazwa", "Autorka", ""});
    bench.commands.Run(CommandId::EditPackageInfo);
    EXPECT_EQ(bench.document.Contents().name, "Nazwa");
    EXPECT_EQ(bench.document.Contents().author, "Autorka");
    EXPECT_EQ(bench.screen.shown, ViewMode::BoardList);
}

// Yes to the board question saves the board; a refused board keeps the editor open, and only
// a proceeding answer lets the package question follow.
TEST(CommandLayer, LeavingTheEditorAsksAboutTheBoardThenThePackage)
{
    CommandBench bench;
    bench.OpenList(1);
    bench.commands.Run(CommandId::EditBoard);
    bench.commands.PaintCell(5, 5, FirstColour);  // apart from its colour's row: refused
    bench.user.answers = {Answer::Yes};
    bench.commands.Run(CommandId::NewPackage);
    EXPECT_EQ(bench.user.asked, (std::vector<Message>{Message::BoardChanged, Message::BoardIncorrect}));
    EXPECT_EQ(bench.screen.refusedCellsShown, 1);
    EXPECT_TRUE(bench.document.IsEditing());

    bench.user.asked.clear();
    bench.user.answers = {Answer::No};
    bench.commands.Run(CommandId::NewPackage);
    EXPECT_EQ(bench.user.asked, std::vector<Message>{Message::BoardChanged}) << "the package itself is unchanged";
    EXPECT_FALSE(bench.document.IsEditing());
    EXPECT_EQ(bench.document.Contents().name, "Zestaw") << "the cancelled dialog keeps the package";
    EXPECT_EQ(bench.screen.shown, ViewMode::BoardList);

    bench.commands.Run(CommandId::MoveBoardRight);  // one board: not available, nothing changes
    bench.document.Select(0);
    bench.user.asked.clear();
    bench.user.answers = {Answer::Cancel};
    bench.commands.Run(CommandId::DeleteBoard);
    bench.commands.Run(CommandId::RenameBoard);  // cancelled: no name queued
    bench.user.infos.push_back(PackageInfo{"Inny", "Ja", ""});
    bench.commands.Run(CommandId::EditPackageInfo);
    bench.user.answers = {Answer::Cancel};
    bench.commands.Run(CommandId::OpenPackage);
    EXPECT_EQ(bench.user.asked, (std::vector<Message>{Message::ConfirmDeleteBoard, Message::PackageChanged}));
    EXPECT_EQ(bench.document.Contents().name, "Inny") << "Cancel keeps the changed package";
}

TEST(CommandLayer, CommandsOfTheOtherViewAreNotAvailable)
{
    CommandBench bench;
    const CommandRegistry& registry = bench.commands.Registry();
    EXPECT_FALSE(registry.IsAvailable(CommandId::SavePackage));
    EXPECT_TRUE(registry.IsAvailable(CommandId::OpenPackage));
    bench.OpenList(1);
    EXPECT_TRUE(registry.IsAvailable(CommandId::EditBoard));
    EXPECT_FALSE(registry.IsAvailable(CommandId::SaveBoard));
    bench.commands.Run(CommandId::EditBoard);
    EXPECT_TRUE(registry.IsAvailable(CommandId::SaveBoard));
    EXPECT_TRUE(registry.IsAvailable(CommandId::ShiftBoardUp));
    EXPECT_FALSE(registry.IsAvailable(CommandId::CopyBoard));
    EXPECT_FALSE(bench.commands.Run(CommandId::NewBoard));
}

}  // namespace
