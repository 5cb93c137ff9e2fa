#include "gui/commands/FailureReason.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/platform/Platform.h"

namespace {

// The reader's message after its leading phrase ("cannot open: No such file or directory"
// gives "No such file or directory"); the whole message when it has no such phrase.
std::string_view DetailOf(std::string_view message)
{
    const std::size_t colon = message.find(": ");
    return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

// "not a regular file (a folder)" in Polish: the kinds the platform layer names.
QString PolishFileKind(std::string_view message)
{
    constexpr std::array<std::pair<std::string_view, const char*>, 4> kinds{{
        {"a folder", "folder"},
        {"a named pipe", "potok nazwany"},
        {"a device", "urządzenie"},
        {"a socket", "gniazdo"},
    }};
    for (const auto& [english, polish] : kinds)
        if (message.find(english) != std::string_view::npos)
            return QString::fromUtf8(polish);
    return QString::fromUtf8("nie plik");
}

QString PolishReason(const LoadResult& result)
{
    const std::string_view message = result.message;
    const QString detail = QString::fromStdString(std::string(DetailOf(message)));
    switch (result.error) {
    case LoadError::CannotOpen: return QString::fromUtf8("nie można odczytać pliku: ") + detail;
    case LoadError::NotRegularFile: return QString::fromUtf8("to nie jest zwykły plik (") + PolishFileKind(message) + ")";
    case LoadError::TooLarge: return QString::fromUtf8("plik jest za duży: ") + detail;
    case LoadError::NotAPackage: return QString::fromUtf8("to nie jest plik zestawu");
    case LoadError::Broken: return QString::fromUtf8("zestaw jest uszkodzony: ") + detail;
    case LoadError::None: break;
    }
    return QString::fromStdString(result.message);
}

QString FileName(const std::filesystem::path& file)
{
    return PathForDisplay(file.filename());
}

}  // namespace

QString PathForDisplay(const std::filesystem::path& path)
{
    return QString::fromStdString(platform::PathToUtf8(path));
}

QString LoadFailureReason(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language)
{
    // The reader words its messages in English already.
    const QString reason = UsesPolishTexts(language) ? PolishReason(result) : QString::fromStdString(result.message);
    return FileName(file) + ": " + reason;
}

QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result)
{
    // The safe save names the file it could not write (which may be a link's target or the
    // folder) together with the system's reason.
    if (result.error.empty())
        return FileName(file);
    return QString::fromStdString(result.error);
}
