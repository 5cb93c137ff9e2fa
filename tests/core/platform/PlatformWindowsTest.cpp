// The Windows side of the platform layer: the settings folder and device names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/platform/InputFile.h"
#include "core/platform/SafeSave.h"
#include "core/platform/Platform.h"

namespace {

TEST(UserConfigFolder, IsAppData)
{
    const wchar_t* old = ::_wgetenv(L"APPDATA");
    const std::wstring saved = old ? old : L"";
    const std::wstring polish = L"C:\\Users\\\u0141ucja\\AppData\\Roaming";
    ASSERT_EQ(::_wputenv_s(L"APPDATA", polish.c_str()), 0);
    EXPECT_EQ(platform::UserConfigFolder(), std::filesystem::path(polish));
    ::_wputenv_s(L"APPDATA", L"");
    EXPECT_FALSE(platform::UserConfigFolder().empty()) << "the known folder when the variable is unset";
    ::_wputenv_s(L"APPDATA", saved.c_str());
}

// NUL is a device in every folder; it is neither read nor replaced.
TEST(WindowsDevices, AreNeitherReadNorReplaced)
{
    const InputBytes read = ReadInputFile("NUL");
    EXPECT_EQ(read.failure, InputFailure::NotRegularFile);
    EXPECT_EQ(read.error, "not a regular file (a device)");
    const SaveResult saved = SaveFileSafely("NUL", "x");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("it is a device"), std::string::npos) << saved.error;
}

}  // namespace
