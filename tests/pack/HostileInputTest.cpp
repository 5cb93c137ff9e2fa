// What brikko-pack does with inputs and outputs a careless user or an attacker might give
// it: every failure is status 2 with a short message saying what it is, nothing blocks or
// exhausts memory, and no output replaces what it must not.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ToolTestSupport.h"
#include "core/cipher/FieldCipher.h"
#include "core/model/Package.h"
#include "core/platform/InputFile.h"
#include "pack/PackageFiles.h"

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
                arg = Path(arg.substr(1));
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
        // Device nodes made in the scratch folder (root only), never the machine's own.
        {"endless device as package", {"show", "@zero"}, nothing, "zero: not a regular file (a device)"},
        {"null device as JSON", {"import", "@null", "-o", "@out.dat"}, nothing, "not a regular file (a device)"},
        {"oversize package", {"export", "@huge"}, huge, "huge: too large: 268435457 bytes, the limit is 268435456"},
        {"oversize JSON", {"import", "@huge", "-o", "@out.dat"}, huge, "too large"},
        {"not a package", {"check", "@text"}, File("text", "plain text"), "text: not a package file"},
        // The reader's message quotes as much of a value as brikko-pack's own messages do.
        {"a board count of a hundred digits",
         {"check", "@count.dat"},
         File("count.dat", "<Zestaw><Il>" + EncipherField(std::string(100, '7')) + "</Il></Zestaw>"),
         "is not a number of boards: \"77777777777777777777777777777777...\" (100 bytes)"},
        // The limit itself is quoted whole; one byte more is cut.
        {"a board count of 32 characters",
         {"check", "@count.dat"},
         File("count.dat", "<Zestaw><Il>" + EncipherField(std::string(32, '7')) + "</Il></Zestaw>"),
         "is not a number of boards: \"" + std::string(32, '7') + "\"\n"},
        {"a board count of 33 characters",
         {"check", "@count.dat"},
         File("count.dat", "<Zestaw><Il>" + EncipherField(std::string(33, '7')) + "</Il></Zestaw>"),
         "is not a number of boards: \"" + std::string(32, '7') + "...\" (33 bytes)"},
        {"deep JSON",
         {"import", "@deep.json", "-o", "@out.dat"},
         File("deep.json", DeepJson()),
         "line 1, column 261: nested deeper than 256 levels"},
        {"deep JSON on standard input", {"import", "-", "-o", "@out.dat"}, nothing, "nested deeper than 256 levels", DeepJson()},
        {"number beyond every type",
         {"import", "@n.json", "-o", "@out.dat"},
         File("n.json", PackageJsonWith("1e999999")),
         "number overflow parsing '1e999999'"},
        {"a million nines",
         {"import", "@n.json", "-o", "@out.dat"},
         File("n.json", PackageJsonWith(std::string(1'000'000, '9'))),
         "number overflow parsing '99999999999999999999999999999999...' (1000000 bytes)"},
        {"huge number under an unknown key",
         {"import", "@n.json", "-o", "@out.dat"},
         File("n.json", PackageJsonWith("\"n\"", "\"zz\":1e999999,")),
         "number overflow"},
        {"10 MB row",
         {"import", "@row.json", "-o", "@out.dat"},
         File("row.json",
              R"({"name":"n","author":"a","boards":[{"name":"b","rows":[")" + TenMegabytes
                  + R"(","k","k","k","k","k","k","k","k","k"]}]})"),
         "this one has 10485760 characters: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\" (10485760 bytes)"},
        {"10 MB unknown key",
         {"import", "@key.json", "-o", "@out.dat"},
         File("key.json", PackageJsonWith("\"n\"", "\"" + TenMegabytes + "\":1,")),
         "(10485760 bytes)"},
        {"10 MB string with a raw control character",
         {"import", "@bad.json", "-o", "@out.dat"},
         File("bad.json", PackageJsonWith("\"" + TenMegabytes + "\x01\"")),
         "bytes)"},
        {"10 MB name with a character code page 1250 lacks",
         {"import", "@name.json", "-o", "@out.dat"},
         File("name.json", PackageJsonWith("\"\xE2\x82\xAC" + TenMegabytes + "\\u4e00\"")),
         "(10485766 bytes)"},
        // An empty file name is named as such; an argument that is not UTF-8 shows its bytes.
        {"empty output name for import",
         {"import", "@ok.json", "-o", ""},
         File("ok.json", PackageJsonWith("\"n\"")),
         "brikko-pack: cannot write: the output file name is empty\n"},
        {"empty output name for export",
         {"export", "@expected.dat", "-o", ""},
         nothing,
         "brikko-pack: cannot write: the output file name is empty\n"},
        {"empty output name for render",
         {"render", "@expected.dat", "-o", ""},
         nothing,
         "brikko-pack: cannot write: the output file name is empty\n"},
        {"empty input name", {"show", ""}, nothing, "brikko-pack: cannot read: the input file name is empty\n"},
        {"empty JSON name", {"import", "", "-o", "@out.dat"}, nothing, "cannot read: the input file name is empty"},
        {"input name that is not UTF-8",
         {"show", "@\xFF\xFEx.dat"},
         nothing,
         "/\\xFF\\xFEx.dat: cannot open: No such file or directory"},
        {"output name that is not UTF-8",
         {"export", "@expected.dat", "-o", "@missing/\xFF.json"},
         nothing,
         "missing/\\xFF.json: Cannot create a file in "},
        {"unknown option that is not UTF-8", {"show", "--\xFF", "@expected.dat"}, nothing, "unknown option --\\xFF"},
        {"unknown command that is not UTF-8", {"\xC3"}, nothing, "unknown command \\xC3\n"},
    };
    WriteFileBytes(Path("out.dat"), "keep me");
    WriteFileBytes(Path("expected.dat"), ReadFileBytes(SamplePackage("Samples.dat")));
    const bool devices = ::mknod(Path("zero").c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0
        && ::mknod(Path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    for (const HostileInput& c : cases) {
        SCOPED_TRACE(c.what);
        if (!devices && c.args.size() > 1 && (c.args[1] == "@zero" || c.args[1] == "@null")) {
            std::cout << "[ NOTE     ] " << c.what << ": skipped, making a device node needs root\n";
            continue;
        }
        c.prepare([this](const std::string& name) { return Path(name); });
        const auto before = FolderEntries();
        const ToolRun run = RunTool(Arguments(c.args), c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 1000);
        EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 1000);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(FolderEntries(), before);
        EXPECT_EQ(ReadFileBytes(Path("out.dat")), "keep me");
        EXPECT_EQ(run.err.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement characters";
    }
}

// Root reads whatever it likes, so this case needs an ordinary user.
TEST_F(HostileInputs, AFileWithoutReadPermissionSaysSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root bypasses read permissions";
    WriteFileBytes(Path("secret.dat"), "x");
    fs::permissions(Path("secret.dat"), fs::perms::none);
    const ToolRun run = RunTool({"show", Path("secret.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("secret.dat: cannot open: Permission denied"), std::string::npos) << run.err;
}

class OutputTargets : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        json_ = SampleSource("Samples.json").string();
        ASSERT_EQ(RunTool({"import", json_, "-o", Path("expected.dat")}).status, 0);
        expected_ = ReadFileBytes(Path("expected.dat"));
    }
    std::string json_;
    std::string expected_;
};

// A link keeps being a link; the file it names is replaced, or made when it is missing.
TEST_F(OutputTargets, WriteThroughLinks)
{
    WriteFileBytes(Path("real.dat"), "old");
    fs::create_symlink("real.dat", Path("link.dat"));
    fs::create_symlink("made.dat", Path("dangling.dat"));
    for (const char* link : {"link.dat", "dangling.dat"}) {
        const ToolRun run = RunTool({"import", json_, "-o", Path(link)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
    }
    EXPECT_EQ(ReadFileBytes(Path("real.dat")), expected_);
    EXPECT_EQ(ReadFileBytes(Path("made.dat")), expected_);
}

// A FIFO or a device is never replaced by a plain file, whatever writes it. The device is a
// node made in the scratch folder (root only), never the machine's own /dev/null.
TEST_F(OutputTargets, AreNeverSpecialFilesReplaced)
{
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    std::vector<std::string> targets = {"pipe"};
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        fs::create_symlink("null", Path("device"));
        targets.insert(targets.end(), {"null", "device"});
    } else {
        std::cout << "[ NOTE     ] no device node made (needs root): only the named pipe is tried\n";
    }
    for (const std::string& target : targets) {
        for (const auto& args : {std::vector<std::string>{"import", json_, "-o", Path(target)},
                                 {"export", Path("expected.dat"), "-o", Path(target)},
                                 {"render", Path("expected.dat"), "-o", Path(target)}}) {
            SCOPED_TRACE(args[0] + " -o " + target);
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
        }
    }
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    if (targets.size() > 1) {
        EXPECT_TRUE(fs::is_character_file(Path("null")));
        EXPECT_TRUE(fs::is_symlink(Path("device")));
    }
}

// An output never destroys the input it is made from: the same name, a symbolic link to
// the input, or another hard link of it is refused with status 2, before anything is read,
// and the input stays byte-identical.
TEST_F(OutputTargets, NeverReplaceTheirOwnInput)
{
    WriteFileBytes(Path("source.json"), ReadFileBytes(json_));
    fs::create_symlink("expected.dat", Path("link.dat"));
    fs::create_hard_link(Path("expected.dat"), Path("hard.dat"));
    fs::create_symlink("source.json", Path("link.json"));
    fs::create_hard_link(Path("source.json"), Path("hard.json"));
    const auto before = FolderEntries();
    struct Row {
        std::vector<std::string> args;
        std::string input;  // as named in the message
        std::string output;
    };
    std::vector<Row> rows;
    for (const char* output : {"expected.dat", "link.dat", "hard.dat"}) {
        rows.push_back({{"export", Path("expected.dat"), "-o", Path(output)}, "expected.dat", output});
        rows.push_back({{"render", Path("expected.dat"), "-o", Path(output)}, "expected.dat", output});
        rows.push_back({{"export", Path(output), "-o", Path("expected.dat")}, output, "expected.dat"});
    }
    for (const char* output : {"source.json", "link.json", "hard.json"})
        rows.push_back({{"import", Path("source.json"), "-o", Path(output)}, "source.json", output});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + " " + row.args[1] + " -o " + row.args[3]);
        const ToolRun run = RunTool(row.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "brikko-pack " + row.args[0] + ": the output " + Path(row.output) + " is the input file " + Path(row.input)
                      + " itself; writing it would destroy the input, so nothing is written\n");
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(ReadFileBytes(Path("expected.dat")), expected_);
    EXPECT_EQ(ReadFileBytes(Path("source.json")), ReadFileBytes(json_));
    EXPECT_EQ(FolderEntries(), before);
    // Another file with the same contents is no input of its own.
    WriteFileBytes(Path("copy.dat"), expected_);
    EXPECT_EQ(RunTool({"import", Path("source.json"), "-o", Path("copy.dat")}).status, 0);
}

// A read-only output is refused with the reason the shell gives, also for root, and stays
// as it was; a writable one that belongs to another user stays that user's (as root).
TEST_F(OutputTargets, ReadOnlyTargetsAreRefusedAndOwnersKept)
{
    WriteFileBytes(Path("locked.dat"), "keep me");
    fs::permissions(Path("locked.dat"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ToolRun run = RunTool({"import", json_, "-o", Path("locked.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "brikko-pack: cannot write " + Path("locked.dat") + ": Cannot replace " + Path("locked.dat")
                  + ": Permission denied (the file is read-only)\n");
    EXPECT_EQ(ReadFileBytes(Path("locked.dat")), "keep me");

    if (::geteuid() != 0)
        return;
    WriteFileBytes(Path("theirs.dat"), "old");
    ASSERT_EQ(::chown(Path("theirs.dat").c_str(), 65534, 65534), 0);
    ASSERT_EQ(RunTool({"import", json_, "-o", Path("theirs.dat")}).status, 0);
    struct stat info { };
    ASSERT_EQ(::stat(Path("theirs.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(ReadFileBytes(Path("theirs.dat")), expected_);
}

// "-o -" is standard output, never a file named "-".
TEST_F(OutputTargets, DashIsStandardOutput)
{
    const ToolRun imported = RunTool({"import", json_, "-o", "-"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, expected_);
    const ToolRun exported = RunTool({"export", Path("expected.dat"), "-o", "-"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, ReadFileBytes(json_));
    const ToolRun rendered = RunTool({"render", Path("expected.dat"), "-o", "-"});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    EXPECT_EQ(rendered.out.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_FALSE(fs::exists("-"));
}

// How the real tool ended: its exit status, or the signal that ended it, and what it said.
struct ChildRun {
    bool exited = false;
    int status = 0;  // exit status, or the signal
    std::string err;
};

// The real brikko-pack with one resource limit set (ulimit -f, ulimit -v), as a shell runs it.
ChildRun RunToolWithLimit(int resource, rlim_t limit, const std::vector<std::string>& args, const std::string& errors)
{
    const std::string tool = std::string(BRIKKO_PROGRAM_DIR) + "/brikko-pack";
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        const rlimit limits{limit, limit};
        ::setrlimit(resource, &limits);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(tool.c_str(), argv.data());
        ::_exit(127);
    }
    ChildRun run;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    run.err = ReadFileBytes(errors);
    fs::remove(errors);
    return run;
}

// The real tool under `ulimit -f`: the write fails with a message instead of the signal
// ending it, and the earlier file and the folder stay as they were.
TEST_F(OutputTargets, AFileSizeLimitIsAnOrdinaryWriteError)
{
    WriteFileBytes(Path("out.dat"), "keep me");
    const auto before = FolderEntries();
    const std::string errors = (fs::temp_directory_path() / ("brikko-pack-errors-" + std::to_string(::getpid()))).string();
    const ChildRun run = RunToolWithLimit(RLIMIT_FSIZE, 1024, {"import", json_, "-o", Path("out.dat")}, errors);
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot write " + Path("out.dat")), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(Path("out.dat")), "keep me");
    EXPECT_EQ(FolderEntries(), before);
}

// `render` under `ulimit -v`: whether the memory runs out for the sheet itself or while the
// PNG picture is encoded, the tool says "out of memory" with status 2 (never an abort, never
// "too large", never the exception's own text) and writes nothing. The limits run from the
// least that renders one board up to what the large sheet needs.
TEST_F(OutputTargets, RenderingOutOfMemoryIsStatusTwoAndSaysSo)
{
    Package large{"A", "N", {}};
    Board board;
    for (int i = 0; i < 100; ++i)
        board.cells[static_cast<std::size_t>(i)] = static_cast<CellCode>(1 + (i * 7) % 11);
    large.boards.assign(1000, board);  // 100 columns: 21,616 x 2,376 pixels, 205 MB
    std::ostringstream ignored;
    ASSERT_TRUE(WritePackageFile(Path("large.dat"), large, ignored));
    WriteFileBytes(Path("out.png"), "keep me");
    const std::string errors = (fs::temp_directory_path() / ("brikko-pack-errors-" + std::to_string(::getpid()))).string();

    constexpr rlim_t Step = rlim_t{32} << 20;
    constexpr rlim_t Most = rlim_t{4096} << 20;
    rlim_t least = Step;
    for (; least <= Most; least += Step) {
        const ChildRun run =
            RunToolWithLimit(RLIMIT_AS, least, {"render", Path("expected.dat"), "-o", Path("small.png")}, errors);
        if (run.exited && run.status == 0)
            break;
    }
    ASSERT_LE(least, Most) << "the sample never rendered under any limit up to 4 GiB";
    fs::remove(Path("small.png"));

    int outOfMemory = 0;
    bool rendered = false;
    for (rlim_t limit = least; !rendered && limit <= least + (rlim_t{1024} << 20); limit += Step) {
        SCOPED_TRACE("ulimit -v " + std::to_string(limit >> 10));
        const ChildRun run =
            RunToolWithLimit(RLIMIT_AS, limit, {"render", Path("large.dat"), "-o", Path("out.png"), "--columns", "100"}, errors);
        ASSERT_TRUE(run.exited) << "ended by signal " << run.status << ": " << run.err;
        rendered = run.status == 0;
        if (rendered)
            break;
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "brikko-pack render: out of memory\n");
        EXPECT_EQ(ReadFileBytes(Path("out.png")), "keep me");
        ++outOfMemory;
    }
    EXPECT_TRUE(rendered) << "the sheet never rendered";
    EXPECT_GT(outOfMemory, 0) << "no limit ran out of memory";
    std::cout << "[ NOTE     ] the sample package renders from " << (least >> 20) << " MiB; the large sheet ran out of memory "
              << outOfMemory << " times in steps of 32 MiB\n";
}

}  // namespace
