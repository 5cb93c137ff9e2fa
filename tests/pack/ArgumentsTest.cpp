/*
 * Tests ParseArguments and UsageLine against one fixed syntax for a render command: a FILE.dat
 * operand, a required -o/--output option with a value, an optional --columns with a value and a
 * --json flag with none. A parameterised suite checks that each command line is either accepted or
 * rejected with its exact error text. Further tests read parsed values back by long name, check
 * that --help or -h anywhere overrides every fault except after "--" or as an option's value, and
 * check the printed usage line.
 */
#include <gtest/gtest.h>

#include "pack/Arguments.h"

namespace {

// Only the -o entry ends in true, and only it is reported as missing and printed without brackets
// in the usage line; --json has no value name, so "--json=yes" is rejected.
const CommandSyntax RenderSyntax{"render",
                                 {"FILE.dat"},
                                 {{"-o", "--output", "SHEET.png", "", true}, {"", "--columns", "N", ""}, {"", "--json", "", ""}},
                                 "",
                                 ""};

struct ParseCase {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
};

// Lets gtest name a failing parameter by its arguments, separated by spaces.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    for (const std::string& arg : c.args)
        *os << arg << ' ';
}

class ArgumentsCases : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ArgumentsCases, AcceptOrNameTheFault)
{
    const ParseResult result = ParseArguments(RenderSyntax, GetParam().args);
    EXPECT_EQ(result.error, GetParam().error);
}

// A value can follow as the next argument or after "=", as in "--columns=3"; after "--",
// "-odd.dat" counts as the operand and not as an option.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgumentsCases,
    ::testing::Values(ParseCase{{"a.dat", "-o", "s.png"}, ""}, ParseCase{{"-o", "s.png", "--columns=3", "a.dat", "--json"}, ""},
                      ParseCase{{"--output=s.png", "--", "-odd.dat"}, ""}, ParseCase{{"a.dat"}, "missing -o SHEET.png"},
                      ParseCase{{"-o", "s.png"}, "missing FILE.dat"},
                      ParseCase{{"a.dat", "b.dat", "-o", "s.png"}, "unexpected argument b.dat"},
                      ParseCase{{"a.dat", "-o"}, "option -o needs a value (SHEET.png)"},
                      ParseCase{{"a.dat", "-o", "s.png", "--colour"}, "unknown option --colour"},
                      ParseCase{{"a.dat", "-o", "s.png", "--output", "t.png"}, "option --output given twice"},
                      ParseCase{{"a.dat", "-o", "s.png", "--json=yes"}, "option --json takes no value"}));

TEST(Arguments, GivesValuesByLongNameAndOperandsInOrder)
{
    // The "--" turns "-a.dat" into the one operand, and "--json" was never given, so Has reports
    // it absent.
    const ParseResult result = ParseArguments(RenderSyntax, {"-o", "s.png", "--columns=3", "--", "-a.dat"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.arguments.Value("--output"), "s.png");
    EXPECT_EQ(result.arguments.Value("--columns"), "3");
    EXPECT_FALSE(result.arguments.Has("--json"));
    EXPECT_EQ(result.arguments.operands, std::vector<std::string>{"-a.dat"});
}

TEST(Arguments, HelpAnywhereWinsOverEveryFault)
{
    // The second list holds a surplus operand and an unknown option, yet "-h" still makes the
    // parse succeed.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"x", "y", "--bogus", "-h"}}) {
        const ParseResult result = ParseArguments(RenderSyntax, args);
        EXPECT_TRUE(result.Ok());
        EXPECT_TRUE(result.arguments.helpRequested);
    }
}

// After "--" and as an option's value, -h is a name like any other.
TEST(Arguments, HelpIsNotAskedForAfterDoubleDashOrAsAValue)
{
    const ParseResult afterDashes = ParseArguments(RenderSyntax, {"-o", "s.png", "--", "-h"});
    EXPECT_FALSE(afterDashes.arguments.helpRequested);
    EXPECT_EQ(afterDashes.arguments.operands, std::vector<std::string>{"-h"});

    // "-o" takes "-h" as its value and "--columns" takes "--help" as its own, so neither asks for
    // help.
    const ParseResult asValue = ParseArguments(RenderSyntax, {"a.dat", "-o", "-h", "--columns", "--help"});
    EXPECT_FALSE(asValue.arguments.helpRequested);
    ASSERT_TRUE(asValue.Ok()) << asValue.error;
    EXPECT_EQ(asValue.arguments.Value("--output"), "-h");
    EXPECT_EQ(asValue.arguments.Value("--columns"), "--help");
}

TEST(Arguments, UsageLineShowsRequiredAndOptionalOptions)
{
    EXPECT_EQ(UsageLine(RenderSyntax), "brikko-pack render FILE.dat -o SHEET.png [--columns N] [--json]");
}

}  // namespace
