/*
 * Helpers shared by the brikko-pack tests. RunTool calls RunPackTool in-process with string
 * streams and returns the status and everything written. ScratchFolderTest gives each test its own
 * temporary folder and removes it afterwards. The byte helpers and sample paths let tests compare
 * files exactly. The two sample folders come from the build's BRIKKO_SAMPLES_SOURCE_DIR and
 * BRIKKO_PROGRAM_DIR macros.
 */
#pragma once
// Helpers for the brikko-pack tests: run the tool in-process, a scratch folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "pack/PackTool.h"

struct ToolRun {
    // The status stays at -1 only if RunPackTool was never reached.
    int status = -1;
    std::string out;
    std::string err;
};

// input becomes the tool's standard input, which the "-" file name reads. colour is passed into
// ToolStreams; setting it makes show draw cells with terminal colours.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "", bool colour = false)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ToolStreams streams{in, out, err, colour};
    ToolRun run;
    run.status = RunPackTool(args, streams);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::string ReadFileBytes(const std::filesystem::path& path)
{
    // A missing file reads as an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Opening the stream truncates any existing file, and the contents are written as raw bytes.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::filesystem::path SampleSource(const char* name)
{
    return std::filesystem::path(BRIKKO_SAMPLES_SOURCE_DIR) / name;
}
inline std::filesystem::path SamplePackage(const char* name)
{
    return std::filesystem::path(BRIKKO_PROGRAM_DIR) / name;
}

// A fresh folder for each test, removed afterwards.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in the buffer in place, which is why pattern must
        // be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "brikko-pack-test-XXXXXX").string();
        // If the folder cannot be made, the test stops before any Path call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Only builds a path inside the folder; it does not create the file.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Returns bare file names in directory order. BrokenInputs compares two listings of the same
    // folder.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path folder_;
};
