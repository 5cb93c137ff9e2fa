#pragma once
// What the document's tables share: the notices as text, the state a step leaves, packages of
// one-letter boards, and the runner that checks both after every step.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/document/PackageDocument.h"
#include "support/BoardText.h"

using Notices = std::vector<std::string>;

// Every notice as a line of text, in the order it came.
class NoticeLog : public DocumentListener {
public:
    Notices notices;

    void PackageReplaced() override { notices.push_back("replaced"); }
    void PackageInfoChanged() override { notices.push_back("info"); }
    void BoardsChanged(BoardRange range) override
    {
        notices.push_back("boards " + std::to_string(range.first) + ".." + std::to_string(range.last));
    }
    void SelectionChanged(int previous, int current) override
    {
        notices.push_back("selection " + std::to_string(previous) + "->" + std::to_string(current));
    }
    void EditedBoardChanged() override { notices.push_back("edited"); }
    void ModifiedChanged() override { notices.push_back("modified"); }
    void FilePathChanged() override { notices.push_back("file"); }
};

// What a test looks at: the boards by their one-letter names, the current board, the two
// flags, and the edited board ("new NAME", "#INDEX NAME", or "" while none is edited).
struct State {
    State(std::string names, int current, bool packageModified = false, bool boardModified = false, std::string edited = {})
        : names(std::move(names)),
          current(current),
          packageModified(packageModified),
          boardModified(boardModified),
          edited(std::move(edited))
    { }

    std::string names;
    int current;
    bool packageModified;
    bool boardModified;
    std::string edited;
    bool operator==(const State&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << '"' << s.names << "\" current " << s.current << (s.packageModified ? " package-modified" : "")
               << (s.boardModified ? " board-modified" : "") << " edited \"" << s.edited << '"';
}

inline State StateOf(const PackageDocument& document)
{
    State state({}, document.CurrentIndex(), document.IsPackageModified(), document.IsBoardModified());
    for (const Board& board : document.Contents().boards)
        state.names += board.name;
    if (document.IsEditing()) {
        state.edited = document.IsEditedBoardNew() ? "new " : "#" + std::to_string(document.EditedIndex()) + " ";
        state.edited += document.EditedBoard().name;
    }
    return state;
}

// One board per letter of `names`, each with a single cell of its own colour at (1, 1), so
// every board passes the colour rules.
inline Package PackageOf(const std::string& names)
{
    Package package{"Author", "Name", {}};
    for (std::size_t i = 0; i < names.size(); ++i)
        package.boards.push_back({std::string(1, names[i]), CellsFromList({{1, 1}}, static_cast<CellCode>(i % 10 + 1))});
    return package;
}

using Operation = std::function<void(PackageDocument&)>;

struct Step {
    const char* what;
    Operation operation;
    State after;
    Notices notices;
};

// Runs the steps in order on one document, checking the state and the notices after each.
inline void RunSteps(PackageDocument& document, const std::vector<Step>& steps)
{
    NoticeLog log;
    document.AddListener(log);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.notices.clear();
        step.operation(document);
        EXPECT_EQ(StateOf(document), step.after);
        EXPECT_EQ(log.notices, step.notices);
    }
    document.RemoveListener(log);
}

inline const Board PastedBoard{"V", CellsFromList({{5, 5}, {5, 6}}, 2)};
inline const Board BrokenBoard{"W", CellsFromList({{1, 1}, {1, 3}}, 2)};  // no side neighbour of its colour
