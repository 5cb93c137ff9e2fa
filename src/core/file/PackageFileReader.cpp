#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <iterator>

#include "core/file/XmlDocument.h"
#include "core/file/PackageFile.h"
#include "core/file/FieldCipher.h"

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

// Reads the values of one document.
class ValueReader {
public:
    explicit ValueReader(const FieldDecipher& decipher) : decipher_(decipher) {}

    // The deciphered value of `parent`'s child `name`; "" when it is missing or cannot be
    // deciphered.
    std::string operator()(XmlNode& parent, std::u16string_view name)
    {
        return decipher_(parent.FindChild(name, true)->Text);
    }

private:
    const FieldDecipher& decipher_;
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

bool ReadRow(XmlNode& plan, int y, ValueReader& readValue, const std::array<CellCode, 256>& codes, Board& board)
{
    const std::string row = readValue(plan, RowNames[y - 1]);
    if (row.empty())
        return false;
    const bool marked = std::ranges::find(EmptyRowMarks, row.front()) != EmptyRowMarks.end();
    const std::string_view letters = marked ? std::string_view("kkkkkkkkkk") : std::string_view(row);
    for (int x = 1; x <= BoardSide; ++x) {
        const auto i = static_cast<std::size_t>(x - 1);
        board.cells[static_cast<std::size_t>(CellIndex(x, y))] =
            i < letters.size() ? codes[static_cast<unsigned char>(letters[i])] : EmptyCell;
    }
    return true;
}

bool LoadDocument(XmlDocument& document, PackageStore& store)
{
    std::optional<Package> package = ReadPackage(document, DecipherFieldUtf16);
    if (!package)
        return false;
    const int boards = static_cast<int>(package->boards.size());
    store.ReplacePackage(std::move(*package));
    store.setCurrentIndex(boards > 0 ? 0 : -1);
    return true;
}

}  // namespace

std::optional<Package> ReadPackage(XmlDocument& document, const FieldDecipher& decipher)
{
    XmlNode& packageElement = *document.Root.FindChild(u"Zestaw", true);
    ValueReader readValue(decipher);
    Package package;
    package.name = readValue(packageElement, u"NameZ");
    package.author = readValue(packageElement, u"Autor");
    const std::optional<int> count = ParseCount(readValue(packageElement, u"Il"));
    // Every board needs an element of its own, so a count above the number of elements
    // is refused before anything is allocated for it.
    if (!count || *count < 0 || *count > packageElement.ChildCount())
        return std::nullopt;

    package.boards.resize(static_cast<std::size_t>(*count));
    PlanName planName;
    const std::array<CellCode, 256>& codes = CellCodeOfLetter();
    for (int i = 0; i < *count; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        XmlNode& plan = *packageElement.FindChild(planName(i), true);
        board.name = readValue(plan, u"Nm");
        for (int y = 1; y <= BoardSide; ++y)
            if (!ReadRow(plan, y, readValue, codes, board))
                return std::nullopt;
    }
    return package;
}

bool LoadPackageFile(const std::filesystem::path& fileName, PackageStore& store)
{
    try {
        // The reader's own verdict is not needed: a document cut short still holds the
        // elements read so far, and the package is complete or not by its values.
        XmlDocument document;
        document.LoadFromFile(fileName);
        return LoadDocument(document, store);
    } catch (...) {
        return false;
    }
}

bool LoadPackageFromBytes(std::span<const std::uint8_t> bytes, PackageStore& store)
{
    try {
        XmlDocument document;
        document.LoadFromBuffer(bytes);
        return LoadDocument(document, store);
    } catch (...) {
        return false;
    }
}

bool LoadPackageFromBytes(std::string_view bytes, PackageStore& store)
{
    return LoadPackageFromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), store);
}
