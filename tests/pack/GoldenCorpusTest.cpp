// The golden corpus: package files with one quirk each (tests/golden), and beside each what
// `export` and `check --json` made of it. Every change to the reader must leave these outputs
// as they are, unless the change means to alter one (then re-record and say why).
//
// BRIKKO_GOLDEN_RECORD=1 writes the outputs instead of comparing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/ToolTestSupport.h"

namespace {

const std::filesystem::path GoldenFolder = BRIKKO_GOLDEN_DIR;

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenFolder))
        if (entry.path().extension() == ".dat")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// One run as it is stored: the status, then both streams, the file's folder left out.
std::string Transcript(const std::vector<std::string>& args)
{
    const ToolRun run = RunTool(args);
    std::string text =
        "status " + std::to_string(run.status) + "\n--- standard output\n" + run.out + "--- standard error\n" + run.err;
    ReplaceAll(text, GoldenFolder.string() + "/", "");
    return text;
}

class GoldenCorpus : public ::testing::TestWithParam<std::string> { };

TEST_P(GoldenCorpus, ExportAndCheckGiveTheRecordedOutput)
{
    const std::string file = (GoldenFolder / GetParam()).string();
    const struct {
        const char* suffix;
        std::vector<std::string> args;
    } runs[] = {{".export", {"export", file}}, {".check", {"check", "--json", file}}};
    const bool record = std::getenv("BRIKKO_GOLDEN_RECORD") != nullptr;
    for (const auto& run : runs) {
        const std::filesystem::path expected = GoldenFolder / (GetParam() + run.suffix);
        const std::string actual = Transcript(run.args);
        if (record)
            WriteFileBytes(expected, actual);
        else
            EXPECT_EQ(actual, ReadFileBytes(expected)) << run.args[0] << ' ' << GetParam();
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenCorpus, ::testing::ValuesIn(CorpusFiles()), TestName);

}  // namespace
