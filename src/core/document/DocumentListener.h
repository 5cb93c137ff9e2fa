#pragma once
// What a PackageDocument tells those who show it. Each operation of the document sends each
// notice that applies to it once, after the change is complete, and none when it changed
// nothing. Every function does nothing by default, so a listener overrides what it shows.

// Boards first .. last (inclusive) may differ from before. When the board count changed the
// range reaches the end of the longer of the two lists: an appended board is [n, n] for a
// package that had n boards, and deleting board s of n is [s, n - 1].
struct BoardRange {
    int first = 0;
    int last = 0;
    bool operator==(const BoardRange&) const = default;
};

class DocumentListener {
public:
    virtual ~DocumentListener() = default;

    // A new package (opened or made): its name, author, boards and selection are all new.
    virtual void PackageReplaced() { }
    // The package's name or author.
    virtual void PackageInfoChanged() { }
    virtual void BoardsChanged(BoardRange /*range*/) { }
    // The current board; -1 for none.
    virtual void SelectionChanged(int /*previous*/, int /*current*/) { }
    // The set of selected boards (the current one and those selected with it).
    virtual void SelectedBoardsChanged() { }
    // The board being edited: its cells, or an editing session that began or ended.
    virtual void EditedBoardChanged() { }
    // Either modified flag (package or board).
    virtual void ModifiedChanged() { }
    virtual void FilePathChanged() { }
};
