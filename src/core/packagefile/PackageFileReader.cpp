#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <new>
#include <utility>

#include "core/cipher/FieldCipher.h"
#include "core/encoding/AnsiText.h"
#include "core/packagefile/PackageElementNames.h"
#include "core/packagefile/PackageFile.h"
#include "core/packagefile/PackageFileWarnings.h"
#include "core/platform/InputFile.h"
#include "core/xml/XmlDocument.h"

namespace {

// A row that starts with one of the letters m, n, p, s or u stands for ten empty cells.
constexpr bool IsEmptyRowMark(char letter)
{
    return letter == 'm' || letter == 'n' || letter == 'p' || letter == 's' || letter == 'u';
}

std::string Quoted(const std::string& value)
{
    if (value.size() <= MaxQuotedValueBytes)
        return "\"" + value + "\"";
    return "\"" + value.substr(0, MaxQuotedValueBytes) + "...\" (" + std::to_string(value.size()) + " bytes)";
}

// Why a read stopped; filled in only when the caller asked.
class FailureNote {
public:
    explicit FailureNote(LoadResult* failure) : failure_(failure) { }
    std::nullopt_t operator()(LoadError error, const std::string& message) const
    {
        if (failure_)
            *failure_ = LoadResult::Failure(error, message);
        return std::nullopt;
    }

private:
    LoadResult* failure_;
};

// Reads the values of one document, noting what it forgives when warnings are wanted. The
// deciphered value stays in one buffer that the values reuse.
class ValueReader {
public:
    explicit ValueReader(LoadWarnings* warnings) : warnings_(warnings) { }

    // Deciphers the value of `node`, an element named `name`, into Plain(); false when it
    // cannot be deciphered. A text with entities is decoded into the value's buffer and
    // deciphered there, so that a long one is held once beside the file.
    bool Value(XmlNode node, std::string_view name, int board)
    {
        // A text without entities stays where it is in the file; one with entities is
        // decoded into plain_.
        const std::string_view stored = node.Text(plain_);
        if (stored.data() != plain_.data()) {
            const bool ok = DecipherFieldInto(stored, plain_);
            if (ok)
                Note([&] { return StoredValueWarning(board, name, stored); });
            return ok;
        }
        // Looked for before the stored text is deciphered over; said only of a value read.
        std::optional<LoadWarning> warning;
        if (warnings_)
            warning = StoredValueWarning(board, name, stored);
        const bool ok = DecipherFieldInPlace(plain_);
        if (ok)
            Note([&] { return std::move(warning); });
        return ok;
    }
    const std::string& Plain() const { return plain_; }

    // A name: "" when it is missing or cannot be deciphered.
    std::string Name(std::optional<XmlNode> node, std::string_view name, int board)
    {
        if (!node) {
            if (warnings_)
                AddWarning(*warnings_, [&] { return ElementWarning(board, name, "missing; read as empty"); });
            return {};
        }
        if (!Value(*node, name, board)) {
            if (warnings_)
                AddWarning(*warnings_,
                           [&] { return ValueWarning(board, name, node->Text(plain_), "cannot be deciphered; read as empty"); });
            return {};
        }
        // A name that fills most of the buffer takes it along, so that a name of millions of
        // characters is never copied; a short one is copied and leaves the buffer to the values
        // after it.
        if (plain_.size() < plain_.capacity() / 2)
            return plain_;
        return std::exchange(plain_, std::string());
    }

