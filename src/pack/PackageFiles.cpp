#include "pack/PackageFiles.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "core/file/PackageFile.h"
#include "core/file/SafeSave.h"
#include "core/model/PackageStore.h"
#include "pack/NameText.h"
#include "core/text/Texts.h"

namespace {

// The editor's message for a package it cannot open, in English, its line break a newline.
std::string CannotOpenPackageText()
{
    constexpr int CannotOpenMessage = 4;
    std::string text =
        Utf16ToUtf8(MessageText(CannotOpenMessage, LanguageCode{std::string(EnglishLanguage)}, 0).value_or(u""));
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

bool ReportSave(const std::string& path, const SaveResult& result, std::ostream& err)
{
    if (!result)
        err << "brikko-pack: cannot write " << path << ": " << result.error << '\n';
    return result.ok;
}

}  // namespace

std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err)
{
    PackageStore store;
    if (LoadPackageFile(path, store))
        return store.package();
    err << "brikko-pack: " << path << ": " << CannotOpenPackageText() << '\n';
    return std::nullopt;
}

bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err)
{
    return ReportSave(path, SavePackageFile(path, package), err);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err)
{
    if (path == "-")
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        err << "brikko-pack: cannot read " << path << ": it is a folder\n";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    try {
        if (file)
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        // A read error inside the stream buffer (an unreadable device, say); errno tells why.
    }
    err << "brikko-pack: cannot read " << path << ": " << std::strerror(errno) << '\n';
    return std::nullopt;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err)
{
    return ReportSave(path, SaveFileSafely(path, bytes), err);
}
