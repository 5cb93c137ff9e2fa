#pragma once
// The command line of one brikko-pack command: what it accepts (for parsing and for --help)
// and what was given. Every command is parsed by the same code from its description.

#include <optional>
#include <string>
#include <vector>

struct OptionSyntax {
    std::string shortName;  // "-o", or empty
    std::string longName;  // "--output"; the name the command asks for
    std::string valueName;  // "FILE"; empty for a flag without a value
    std::string help;
    bool required = false;
};

struct CommandSyntax {
    std::string name;  // "show"
    std::vector<std::string> operands;  // each one required, in this order: "FILE.dat"
    std::vector<OptionSyntax> options;
    std::string summary;  // one line for the tool's own help
    std::string description;  // the command's help after its usage line
};

class ParsedArguments {
public:
    std::vector<std::string> operands;
    bool helpRequested = false;

    bool Has(const std::string& longName) const;
    std::optional<std::string> Value(const std::string& longName) const;

    void Set(const std::string& longName, std::string value);

private:
    std::vector<std::pair<std::string, std::string>> options_;
};

struct ParseResult {
    ParsedArguments arguments;
    std::string error;  // empty when the command line was accepted
    bool Ok() const { return error.empty(); }
};

// Accepts the options in any order among the operands, "--name=value" as well as
// "--name value", "--" to end the options (also -h), and -h / --help anywhere an option may
// stand (then nothing else is checked). An option's value is taken as it is, even when it
// looks like an option ("-o -h"). Unknown options, a missing value, an option given twice, a missing required
// option and a wrong number of operands are errors.
ParseResult ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args);

// "brikko-pack show FILE.dat [-o OUT.json]"
std::string UsageLine(const CommandSyntax& syntax);
// The usage line, the description and the list of options.
std::string CommandHelp(const CommandSyntax& syntax);
