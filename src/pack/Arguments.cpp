/*
 * Parses a brikko-pack command's arguments against its CommandSyntax, and builds its usage line
 * and help text from the same description. ParseArguments first asks AsksForHelp whether -h or
 * --help appears and returns at once if so. Otherwise it sorts each argument into an operand or an
 * option, stored by long name in ParsedArguments, and then checks the required options and the
 * number of operands. The first error ends the parse. UsageLine and CommandHelp show an option by
 * its short name when it has one, through OptionUsage.
 */
#include "pack/Arguments.h"

#include <algorithm>

namespace {

// A linear search in the syntax's order; the first option whose long or short name equals `name`
// is returned.
const OptionSyntax* FindOption(const CommandSyntax& syntax, const std::string& name)
{
    for (const OptionSyntax& option : syntax.options)
        if (name == option.longName || (!option.shortName.empty() && name == option.shortName))
            return &option;
    return nullptr;
}

bool IsHelp(const std::string& arg)
{
    return arg == "-h" || arg == "--help";
}

// A lone "-" is not an option, so it is kept as an operand.
bool LooksLikeOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

// -h or --help where an option may stand: not after "--", and not as the value of an
// option ("-o -h" names a file "-h").
bool AsksForHelp(const CommandSyntax& syntax, const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            return false;
        if (IsHelp(arg))
            return true;
        // A non-option, or a --name=value that carries its own value, uses up no following
        // argument.
        if (!LooksLikeOption(arg) || arg.find('=') != std::string::npos)
            continue;
        const OptionSyntax* option = FindOption(syntax, arg);
        // Skips the value of an option that takes one, so "-o -h" is not read as help. An unknown
        // option skips nothing.
        if (option && !option->valueName.empty())
            ++i;
    }
    return false;
}

std::string OptionUsage(const OptionSyntax& option)
{
    const std::string& name = option.shortName.empty() ? option.longName : option.shortName;
    return option.valueName.empty() ? name : name + " " + option.valueName;
}

}  // namespace

bool ParsedArguments::Has(const std::string& longName) const
{
    // Options are kept in the order given and looked up by long name with a linear search.
    return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == longName; });
}

std::optional<std::string> ParsedArguments::Value(const std::string& longName) const
{
    for (const auto& [name, value] : options_)
        if (name == longName)
            return value;
    return std::nullopt;
}

// Appends without replacing anything. ParseArguments refuses a second occurrence before calling
// this, so Value finds the only entry.
void ParsedArguments::Set(const std::string& longName, std::string value)
{
    options_.emplace_back(longName, std::move(value));
}

ParseResult ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args)
{
    ParseResult result;
    ParsedArguments& parsed = result.arguments;
    // Help wins over every other check: "show -x --help" asks for help instead of failing on -x.
    if (AsksForHelp(syntax, args)) {
        parsed.helpRequested = true;
        return result;
    }

    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg)) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only an argument starting with "--" is split, at its first '=': "--output=a=b" gives the
        // name "--output" and the value "a=b", while "-o=x" is looked up whole.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const OptionSyntax* option = FindOption(syntax, name);
        if (!option) {
            result.error = "unknown option " + name;
            return result;
        }
        // Checked by long name, so "-o a --output b" is refused as given twice.
        if (parsed.Has(option->longName)) {
            result.error = "option " + name + " given twice";
            return result;
        }
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                result.error = "option " + name + " takes no value";
                return result;
            }
            parsed.Set(option->longName, {});
        } else if (equals != std::string::npos) {
            parsed.Set(option->longName, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like, even "--".
            parsed.Set(option->longName, args[++i]);
        } else {
            result.error = "option " + name + " needs a value (" + option->valueName + ")";
            return result;
        }
    }

    // Required options are checked only after the whole line is read, so where they stand does not
    // matter.
    for (const OptionSyntax& option : syntax.options)
        if (option.required && !parsed.Has(option.longName)) {
            result.error = "missing " + OptionUsage(option);
            return result;
        }
    // Names the first operand missing or the first one too many. With the syntax {"FILE.dat"}, no
    // operands give "missing FILE.dat" and "a b" give "unexpected argument b".
    if (parsed.operands.size() < syntax.operands.size())
        result.error = "missing " + syntax.operands[parsed.operands.size()];
    else if (parsed.operands.size() > syntax.operands.size())
        result.error = "unexpected argument " + parsed.operands[syntax.operands.size()];
    return result;
}

std::string UsageLine(const CommandSyntax& syntax)
{
    std::string line = "brikko-pack " + syntax.name;
    for (const std::string& operand : syntax.operands)
        line += " " + operand;
    for (const OptionSyntax& option : syntax.options)
        line += option.required ? " " + OptionUsage(option) : " [" + OptionUsage(option) + "]";
    return line;
}

std::string CommandHelp(const CommandSyntax& syntax)
{
    std::string help = "Usage: " + UsageLine(syntax) + "\n\n" + syntax.description;
    // Keeps a blank line between the description and "Options:" even when the description lacks a
    // final line break.
    if (!help.empty() && help.back() != '\n')
        help += '\n';
    help += "\nOptions:\n";
    for (const OptionSyntax& option : syntax.options) {
        std::string names = option.shortName.empty() ? option.longName : option.shortName + ", " + option.longName;
        if (!option.valueName.empty())
            names += " " + option.valueName;
        // Pads the names to 22 columns with at least one space: "-o, --output OUT.json" is 21
        // characters and gets one space.
        help += "  " + names + std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') + option.help + "\n";
    }
    // Written by hand with the same 22-column padding, because help is not one of the syntax's
    // options.
    help += "  -h, --help            show this help\n";
    return help;
}
