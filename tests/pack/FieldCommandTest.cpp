/*
 * Runs the brikko-pack tool's `field encipher` and `field decipher` commands through RunTool and
 * checks the status and both output streams. The tests cover an exact round trip of arbitrary
 * bytes, refusal of bad input with status 1, refusal with status 2 of an enciphered output larger
 * than the read limit, and a warning about stray bytes after the last cipher block.
 */
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "core/cipher/Base64.h"
#include "core/cipher/FieldCipher.h"
#include "core/platform/InputFile.h"

namespace {

TEST(FieldCommand, DecipherGivesBackTheBytesEncipherTook)
{
    // The NUL is appended on its own because a string literal would end at it; with CR, LF and
    // high bytes, it shows the round trip carries raw binary.
    const std::string value = std::string("Za\xBF\xF3\xB3\xE6") + '\0' + "\n\r\xFF end";
    const ToolRun enciphered = RunTool({"field", "encipher"}, value);
    ASSERT_EQ(enciphered.status, 0) << enciphered.err;
    ASSERT_EQ(enciphered.out.back(), '\n');
    EXPECT_EQ(enciphered.out.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n"),
              std::string::npos);
    // Decipher must accept the output as written, without its final newline, and with a CRLF
    // ending.
    for (const std::string& input : {enciphered.out, enciphered.out.substr(0, enciphered.out.size() - 1),
                                     enciphered.out.substr(0, enciphered.out.size() - 1) + "\r\n"}) {
        const ToolRun deciphered = RunTool({"field", "decipher"}, input);
        EXPECT_EQ(deciphered.status, 0) << deciphered.err;
        EXPECT_EQ(deciphered.out, value);
    }
}

TEST(FieldCommand, DecipherRefusesAnInvalidValueWithStatusOne)
{
    // Covers text that is not Base64, well-formed Base64 that still is not a valid value, and
    // empty input.
    for (const char* input : {"not base64 at all!", "QUJD\n", ""}) {
        const ToolRun run = RunTool({"field", "decipher"}, input);
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("not a valid enciphered value"), std::string::npos);
    }
}

// A value whose enciphered form would pass the read limit is refused, and nothing is written:
// just below the limit it is written, just above it is not.
TEST(FieldCommand, EncipherWritesNothingLargerThanTheReadLimit)
{
    const struct {
        std::size_t bytes;
        int status;
    } cases[] = {{201'326'000, 0}, {201'327'000, 2}};
    for (const auto& c : cases) {
        const ToolRun run = RunTool({"field", "encipher"}, std::string(c.bytes, 'x'));
        EXPECT_EQ(run.status, c.status) << c.bytes << ": " << run.err;
        if (c.status == 0) {
            EXPECT_LE(run.out.size(), MaxInputFileSize) << c.bytes;
        } else {
            EXPECT_TRUE(run.out.empty()) << c.bytes;
            EXPECT_NE(run.err.find("more than the 268435456 bytes"), std::string::npos) << run.err;
        }
    }
}

// Bytes after the last whole cipher block are passed over, as the reader does, and said.
TEST(FieldCommand, DecipherWarnsAboutBytesAfterTheLastBlock)
{
    // Three raw bytes are added to the decoded cipher text before it is re-encoded, so they are
    // left over after the last whole block.
    const std::string stored = EncodeBase64(DecodeBase64(EncipherField("value")) + "abc");
    const ToolRun run = RunTool({"field", "decipher"}, stored + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "value");
    EXPECT_EQ(run.err, "brikko-pack field: warning: 3 bytes after the last whole cipher block; passed over\n");
}

}  // namespace
