/*
 * Converts a package to and from a JSON document with the keys name, author and boards, each board
 * a name and ten rows of ten cell letters a to k. Export turns names into UTF-8 and dumps them
 * with a two-space indent. Import first scans the brackets for excess nesting, then parses, and
 * checks keys and values strictly. The first problem throws a JsonFault with its JSON path.
 * PackageFromJson catches that fault, the parser's exceptions, memory failure and other standard
 * exceptions, and returns either a package or one printable message.
 */
#include "pack/PackageJson.h"

#include <nlohmann/json.hpp>

#include <new>
#include <optional>

#include "core/xml/XmlDocument.h"
#include "pack/NameText.h"

using Json = nlohmann::ordered_json;

namespace {

// A structural fault in the document: where (a JSON path) and what.
struct JsonFault {
    // Such as boards[2].rows[0], or the document for the top level.
    std::string path;
    std::string what;
};

// x runs from 1 to BoardSide, so the row reads left to right with 1-based cell coordinates.
std::string RowLetters(const Board& board, int y)
{
    std::string row;
    for (int x = 1; x <= BoardSide; ++x)
        row += CellCodeToLetter(board.Cell(x, y));
    return row;
}

Json BoardToJson(const Board& board)
{
    Json rows = Json::array();
    for (int y = 1; y <= BoardSide; ++y)
        rows.push_back(RowLetters(board, y));
    // ordered_json keeps keys in insertion order, so name comes before rows in the output.
    return Json{{"name", NameToUtf8(board.name)}, {"rows", std::move(rows)}};
}

// The object's keys must be exactly `keys`.
void ExpectKeys(const Json& object, const std::string& path, std::initializer_list<const char*> keys)
{
    // Missing keys are reported before unknown ones, and the first fault found throws.
    if (!object.is_object())
        throw JsonFault{path, "expected an object"};
    for (const char* key : keys)
        if (!object.contains(key))
            throw JsonFault{path, std::string("\"") + key + "\" is missing"};
    for (const auto& item : object.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return item.key() == key; }))
            throw JsonFault{path, "unknown key " + QuotedText(item.key())};
}

std::string ReadName(const Json& value, const std::string& path)
{
    if (!value.is_string())
        throw JsonFault{path, "expected a string"};
    // get_ref reads the stored string without copying it.
    const std::string& text = value.get_ref<const std::string&>();
    std::optional<std::string> name = NameFromUtf8(text);
    if (!name)
        throw JsonFault{path, "code page 1250 cannot hold this text: " + QuotedText(text)};
    // Any length the reader takes: the file size limit bounds it.
    return *name;
}

void ReadRow(const Json& value, const std::string& path, int y, Board& board)
{
    if (!value.is_string())
        throw JsonFault{path, "expected a string of ten letters \"a\" … \"k\""};
    const std::string& row = value.get_ref<const std::string&>();
    // size() counts bytes, so a row with a multi-byte character fails here even when it shows ten
    // characters; abcdefghij passes.
    if (row.size() != BoardSide)
        throw JsonFault{path,
                        "a row needs ten letters \"a\" … \"k\", this one has " + std::to_string(row.size())
                            + " characters: " + QuotedText(row)};
    for (int x = 1; x <= BoardSide; ++x) {
        const char letter = row[static_cast<std::size_t>(x - 1)];
        if (letter < 'a' || letter > 'k')
            throw JsonFault{path,
                            "character " + std::to_string(x) + " of " + QuotedText(row) + " is not a cell letter \"a\" … \"k\""};
        // Each letter is mapped with LetterToCellCode, the reverse direction of export's
        // CellCodeToLetter.
        board.cells[static_cast<std::size_t>(CellIndex(x, y))] = LetterToCellCode(letter);
    }
}

Board ReadBoard(const Json& value, const std::string& path)
{
    ExpectKeys(value, path, {"name", "rows"});
    Board board;
    // ExpectKeys has run, so these const operator[] lookups find their keys; on a const object
    // nlohmann requires the key to exist.
    board.name = ReadName(value["name"], path + ".name");
    const Json& rows = value["rows"];
    // Exactly ten rows are required, matching the ten letters required in each row.
    if (!rows.is_array() || rows.size() != BoardSide)
        throw JsonFault{path + ".rows", "expected an array of ten rows"};
    for (int y = 1; y <= BoardSide; ++y)
        ReadRow(rows[static_cast<std::size_t>(y - 1)], path + ".rows[" + std::to_string(y - 1) + "]", y, board);
    return board;
}

