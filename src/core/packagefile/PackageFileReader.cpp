#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <iterator>
#include <new>

#include "core/xml/XmlDocument.h"
#include "core/packagefile/PackageFile.h"
#include "core/encoding/AnsiText.h"
#include "core/cipher/FieldCipher.h"
#include "core/platform/InputFile.h"
#include "core/packagefile/PackageFileWarnings.h"

namespace {

// A row that starts with one of these letters stands for ten empty cells.
constexpr std::string_view EmptyRowMarks = "mnpsu";

// "Plan" + i, written into one buffer that is reused for every board: the names of
// thousands of boards would otherwise each be a new heap string.
class PlanName {
public:
    std::u16string_view operator()(int index)
    {
        char16_t digits[12];
        char16_t* const end = digits + std::size(digits);
        char16_t* p = end;
        auto value = static_cast<unsigned>(index);
        do {
            *--p = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        name_.resize(Prefix.size());
        name_.append(p, end);
        return name_;
    }

private:
    static constexpr std::u16string_view Prefix = u"Plan";
    std::u16string name_{Prefix};
};

constexpr std::u16string_view RowNames[BoardSide] = {u"W1", u"W2", u"W3", u"W4", u"W5", u"W6", u"W7", u"W8", u"W9", u"W10"};

// Values quoted in a failure message are cut to this many bytes.
constexpr std::size_t MaxQuotedValue = 24;

std::string Quoted(const std::string& value)
{
    if (value.size() <= MaxQuotedValue)
        return "\"" + value + "\"";
    return "\"" + value.substr(0, MaxQuotedValue) + "...\" (" + std::to_string(value.size()) + " bytes)";
}

// Why a read stopped; filled in only when the caller asked.
class FailureNote {
public:
    explicit FailureNote(LoadResult* failure) : failure_(failure) {}
    std::nullopt_t operator()(LoadError error, const std::string& message) const
    {
        if (failure_)
            *failure_ = LoadResult::Failure(error, message);
        return std::nullopt;
    }

private:
    LoadResult* failure_;
};

// Reads the values of one document, noting what it forgives when warnings are wanted.
class ValueReader {
public:
    ValueReader(const FieldDecipher& decipher, std::vector<LoadWarning>* warnings) : decipher_(decipher), warnings_(warnings) {}

    // The deciphered value of the element `node`, named `name`; nothing when it cannot be
    // deciphered.
    std::optional<std::string> Value(const XmlNode& node, std::u16string_view name, int board)
    {
        std::optional<std::string> value = decipher_(node.Text);
        if (warnings_ && value)
            Note(StoredValueWarning(board, name, node.Text));
        return value;
    }

    // A name: "" when it is missing or cannot be deciphered.
    std::string Name(const XmlNode& parent, std::u16string_view name, int board)
    {
        const XmlNode* node = parent.FindChild(name);
        if (!node) {
            if (warnings_)
                warnings_->push_back({board, ElementName(name), std::nullopt, "missing; read as empty"});
            return {};
        }
        std::optional<std::string> value = Value(*node, name, board);
        if (warnings_ && !value)
            warnings_->push_back({board, ElementName(name), Utf16ToAnsi(node->Text), "cannot be deciphered; read as empty"});
        return value ? std::move(*value) : std::string();
    }

