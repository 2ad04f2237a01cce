// The command line of dtmhost: its commands, their options and the help.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "dtmhost/value_text.h"
#include "win/escaped.h"

namespace dtmhost::cli {

namespace {

const char* const kDescription =
    "dtmhost loads the attribute-calculation module file as a frame application would, lets it define its items\n"
    "and shows what it computes.";

const char* const kFooter = R"(Run 'dtmhost help COMMAND' or 'dtmhost COMMAND --help' for a command's arguments and options.
Options follow their command, before, between or after its arguments (--module may also
stand before the command); -- ends the options.

Values (--set NAME=VALUE, --answer VALUE) are checked against the variable's type:
  integer, unsigned, enumerated, bit-enumerated
          a decimal integer (a leading 0 is decimal too) that fits the type's size
  float   a decimal number, optionally with an exponent, that rounds to a finite value of the
          variable's type (float, or double for 8 bytes; a value too small becomes 0), or nan or inf
  text    the text as it is
A variable that is not set has the default its attributes give, else the zero of its type.

Output:
  items   one line per registration, in the order received, fields separated by tabs:
          ItemId, kind code, name; for variables also the type code and the class mask
          (bit n set for class flag n)
  show, dump, valid, transactions, dependents, info, register, unregister, resource, run
          one JSON object per line; show and dump give "id", "name", "kind" and every
          attribute the module computed; a variant value is {"int": 8}, {"float": 0.5},
          {"string": "x"} and so on; run gives each builtin call of the method, then
          the result and the values the run changed; after an aborted run "changed" holds
          the values the host keeps (saved before the abort) and "discarded" those it drops
Kind codes: 0 variable, 1 command, 2 menu, 3 edit display, 4 method, 5 refresh, 6 unit,
  7 write-as-one, 8 array, 9 collection, 10 item array, 11 connection, 12 block, 13 record,
  15 variable list, 18 response codes
Type codes ("type": {"code": ...}): 0 float, 2 integer, 3 unsigned, 4 enumerated,
  5 bit-enumerated, 7 text, 15 and 18 (time stamps, which take no value here)

Environment:
  DTM_REGISTRY_FILE  the registry file that register and unregister change; when it is not
                     set, $XDG_CONFIG_HOME/dtm/registry.reg, else $HOME/.config/dtm/registry.reg

Exit status: 0 success, 1 failure (also output that cannot be written),
  2 a mistake in the command line.)";

// "a, b or c".
std::string nameList(const std::vector<std::string>& names, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? std::string(" ") + last + " " : ", ") + names[i];
    return text;
}

// The validators below quote the argument as it is: CLI11 puts their text
// into its own message, which dtmhost escapes once, whole, where it takes it
// from CLI11 (parseMessage).

// A count or number in plain decimal within [min, max]; the option's text
// becomes its canonical form, so that no later reading takes a leading 0 for
// octal.
CLI::Validator decimal(long long min, long long max, const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            auto value = parseDecimal(text, min, max);
            if (!value)
                return what + " (a decimal number from " + std::to_string(min) + " to " + std::to_string(max) +
                       "), got \"" + text + "\"";
            text = std::to_string(*value);
            return {};
        },
        "", "decimal");
}

CLI::Validator nonEmpty(const std::string& what) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string { return text.empty() ? what + ", got an empty one" : ""; }, "",
        "non-empty");
}

// One of `names`, for `what`.
CLI::Validator oneOf(const std::vector<std::string>& names, const std::string& what) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            if (std::find(names.begin(), names.end(), text) != names.end()) return {};
            const std::string list = " (" + nameList(names, "or") + ")";
            if (text.empty()) return "a " + what + " is needed, got an empty one" + list;
            return "unknown " + what + " " + text + list;
        },
        "", "one of");
}

// NAME=VALUE with a name.
CLI::Validator assignment() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            const auto eq = text.find('=');
            if (eq == std::string::npos || eq == 0) return "expected NAME=VALUE, got \"" + text + "\"";
            return {};
        },
        "", "assignment");
}

