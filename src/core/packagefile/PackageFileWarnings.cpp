#include "core/packagefile/PackageFileWarnings.h"

#include <algorithm>
#include <array>

#include "core/encoding/AnsiText.h"
#include "core/cipher/Base64.h"
#include "core/xml/XmlDocument.h"

namespace {

constexpr std::array<std::u16string_view, 3> PackageValueNames = {u"NameZ", u"Autor", u"Il"};
constexpr std::array<std::u16string_view, 11> BoardValueNames = {u"Nm", u"W1", u"W2", u"W3", u"W4", u"W5",
                                                                 u"W6", u"W7", u"W8", u"W9", u"W10"};

template <std::size_t N>
bool IsOneOf(std::u16string_view name, const std::array<std::u16string_view, N>& names)
{
    return std::any_of(names.begin(), names.end(), [&](std::u16string_view known) { return SameAnsiUpper16(name, known); });
}

// The first child of that name is the one read; a later one is not.
bool IsRepeat(const XmlNode& parent, const XmlNode& child)
{
    return parent.FindChild(child.Name()) != &child;
}

LoadWarning Repeated(int board, const XmlNode& child)
{
    return {board, ElementName(child.Name()), std::nullopt, "repeated; only the first one is read"};
}

}  // namespace

std::string ElementName(std::u16string_view name)
{
    return Utf16ToAnsi(name);
}

std::optional<int> PlanIndexOf(std::u16string_view name)
{
    constexpr std::u16string_view Prefix = u"Plan";
    constexpr std::size_t MaxDigits = 9;  // every such number fits an int
    if (name.size() <= Prefix.size() || !SameAnsiUpper16(name.substr(0, Prefix.size()), Prefix))
        return std::nullopt;
    const std::u16string_view digits = name.substr(Prefix.size());
    if (digits.size() > MaxDigits || (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    int index = 0;
    for (char16_t digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        index = index * 10 + (digit - u'0');
    }
    return index;
}

std::optional<LoadWarning> RowWarning(int board, std::u16string_view element, const std::string& row, bool markedEmpty)
{
    if (markedEmpty)
        return std::nullopt;
    std::string problem;
    if (row.size() < static_cast<std::size_t>(BoardSide))
        problem = std::to_string(row.size()) + " letters instead of ten; the missing cells read as empty";
    else if (row.size() > static_cast<std::size_t>(BoardSide))
        problem = std::to_string(row.size()) + " letters instead of ten; those past the tenth are ignored";
    const std::string_view read = std::string_view(row).substr(0, BoardSide);
    if (std::any_of(read.begin(), read.end(), [](char c) { return c < 'a' || c > 'k'; }))
        problem += std::string(problem.empty() ? "" : "; ") + "letters other than a to k read as empty cells";
    if (problem.empty())
        return std::nullopt;
    return LoadWarning{board, ElementName(element), row, problem};
}

std::optional<LoadWarning> StoredValueWarning(int board, std::u16string_view element, std::u16string_view stored)
{
    if (IsStrictBase64(stored))
        return std::nullopt;
    return LoadWarning{board, ElementName(element), Utf16ToAnsi(stored),
                       "not plain Base64; characters outside its alphabet read as zero bits"};
}

void WarnAboutPackageElements(const XmlNode& packageElement, int count, std::vector<LoadWarning>& warnings)
{
    for (int i = 0; i < packageElement.ChildCount(); ++i) {
        const XmlNode& child = *packageElement.ChildAt(i);
        if (child.Kind != ElementNode)
            continue;
        const std::optional<int> board = PlanIndexOf(child.Name());
        if (board && *board >= count) {
            if (!IsRepeat(packageElement, child))
                warnings.push_back({*board, ElementName(child.Name()), std::nullopt,
                                    "a board past the count of " + std::to_string(count) + "; not loaded"});
            continue;
        }
        if ((board || IsOneOf(child.Name(), PackageValueNames)) && IsRepeat(packageElement, child))
            warnings.push_back(Repeated(board.value_or(-1), child));
    }
}

void WarnAboutBoardElements(const XmlNode& plan, int board, std::vector<LoadWarning>& warnings)
{
    for (int i = 0; i < plan.ChildCount(); ++i) {
        const XmlNode& child = *plan.ChildAt(i);
        if (child.Kind == ElementNode && IsOneOf(child.Name(), BoardValueNames) && IsRepeat(plan, child))
            warnings.push_back(Repeated(board, child));
    }
}
