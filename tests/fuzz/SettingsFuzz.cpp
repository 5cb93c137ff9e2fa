// Any bytes as the settings file: no crash, no read past a buffer; a language that a file
// written by the program holds comes back from it unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    LanguageFromSettingsText(input);

    const std::string value = input.substr(0, input.find_first_of("\r\n")).substr(0, MaxSettingsValueLength);
    if (!value.empty()) {
        RandomSource random(static_cast<std::uint32_t>(size));
        const std::string text = ScrambleValue(ProgramShortName, random) + "\r\n" + ScrambleValue(value, random) + "\r\n";
        if (LanguageFromSettingsText(text).value != value)
            std::abort();
    }
    return 0;
}
