/*
 * Checks that ReadInputStream stops at its byte limit on a stream that never ends, giving TooLarge
 * and no bytes, and reads a stream of exactly the limit whole.
 */
#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "core/platform/InputFile.h"

namespace {

// A stream that never ends, like a device read as standard input.
class EndlessBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        // Each refill hands out the same 4096-byte chunk, so the stream never reaches its end.
        setg(chunk_, chunk_, chunk_ + sizeof chunk_);
        return 'z';
    }

private:
    char chunk_[4096] = {};
};

TEST(InputStream, IsReadUpToTheLimitAndNoFurther)
{
    EndlessBuffer endless;
    std::istream in(&endless);
    const InputBytes refused = ReadInputStream(in, 100'000);
    EXPECT_EQ(refused.failure, InputFailure::TooLarge);
    EXPECT_EQ(refused.error, "too large: more than 100000 bytes, the limit is 100000");
    EXPECT_TRUE(refused.bytes.empty());

    // Exactly 1000 bytes against a limit of 1000: the limit itself is allowed.
    std::istringstream exact(std::string(1000, 'a'));
    const InputBytes read = ReadInputStream(exact, 1000);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.bytes, std::string(1000, 'a'));
}

}  // namespace
