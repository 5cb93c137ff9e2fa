#include <charconv>
#include <exception>

#include "file/AnsiText.h"
#include "file/PKXML.h"
#include "file/PackageFile.h"
#include "file/UKodowanie.h"

namespace {

// A row that starts with one of these letters stands for ten empty cells.
constexpr std::string_view EmptyRowMarks = "mnpsu";

std::u16string NumberedName(std::u16string_view prefix, int number)
{
    return std::u16string(prefix) + AnsiToUtf16(std::to_string(number));
}

// The deciphered value of `parent`'s child `name`; "" when it is missing or cannot be
// deciphered. A stored value is Base64 text: characters outside code page 1250 make it
// undecipherable rather than being replaced by something that might decode.
std::string ReadValue(TpkXMLNode& parent, std::u16string_view name, const FieldDecipher& decipher)
{
    const TpkXMLNode* leaf = parent.FindChild(name, true);
    const std::optional<std::string> stored = TryUtf16ToAnsi(leaf->Text);
    return stored ? decipher(*stored) : std::string();
}

std::optional<int> ParseCount(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool ReadRow(TpkXMLNode& plan, int y, const FieldDecipher& decipher, Plansza& board)
{
    std::string row = ReadValue(plan, NumberedName(u"W", y), decipher);
    if (row.empty())
        return false;
    if (EmptyRowMarks.find(row.front()) != std::string_view::npos)
        row = "kkkkkkkkkk";
    for (int x = 1; x <= BoardSide; ++x) {
        const auto i = static_cast<std::size_t>(x - 1);
        board.cells[static_cast<std::size_t>(CellIndex(x, y))] = i < row.size() ? LetterToCellCode(row[i]) : EmptyCell;
    }
    return true;
}

bool LoadDocument(TpkXML& document, PackageStore& store)
{
    std::optional<Zestaw> package = ReadPackage(document, DecipherField);
    if (!package)
        return false;
    const int boards = static_cast<int>(package->boards.size());
    store.ReplacePackage(std::move(*package));
    store.setCurrentIndex(boards > 0 ? 0 : -1);
    return true;
}

}  // namespace

std::optional<Zestaw> ReadPackage(TpkXML& document, const FieldDecipher& decipher)
{
    TpkXMLNode& zestaw = *document.Root.FindChild(u"Zestaw", true);
    Zestaw package;
    package.name = ReadValue(zestaw, u"NameZ", decipher);
    package.author = ReadValue(zestaw, u"Autor", decipher);
    const std::optional<int> count = ParseCount(ReadValue(zestaw, u"Il", decipher));
    // Every board needs an element of its own, so a count above the number of elements
    // is refused before anything is allocated for it.
    if (!count || *count < 0 || *count > zestaw.ChildCount())
        return std::nullopt;

    package.boards.resize(static_cast<std::size_t>(*count));
    for (int i = 0; i < *count; ++i) {
        Plansza& board = package.boards[static_cast<std::size_t>(i)];
        TpkXMLNode& plan = *zestaw.FindChild(NumberedName(u"Plan", i), true);
        board.name = ReadValue(plan, u"Nm", decipher);
        for (int y = 1; y <= BoardSide; ++y)
            if (!ReadRow(plan, y, decipher, board))
                return std::nullopt;
    }
    return package;
}

bool LoadPackageFile(const std::filesystem::path& fileName, PackageStore& store)
{
    try {
        // The reader's own verdict is not needed: a document cut short still holds the
        // elements read so far, and the package is complete or not by its values.
        TpkXML document;
        document.LoadFromFile(fileName);
        return LoadDocument(document, store);
    } catch (...) {
        return false;
    }
}

bool LoadPackageFromBytes(std::span<const std::uint8_t> bytes, PackageStore& store)
{
    try {
        TpkXML document;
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