Package ReadPackage(const Json& document)
{
    ExpectKeys(document, "the document", {"name", "author", "boards"});
    Package package;
    package.name = ReadName(document["name"], "name");
    package.author = ReadName(document["author"], "author");
    const Json& boards = document["boards"];
    if (!boards.is_array())
        throw JsonFault{"boards", "expected an array"};
    // Boards keep their array order. An empty array gives a package with no boards.
    for (std::size_t i = 0; i < boards.size(); ++i)
        package.boards.push_back(ReadBoard(boards[i], "boards[" + std::to_string(i) + "]"));
    return package;
}

// nlohmann's message after its "[json.exception.parse_error.101] " tag, with the input it
// quotes ("last read: '…'", "number overflow parsing '…'") cut short.
std::string JsonErrorText(const nlohmann::json::exception& e)
{
    std::string text = e.what();
    // For example, a message that starts with a parse_error tag loses everything up to and
    // including the "] " after the tag.
    const std::size_t tagEnd = text.find("] ");
    if (tagEnd != std::string::npos)
        text.erase(0, tagEnd + 2);
    const std::size_t open = text.find('\'');
    const std::size_t close = text.rfind('\'');
    // The span between the first and the last apostrophe is the quoted input. When it is no longer
    // than MaxQuotedValueBytes, the message stays whole.
    if (open == std::string::npos || close <= open + 1 + MaxQuotedValueBytes)
        return text;
    const std::string_view quoted = std::string_view(text).substr(open + 1, close - open - 1);
    // The quote is cut at a UTF-8 boundary and followed by ..., the closing apostrophe and the
    // full length, then the rest of the message.
    return text.substr(0, open + 1) + std::string(Utf8Prefix(quoted, MaxQuotedValueBytes)) + "...' ("
        + std::to_string(quoted.size()) + " bytes)" + text.substr(close + 1);
}

// Where the brackets of the text first nest deeper than MaxXmlNesting, strings skipped;
// nothing when they never do. Checked before parsing, so that no deep structure is built.
std::optional<std::size_t> TooDeepAt(std::string_view text)
{
    // Only brackets outside strings count; inside a string a backslash skips the next character,
    // so an escaped quote does not end it.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Returns the offset of the first bracket past the limit. With a limit of 2, in [[[
            // that is offset 2.
            if (++depth > MaxXmlNesting)
                return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// "line 3, column 7", counting bytes like nlohmann's messages.
std::string PositionOf(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace

std::string PackageToJson(const Package& package)
{
    Json boards = Json::array();
    for (const Board& board : package.boards)
        boards.push_back(BoardToJson(board));
    const Json document{
        {"name", NameToUtf8(package.name)}, {"author", NameToUtf8(package.author)}, {"boards", std::move(boards)}};
    // The trailing newline ends the file with a line break.
    return document.dump(2) + "\n";
}

JsonPackage PackageFromJson(std::string_view text)
{
    JsonPackage result;
    // Checked on the raw text, so a deep document is refused before any of it is built.
    if (const std::optional<std::size_t> at = TooDeepAt(text)) {
        result.error = PositionOf(text, *at) + ": nested deeper than " + std::to_string(MaxXmlNesting) + " levels";
        return result;
    }
    try {
        // ReadPackage walks the parsed tree and throws a JsonFault at the first problem.
        result.package = ReadPackage(Json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        // Parse errors, and numbers too large for any type (1e999999).
        result.error = PrintableText(JsonErrorText(e));
    } catch (const JsonFault& fault) {
        result.error = PrintableText(fault.path + ": " + fault.what);
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before std::exception, which would also match it.
        result.error = "out of memory";
    } catch (const std::exception& e) {
        // Catches any other standard exception, with its text made printable.
        result.error = PrintableText(e.what());
    }
    return result;
}