    // Adds the warning that find() gives, if any. Past the warnings kept, the value is still
    // looked at, so that each irregularity is counted.
    template <class FindWarning> void Note(FindWarning&& find)
    {
        if (!warnings_)
            return;
        if (std::optional<LoadWarning> warning = find())
            AddWarning(*warnings_, [&] { return std::move(*warning); });
    }

private:
    LoadWarnings* warnings_;
    std::string plain_;
};

std::optional<int> ParseCount(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// LetterToCellCode of every byte, so that the hundred letters of a board are read without a
// call each.
const std::array<CellCode, 256>& CellCodeOfLetter()
{
    static const auto codes = [] {
        std::array<CellCode, 256> table{};
        for (std::size_t b = 0; b < table.size(); ++b)
            table[b] = LetterToCellCode(static_cast<char>(b));
        return table;
    }();
    return codes;
}

// The first child of each name the reader looks up is the one it reads, whatever its kind.
struct PackageValueNodes {
    std::optional<XmlNode> name, author, count;
    int children = 0;
};

PackageValueNodes FindPackageValues(XmlNode packageElement)
{
    PackageValueNodes found;
    for (const XmlNode child : packageElement.Children()) {
        ++found.children;
        const std::string_view name = child.Name();
        if (!found.name && SameAnsiUpper(name, PackageNameElement))
            found.name = child;
        else if (!found.author && SameAnsiUpper(name, AuthorElement))
            found.author = child;
        else if (!found.count && SameAnsiUpper(name, BoardCountElement))
            found.count = child;
    }
    return found;
}

// The first board below `count` that has no board element, or nothing: a bit per board,
// so a large count of tiny elements costs little before it is refused.
std::optional<int> FirstMissingPlan(XmlNode packageElement, int count)
{
    std::vector<bool> found(static_cast<std::size_t>(count));
    for (const XmlNode child : packageElement.Children())
        if (const std::optional<int> index = PlanIndexOf(child.Name()); index && *index < count)
            found[static_cast<std::size_t>(*index)] = true;
    const auto missing = std::find(found.begin(), found.end(), false);
    return missing == found.end() ? std::nullopt : std::optional<int>(static_cast<int>(missing - found.begin()));
}

// The first board element of each board below `count`, in one pass over the children.
std::vector<std::optional<XmlNode>> FindPlans(XmlNode packageElement, int count)
{
    std::vector<std::optional<XmlNode>> plans(static_cast<std::size_t>(count));
    for (const XmlNode child : packageElement.Children()) {
        const std::optional<int> index = PlanIndexOf(child.Name());
        if (index && *index < count && !plans[static_cast<std::size_t>(*index)])
            plans[static_cast<std::size_t>(*index)] = child;
    }
    return plans;
}

// The first name (slot 0) and rows (slots 1 .. 10) of a board and, when asked, the later
// elements of those names, which are not read.
struct BoardValueNodes {
    std::array<std::optional<XmlNode>, BoardSide + 1> slots;
    std::vector<XmlNode> repeats;
};

BoardValueNodes FindBoardValues(XmlNode plan, bool noteRepeats)
{
    BoardValueNodes found;
    for (const XmlNode child : plan.Children()) {
        const std::optional<int> slot = BoardValueSlotOf(child.Name());
        if (!slot)
            continue;
        std::optional<XmlNode>& first = found.slots[static_cast<std::size_t>(*slot)];
        if (!first)
            first = child;
        else if (noteRepeats && child.Kind() == XmlNodeKind::Element)
            found.repeats.push_back(child);
    }
    return found;
}

// "" when the row was read, else why not.
std::string ReadRow(std::optional<XmlNode> node, int board, int y, ValueReader& reader, Board& result)
{
    const std::string_view name = RowElementName(y);
    if (!node)
        return "row " + std::string(name) + " is missing";
    if (!reader.Value(*node, name, board))
        return "row " + std::string(name) + " cannot be deciphered";
    const std::string& row = reader.Plain();
    if (row.empty())
        return "row " + std::string(name) + " is empty";
    const bool marked = IsEmptyRowMark(row.front());
    reader.Note([&] { return RowWarning(board, name, row, marked); });
    const std::string_view letters = marked ? std::string_view() : std::string_view(row);
    const std::array<CellCode, 256>& codes = CellCodeOfLetter();
    for (int x = 1; x <= BoardSide; ++x) {
        const auto i = static_cast<std::size_t>(x - 1);
        result.cells[static_cast<std::size_t>(CellIndex(x, y))] =
            i < letters.size() ? codes[static_cast<unsigned char>(letters[i])] : EmptyCell;
    }
    return {};
}

std::optional<Package> ReadPackage(const XmlDocument& document, LoadResult* failure, LoadWarnings* warnings)
{
    const FailureNote fail(failure);
    const std::optional<XmlNode> packageElement = document.Root().FindChild(PackageRootElement);
    if (!packageElement)
        return fail(LoadError::NotAPackage, "not a package file: it has no <" + std::string(PackageRootElement) + "> element");
    const PackageValueNodes packageValues = FindPackageValues(*packageElement);
    ValueReader reader(warnings);
    Package package;
    package.name = reader.Name(packageValues.name, PackageNameElement, -1);
    package.author = reader.Name(packageValues.author, AuthorElement, -1);

    const std::string broken = "broken package: ";
    const std::string theCount = "the board count (" + std::string(BoardCountElement) + ")";
    if (!packageValues.count)
        return fail(LoadError::Broken, broken + theCount + " is missing");
    if (!reader.Value(*packageValues.count, BoardCountElement, -1))
        return fail(LoadError::Broken, broken + theCount + " cannot be deciphered");
    const std::optional<int> count = ParseCount(reader.Plain());
    if (!count || *count < 0)
        return fail(LoadError::Broken, broken + theCount + " is not a number of boards: " + Quoted(reader.Plain()));
    // Every board needs an element of its own, so a count above the number of elements
    // is refused before anything is allocated for it.
    if (*count > packageValues.children)
        return fail(LoadError::Broken, broken + "the board count " + std::to_string(*count) + " is more than the file holds");
    if (warnings)
        WarnAboutPackageElements(*packageElement, *count, *warnings);

    const auto where = [&](int i) {
        return broken + "board " + std::to_string(i) + " (" + std::string(BoardElementPrefix) + std::to_string(i) + ")";
    };
    // A missing board is found before any board is made: a large count of tiny elements must
    // not allocate a board for each of them first.
    if (const std::optional<int> missing = FirstMissingPlan(*packageElement, *count))
        return fail(LoadError::Broken, where(*missing) + " is missing");
    const std::vector<std::optional<XmlNode>> plans = FindPlans(*packageElement, *count);
    package.boards.resize(static_cast<std::size_t>(*count));
    for (int i = 0; i < *count; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        const XmlNode plan = *plans[static_cast<std::size_t>(i)];
        const BoardValueNodes values = FindBoardValues(plan, warnings != nullptr);
        board.name = reader.Name(values.slots[0], BoardNameElement, i);
        for (int y = 1; y <= BoardSide; ++y)
            if (const std::string why = ReadRow(values.slots[static_cast<std::size_t>(y)], i, y, reader, board); !why.empty())
                return fail(LoadError::Broken, where(i) + ": " + why);
        for (const XmlNode repeat : values.repeats)
            AddWarning(*warnings, [&] { return RepeatedWarning(i, repeat.Name()); });
    }
    return package;
}

LoadError LoadErrorOf(InputFailure failure)
{
    switch (failure) {
    case InputFailure::NotRegularFile: return LoadError::NotRegularFile;
    case InputFailure::TooLarge: return LoadError::TooLarge;
    default: return LoadError::CannotOpen;
    }
}

PackageLoad Failed(LoadError error, std::string message, int systemError = 0,
                   platform::FileKind fileKind = platform::FileKind::Regular)
{
    PackageLoad load;
    load.result = LoadResult::Failure(error, std::move(message), systemError, fileKind);
    return load;
}

}  // namespace

PackageLoad LoadPackageFromBytes(std::string bytes, LoadDetail detail)
{
    try {
        PackageLoad load;
        LoadWarnings* warnings = detail == LoadDetail::WithWarnings ? &load.warnings : nullptr;
        // A UTF-8 byte-order mark, which some editors put before the XML, is passed over: the
        // package's values are plain ASCII whatever the text's encoding says.
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            bytes.erase(0, 3);
            if (warnings)
                AddWarning(*warnings,
                           [] { return ElementWarning(-1, "", "a UTF-8 byte-order mark before the XML, passed over"); });
        }
        const XmlDocument document(std::move(bytes));
        if (document.Status() == XmlStatus::TooManyNodes)
            return Failed(LoadError::TooManyElements, "too many elements: more than one for every 20 bytes of the file");
        // The reader's verdict only adds to the message: a document cut short still holds
        // the elements read so far, and the package is complete or not by its values.
        const bool wellFormed = document.IsWellFormed();
        LoadResult failure;
        load.package = ReadPackage(document, &failure, warnings);
        if (!load.package) {
            if (!wellFormed)
                failure.message += " (the file is cut off or is not well-formed XML)";
            return Failed(failure.error, std::move(failure.message));
        }
        // Kept past the limit too: found last, it may be the one that matters most.
        if (warnings && !wellFormed)
            warnings->kept.push_back(
                ElementWarning(-1, "", "the file is cut off or is not well-formed XML after the values read"));
        return load;
    } catch (const std::bad_alloc&) {
        return Failed(LoadError::OutOfMemory, "too large to read: out of memory");
    } catch (const std::exception& e) {
        return Failed(LoadError::Broken, std::string("broken package: ") + e.what());
    }
}

PackageLoad LoadPackageFile(const std::filesystem::path& fileName, LoadDetail detail)
{
    try {
        InputBytes input = ReadInputFile(fileName);
        if (!input.Ok())
            return Failed(LoadErrorOf(input.failure), input.error, input.systemError, input.kind);
        return LoadPackageFromBytes(std::move(input.bytes), detail);
    } catch (const std::bad_alloc&) {
        return Failed(LoadError::OutOfMemory, "too large to read: out of memory");
    } catch (const std::exception& e) {
        return Failed(LoadError::CannotOpen, std::string("cannot read: ") + e.what());
    }
}