    void Note(std::optional<LoadWarning> warning)
    {
        if (warnings_ && warning)
            warnings_->push_back(std::move(*warning));
    }
    std::vector<LoadWarning>* warnings() const { return warnings_; }

private:
    const FieldDecipher& decipher_;
    std::vector<LoadWarning>* warnings_;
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

// "" when the row was read, else why not.
std::string ReadRow(const XmlNode& plan, int board, int y, ValueReader& readValue, const std::array<CellCode, 256>& codes,
                    Board& result)
{
    const std::u16string_view name = RowNames[y - 1];
    const XmlNode* node = plan.FindChild(name);
    if (!node)
        return "row " + ElementName(name) + " is missing";
    const std::optional<std::string> row = readValue.Value(*node, name, board);
    if (!row)
        return "row " + ElementName(name) + " cannot be deciphered";
    if (row->empty())
        return "row " + ElementName(name) + " is empty";
    const bool marked = std::ranges::find(EmptyRowMarks, row->front()) != EmptyRowMarks.end();
    if (readValue.warnings())
        readValue.Note(RowWarning(board, name, *row, marked));
    const std::string_view letters = marked ? std::string_view("kkkkkkkkkk") : std::string_view(*row);
    for (int x = 1; x <= BoardSide; ++x) {
        const auto i = static_cast<std::size_t>(x - 1);
        result.cells[static_cast<std::size_t>(CellIndex(x, y))] =
            i < letters.size() ? codes[static_cast<unsigned char>(letters[i])] : EmptyCell;
    }
    return {};
}

LoadResult LoadDocument(const XmlDocument& document, bool wellFormed, PackageStore& store, std::vector<LoadWarning>* warnings)
{
    LoadResult failure;
    const std::size_t warningsBefore = warnings ? warnings->size() : 0;
    std::optional<Package> package = ReadPackage(document, TryDecipherFieldUtf16, &failure, warnings);
    if (!package) {
        if (warnings)
            warnings->resize(warningsBefore);
        if (!wellFormed)
            failure.message += " (the file is cut off or is not well-formed XML)";
        return failure;
    }
    if (warnings && !wellFormed)
        warnings->push_back({-1, "", std::nullopt, "the file is cut off or is not well-formed XML after the values read"});
    const int boards = static_cast<int>(package->boards.size());
    store.ReplacePackage(std::move(*package));
    store.setCurrentIndex(boards > 0 ? 0 : -1);
    return {};
}

LoadResult LoadBytes(std::span<const std::uint8_t> bytes, PackageStore& store, std::vector<LoadWarning>* warnings)
{
    try {
        // The reader's verdict only adds to the message: a document cut short still holds
        // the elements read so far, and the package is complete or not by its values.
        XmlDocument document;
        const bool wellFormed = document.LoadFromBuffer(bytes);
        return LoadDocument(document, wellFormed, store, warnings);
    } catch (const std::bad_alloc&) {
        return LoadResult::Failure(LoadError::TooLarge, "too large to read: out of memory");
    } catch (const std::exception& e) {
        return LoadResult::Failure(LoadError::Broken, std::string("broken package: ") + e.what());
    }
}

LoadError LoadErrorOf(InputFailure failure)
{
    switch (failure) {
    case InputFailure::NotRegularFile: return LoadError::NotRegularFile;
    case InputFailure::TooLarge: return LoadError::TooLarge;
    default: return LoadError::CannotOpen;
    }
}

}  // namespace

std::optional<Package> ReadPackage(const XmlDocument& document, const FieldDecipher& decipher, LoadResult* failure,
                                   std::vector<LoadWarning>* warnings)
{
    const FailureNote fail(failure);
    const XmlNode* packageElement = document.Root.FindChild(u"Zestaw");
    if (!packageElement)
        return fail(LoadError::NotAPackage, "not a package file: it has no <Zestaw> element");
    ValueReader readValue(decipher, warnings);
    Package package;
    package.name = readValue.Name(*packageElement, u"NameZ", -1);
    package.author = readValue.Name(*packageElement, u"Autor", -1);

    const std::string broken = "broken package: ";
    const XmlNode* countElement = packageElement->FindChild(u"Il");
    if (!countElement)
        return fail(LoadError::Broken, broken + "the board count (Il) is missing");
    const std::optional<std::string> countText = readValue.Value(*countElement, u"Il", -1);
    if (!countText)
        return fail(LoadError::Broken, broken + "the board count (Il) cannot be deciphered");
    const std::optional<int> count = ParseCount(*countText);
    if (!count || *count < 0)
        return fail(LoadError::Broken, broken + "the board count (Il) is not a number of boards: " + Quoted(*countText));
    // Every board needs an element of its own, so a count above the number of elements
    // is refused before anything is allocated for it.
    if (*count > packageElement->ChildCount())
        return fail(LoadError::Broken, broken + "the board count " + std::to_string(*count) + " is more than the file holds");
    if (warnings)
        WarnAboutPackageElements(*packageElement, *count, *warnings);

    package.boards.resize(static_cast<std::size_t>(*count));
    PlanName planName;
    const std::array<CellCode, 256>& codes = CellCodeOfLetter();
    for (int i = 0; i < *count; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        const std::u16string_view name = planName(i);
        const std::string where = broken + "board " + std::to_string(i) + " (" + ElementName(name) + ")";
        const XmlNode* plan = packageElement->FindChild(name);
        if (!plan)
            return fail(LoadError::Broken, where + " is missing");
        board.name = readValue.Name(*plan, u"Nm", i);
        for (int y = 1; y <= BoardSide; ++y)
            if (const std::string why = ReadRow(*plan, i, y, readValue, codes, board); !why.empty())
                return fail(LoadError::Broken, where + ": " + why);
        if (warnings)
            WarnAboutBoardElements(*plan, i, *warnings);
    }
    return package;
}

LoadResult LoadPackageFile(const std::filesystem::path& fileName, PackageStore& store, std::vector<LoadWarning>* warnings)
{
    try {
        const InputBytes input = ReadInputFile(fileName);
        if (!input.ok())
            return LoadResult::Failure(LoadErrorOf(input.failure), input.error);
        return LoadBytes({reinterpret_cast<const std::uint8_t*>(input.bytes.data()), input.bytes.size()}, store, warnings);
    } catch (const std::exception& e) {
        return LoadResult::Failure(LoadError::CannotOpen, std::string("cannot read: ") + e.what());
    }
}

LoadResult LoadPackageFromBytes(std::span<const std::uint8_t> bytes, PackageStore& store, std::vector<LoadWarning>* warnings)
{
    return LoadBytes(bytes, store, warnings);
}

LoadResult LoadPackageFromBytes(std::string_view bytes, PackageStore& store, std::vector<LoadWarning>* warnings)
{
    return LoadBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), store,
                     warnings);
}
