/*
 * Tests how load and save failures become text for the user. LoadFailureCause words a failed load
 * from its error kind, system error number, file kind and detail text. LoadFailureMessage picks
 * the message that frames that cause. SaveFailureCause words a failed save from its step, place
 * and system error.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/text/FailureText.h"

namespace {

// The causes the loader's values give, in each language; the message is message 4 whole only
// for a file that was read.
TEST(FailureText, WordsEachCauseFromTheLoadersValues)
{
    using platform::FileKind;
    // Only NotAPackage and Broken expect Message::OpenFailed; every other row expects
    // OpenFailedUnreadable. With an error number of 0, the cause is taken from the detail after
    // its "cannot read: " prefix. A Broken package in English keeps its detail text exactly as
    // given.
    const struct {
        LoadResult result;
        const char* language;
        const char* cause;
        Message message;
    } cases[] = {
        {LoadResult::Failure(LoadError::CannotOpen, "cannot open: x", ENOENT), "ang", "the file does not exist",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::CannotOpen, "cannot open: x", EACCES), "pl", "brak uprawnień do odczytu pliku",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::CannotOpen, "cannot read: I/O error", 0), "pl", "nie można odczytać pliku: I/O error",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::NotRegularFile, "", 0, FileKind::Folder), "pl", "to folder, a nie plik",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::NotRegularFile, "", 0, FileKind::NamedPipe), "ang",
         "it is not a regular file (a named pipe)", Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::TooLarge, "too large: 9 bytes"), "ang", "the file is larger than the limit of 256 MiB",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::TooManyElements, "too many elements"), "pl", "plik ma za dużo elementów, by go odczytać",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::OutOfMemory, "out of memory"), "ang", "not enough memory to read it",
         Message::OpenFailedUnreadable},
        {LoadResult::Failure(LoadError::NotAPackage, "not a package file: it has no <Zestaw> element"), "pl",
         "to nie jest plik zestawu", Message::OpenFailed},
        {LoadResult::Failure(LoadError::Broken, "broken package: board 2 (Plan2) is missing"), "pl",
         "zestaw jest uszkodzony: board 2 (Plan2) is missing", Message::OpenFailed},
        {LoadResult::Failure(LoadError::Broken, "broken package: board 2 (Plan2) is missing"), "ang",
         "broken package: board 2 (Plan2) is missing", Message::OpenFailed},
    };
    for (const auto& c : cases) {
        // The cause is checked in the row's language. The chosen message does not depend on the
        // language.
        EXPECT_EQ(LoadFailureCause(c.result, LanguageCode{c.language}), c.cause) << c.cause;
        EXPECT_EQ(LoadFailureMessage(c.result), c.message) << c.cause;
    }
}

// A failed save in Polish is worded from its step, place and the system's error; in English it
// is the safe save's own text.
TEST(FailureText, WordsAFailedSaveFromItsStep)
{
    // An empty place is worded as the current folder. The English CreateTemporary row appends
    // platform::ErrorText(EACCES), so it follows the platform's own wording. A plain Failure text
    // comes back unchanged even in Polish.
    const struct {
        SaveResult result;
        const char* language;
        std::string cause;
    } cases[] = {
        {SaveResult::Failed(SaveStep::ReplaceReadOnly, "/a/ro.dat", EACCES), "pl",
         "nie można zastąpić /a/ro.dat: plik jest tylko do odczytu"},
        {SaveResult::Failed(SaveStep::Write, "/a/b.dat", ENOSPC), "pl", "nie można zapisać /a/b.dat: brak miejsca na dysku"},
        {SaveResult::Failed(SaveStep::CreateTemporary, "", EACCES), "pl",
         "nie można utworzyć pliku w folderze bieżącym: brak uprawnień"},
        {SaveResult::Failed(SaveStep::ReplaceOther, "/a/d.dat", 0, platform::FileKind::Folder), "pl",
         "nie można zastąpić /a/d.dat: to folder, a nie zwykły plik"},
        {SaveResult::Failed(SaveStep::ReplaceOther, "/a/d.dat", 0, platform::FileKind::Folder), "ang",
         "Cannot replace /a/d.dat: it is a folder, not a regular file"},
        {SaveResult::Failed(SaveStep::CreateTemporary, "", EACCES), "ang",
         "Cannot create a file in the current folder: " + platform::ErrorText(EACCES)},
        {SaveResult::Failure("Cannot write the package: the output stream failed"), "pl",
         "Cannot write the package: the output stream failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveFailureCause(c.result, LanguageCode{c.language}), c.cause) << c.cause;
}

}  // namespace
