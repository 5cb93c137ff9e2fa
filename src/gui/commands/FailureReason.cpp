#include "gui/commands/FailureReason.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include "core/platform/InputFile.h"
#include "core/platform/Platform.h"

namespace {

// The reader's message after its leading phrase ("cannot open: No such file or directory"
// gives "No such file or directory"); the whole message when it has no such phrase.
std::string_view DetailOf(std::string_view message)
{
    const std::size_t colon = message.find(": ");
    return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

// "a folder", "a named pipe", ... as the platform layer names the kind in its message.
QString FileKind(std::string_view message, bool polish)
{
    constexpr std::array<std::pair<std::string_view, const char*>, 4> kinds{{
        {"a folder", "folder"},
        {"a named pipe", "potok nazwany"},
        {"a device", "urządzenie"},
        {"a socket", "gniazdo"},
    }};
    for (const auto& [english, polishName] : kinds)
        if (message.find(english) != std::string_view::npos)
            return polish ? QString::fromUtf8(polishName) : QString::fromUtf8(english.data(), static_cast<int>(english.size()));
    return polish ? QString::fromUtf8("nie plik") : QStringLiteral("not a file");
}

// The two texts of a cause, picked by the language.
QString Pick(bool polish, const char* polishText, const char* englishText)
{
    return QString::fromUtf8(polish ? polishText : englishText);
}

QString SystemText(const LoadResult& result)
{
    return QString::fromStdString(result.systemError != 0 ? platform::ErrorText(result.systemError)
                                                          : std::string(DetailOf(result.message)));
}

QString CannotReadCause(const LoadResult& result, bool polish)
{
    switch (result.systemError) {
    case ENOENT:
    case ENOTDIR: return Pick(polish, "plik nie istnieje", "the file does not exist");
    case EACCES:
    case EPERM: return Pick(polish, "brak uprawnień do odczytu pliku", "no permission to read the file");
    default: return Pick(polish, "nie można odczytać pliku: ", "cannot read the file: ") + SystemText(result);
    }
}

QString NotRegularCause(const LoadResult& result, bool polish)
{
    const QString kind = FileKind(result.message, polish);
    if (result.message.find("a folder") != std::string::npos)
        return Pick(polish, "to folder, a nie plik", "it is a folder, not a file");
    return Pick(polish, "to nie jest zwykły plik (", "it is not a regular file (") + kind + ")";
}

QString TooLargeCause(const LoadResult& result, bool polish)
{
    if (result.message.starts_with("too many elements"))
        return Pick(polish, "plik ma za dużo elementów, by go odczytać", "the file holds too many elements to read");
    const QString limit = QString::number(MaxInputFileSize >> 20);
    return Pick(polish, "plik jest większy niż dopuszczalne ", "the file is larger than the limit of ") + limit + " MiB";
}

// The cause in the interface language where the editor can word it; the reader's own English
// for what it found in a package.
QString Cause(const LoadResult& result, bool polish)
{
    const QString detail = QString::fromStdString(std::string(DetailOf(result.message)));
    switch (result.error) {
    case LoadError::CannotOpen: return CannotReadCause(result, polish);
    case LoadError::NotRegularFile: return NotRegularCause(result, polish);
    case LoadError::TooLarge: return TooLargeCause(result, polish);
    case LoadError::OutOfMemory: return Pick(polish, "za mało pamięci, by go odczytać", "not enough memory to read it");
    case LoadError::NotAPackage:
        return polish ? QString::fromUtf8("to nie jest plik zestawu") : QString::fromStdString(result.message);
    case LoadError::Broken:
        return polish ? QString::fromUtf8("zestaw jest uszkodzony: ") + detail : QString::fromStdString(result.message);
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

OpenFailure DescribeOpenFailure(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language)
{
    const bool readButNotAPackage = result.error == LoadError::NotAPackage || result.error == LoadError::Broken;
    return {readButNotAPackage ? Message::OpenFailed : Message::OpenFailedUnreadable,
            FileName(file) + ": " + Cause(result, UsesPolishTexts(language))};
}

QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result)
{
    // The safe save names the file it could not write (which may be a link's target or the
    // folder) together with the system's reason.
    if (result.error.empty())
        return FileName(file);
    return QString::fromStdString(result.error);
}
