/*
 * Gives each settings test its own scratch folder under the system's temporary folder, named with
 * a number from std::random_device and removed whole after the test. config_ is only a path inside
 * that folder and is never created here, so a test starts with no settings folder at all. The
 * helpers write and read the settings file as raw bytes, making its folders first. ScrambledFile
 * builds a two-line file from a check and a value, using the fixture's random_, which is built
 * from 7 anew for each test.
 */
#pragma once
// A scratch config folder for the settings-file tests, on every system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "core/settings/SettingsFile.h"

namespace settings_test {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device device;
        root_ = fs::temp_directory_path() / ("brikko-settings-" + std::to_string(device()));
        fs::create_directories(root_);
        config_ = root_ / "config";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Path() const { return SettingsPath(config_); }

    void WriteFile(const std::string& content) const
    {
        fs::create_directories(Path().parent_path());
        std::ofstream(Path(), std::ios::binary) << content;
    }
    std::string ReadFile() const
    {
        std::ifstream file(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Each of the two values is run through ScrambleValue with the same random_, and each is
    // followed by lineEnd, so callers can try line ends other than CR LF.
    std::string ScrambledFile(const std::string& check, const std::string& value, std::string_view lineEnd = "\r\n")
    {
        std::string content = ScrambleValue(check, random_);
        content.append(lineEnd).append(ScrambleValue(value, random_)).append(lineEnd);
        return content;
    }

    fs::path root_;
    fs::path config_;
    RandomSource random_{7};
};

}  // namespace settings_test
