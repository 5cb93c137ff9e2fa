#pragma once
// Test helpers: small package documents built from plain values (each enciphered as the
// writer would), and a readable form of a package for failure messages.

#include <ostream>
#include <string>
#include <vector>

#include "core/encoding/AnsiText.h"
#include "core/cipher/FieldCipher.h"
#include "core/model/Package.h"

// <name>enciphered value</name>
inline std::string Leaf(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + EncipherField(value) + "</" + name + ">";
}

inline std::string Element(const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

// Rows `first` .. 10 named prefix + number; missing rows at the end are "kkkkkkkkkk".
inline std::string Rows(std::vector<std::string> rows, const std::string& prefix = "W", int first = 1)
{
    rows.resize(static_cast<std::size_t>(11 - first), "kkkkkkkkkk");
    std::string out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += Leaf(prefix + std::to_string(first + static_cast<int>(i)), rows[i]);
    return out;
}

inline std::string Plan(int index, const std::string& name, std::vector<std::string> rows = {})
{
    return Element("Plan" + std::to_string(index), Leaf("Nm", name) + Rows(std::move(rows)));
}

// A board from its rows of letters; missing rows and letters are empty cells.
inline Board BoardFromRows(const std::string& name, std::vector<std::string> rows = {})
{
    rows.resize(10);
    for (std::string& row : rows)
        row.resize(10, 'k');
    Board board;
    board.name = name;
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x)
            board.cells[static_cast<std::size_t>(CellIndex(x, y))] =
                LetterToCellCode(rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]);
    return board;
}

inline void PrintTo(const Board& board, std::ostream* os)
{
    *os << '"' << board.name << "\":";
    for (int y = 1; y <= 10; ++y) {
        *os << ' ';
        for (int x = 1; x <= 10; ++x)
            *os << CellCodeToLetter(board.Cell(x, y));
    }
}

inline void PrintTo(const Package& package, std::ostream* os)
{
    *os << "name \"" << package.name << "\", author \"" << package.author << "\", " << package.boards.size() << " boards";
    for (const Board& board : package.boards) {
        *os << "\n  ";
        PrintTo(board, os);
    }
}
