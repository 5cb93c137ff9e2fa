#pragma once
// The user and the screen as a script: a command test queues the answers the user gives and
// reads what the commands asked and showed, without any modal window.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "gui/commands/EditorCommands.h"

struct ScriptedUser : UserInteraction {
    std::deque<Answer> answers;  // Yes/No/Cancel questions, in order
    std::deque<std::optional<std::string>> names;  // board names; nothing cancels
    std::deque<std::optional<PackageInfo>> infos;  // package dialogs; nothing cancels
    std::deque<std::optional<int>> numbers;  // go-to-board numbers; nothing cancels
    std::deque<std::optional<QString>> searches;  // find-board texts; nothing cancels
    std::deque<QString> files;  // file dialogs; "" cancels
    bool desktopShows = true;

    std::vector<Message> asked;  // questions and messages, in order
    QString lastDetail;
    QString proposedName;
    int boardCountAsked = -1;  // what the last go-to dialog offered
    QString proposedSearch;
    QString proposedSave;  // what the last save dialog proposed
    std::vector<QUrl> opened;

    Answer Ask(Message message, MessageIcon, const QString& detail) override
    {
        asked.push_back(message);
        lastDetail = detail;
        return Take(answers, Answer::Cancel);
    }
    void Tell(Message message, MessageIcon, const QString& detail) override
    {
        asked.push_back(message);
        lastDetail = detail;
    }
    QString ChooseFileToOpen(const QString&) override { return Take(files, QString()); }
    QString ChooseFileToSave(const QString& proposed) override
    {
        proposedSave = proposed;
        return Take(files, QString());
    }
    std::optional<std::string> AskBoardName(const QString& proposed) override
    {
        proposedName = proposed;
        return Take(names, std::optional<std::string>());
    }
    std::optional<int> AskBoardNumber(int boardCount) override
    {
        boardCountAsked = boardCount;
        return Take(numbers, std::optional<int>());
    }
    std::optional<QString> AskSearchText(const QString& proposed) override
    {
        proposedSearch = proposed;
        // Not through Take: GCC warns that a moved optional QString may be uninitialised.
        std::optional<QString> text;
        if (!searches.empty()) {
            if (searches.front())
                text = *searches.front();
            searches.pop_front();
        }
        return text;
    }
    std::optional<PackageInfo> AskNewPackageInfo() override { return Take(infos, std::optional<PackageInfo>()); }
    std::optional<PackageInfo> AskPackageInfo(const PackageInfo&) override { return Take(infos, std::optional<PackageInfo>()); }
    bool OpenUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return desktopShows;
    }

private:
    template <typename T> static T Take(std::deque<T>& queue, T none)
    {
        if (queue.empty())
            return none;
        T first = std::move(queue.front());
        queue.pop_front();
        return first;
    }
};

struct RecordingScreen : EditorScreen {
    int refusedCellsShown = 0;
    CellCode colourChosen = 0;
    std::vector<ListScroll> scrolls;
    bool quit = false;
    std::vector<std::filesystem::path> filesUsed;

    void ShowRefusedCells() override { ++refusedCellsShown; }
    void ChooseColour(CellCode code) override { colourChosen = code; }
    void ScrollList(ListScroll scroll) override { scrolls.push_back(scroll); }
    void ShowSaveIndicator() override { }
    void PackageFileUsed(const std::filesystem::path& path) override { filesUsed.push_back(path); }
    void ApplyLanguage() override { }
    void ShowAboutBox() override { }
    void Quit() override { quit = true; }
};

// The commands over a document of their own, with the scripted user and screen.
struct CommandBench {
    PackageDocument document;
    AppState state;
    ScriptedUser user;
    RecordingScreen screen;
    EditorCommands commands{document, state, user, screen};

    // A package of `boards` valid boards ("B0", "B1", ...) shown in the list, `current` current.
    void OpenList(int boards, int current = 0)
    {
        Package package{"Autor", "Zestaw", {}};
        for (int i = 0; i < boards; ++i) {
            Board board{"B" + std::to_string(i), EmptyBoardCells()};
            for (int x = 1; x <= 10; ++x)
                board.cells[CellIndex(x, 1)] = FirstColour;
            package.boards.push_back(board);
        }
        document.Open(package, {});
        document.Select(current);
    }

    // Brings the document to where the window would show `mode`: no package (a new package
    // whose first board was left), the current board (or a new one) edited, or the list.
    void PutInView(ViewMode mode)
    {
        if (mode == ViewMode::NoPackage) {
            document.NewPackage("", "");
            document.BeginNewBoard("");
            document.DiscardEditedBoard();
        } else if (mode == ViewMode::BoardEditor) {
            if (!document.IsOpen())
                document.NewPackage("", "");
            if (document.IsValidIndex(document.CurrentIndex()))
                document.BeginEditingBoard(document.CurrentIndex());
            else
                document.BeginNewBoard("N");
        } else {
            document.DiscardEditedBoard();
        }
    }
};
