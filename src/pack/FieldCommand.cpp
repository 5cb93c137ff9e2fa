// field: enciphers or deciphers one package value.

#include <istream>
#include <optional>
#include <ostream>

#include "core/cipher/FieldCipher.h"
#include "core/platform/InputFile.h"
#include "pack/Commands.h"

namespace {

// Standard input up to the limit of every input, so an endless stream cannot exhaust memory.
std::optional<std::string> ReadAll(std::istream& in, std::ostream& err)
{
    // ReadInputStream enforces the size limit. On failure, the error it reports is printed after
    // the command's name.
    InputBytes input = ReadInputStream(in);
    if (input.Ok())
        return std::move(input.bytes);
    err << "brikko-pack field: standard input: " << input.error << '\n';
    return std::nullopt;
}

// Base64 holds no line breaks, so those at the end come from a terminal or `echo`.
std::string WithoutTrailingLineBreaks(std::string text)
{
    // Removes any mix of "\n" and "\r" at the end, so "QUJD\r\n" becomes "QUJD".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

int RunField(const ParsedArguments& args, ToolStreams& streams)
{
    const std::string& action = args.operands[0];
    // The operand is checked here and not by the parser, which only counts operands. The usage
    // error names both actions.
    if (action != "encipher" && action != "decipher")
        return UsageError(FieldCommand().syntax, "unknown action " + action + " (encipher or decipher)", streams);
    const std::optional<std::string> input = ReadAll(streams.in, streams.err);
    if (!input)
        return ExitFailure;
    if (action == "encipher") {
        // Nothing is written that brikko-pack and the editor would refuse to read.
        const std::string value = EncipherField(*input);
        // The extra byte is the line break printed after the value, so the whole printed output
        // must fit the reading limit.
        if (value.size() + 1 > MaxInputFileSize) {
            streams.err << "brikko-pack field: the enciphered value would take " << value.size() + 1 << " bytes, more than the "
                        << MaxInputFileSize << " bytes brikko-pack and the editor read\n";
            return ExitFailure;
        }
        streams.out << value << '\n';
        return ExitOk;
    }
    // Only deciphering strips line breaks. Enciphering takes the input bytes as they are,
    // including a trailing line break.
    const std::string stored = WithoutTrailingLineBreaks(*input);
    const std::optional<std::string> value = DecipherField(stored);
    if (!value) {
        streams.err << "brikko-pack field: not a valid enciphered value\n";
        // A value that cannot be deciphered is a result, not a failure, so the exit status is
        // ExitNotOk (1) and not ExitFailure.
        return ExitNotOk;
    }
    // Stray bytes only raise a warning, and the deciphered value is still written.
    if (const std::size_t stray = StrayCipherBytes(stored); stray != 0)
        streams.err << "brikko-pack field: warning: " << stray << " bytes after the last whole cipher block; passed over\n";
    // Raw bytes with no line break added, so the output is exactly the deciphered value.
    streams.out << *value;
    return ExitOk;
}

}  // namespace

Command FieldCommand()
{
    return {{"field",
             {"encipher|decipher"},
             {},
             "enciphers or deciphers one value of a package file",
             "encipher: reads raw bytes from standard input and prints the enciphered value\n"
             "          (Base64, as a package file holds it) and a line break.\n"
             "decipher: reads one enciphered value (Base64) from standard input, a trailing line\n"
             "          break ignored, and writes its raw bytes to standard output; exit status 1\n"
             "          when the value cannot be deciphered.\n"},
            RunField};
}
