/*
 * Turns a failed load or save into the cause shown to the user, in Polish or English. Load causes
 * are worded from the error kind, the system error number and the file kind. In Polish, save
 * causes are built from the save step, the place and the error number, while English keeps the
 * save's own text. Where only the system or the reader can say more, their words are passed
 * through.
 */
#include "core/text/FailureText.h"

#include <cerrno>

#include "core/platform/InputFile.h"
#include "core/platform/Platform.h"

namespace {

// A Polish and an English text for the same cause; Pick returns one of them as a std::string.
struct Words {
    const char* polish;
    const char* english;
};

std::string Pick(bool polish, Words words)
{
    return polish ? words.polish : words.english;
}

// The reader's message after its leading phrase ("broken package: board 3 ..." gives
// "board 3 ..."); the whole message when it has none.
std::string DetailOf(const std::string& message)
{
    const std::size_t colon = message.find(": ");
    // Only the first ": " splits, so colons later in the detail stay in it.
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

std::string CannotRead(const LoadResult& result, bool polish)
{
    // ENOTDIR, a part of the path that is not a folder, is worded as a missing file too.
    switch (result.systemError) {
    case ENOENT:
    case ENOTDIR: return Pick(polish, {"plik nie istnieje", "the file does not exist"});
    case EACCES:
    case EPERM: return Pick(polish, {"brak uprawnień do odczytu pliku", "no permission to read the file"});
    default: break;
    }
    // A zero error number means the system gave none, so the reader's own detail is shown instead.
    const std::string system = result.systemError != 0 ? platform::ErrorText(result.systemError) : DetailOf(result.message);
    return Pick(polish, {"nie można odczytać pliku: ", "cannot read the file: "}) + system;
}

std::string NotRegular(platform::FileKind kind, bool polish)
{
    switch (kind) {
    case platform::FileKind::Folder: return Pick(polish, {"to folder, a nie plik", "it is a folder, not a file"});
    case platform::FileKind::NamedPipe:
        return Pick(polish, {"to nie jest zwykły plik (potok nazwany)", "it is not a regular file (a named pipe)"});
    case platform::FileKind::Device:
        return Pick(polish, {"to nie jest zwykły plik (urządzenie)", "it is not a regular file (a device)"});
    case platform::FileKind::Socket:
        return Pick(polish, {"to nie jest zwykły plik (gniazdo)", "it is not a regular file (a socket)"});
    case platform::FileKind::Regular:
    // Regular and Other get the generic wording below.
    case platform::FileKind::Other: break;
    }
    return Pick(polish, {"to nie jest zwykły plik", "it is not a regular file"});
}

// The system's refusal in Polish where it is a common one, in the system's words otherwise.
std::string PolishSystemCause(int error)
{
    switch (error) {
    case ENOSPC: return "brak miejsca na dysku";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EROFS: return "dysk jest tylko do odczytu";
    case ENOENT:
    case ENOTDIR: return "folder nie istnieje";
    case ENAMETOOLONG: return "nazwa jest za długa";
    case EFBIG: return "plik byłby większy, niż system pozwala";
    // Zero means no error number was recorded.
    case 0: return "nieznany błąd";
    default: return platform::ErrorText(error);
    }
}

const char* PolishFileKind(platform::FileKind kind)
{
    switch (kind) {
    case platform::FileKind::Folder: return "folder";
    case platform::FileKind::NamedPipe: return "potok nazwany";
    case platform::FileKind::Device: return "urządzenie";
    case platform::FileKind::Socket: return "gniazdo";
    case platform::FileKind::Regular:
    case platform::FileKind::Other: break;
    }
    return "nie plik";
}

}  // namespace

Message LoadFailureMessage(const LoadResult& result)
{
    // Only these two mean the bytes were read; every other error, None included, gets the
    // unreadable headline.
    const bool readButNotAPackage = result.error == LoadError::NotAPackage || result.error == LoadError::Broken;
    return readButNotAPackage ? Message::OpenFailed : Message::OpenFailedUnreadable;
}

std::string LoadFailureCause(const LoadResult& result, const LanguageCode& language)
{
    const bool polish = UsesPolishTexts(language);
    switch (result.error) {
    case LoadError::CannotOpen: return CannotRead(result, polish);
    case LoadError::NotRegularFile: return NotRegular(result.fileKind, polish);
    case LoadError::TooLarge: {
        // Shifting by 20 turns bytes into whole MiB, rounding down: a limit of 3 MiB and 5 bytes
        // would show as 3.
        const std::string limit = std::to_string(MaxInputFileSize >> 20);
        return Pick(polish, {"plik jest większy niż dopuszczalne ", "the file is larger than the limit of "}) + limit + " MiB";
    }
    case LoadError::TooManyElements:
        return Pick(polish, {"plik ma za dużo elementów, by go odczytać", "the file holds too many elements to read"});
    case LoadError::OutOfMemory: return Pick(polish, {"za mało pamięci, by go odczytać", "not enough memory to read it"});
    // English shows the reader's text as it is; Polish gives a fixed text in place of the reader's
    // English one.
    case LoadError::NotAPackage: return polish ? std::string("to nie jest plik zestawu") : result.message;
    case LoadError::Broken: return polish ? "zestaw jest uszkodzony: " + DetailOf(result.message) : result.message;
    case LoadError::None: break;
    }
    // None, or any value not listed, gives the reader's message unchanged.
    return result.message;
}

std::string SaveFailureCause(const SaveResult& result, const LanguageCode& language)
{
    // English needs no rebuilding, because the save's text is already the cause.
    if (!UsesPolishTexts(language))
        return result.error;
    const std::string& where = result.where;
    // Worked out for every step, though the steps naming the file kind, read-only, size or memory
    // do not use it.
    const std::string cause = PolishSystemCause(result.systemError);
    switch (result.step) {
    case SaveStep::FollowLink: return "nie można podążyć za dowiązaniem " + where + ": " + cause;
    case SaveStep::ReplaceOther:
        return "nie można zastąpić " + where + ": to " + PolishFileKind(result.kind) + ", a nie zwykły plik";
    case SaveStep::ReplaceReadOnly: return "nie można zastąpić " + where + ": plik jest tylko do odczytu";
    case SaveStep::CreateTemporary:
        // An empty place means the current folder, named with a word of its own.
        return "nie można utworzyć pliku w folderze " + (where.empty() ? std::string("bieżącym") : where) + ": " + cause;
    case SaveStep::Write: return "nie można zapisać " + where + ": " + cause;
    case SaveStep::Flush: return "nie można zapisać na dysku " + where + ": " + cause;
    case SaveStep::Close: return "nie można zamknąć " + where + ": " + cause;
    case SaveStep::Replace: return "nie można zastąpić " + where + ": " + cause;
    case SaveStep::TooLarge:
        // The same MaxInputFileSize that the load's too-large cause names.
        return "nie można zapisać " + where + ": plik byłby większy niż " + std::to_string(MaxInputFileSize >> 20)
            + " MiB, które program odczytuje";
    case SaveStep::OutOfMemory: return "nie można zapisać " + where + ": za mało pamięci";
    case SaveStep::Other:
    case SaveStep::None: break;
    }
    // Other and None fall back to the save's English text even for Polish.
    return result.error;
}
