/*
 * Gives each safe-save test a fresh scratch folder under the system's temporary folder, with
 * helpers that read a file's bytes and list a folder's names.
 */
#pragma once
// The scratch folder and helpers the safe-save tests share, on every system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace safe_save_test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::set<std::string> Listing(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A random number in the name keeps tests that run at once out of each other's folders.
        dir_ = fs::temp_directory_path() / ("safe_save_tests_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // A test may take write permission from the folder; giving the owner all rights back lets
        // remove_all empty it.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

}  // namespace safe_save_test
