#include "core/packagefile/PackageFileWarnings.h"

#include <algorithm>
#include <array>

#include "core/cipher/Base64.h"
#include "core/cipher/FieldCipher.h"
#include "core/encoding/AnsiText.h"
#include "core/model/CellCode.h"

namespace {

constexpr std::array<std::string_view, 3> PackageValueNames = {PackageNameElement, AuthorElement, BoardCountElement};

std::optional<std::size_t> PackageValueSlotOf(std::string_view name)
{
    for (std::size_t i = 0; i < PackageValueNames.size(); ++i)
        if (SameAnsiUpper(name, PackageValueNames[i]))
            return i;
    return std::nullopt;
}

// Tells the board elements that are the first of their number, whatever their kind. The
// distinct numbers are kept sorted, with a mark for each once met: four bytes for each board
// element, where a hash set takes ten times as many, so that a file of millions of tiny board
// elements does not take several times its size to check.
class FirstPlans {
public:
    explicit FirstPlans(XmlNode packageElement)
    {
        for (const XmlNode child : packageElement.Children())
            if (const std::optional<int> board = PlanIndexOf(child.Name()))
                numbers_.push_back(*board);
        std::sort(numbers_.begin(), numbers_.end());
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
        met_.resize(numbers_.size());
    }

    // True the first time `board`, one of the numbers found, is met.
    bool Meet(int board)
    {
        const auto at = static_cast<std::size_t>(std::lower_bound(numbers_.begin(), numbers_.end(), board) - numbers_.begin());
        const bool first = !met_[at];
        met_[at] = true;
        return first;
    }

private:
    std::vector<int> numbers_;
    std::vector<bool> met_;
};

}  // namespace

LoadWarning ElementWarning(int board, std::string_view element, std::string problem)
{
    return {board, std::string(element), std::nullopt, 0, std::move(problem)};
}

LoadWarning ValueWarning(int board, std::string_view element, std::string_view value, std::string problem)
{
    return {board, std::string(element), std::string(value.substr(0, MaxWarningValueBytes)), value.size(), std::move(problem)};
}

LoadWarning RepeatedWarning(int board, std::string_view element)
{
    return ElementWarning(board, element, "repeated; only the first one is read");
}

std::optional<LoadWarning> RowWarning(int board, std::string_view element, std::string_view row, bool markedEmpty)
{
    if (markedEmpty)
        return std::nullopt;
    std::string problem;
    if (row.size() < static_cast<std::size_t>(BoardSide))
        problem = std::to_string(row.size()) + " letters instead of ten; the missing cells read as empty";
    else if (row.size() > static_cast<std::size_t>(BoardSide))
        problem = std::to_string(row.size()) + " letters instead of ten; those past the tenth are ignored";
    const std::string_view read = row.substr(0, BoardSide);
    if (std::any_of(read.begin(), read.end(), [](char c) { return c < 'a' || c > 'k'; }))
        problem += std::string(problem.empty() ? "" : "; ") + "letters other than a to k read as empty cells";
    if (problem.empty())
        return std::nullopt;
    return ValueWarning(board, element, row, std::move(problem));
}

std::optional<LoadWarning> StoredValueWarning(int board, std::string_view element, std::string_view stored)
{
    if (!IsStrictBase64(stored))
        return ValueWarning(board, element, stored, "not plain Base64; characters outside its alphabet read as zero bits");
    if (const std::size_t stray = StrayCipherBytes(stored); stray != 0)
        return ValueWarning(board, element, stored,
                            std::to_string(stray) + " bytes after the last whole cipher block; passed over");
    return std::nullopt;
}

// The reader takes the first child of each name it looks up, whatever its kind; a later one
// is a repeat. Only elements are reported.
void WarnAboutPackageElements(XmlNode packageElement, int count, LoadWarnings& warnings)
{
    FirstPlans plans(packageElement);
    std::array<bool, PackageValueNames.size()> valuesSeen{};
    for (const XmlNode child : packageElement.Children()) {
        const std::string_view name = child.Name();
        const bool element = child.Kind() == XmlNodeKind::Element;
        if (const std::optional<int> board = PlanIndexOf(name)) {
            const bool first = plans.Meet(*board);
            if (!element)
                continue;
            if (*board >= count) {
                if (first)
                    AddWarning(warnings, [&] {
                        return ElementWarning(*board, name,
                                              "a board past the count of " + std::to_string(count) + "; not loaded");
                    });
            } else if (!first) {
                AddWarning(warnings, [&] { return RepeatedWarning(*board, name); });
            }
        } else if (const std::optional<std::size_t> slot = PackageValueSlotOf(name)) {
            if (valuesSeen[*slot] && element)
                AddWarning(warnings, [&] { return RepeatedWarning(-1, name); });
            valuesSeen[*slot] = true;
        }
    }
}
