// The XML reader's file loading against what only POSIX systems have.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "core/xml/XmlDocument.h"

namespace {

TEST(XmlDocument, AFifoIsRefusedAtOnce)
{
    const auto dir = std::filesystem::temp_directory_path() / ("xml_posix_tests_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    XmlDocument doc;
    // A FIFO is refused at once rather than waited on, with a reason of its own.
    ASSERT_EQ(::mkfifo((dir / "pipe.xml").c_str(), 0600), 0);
    errno = EACCES;
    try {
        doc.LoadFromFile(dir / "pipe.xml");
        ADD_FAILURE() << "a FIFO was read";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::invalid_argument) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
