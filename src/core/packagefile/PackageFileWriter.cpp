/*
 * Builds the whole package file as text in memory, then either writes it to a stream or saves it
 * to a path. The text holds an XML declaration and the package element: the enciphered name,
 * author and board count, then one board element per board holding its name and ten rows of cell
 * letters. The text is complete before any byte goes out, so its size can be checked against the
 * reader's limit and an oversize package refused untouched. Memory and other exceptions become
 * failed results instead of escaping.
 */
#include <exception>
#include <new>
#include <ostream>

#include "core/packagefile/PackageElementNames.h"
#include "core/packagefile/PackageFile.h"
#include "core/cipher/FieldCipher.h"
#include "core/platform/InputFile.h"
#include "core/platform/Platform.h"

namespace {

// Whatever the writer writes, the reader reads: a package file above the read limit (many
// boards with very long names) is refused with the reason instead of being written.
std::string OversizeReason(std::size_t size)
{
    return "the package file would take " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxInputFileSize)
        + " a package file may take to be read back";
}

// A save refused before anything was written, with the English reason.
SaveResult Refused(SaveStep step, const std::filesystem::path& fileName, const std::string& reason)
{
    SaveResult result = SaveResult::Failure("Cannot save " + platform::PathToUtf8(fileName) + ": " + reason);
    // Beyond the message, the step and the file's UTF-8 path let a caller tell why the save
    // stopped and which file it concerned.
    result.step = step;
    result.where = platform::PathToUtf8(fileName);
    return result;
}

// Every line ends in CR LF, the declaration's line included.
constexpr std::string_view LineEnd = "\r\n";

void Indent(std::string& out, int level)
{
    // One tab per level: 0 for the package element, 1 for its values and boards, 2 for a board's
    // values.
    out.append(static_cast<std::size_t>(level), '\t');
}

void OpenTag(std::string& out, int level, std::string_view name)
{
    Indent(out, level);
    out += '<';
    out += name;
    out += '>';
    out += LineEnd;
}

void CloseTag(std::string& out, int level, std::string_view name)
{
    Indent(out, level);
    out += "</";
    out += name;
    out += '>';
    out += LineEnd;
}

// Enciphered values are Base64 text, which needs no XML escapes.
void Leaf(std::string& out, int level, std::string_view name, const std::string& value)
{
    Indent(out, level);
    out += '<';
    out += name;
    out += '>';
    out += EncipherField(value);
    out += "</";
    out += name;
    out += '>';
    out += LineEnd;
}

std::string RowLetters(const Board& board, int y)
{
    std::string row;
    // Cells run from x = 1 to BoardSide, left to right, one letter each.
    for (int x = 1; x <= BoardSide; ++x)
        row += CellCodeToLetter(board.Cell(x, y));
    return row;
}

}  // namespace

std::string PackageFileText(const Package& package)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>";
    out += LineEnd;
    OpenTag(out, 0, PackageRootElement);
    Leaf(out, 1, PackageNameElement, package.name);
    Leaf(out, 1, AuthorElement, package.author);
    // The count must match the board elements written below, numbered 0 to count - 1: ReadPackage
    // refuses a count above the number of elements, or one with a board missing.
    Leaf(out, 1, BoardCountElement, std::to_string(package.boards.size()));
    for (std::size_t i = 0; i < package.boards.size(); ++i) {
        const Board& board = package.boards[i];
        // The board's index after the prefix is the number the reader looks it up by.
        const std::string plan = std::string(BoardElementPrefix) + std::to_string(i);
        OpenTag(out, 1, plan);
        Leaf(out, 2, BoardNameElement, board.name);
        for (int y = 1; y <= BoardSide; ++y)
            Leaf(out, 2, RowElementName(y), RowLetters(board, y));
        CloseTag(out, 1, plan);
    }
    CloseTag(out, 0, PackageRootElement);
    return out;
}

SaveResult WritePackage(std::ostream& out, const Package& package)
{
    try {
        const std::string text = PackageFileText(package);
        // Checked before writing, so an oversize package leaves the stream untouched.
        if (text.size() > MaxInputFileSize)
            return SaveResult::Failure("Cannot write the package: " + OversizeReason(text.size()));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushed before the check, so a failure of buffered bytes shows in the stream's state.
        out.flush();
        if (!out)
            return SaveResult::Failure("Cannot write the package: the output stream failed");
        return SaveResult::Success();
    } catch (const std::bad_alloc&) {
        return SaveResult::Failure("Cannot write the package: out of memory");
    } catch (const std::exception& e) {
        return SaveResult::Failure(std::string("Cannot write the package: ") + e.what());
    }
}

SaveResult SavePackageFile(const std::filesystem::path& fileName, const Package& package)
{
    try {
        const std::string text = PackageFileText(package);
        if (text.size() > MaxInputFileSize)
            return Refused(SaveStep::TooLarge, fileName, OversizeReason(text.size()));
        return SaveFileSafely(fileName, text);
    } catch (const std::bad_alloc&) {
        return Refused(SaveStep::OutOfMemory, fileName, "out of memory");
    } catch (const std::exception& e) {
        // Unlike Refused, this failure sets no step or path of its own.
        return SaveResult::Failure("Cannot save " + platform::PathToUtf8(fileName) + ": " + e.what());
    }
}
