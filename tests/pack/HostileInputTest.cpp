// What brikko-pack does with inputs and outputs a careless user or an attacker might give
// it: every failure is status 2 with a short message saying what it is, nothing blocks or
// exhausts memory, and no output replaces what it must not.

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ToolTestSupport.h"
#include "core/platform/InputFile.h"

namespace {

namespace fs = std::filesystem;

const std::string TenMegabytes(10u << 20, 'a');

std::string DeepJson()
{
    return "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"y\":1}";
}

std::string PackageJsonWith(const std::string& name, const std::string& extra = "")
{
    return "{" + extra + "\"name\":" + name + ",\"author\":\"a\",\"boards\":[]}";
}

struct HostileInput {
    const char* what;
    std::vector<std::string> args;  // "@x" is the scratch file x
    std::function<void(const std::function<std::string(const std::string&)>&)> prepare;
    std::string message;  // expected in standard error
    std::string input = {};  // standard input
};

class HostileInputs : public ScratchFolderTest {
protected:
    std::vector<std::string> Arguments(std::vector<std::string> args) const
    {
        for (std::string& arg : args)
            if (arg[0] == '@')
                arg = path(arg.substr(1));
        return args;
    }
};

auto File(const char* name, std::string contents)
{
    return [name, contents = std::move(contents)](const auto& path) { WriteFileBytes(path(name), contents); };
}

TEST_F(HostileInputs, AreRefusedWithStatusTwoAndAShortMessage)
{
    const auto nothing = [](const auto&) {};
    const auto fifo = [](const auto& path) {
        if (!fs::is_fifo(path("pipe"))) {
            ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
        }
    };
    // Sparse: larger than any package may be, yet no room taken on the disk.
    const auto huge = [](const auto& path) {
        WriteFileBytes(path("huge"), "");
        fs::resize_file(path("huge"), MaxInputFileSize + 1);
    };
    const std::vector<HostileInput> cases = {
        {"missing package", {"show", "@missing.dat"}, nothing, "missing.dat: cannot open: No such file or directory"},
        {"folder as package", {"check", "@"}, nothing, ": not a regular file (a folder)"},
        {"FIFO without a writer as package", {"show", "@pipe"}, fifo, "pipe: not a regular file (a named pipe)"},
        {"FIFO without a writer as JSON", {"import", "@pipe", "-o", "@out.dat"}, fifo, "not a regular file (a named pipe)"},
        {"endless device as package", {"show", "/dev/zero"}, nothing, "/dev/zero: not a regular file (a device)"},
        {"null device as JSON", {"import", "/dev/null", "-o", "@out.dat"}, nothing, "not a regular file (a device)"},
        {"oversize package", {"export", "@huge"}, huge, "huge: too large: 268435457 bytes, the limit is 268435456"},
        {"oversize JSON", {"import", "@huge", "-o", "@out.dat"}, huge, "too large"},
        {"not a package", {"check", "@text"}, File("text", "plain text"), "text: not a package file"},
        {"deep JSON", {"import", "@deep.json", "-o", "@out.dat"}, File("deep.json", DeepJson()),
         "line 1, column 261: nested deeper than 256 levels"},
        {"deep JSON on standard input", {"import", "-", "-o", "@out.dat"}, nothing,
         "nested deeper than 256 levels", DeepJson()},
        {"number beyond every type", {"import", "@n.json", "-o", "@out.dat"}, File("n.json", PackageJsonWith("1e999999")),
         "number overflow parsing '1e999999'"},
        {"a million nines", {"import", "@n.json", "-o", "@out.dat"},
         File("n.json", PackageJsonWith(std::string(1'000'000, '9'))),
         "number overflow parsing '99999999999999999999999999999999...' (1000000 bytes)"},
        {"huge number under an unknown key", {"import", "@n.json", "-o", "@out.dat"},
         File("n.json", PackageJsonWith("\"n\"", "\"zz\":1e999999,")), "number overflow"},
        {"10 MB row", {"import", "@row.json", "-o", "@out.dat"},
         File("row.json", R"({"name":"n","author":"a","boards":[{"name":"b","rows":[")" + TenMegabytes
                              + R"(","k","k","k","k","k","k","k","k","k"]}]})"),
         "this one has 10485760 characters: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\" (10485760 bytes)"},
        {"10 MB unknown key", {"import", "@key.json", "-o", "@out.dat"},
         File("key.json", PackageJsonWith("\"n\"", "\"" + TenMegabytes + "\":1,")), "(10485760 bytes)"},
        {"10 MB string with a raw control character", {"import", "@bad.json", "-o", "@out.dat"},
         File("bad.json", PackageJsonWith("\"" + TenMegabytes + "\x01\"")), "bytes)"},
        {"10 MB name with a character code page 1250 lacks", {"import", "@name.json", "-o", "@out.dat"},
         File("name.json", PackageJsonWith("\"\xE2\x82\xAC" + TenMegabytes + "\\u4e00\"")), "(10485766 bytes)"},
    };
    WriteFileBytes(path("out.dat"), "keep me");
    for (const HostileInput& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare([this](const std::string& name) { return path(name); });
        const auto before = folderEntries();
        const ToolRun run = RunTool(Arguments(c.args), c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 1000);
        EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 1000);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(folderEntries(), before);
        EXPECT_EQ(ReadFileBytes(path("out.dat")), "keep me");
    }
}

