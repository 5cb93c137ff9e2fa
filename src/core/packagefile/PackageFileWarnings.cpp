#include "core/packagefile/PackageFileWarnings.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/cipher/Base64.h"
#include "core/cipher/FieldCipher.h"
#include "core/encoding/AnsiText.h"
#include "core/model/CellCode.h"

namespace {

constexpr std::array<std::string_view, 3> PackageValueNames = {"NameZ", "Autor", "Il"};

std::optional<std::size_t> PackageValueSlotOf(std::string_view name)
{
    for (std::size_t i = 0; i < PackageValueNames.size(); ++i)
        if (SameAnsiUpper(name, PackageValueNames[i]))
            return i;
    return std::nullopt;
}

}  // namespace

LoadWarning RepeatedWarning(int board, std::string_view element)
{
    return {board, std::string(element), std::nullopt, "repeated; only the first one is read"};
}

std::optional<LoadWarning> RowWarning(int board, std::string_view element, const std::string& row, bool markedEmpty)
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
    return LoadWarning{board, std::string(element), row, problem};
}

std::optional<LoadWarning> StoredValueWarning(int board, std::string_view element, std::string_view stored)
{
    if (!IsStrictBase64(stored))
        return LoadWarning{board, std::string(element), std::string(stored),
                           "not plain Base64; characters outside its alphabet read as zero bits"};
    if (const std::size_t stray = StrayCipherBytes(stored); stray != 0)
        return LoadWarning{board, std::string(element), std::string(stored),
                           std::to_string(stray) + " bytes after the last whole cipher block; passed over"};
    return std::nullopt;
}

// The reader takes the first child of each name it looks up, whatever its kind; a later one
// is a repeat. Only elements are reported.
void WarnAboutPackageElements(XmlNode packageElement, int count, std::vector<LoadWarning>& warnings)
{
    std::unordered_set<int> plansSeen;
    std::array<bool, PackageValueNames.size()> valuesSeen{};
    for (const XmlNode child : packageElement.Children()) {
        const std::string_view name = child.Name();
        const bool element = child.Kind() == XmlNodeKind::Element;
        if (const std::optional<int> board = PlanIndexOf(name)) {
            const bool first = plansSeen.insert(*board).second;
            if (!element)
                continue;
            if (*board >= count) {
                if (first)
                    warnings.push_back({*board, std::string(name), std::nullopt,
                                        "a board past the count of " + std::to_string(count) + "; not loaded"});
            } else if (!first) {
                warnings.push_back(RepeatedWarning(*board, name));
            }
        } else if (const std::optional<std::size_t> slot = PackageValueSlotOf(name)) {
            if (valuesSeen[*slot] && element)
                warnings.push_back(RepeatedWarning(-1, name));
            valuesSeen[*slot] = true;
        }
    }
}
