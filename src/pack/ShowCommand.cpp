// show: the package's name, author and boards, as letters or as coloured cells.

#include <ostream>

#include "pack/Commands.h"
#include "pack/NameText.h"
#include "pack/PackageFiles.h"
#include "pack/TileColours.h"

namespace {

// Two blanks per cell on the tile's colour, so a cell looks square on most terminals.
void WriteColourRow(const Board& board, int y, std::ostream& out)
{
    // Columns run from 1 to BoardSide inclusive, the addressing the board's Cell takes here, as do
    // the rows in WriteBoard.
    for (int x = 1; x <= BoardSide; ++x) {
        const TileColour& tile = TileColourOf(board.Cell(x, y));
        // A 24-bit background colour escape, then two blanks; red 255, green 128, blue 0 writes
        // ESC[48;2;255;128;0m and two spaces. int{} makes the uint8_t parts print as numbers, not
        // characters.
        out << "\x1b[48;2;" << int{tile.red} << ';' << int{tile.green} << ';' << int{tile.blue} << "m  ";
    }
    // Resets the attributes after the row, so the last colour does not run on into the line break
    // and the next row's indent.
    out << "\x1b[0m";
}

void WriteLetterRow(const Board& board, int y, std::ostream& out)
{
    // One letter per cell, ten letters per row for a ten-wide board.
    for (int x = 1; x <= BoardSide; ++x)
        out << CellCodeToLetter(board.Cell(x, y));
}

// A blank line, the index and name, then each row indented by three blanks.
void WriteBoard(int index, const Board& board, bool colour, std::ostream& out)
{
    out << '\n' << index << "  ";
    WritePrintableName(out, board.name);
    out << '\n';
    for (int y = 1; y <= BoardSide; ++y) {
        out << "   ";
        // colourOut is set in main only for a terminal with neither NO_COLOR nor TERM=dumb.
        if (colour)
            WriteColourRow(board, y, out);
        else
            WriteLetterRow(board, y, out);
        out << '\n';
    }
}

// Fails only when the package cannot be read; load warnings are reported, and the listing still
// goes on.
int RunShow(const ParsedArguments& args, ToolStreams& streams)
{
    LoadWarnings warnings;
    const std::optional<Package> package = ReadPackageFile(args.operands[0], streams.err, &warnings);
    if (!package)
        return ExitFailure;
    ReportUncleanPackage("show", args.operands[0], warnings, streams.err);
    // Names are written as they are converted: one may have millions of characters.
    streams.out << "Package: ";
    WritePrintableName(streams.out, package->name);
    streams.out << "\nAuthor:  ";
    WritePrintableName(streams.out, package->author);
    // The board count is printed before the boards, so a reader knows how many follow.
    streams.out << "\nBoards:  " << package->boards.size() << '\n';
    // Boards are numbered from 0, their position in the package's list.
    for (std::size_t i = 0; i < package->boards.size(); ++i)
        WriteBoard(static_cast<int>(i), package->boards[i], streams.colourOut, streams.out);
    return ExitOk;
}

}  // namespace

Command ShowCommand()
{
    // No options: the single FILE.dat operand is all show takes.
    return {{"show",
             {"FILE.dat"},
             {},
             "the package's name, author and every board",
             "Prints the package's name, author and board count, then every board with its\n"
             "index, name and ten rows (row 1 first). On a terminal the cells are drawn in\n"
             "their tile colours; otherwise each row is ten letters, one per column:\n"
             "\"a\" ... \"j\" are colours 1 ... 10 and \"k\" is an empty cell.\n"},
            RunShow};
}