// Root reads whatever it likes, so this case needs an ordinary user.
TEST_F(HostileInputs, AFileWithoutReadPermissionSaysSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root bypasses read permissions";
    WriteFileBytes(path("secret.dat"), "x");
    fs::permissions(path("secret.dat"), fs::perms::none);
    const ToolRun run = RunTool({"show", path("secret.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("secret.dat: cannot open: Permission denied"), std::string::npos) << run.err;
}

class OutputTargets : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        json_ = SampleSource("Samples.json").string();
        ASSERT_EQ(RunTool({"import", json_, "-o", path("expected.dat")}).status, 0);
        expected_ = ReadFileBytes(path("expected.dat"));
    }
    std::string json_;
    std::string expected_;
};

// A link keeps being a link; the file it names is replaced, or made when it is missing.
TEST_F(OutputTargets, WriteThroughLinks)
{
    WriteFileBytes(path("real.dat"), "old");
    fs::create_symlink("real.dat", path("link.dat"));
    fs::create_symlink("made.dat", path("dangling.dat"));
    for (const char* link : {"link.dat", "dangling.dat"}) {
        const ToolRun run = RunTool({"import", json_, "-o", path(link)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(path(link))) << link;
    }
    EXPECT_EQ(ReadFileBytes(path("real.dat")), expected_);
    EXPECT_EQ(ReadFileBytes(path("made.dat")), expected_);
}

// A FIFO or a device is never replaced by a plain file, whatever writes it.
TEST_F(OutputTargets, AreNeverSpecialFilesReplaced)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", path("device"));
    for (const char* target : {"pipe", "device"}) {
        for (const auto& args : {std::vector<std::string>{"import", json_, "-o", path(target)},
                                 {"export", path("expected.dat"), "-o", path(target)},
                                 {"render", path("expected.dat"), "-o", path(target)}}) {
            SCOPED_TRACE(args[0] + " -o " + target);
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
        }
    }
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_TRUE(fs::is_symlink(path("device")));
}

// "-o -" is standard output, never a file named "-".
TEST_F(OutputTargets, DashIsStandardOutput)
{
    const ToolRun imported = RunTool({"import", json_, "-o", "-"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, expected_);
    const ToolRun exported = RunTool({"export", path("expected.dat"), "-o", "-"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, ReadFileBytes(json_));
    const ToolRun rendered = RunTool({"render", path("expected.dat"), "-o", "-"});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    EXPECT_EQ(rendered.out.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_FALSE(fs::exists("-"));
}

// The real tool under `ulimit -f`: the write fails with a message instead of the signal
// ending it, and the earlier file and the folder stay as they were.
TEST_F(OutputTargets, AFileSizeLimitIsAnOrdinaryWriteError)
{
    WriteFileBytes(path("out.dat"), "keep me");
    const auto before = folderEntries();
    const std::string tool = std::string(BRIKKO_PROGRAM_DIR) + "/brikko-pack";
    const std::string errors = (fs::temp_directory_path() / ("brikko-pack-errors-" + std::to_string(::getpid()))).string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string output = path("out.dat");
        ::execl(tool.c_str(), tool.c_str(), "import", json_.c_str(), "-o", output.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string message = ReadFileBytes(errors);
    fs::remove(errors);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(message.find("cannot write " + path("out.dat")), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(ReadFileBytes(path("out.dat")), "keep me");
    EXPECT_EQ(folderEntries(), before);
}

}  // namespace