// NAME=ITEMID (an ItemId, or an item's name) or =VALUE (a number); a number
// is a decimal 32-bit integer.
CLI::Validator parameter() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto eq = text.find('=');
            const std::string expected =
                "expected NAME=ITEMID (an ItemId or an item's name) or =VALUE (a decimal 32-bit number), got \"" +
                text + "\"";
            if (eq == std::string::npos) return expected;
            const std::string value = text.substr(eq + 1);
            const bool isNumber = !value.empty() && value.find_first_not_of("+-0123456789") == std::string::npos;
            if (eq != 0 && !value.empty() && !isNumber) return {};
            auto number = parseDecimal(value, INT32_MIN, INT32_MAX);
            if (!number) return expected;
            text = text.substr(0, eq + 1) + std::to_string(*number);
            return {};
        },
        "", "parameter");
}

// The help's lines of arguments and options give the form of a value only
// (PATH, NAME=VALUE); whether it is required, repeatable or one of a few
// values the descriptions tell in dtmhost's words.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        if (!option->nonpositional() || option->get_type_size() == 0) return {};
        return " " + option->get_type_name();
    }
};

std::string help(const CLI::App& app, const std::string& name) {
    return app.get_formatter()->make_help(&app, name, CLI::AppFormatMode::Normal);
}

// CLI11's message of a mistake in the command line, escaped: it quotes
// arguments as they were given, among them in the validators' texts above.
// Nothing else enters it but CLI11's own words and the names of dtmhost's
// commands, options and arguments, so no part of it was escaped before and
// escaping it whole escapes every argument in it once.
std::string parseMessage(const CLI::ParseError& e) { return win::escapedForMessage(e.what()); }

int usageError(std::ostream& err, const std::string& message) {
    err << "dtmhost: " << message << "\nRun 'dtmhost --help' for usage.\n";
    return kUsage;
}

// The options that take a value, with the form of their value, and whether
// they may be given more than once.
struct ValueOption {
    const char* name;
    const char* value;
    bool repeatable;
};
constexpr ValueOption kValueOptions[] = {
    {"--module", "PATH", false},     {"--set", "NAME=VALUE", true},  {"--answer", "VALUE", true},
    {"--abort-at", "N", false},      {"--action", "NAME", false},    {"--param", "NAME=ITEM|=VALUE", true},
};

// The index of the "--" that ends the options (argc when there is none).
int optionsEnd(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return i;
        for (const ValueOption& option : kValueOptions)
            if (argument == option.name) ++i;  // its value
    }
    return argc;
}

// The options that take no value.
constexpr const char* kFlags[] = {"--suppress-abort", "--version"};

// The command line with an empty value given after "=" ("--set=") as the
// option and an empty argument, which the parser takes as the value; it
// would take the next argument instead. Arguments after the "--" that ends
// the options, and the values of options, stay as they are.
std::vector<std::string> emptyValuesApart(int argc, const char* const* argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    std::vector<std::string> result;
    for (int i = 0; i < argc; ++i) {
        const std::string& argument = arguments[static_cast<std::size_t>(i)];
        result.push_back(argument);
        if (i == 0) continue;
        if (argument == "--") {
            result.insert(result.end(), arguments.begin() + i + 1, arguments.end());
            break;
        }
        for (const ValueOption& option : kValueOptions) {
            if (argument == option.name) {
                if (i + 1 < argc) result.push_back(arguments[static_cast<std::size_t>(++i)]);
                break;
            }
            if (argument == std::string(option.name) + "=") {
                result.back() = option.name;
                result.emplace_back();
                break;
            }
        }
    }
    return result;
}

// Mistakes with the values of options, reported before the parser sees them: an
// option whose value is missing, one that takes a single value given twice,
// and a value given to an option that takes none. Empty when there is none.
std::string valueMistake(int argc, const char* const* argv) {
    std::map<std::string, int> given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") break;
        for (const std::string flag : kFlags)
            if (argument.starts_with(flag + "="))
                return flag + " takes no value, got \"" + win::escapedForMessage(argument) + "\"";
        for (const ValueOption& option : kValueOptions) {
            const std::string name = option.name;
            if (argument != name && !argument.starts_with(name + "=")) continue;
            if (!option.repeatable && ++given[name] == 2) return name + " is given more than once";
            if (argument != name) continue;
            const bool missing = i + 1 == argc || (std::string_view(argv[i + 1]).starts_with("--") &&
                                                   std::string_view(argv[i + 1]).size() > 2);
            if (missing) return name + " needs a value (" + name + " " + option.value + ")";
            ++i;
        }
    }
    return {};
}

}  // namespace

int parse(int argumentCount, const char* const* arguments, Options& o, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> commandLine = emptyValuesApart(argumentCount, arguments);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : commandLine) argumentTexts.push_back(argument.c_str());
    int argc = static_cast<int>(argumentTexts.size());
    const char* const* argv = argumentTexts.data();

    CLI::App app(kDescription, "dtmhost");
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_help_flag("-h,--help", "shows this help");
    app.footer(kFooter);
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.get_formatter()->label("Positionals", "Arguments");
    app.get_formatter()->column_width(26);
    // Options of the program may follow the command; whatever no command
    // takes is collected and refused below with a message of its own.
    app.allow_extras();
    app.require_subcommand(0, 1);
    // Listed for the help; dtmhost takes it out of the command line itself
    // (see below).
    app.add_option("--module", "the module file (default: the one built beside dtmhost, or the installed one)")
        ->type_name("PATH");
    // Listed for the help; dtmhost answers it before the parser runs (see
    // below).
    app.add_flag("--version")->description(
        "dtmhost's version and the module file's, read from the file without loading it");

    auto command = [&app](const char* name, const char* description) {
        CLI::App* sub = app.add_subcommand(name, description);
        sub->fallthrough();
        sub->group("Commands");
        return sub;
    };
    auto setOption = [&o](CLI::App* sub) {
        sub->add_option("--set", o.assignments, "a variable's current value (repeatable)")
            ->type_name("NAME=VALUE")
            ->allow_extra_args(false)
            ->check(assignment());
    };

    CLI::App* items = command("items", "the registrations of all items, in the order received");
    (void)items;
    CLI::App* show = command("show", "the attributes of items (names or ItemIds), one JSON line each");
    show->add_option("ITEM", o.arguments, "an item's name or ItemId (one or more)")->required();
    setOption(show);
    CLI::App* dump = command("dump", "the attributes of every item, ascending ItemId");
    setOption(dump);
    CLI::App* valid = command("valid", "the validity of variables, methods and menus, with their names");
    valid->add_option("ITEM", o.arguments, "an item's name or ItemId (one or more)")->required();
    setOption(valid);
    command("transactions", "the request and reply registrations of all commands");
    command("dependents", "the dependency registrations of all variables");
    command("info", "every answer of the module's information object");
    command("register", "the module's registration function; prints its result and the registry file");
    command("unregister", "the module's unregistration function; prints its result and the registry file");

    std::string method;
    CLI::App* run = command("run", "runs a method on the host's builtins");
    run->add_option("METHOD", method, "the method's name or ItemId")->required();
    setOption(run);
    run->add_option("--action", o.actionVariable, "the variable whose action the method runs as")
        ->type_name("NAME")
        ->check(nonEmpty("a variable is needed"));
    run->add_option("--answer", o.answers, "a value the user enters when the method asks (repeatable, in order)")
        ->type_name("VALUE")
        ->allow_extra_args(false);
    run->add_option("--abort-at", o.abortAt, "the user aborts at the Nth abort check (0: never)")
        ->type_name("N")
        ->transform(decimal(0, INT_MAX, "a count is needed"));
    run->add_flag("--suppress-abort", o.suppressAbort, "run the method with aborts suppressed");
    run->add_option("--param", o.parameters,
                    "a named parameter of the method run: a name with an item (its ItemId or name), or a plain "
                    "value (repeatable, in order)")
        ->type_name("NAME=ITEM|=VALUE")
        ->allow_extra_args(false)
        ->transform(parameter());

    std::string resourceType, resourceId, resourceFile;
    CLI::App* resource = command("resource", "writes a resource of the module file to FILE (- for standard output)");
    resource->add_option("TYPE", resourceType, "bitmap, icon, string or version")
        ->required()
        ->check(oneOf({"bitmap", "icon", "string", "version"}, "resource type"));
    resource->add_option("ID", resourceId, "the resource's number")
        ->required()
        ->transform(decimal(0, UINT32_MAX, "a resource number is needed"));
    resource->add_option("FILE", resourceFile, "the file to write, or - for standard output")
        ->required()
        ->check(nonEmpty("a file name is needed (or - for standard output)"));

    // A command's help ends with a pointer to the whole help.
    for (CLI::App* c : app.get_subcommands({}))
        c->footer("See 'dtmhost --help' for the forms of values, the output and the exit status.");

    std::string helpTopic;
    CLI::App* helpCommand = command("help", "this help, or a command's");
    helpCommand->add_option("COMMAND", helpTopic, "a command");
    helpCommand->footer("");

    if (const std::string mistake = valueMistake(argc, argv); !mistake.empty()) return usageError(err, mistake);

    // --module belongs to the program and may stand anywhere before the "--"
    // that ends the options: it is taken out here, so that the parser sees
    // the command's arguments and options alone. Given to the parser after
    // the command, it would end the command's arguments there, and those
    // after it would be lost.
    std::vector<std::string> modulePaths;
    std::vector<const char*> commandTexts;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i > 0 && argument == "--") {
            commandTexts.insert(commandTexts.end(), argv + i, argv + argc);
            break;
        }
        if (i > 0 && argument == "--module" && i + 1 < argc) {
            modulePaths.emplace_back(argv[++i]);
            continue;
        }
        if (i > 0 && argument.starts_with("--module=")) {
            modulePaths.emplace_back(argument.substr(std::string_view("--module=").size()));
            continue;
        }
        commandTexts.push_back(argv[i]);
        // The value of another option stays with it, whatever it reads.
        for (const ValueOption& option : kValueOptions)
            if (i > 0 && argument == option.name && i + 1 < argc) commandTexts.push_back(argv[++i]);
    }
    for (const std::string& path : modulePaths)
        if (path.empty()) return usageError(err, "--module: a path is needed, got an empty one");
    argc = static_cast<int>(commandTexts.size());
    argv = commandTexts.data();

    // --version stands alone, or with the module file whose version it
    // tells (--module PATH, before or after it).
    if (std::any_of(argv + 1, argv + optionsEnd(argc, argv),
                    [](const char* argument) { return argument == std::string_view("--version"); })) {
        if (argc != 2)
            return usageError(err, "--version stands alone or with --module PATH (dtmhost --version, "
                                   "dtmhost --module PATH --version)");
        o.version = true;
        if (!modulePaths.empty()) o.modulePath = modulePaths.front();
        return -1;
    }

    // Everything after the "--" that ends the options is a plain argument:
    // the parser sees none of it (it would take an option there for one),
    // and dtmhost hands it to the command's arguments below. Until then an
    // argument that must be given may still come after "--", so the parser
    // does not require it.
    const int mark = optionsEnd(argc, argv);
    const std::vector<std::string> plain(argv + std::min(mark + 1, argc), argv + argc);
    std::vector<CLI::Option*> required;
    if (!plain.empty())
        for (CLI::App* c : app.get_subcommands({}))
            for (CLI::Option* argument :
                 c->get_options([](CLI::Option* x) { return x->get_positional() && x->get_required(); })) {
                argument->required(false);
                required.push_back(argument);
            }
    bool helpAsked = false;
    std::string parseError;
    try {
        app.parse(mark, argv);
    } catch (const CLI::CallForHelp&) {
        helpAsked = true;
    } catch (const CLI::ParseError& e) {
        parseError = parseMessage(e);
    }
    for (CLI::Option* argument : required) argument->required(true);
    if (helpAsked) {
        out << app.help();
        return kSuccess;
    }
    if (!parseError.empty()) return usageError(err, parseError);

    const std::vector<CLI::App*> chosen = app.get_subcommands();
    CLI::App* sub = chosen.empty() ? nullptr : chosen.front();

    // The plain arguments fill the command's arguments that are not given
    // yet, in order, checked as the parser checks them; those left over are
    // refused below.
    std::size_t unused = 0;
    if (sub != nullptr) {
        for (CLI::Option* argument : sub->get_options([](CLI::Option* x) { return x->get_positional(); })) {
            const std::size_t before = unused;
            const auto room = static_cast<std::size_t>(argument->get_items_expected_max());
            while (unused < plain.size() && argument->count() < room) argument->add_result(plain[unused++]);
            try {
                if (unused != before) argument->run_callback();
            } catch (const CLI::ParseError& e) {
                return usageError(err, parseMessage(e));
            }
            if (argument->get_required() && argument->count() == 0)
                return usageError(err, argument->get_name() + " is required");
        }
    }

    std::vector<std::string> commandNames;
    for (const CLI::App* c : app.get_subcommands({})) commandNames.push_back(c->get_name());
    auto unknownCommand = [&](const std::string& name) {
        if (name.empty()) return usageError(err, "a command is needed, got an empty one");
        const std::vector<std::string> closest = closestNames(name, commandNames);
        return usageError(err, "unknown command " + win::escapedForMessage(name) +
                                   (closest.empty() ? " (no command is close to it; dtmhost --help lists them)"
                                                    : " (closest: " + nameList(closest, "or") + ")"));
    };
    // The commands that take an option.
    auto commandsTaking = [&app](const std::string& option) {
        std::vector<std::string> names;
        for (const CLI::App* c : app.get_subcommands({}))
            for (const CLI::Option* o : c->get_options())
                for (const std::string& longName : o->get_lnames())
                    if ("--" + longName == option) names.push_back(c->get_name());
        return names;
    };

    // Collected arguments that nothing took.
    for (const std::string& extra : app.remaining(true)) {
        if (extra == "--") continue;
        if (extra.size() > 1 && extra[0] == '-') {
            // The option as given, up to "=", for messages: where a command
            // takes it, it is one of dtmhost's names.
            const std::string name = extra.substr(0, extra.find('='));
            const std::string shownName = win::escapedForMessage(name);
            const std::vector<std::string> takers = commandsTaking(name);
            if (takers.empty()) return usageError(err, "unknown option " + shownName);
            if (sub == nullptr)
                return usageError(err, "no command given; " + shownName + " is an option of " +
                                           nameList(takers, "and") + " and follows the command");
            // An option that the command takes and the parser left over
            // stood before the command.
            if (std::find(takers.begin(), takers.end(), sub->get_name()) != takers.end())
                return usageError(err, shownName +
                                           " stands before the command; options follow their command (dtmhost " +
                                           sub->get_name() + " ... " + shownName + ")");
            return usageError(err, sub->get_name() + " does not take the option " + shownName);
        }
        if (sub == nullptr) return unknownCommand(extra);
        return usageError(err, "unexpected argument \"" + win::escapedForMessage(extra) + "\" for " + sub->get_name());
    }
    if (sub != nullptr && unused < plain.size())
        return usageError(err, "unexpected argument \"" + win::escapedForMessage(plain[unused]) + "\" for " +
                                   sub->get_name());
    if (sub == nullptr) {
        for (const std::string& path : modulePaths)
            if (std::find(commandNames.begin(), commandNames.end(), path) != commandNames.end())
                return usageError(err, "no command given; --module took \"" + win::escapedForMessage(path) +
                                           "\" as the module file (dtmhost --module PATH COMMAND)");
        if (!plain.empty() && std::find(commandNames.begin(), commandNames.end(), plain[0]) != commandNames.end())
            return usageError(err, "no command given; after --, \"" + win::escapedForMessage(plain[0]) +
                                       "\" is an argument (the command stands before --)");
        return usageError(err, "no command given");
    }
    // A variable takes one value: a second would silently replace the first.
    std::map<std::string, std::vector<std::string>> assignmentsOf;
    for (const std::string& a : o.assignments) assignmentsOf[a.substr(0, a.find('='))].push_back(a);
    for (const std::string& a : o.assignments) {
        const std::string name = a.substr(0, a.find('='));
        const std::vector<std::string>& given = assignmentsOf[name];
        if (given.size() < 2) continue;
        std::string list;
        for (const std::string& assignment : given)
            list += (list.empty() ? "" : ", ") + win::escapedForMessage(assignment);
        return usageError(err, "--set: " + win::escapedForMessage(name) + " is given more than once (" + list + ")");
    }
    if (!modulePaths.empty()) o.modulePath = modulePaths.front();

    o.command = sub->get_name();
    if (sub == helpCommand) {
        // An empty topic that was given is refused as a command's name.
        if (helpTopic.empty() && helpCommand->get_option("COMMAND")->count() == 0) {
            out << help(app, "dtmhost");
            return kSuccess;
        }
        CLI::App* topic = nullptr;
        for (CLI::App* c : app.get_subcommands({}))
            if (c->get_name() == helpTopic) topic = c;
        if (topic == nullptr) return unknownCommand(helpTopic);
        out << help(*topic, "dtmhost " + helpTopic);
        return kSuccess;
    }
    if (sub == run) o.arguments = {method};
    if (sub == resource) o.arguments = {resourceType, resourceId, resourceFile};
    return -1;
}

}  // namespace dtmhost::cli
