// The dtmhost program as a user runs it: what it prints on which stream and
// its exit status, for its commands and for every mistake it must refuse.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "another_user.h"
#include "module_refusals.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for each test, removed afterwards; made in `base`.
class TempDir {
public:
    explicit TempDir(const fs::path& base = fs::temp_directory_path()) {
        std::string pattern = (base / "dtmhost_cli_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Where dtmhost's standard output goes: a file that the result reads, a
// device that refuses every write, or nowhere (closed).
enum class Output { file, full, closed };

// Runs dtmhost with `args`; the environment is this process's with
// `environment` set over it (an empty value removes a variable). The
// registry file is always one in `dir` unless `environment` names another.
// A `launcher` (a program and its arguments) starts dtmhost instead, given
// the program and `args` after its own arguments.
Result run(const TempDir& dir, std::vector<std::string> args, std::map<std::string, std::string> environment = {},
           Output output = Output::file, const std::vector<std::string>& launcher = {}) {
    environment.emplace("DTM_REGISTRY_FILE", (dir.path() / "registry.reg").string());
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        if (environment.count(entry.substr(0, entry.find('='))) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        if (!value.empty()) env.push_back(name + "=" + value);

    args.insert(args.begin(), DTMHOST_PROGRAM);
    args.insert(args.begin(), launcher.begin(), launcher.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const fs::path out = dir.path() / "stdout", err = dir.path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output == Output::file)
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output == Output::full) posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    if (output == Output::closed) posix_spawn_file_actions_addclose(&actions, 1);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Result r;
    if (spawned != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (output == Output::file) r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Every line of `text` parsed as one JSON value.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> result;
    for (const auto& line : lines(text)) result.push_back(nlohmann::json::parse(line));
    return result;
}

// ---------------------------------------------------------------- mistakes

struct Mistake {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> messages;  // each appears on stderr
    // A mistake that shows only while a method runs: the calls made until
    // then are on stdout.
    bool duringRun = false;
    // A name so long that comparing it whole with every name would take
    // minutes: it must be answered at once.
    bool longName = false;
};

void PrintTo(const Mistake& m, std::ostream* os) { *os << m.what; }

class DtmhostMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(DtmhostMistakes, GiveTheirErrorAndStatusAndNoOutput) {
    const Mistake& m = GetParam();
    TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    const Result r = run(dir, m.args);
    // Far beyond what a loaded sanitizer build takes, far below what a
    // comparison of the whole name would.
    if (m.longName) {
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
    EXPECT_EQ(r.status, m.status) << r.err;
    if (m.duringRun) EXPECT_THAT(r.out, HasSubstr("\"operation\":\"delete\""));
    else EXPECT_THAT(r.out, IsEmpty());
    EXPECT_THAT(r.err, StartsWith("dtmhost: "));
    for (const auto& message : m.messages) EXPECT_THAT(r.err, HasSubstr(message));
}

// Mistakes in the command line itself.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, DtmhostMistakes,
    ::testing::Values(
        Mistake{"no command", {}, 2, {"no command given", "dtmhost --help"}},
        // After "--" a command's name is an argument.
        Mistake{"command after --", {"--", "show", "phys_tag_desc"}, 2,
                {"no command given; after --, \"show\" is an argument (the command stands before --)\n"}},
        Mistake{"argument after -- and no command", {"--", "phys_tag_desc"}, 2, {"dtmhost: no command given\n"}},
        Mistake{"empty command", {""}, 2, {"dtmhost: a command is needed, got an empty one\n"}},
        Mistake{"help for an empty command", {"help", ""}, 2, {"dtmhost: a command is needed, got an empty one\n"}},
        // Only names close to what was typed are suggested.
        Mistake{"unknown command", {"frobnicate"}, 2,
                {"unknown command frobnicate (no command is close to it; dtmhost --help lists them)\n"}},
        Mistake{"misspelt command", {"shwo", "1"}, 2, {"unknown command shwo (closest: show)\n"}},
        Mistake{"unknown option", {"items", "--bogus"}, 2, {"unknown option --bogus"}},
        Mistake{"unknown option before the command", {"--bogus", "items"}, 2, {"unknown option --bogus"}},
        Mistake{"option of another command", {"items", "--set", "phys_tag_desc=x"}, 2,
                {"items does not take the option --set"}},
        Mistake{"option before its command", {"--set", "trans1_pipe_standard=1", "show", "143"}, 2,
                {"--set stands before the command; options follow their command (dtmhost show ... --set)"}},
        Mistake{"option with no command", {"--set", "trans1_pipe_standard=1"}, 2,
                {"no command given; --set is an option of show, dump, valid and run and follows the command"}},
        Mistake{"option after -- is an item", {"show", "--", "--set"}, 2, {"no item --set"}},
        Mistake{"option after -- and an item is an item", {"valid", "150", "--", "--set", "x=1"}, 2,
                {"no item --set"}},
        Mistake{"option after -- of a command without arguments", {"dump", "--", "--set"}, 2,
                {"unexpected argument \"--set\" for dump"}},
        // Also once the option was given before "--", and for options of the
        // program (--help, --module).
        Mistake{"option after -- that was given before", {"show", "1", "--set", "phys_ident_number=1", "--", "--set", "x"},
                2, {"no item --set"}},
        Mistake{"option without its value after -- that was given before",
                {"valid", "150", "--set", "phys_ident_number=1", "--", "--set"}, 2, {"no item --set"}},
        Mistake{"help after --", {"show", "1", "--", "--help"}, 2, {"no item --help"}},
        Mistake{"module after --", {"show", "1", "--", "--module", "x"}, 2, {"no item --module"}},
        Mistake{"option after -- of a command without arguments that was given before",
                {"dump", "--set", "phys_ident_number=1", "--", "--set"}, 2, {"unexpected argument \"--set\" for dump"}},
        Mistake{"option after -- and the method", {"run", "m", "--answer", "1", "--", "--answer"}, 2,
                {"unexpected argument \"--answer\" for run"}},
        Mistake{"resource type after --", {"resource", "--", "cursor", "1", "-"}, 2,
                {"unknown resource type cursor (bitmap, icon, string or version)"}},
        Mistake{"argument missing after --", {"resource", "bitmap", "--", "103"}, 2, {"FILE is required"}},
        Mistake{"method option on dump", {"dump", "--answer", "1"}, 2, {"dump does not take the option --answer"}},
        Mistake{"extra argument", {"info", "extra"}, 2, {"unexpected argument \"extra\" for info"}},
        Mistake{"second method", {"run", "method_a", "method_b"}, 2, {"unexpected argument \"method_b\" for run"}},
        // A repeatable option takes one value each time it stands, and the
        // module's path one: what follows is an argument.
        Mistake{"argument after an answer",
                {"run", "method_phys_factory_reset_device_specific", "--answer", "2712", "extra"}, 2,
                {"unexpected argument \"extra\" for run\n"}},
        Mistake{"argument after a parameter",
                {"run", "method_integer_sync", "--param", "a=trans1_nominal_diameter", "extra", "--param", "=4"}, 2,
                {"unexpected argument \"extra\" for run\n"}},
        Mistake{"argument after the module", {"run", "enter_access_code", "--module", DTM_MODULE_FILE, "extra"}, 2,
                {"unexpected argument \"extra\" for run\n"}},
        Mistake{"missing item", {"show"}, 2, {"ITEM is required"}},
        Mistake{"option without its value", {"show", "1", "--set"}, 2, {"--set needs a value (--set NAME=VALUE)"}},
        // An empty value after "=" is the value, checked as any other; the
        // next argument is never taken for it.
        Mistake{"empty assignment before the item", {"show", "--set=", "143"}, 2,
                {"--set: expected NAME=VALUE, got \"\""}},
        Mistake{"empty assignment last", {"show", "143", "--set="}, 2, {"--set: expected NAME=VALUE, got \"\""}},
        Mistake{"empty module path after =", {"--module=", "items"}, 2,
                {"--module: a path is needed, got an empty one"}},
        Mistake{"empty action after =", {"run", "enter_access_code", "--action=", "--abort-at", "1"}, 2,
                {"--action: a variable is needed, got an empty one"}},
        Mistake{"empty abort count after =", {"run", "m", "--abort-at=", "1"}, 2,
                {"--abort-at: a count is needed", "got \"\""}},
        Mistake{"empty parameter after =", {"run", "m", "--param=", "=1"}, 2,
                {"--param: expected NAME=ITEMID", "got \"\""}},
        Mistake{"empty answer after =",
                {"run", "method_phys_factory_reset_device_specific", "--answer=", "--abort-at", "1"}, 2,
                {"answer 1 (--answer \"\"): phys_factory_reset takes a decimal integer", "got \"\""}, true},
        Mistake{"empty-looking option after -- is an item", {"show", "--", "--set="}, 2, {"no item --set="}},
        Mistake{"value of a flag", {"run", "m", "--suppress-abort=x"}, 2,
                {"--suppress-abort takes no value, got \"--suppress-abort=x\""}},
        Mistake{"module without its path", {"items", "--module"}, 2, {"--module needs a value (--module PATH)"}},
        Mistake{"empty module path", {"--module", "", "items"}, 2, {"--module", "a path is needed"}},
        Mistake{"module given twice", {"--module", "a", "--module", "b", "items"}, 2,
                {"--module is given more than once"}},
        Mistake{"module given twice, once after the command", {"--module=a", "items", "--module", "b"}, 2,
                {"--module is given more than once"}},
        Mistake{"command taken as the module", {"--module", "items"}, 2,
                {"no command given; --module took \"items\" as the module file (dtmhost --module PATH COMMAND)"}},
        // --version stands alone, or with --module PATH.
        Mistake{"version with a command", {"--version", "items"}, 2,
                {"dtmhost: --version stands alone or with --module PATH (dtmhost --version, dtmhost --module PATH "
                 "--version)\n"}},
        Mistake{"version after a command", {"info", "--version"}, 2, {"--version stands alone or with --module PATH"}},
        Mistake{"version with an argument", {"--version", "extra"}, 2,
                {"--version stands alone or with --module PATH"}},
        Mistake{"version with help", {"--version", "--help"}, 2, {"--version stands alone or with --module PATH"}},
        Mistake{"version given twice", {"--version", "--version"}, 2, {"--version stands alone or with --module PATH"}},
        Mistake{"version and --", {"--version", "--"}, 2, {"--version stands alone or with --module PATH"}},
        Mistake{"value of --version", {"--version=1"}, 2, {"--version takes no value, got \"--version=1\""}},
        Mistake{"version without the module's path", {"--version", "--module"}, 2,
                {"--module needs a value (--module PATH)"}},
        Mistake{"version after -- is an item", {"show", "--", "--version"}, 2, {"no item --version"}},
        // A variable takes one value; its name is compared exactly.
        Mistake{"variable set twice",
                {"show", "trans1_lock_private_code", "--set", "phys_measid=32", "--set", "phys_tag_desc=x", "--set",
                 "phys_measid=16"},
                2, {"--set: phys_measid is given more than once (phys_measid=32, phys_measid=16)\n"}},
        Mistake{"abort count given twice", {"run", "m", "--abort-at", "1", "--abort-at", "2"}, 2,
                {"--abort-at is given more than once"}},
        Mistake{"help for no command", {"help", "dupm"}, 2, {"unknown command dupm (closest: dump)\n"}},
        Mistake{"assignment without =", {"show", "1", "--set", "novalue"}, 2, {"expected NAME=VALUE"}},
        Mistake{"assignment without name", {"show", "1", "--set", "=1"}, 2, {"expected NAME=VALUE"}},
        Mistake{"abort count not a number", {"run", "m", "--abort-at", "x"}, 2, {"--abort-at", "a count is needed"}},
        Mistake{"abort count negative", {"run", "m", "--abort-at", "-1"}, 2, {"--abort-at", "got \"-1\""}},
        Mistake{"abort count in hex", {"run", "m", "--abort-at", "0x3"}, 2, {"--abort-at"}},
        Mistake{"parameter without =", {"run", "m", "--param", "5"}, 2, {"expected NAME=ITEMID (an ItemId or an item's name) or =VALUE"}},
        Mistake{"plain parameter not a number", {"run", "m", "--param", "=abc"}, 2, {"got \"=abc\""}},
        Mistake{"parameter without item", {"run", "m", "--param", "p="}, 2, {"got \"p=\""}},
        Mistake{"parameter beyond 32 bits", {"run", "m", "--param", "=4294967296"}, 2, {"got \"=4294967296\""}},
        Mistake{"unknown resource type", {"resource", "cursor", "1", "-"}, 2,
                {"unknown resource type cursor (bitmap, icon, string or version)"}},
        Mistake{"empty resource type", {"resource", "", "103", "-"}, 2,
                {"TYPE: a resource type is needed, got an empty one (bitmap, icon, string or version)\n"}},
        Mistake{"empty resource file", {"resource", "bitmap", "103", ""}, 2,
                {"FILE: a file name is needed (or - for standard output), got an empty one\n"}},
        Mistake{"resource number in hex", {"resource", "bitmap", "0x67", "-"}, 2, {"got \"0x67\""}},
        Mistake{"resource number beyond 32 bits", {"resource", "bitmap", "4294967399", "-"}, 2,
                {"got \"4294967399\""}}));

// Names and values that do not check out against the module's catalogue.
INSTANTIATE_TEST_SUITE_P(
    NamesAndValues, DtmhostMistakes,
    ::testing::Values(
        Mistake{"unknown item", {"show", "nosuch"}, 2,
                {"no item nosuch in the module's catalogue (no name is close to it; dtmhost items lists every "
                 "name)\n"}},
        Mistake{"misspelt item", {"show", "physical_blok"}, 2, {"closest: physical_block"}},
        Mistake{"item in capitals", {"show", "TRANS1_NOMINAL_DIAMETER"}, 2,
                {"no item TRANS1_NOMINAL_DIAMETER", "closest: trans1_nominal_diameter, "}},
        Mistake{"item number beyond 32 bits", {"show", "4294967297"}, 2, {"no item with ItemId 4294967297"}},
        Mistake{"item number 0", {"valid", "0"}, 2, {"no item with ItemId 0", "ItemIds 1 to 1379"}},
        // Neither an empty text nor a signed number is like any name.
        Mistake{"empty item", {"show", ""}, 2, {"an item name or ItemId is needed, got \"\" (ItemIds 1 to 1379)"}},
        Mistake{"negative item number", {"show", "-1"}, 2,
                {"an item name or ItemId is needed, got \"-1\" (ItemIds 1 to 1379)"}},
        Mistake{"signed item number", {"valid", "+5"}, 2,
                {"an item name or ItemId is needed, got \"+5\" (ItemIds 1 to 1379)"}},
        Mistake{"empty method", {"run", ""}, 2, {"an item name or ItemId is needed, got \"\" (ItemIds 1 to 1379)"}},
        Mistake{"action by a number", {"run", "enter_access_code", "--action", "150"}, 2,
                {"--action: a variable name is needed, got \"150\""}},
        Mistake{"set of a negative number", {"show", "1", "--set", "-1=2"}, 2,
                {"--set: a variable name is needed, got \"-1\""}},
        // A name of any length is answered at once.
        Mistake{"item name of 100000 characters", {"show", std::string(100000, 'x')}, 2,
                {"(no name is close to it; dtmhost items lists every name)"}, false, true},
        Mistake{"variable name of 100000 characters", {"show", "1", "--set", std::string(100000, 'y') + "=1"}, 2,
                {"(no name is close to it; dtmhost items lists every name)"}, false, true},
        Mistake{"one unknown item of several", {"show", "physical_block", "nope"}, 2, {"no item nope"}},
        Mistake{"validity of a command", {"valid", "read_phys_blk"}, 2, {"neither a variable, a method nor a menu"}},
        Mistake{"run of a variable", {"run", "phys_ident_number"}, 2, {"phys_ident_number is not a method"}},
        Mistake{"run of an unknown method", {"run", "meth_nope"}, 2, {"no item meth_nope"}},
        Mistake{"action of an unknown variable", {"run", "meth_changed_trans1_sensor_measurement", "--action", "x_y"},
                2, {"--action: no variable x_y"}},
        Mistake{"parameter naming an unknown item",
                {"run", "method_integer_sync", "--param", "target=nothing", "--param", "=1"}, 2,
                {"--param target=nothing: no item nothing in the module's catalogue (no name is close to it; "
                 "dtmhost items lists every name)\n"}},
        Mistake{"parameter naming a misspelt item",
                {"run", "method_integer_sync", "--param", "target=phys_factory_rest", "--param", "=1"}, 2,
                {"--param target=phys_factory_rest: no item phys_factory_rest", "closest: phys_factory_reset"}},
        Mistake{"answer that is no value of the variable",
                {"run", "method_phys_factory_reset_device_specific", "--answer", "abc"}, 2,
                {"answer 1 (--answer abc): phys_factory_reset takes a decimal integer", "got \"abc\""}, true},
        Mistake{"set of an unknown variable", {"show", "1", "--set", "phys_identnumber=1"}, 2,
                {"--set: no variable phys_identnumber", "closest: phys_ident_number"}},
        Mistake{"set of a variable that no name is close to", {"show", "1", "--set", "zzzz=1"}, 2,
                {"--set: no variable zzzz in the module's catalogue (no name is close to it; dtmhost items lists "
                 "every name)\n"}},
        Mistake{"set of a command", {"show", "1", "--set", "read_phys_blk=1"}, 2, {"read_phys_blk is not a variable"}},
        Mistake{"integer as a word", {"show", "1", "--set", "phys_ident_number=abc"}, 2,
                {"phys_ident_number takes a decimal integer", "0 to 255", "got \"abc\""}},
        Mistake{"integer in hex", {"show", "1", "--set", "phys_ident_number=0x10"}, 2, {"takes a decimal integer"}},
        Mistake{"integer with a fraction", {"show", "1", "--set", "phys_ident_number=1.5"}, 2,
                {"takes a decimal integer"}},
        Mistake{"integer with a blank", {"show", "1", "--set", "phys_ident_number= 1"}, 2,
                {"takes a decimal integer"}},
        Mistake{"empty integer", {"show", "1", "--set", "phys_ident_number="}, 2, {"takes a decimal integer"}},
        Mistake{"1-byte value too large", {"show", "1", "--set", "phys_ident_number=256"}, 2,
                {"256 does not fit phys_ident_number (enumerated, 1 byte: 0 to 255)"}},
        Mistake{"unsigned value negative", {"show", "1", "--set", "phys_st_rev=-1"}, 2,
                {"-1 does not fit phys_st_rev (unsigned, 2 bytes: 0 to 65535)"}},
        Mistake{"2-byte integer too large", {"show", "1", "--set", "phys_factory_reset=32768"}, 2,
                {"(integer, 2 bytes: -32768 to 32767)"}},
        Mistake{"2-byte integer too small", {"show", "1", "--set", "phys_factory_reset=-32769"}, 2, {"does not fit"}},
        Mistake{"integer beyond 64 bits", {"show", "1", "--set", "phys_factory_reset=99999999999999999999"}, 2,
                {"does not fit"}},
        Mistake{"float as a word", {"show", "1", "--set", "trans1_liner_thickness=thin"}, 2,
                {"trans1_liner_thickness takes a number", "got \"thin\""}},
        Mistake{"float in hex", {"show", "1", "--set", "trans1_liner_thickness=0x1p3"}, 2, {"takes a number"}},
        Mistake{"float with a unit", {"show", "1", "--set", "trans1_liner_thickness=2mm"}, 2, {"takes a number"}},
        Mistake{"float beyond a float", {"show", "1", "--set", "trans1_liner_thickness=1e39"}, 2,
                {"1e39 is beyond the range of trans1_liner_thickness (float: -3.40282347e+38 to 3.40282347e+38)"}},
        Mistake{"float that rounds beyond the largest float",
                {"show", "1", "--set", "trans1_liner_thickness=-3.4028236e38"}, 2,
                {"-3.4028236e38 is beyond the range of trans1_liner_thickness (float: "}},
        Mistake{"value of a time stamp", {"show", "1", "--set", "func1_AI_hi_hi_alm_time_stamp=1"}, 2,
                {"type code 18"}}));

// ---------------------------------------------------------------- arguments

// A command line of every command with options before, between and after
// its arguments: each argument reaches the output or an error, none is
// dropped. An "@" in an argument or a trace stands for the test's folder.
struct Arguments {
    const char* what;
    std::vector<std::string> args;
    int status;
    // Each appears on stdout or stderr: what the arguments did.
    std::vector<std::string> traces;
};

void PrintTo(const Arguments& a, std::ostream* os) { *os << a.what; }

std::string inFolder(std::string text, const std::string& folder) {
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        text.replace(at, 1, folder);
        at += folder.size() - 1;
    }
    return text;
}
std::string inFolder(std::string text, const TempDir& dir) { return inFolder(std::move(text), dir.path().string()); }

class DtmhostArguments : public ::testing::TestWithParam<Arguments> {};

TEST_P(DtmhostArguments, EachReachesTheOutputOrAnError) {
    const Arguments& a = GetParam();
    TempDir dir;
    std::vector<std::string> args;
    for (const std::string& arg : a.args) args.push_back(inFolder(arg, dir));
    const Result r = run(dir, args);
    EXPECT_EQ(r.status, a.status) << r.err;
    for (const std::string& trace : a.traces) EXPECT_THAT(r.out + r.err, HasSubstr(inFolder(trace, dir)));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, DtmhostArguments,
    ::testing::Values(
        Arguments{"items, module after", {"items", "--module", DTM_MODULE_FILE}, 0, {"545\t12\tphysical_block\n"}},
        Arguments{"items, module after =", {"items", "--module=" DTM_MODULE_FILE}, 0, {"545\t12\tphysical_block\n"}},
        Arguments{"items, module taken after the command", {"items", "--module", "@/none.so"}, 1,
                  {"cannot load module @/none.so"}},
        Arguments{"show, options between the items",
                  {"show", "--set", "trans1_lock_access_status=2", "Tab_s_VQ_Z61_Supervision", "--module",
                   DTM_MODULE_FILE, "150"},
                  0,
                  {"\"name\":\"Tab_s_VQ_Z61_Supervision\"", "\"definition\":\"phys_operation_hours\"",
                   "\"name\":\"trans1_lock_access_status\""}},
        Arguments{"show, an item after --", {"show", "physical_block", "--module=" DTM_MODULE_FILE, "--", "--set"}, 2,
                  {"no item --set"}},
        Arguments{"dump, options after",
                  {"dump", "--module", DTM_MODULE_FILE, "--set", "trans1_lock_access_status=2"}, 0,
                  {"\"definition\":\"phys_operation_hours\""}},
        Arguments{"dump, an argument after the options",
                  {"dump", "--set", "trans1_lock_access_status=2", "--module=" DTM_MODULE_FILE, "extra"}, 2,
                  {"unexpected argument \"extra\" for dump"}},
        Arguments{"valid, module between the items",
                  {"valid", "phys_operation_hours", "--module", DTM_MODULE_FILE, "phys_tag_desc"}, 0,
                  {"\"name\":\"phys_operation_hours\"", "\"name\":\"phys_tag_desc\""}},
        Arguments{"valid, module before the item", {"valid", "--module", DTM_MODULE_FILE, "phys_operation_hours"}, 0,
                  {"\"name\":\"phys_operation_hours\",\"valid\":false"}},
        Arguments{"valid, a value between the items",
                  {"valid", "phys_operation_hours", "--set", "trans1_lock_access_status=2", "phys_tag_desc"}, 0,
                  {"\"name\":\"phys_operation_hours\",\"valid\":true", "\"name\":\"phys_tag_desc\""}},
        Arguments{"valid, options between and an item after --",
                  {"valid", "phys_operation_hours", "--module=" DTM_MODULE_FILE, "phys_tag_desc", "--set",
                   "trans1_lock_access_status=2", "--", "150"},
                  0,
                  {"\"name\":\"phys_operation_hours\",\"valid\":true", "\"name\":\"phys_tag_desc\"",
                   "\"name\":\"trans1_lock_access_status\""}},
        Arguments{"transactions, module after", {"transactions", "--module=" DTM_MODULE_FILE}, 0,
                  {"\"registerRequest\""}},
        Arguments{"transactions, an argument after the module",
                  {"transactions", "--module", DTM_MODULE_FILE, "extra"}, 2,
                  {"unexpected argument \"extra\" for transactions"}},
        Arguments{"dependents, an argument after --", {"--module", DTM_MODULE_FILE, "dependents", "--", "extra"}, 2,
                  {"unexpected argument \"extra\" for dependents"}},
        Arguments{"info, module after", {"info", "--module", DTM_MODULE_FILE}, 0, {"\"identNumber\":5423"}},
        Arguments{"info, module taken after the command", {"info", "--module=@/none.so"}, 1,
                  {"cannot load module @/none.so"}},
        Arguments{"register, module after", {"register", "--module", DTM_MODULE_FILE}, 0,
                  {"\"operation\":\"register\""}},
        Arguments{"unregister, an argument before the module", {"unregister", "extra", "--module=" DTM_MODULE_FILE}, 2,
                  {"unexpected argument \"extra\" for unregister"}},
        Arguments{"run, options around the method",
                  {"run", "--answer", "2712", "method_phys_factory_reset_device_specific", "--module", DTM_MODULE_FILE,
                   "--abort-at", "1"},
                  0, {"\"aborted\":true", "\"discarded\":{\"phys_factory_reset\":2712}"}},
        Arguments{"run, parameters around the method",
                  {"run", "--param", "target=trans1_nominal_diameter", "method_integer_sync",
                   "--module=" DTM_MODULE_FILE, "--param", "=4"},
                  0, {"\"changed\":{\"trans1_nominal_diameter\":4}"}},
        Arguments{"run, flag before the method",
                  {"run", "--suppress-abort", "method_phys_factory_reset_device_specific", "--answer", "2712",
                   "--abort-at", "1"},
                  0, {"write_phys_factory_reset", "\"changed\":{\"phys_factory_reset\":2712}"}},
        Arguments{"run, action and value around the method",
                  {"run", "--action", "phys_blk_dd_reference", "enter_private_code", "--set",
                   "phys_blk_dd_reference=7"},
                  0, {"{\"operation\":\"getActionLong\",\"variable\":\"phys_blk_dd_reference\",\"value\":7}"}},
        Arguments{"run, an option after --", {"run", "--", "method_integer_sync", "--param"}, 2,
                  {"unexpected argument \"--param\" for run"}},
        Arguments{"resource, module between the arguments",
                  {"resource", "bitmap", "--module", DTM_MODULE_FILE, "103", "-"}, 0, {"BM"}},
        Arguments{"resource, module before the arguments",
                  {"resource", "--module=" DTM_MODULE_FILE, "bitmap", "103", "@/logo.bmp"}, 0,
                  {"{\"resource\":\"bitmap\",\"id\":103,", "\"file\":\"@/logo.bmp\"}"}},
        Arguments{"resource, module taken after the arguments",
                  {"resource", "bitmap", "103", "-", "--module", "@/none.so"}, 1, {"cannot load module @/none.so"}},
        Arguments{"resource, arguments after --", {"resource", "bitmap", "--", "103", "-"}, 0, {"BM"}},
        Arguments{"help, module before the command", {"help", "--module", DTM_MODULE_FILE, "show"}, 0,
                  {"Usage: dtmhost show"}},
        Arguments{"help, an argument after the command", {"help", "show", "extra"}, 2,
                  {"unexpected argument \"extra\" for help"}}));

// What dtmhost is given to load, and what fails while it works.
TEST(DtmhostFailures, ModuleFilesThatCannotBeLoadedAreRefusedWithTheReason) {
    TempDir dir;
    const fs::path module = DTM_MODULE_FILE;
    const auto size = fs::file_size(module);
    {
        std::ofstream truncated(dir.path() / "truncated.so", std::ios::binary);
        const std::string bytes = readFile(module);
        truncated.write(bytes.data(), static_cast<std::streamsize>(size / 2));
        std::ofstream(dir.path() / "text.so") << "not a module\n";
    }
    fs::create_directory(dir.path() / "folder.so");
    // A position-independent executable is refused by the loader, whose
    // message names the path given.
    fs::copy_file(DTM_FIXTURE_PIE, dir.path() / "pie.so");
    struct Case {
        std::string file;
        std::string reason;
    };
    for (const Case& c : {Case{"truncated.so", "the file is truncated"}, Case{"text.so", "not an ELF file"},
                          Case{"folder.so", "not a regular file"}, Case{"missing.so", "No such file or directory"},
                          Case{"pie.so", (dir.path() / "pie.so").string() +
                                             ": cannot dynamically load position-independent executable"}}) {
        SCOPED_TRACE(c.file);
        const Result r = run(dir, {"--module", (dir.path() / c.file).string(), "items"});
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_THAT(r.err, HasSubstr("cannot load module " + (dir.path() / c.file).string() + ": " + c.reason));
    }
}

// A module path with a terminal's escape, a lone 0x9b and a backslash
// reaches stderr escaped, once, also inside the loader's own message.
TEST(DtmhostFailures, AModulePathIsShownEscaped) {
    TempDir dir;
    for (const auto& c : module_refusals::make(dir.path())) {
        SCOPED_TRACE(c.file.parent_path().filename().string());
        const Result r = run(dir, {"--module", c.file.string(), "info"});
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_EQ(r.err, "dtmhost: " + c.message + "\n");
        EXPECT_EQ(r.err.find_first_of("\x1b\x9b"), std::string::npos) << r.err;
    }
}

TEST(DtmhostFailures, RegistrationTellsTheReasonTheCodeAndTheFile) {
    TempDir dir;
    const fs::path store = dir.path() / "damaged.reg";
    std::ofstream(store) << "not a registry file\n";
    for (const std::string command : {"register", "unregister"}) {
        SCOPED_TRACE(command);
        const Result r = run(dir, {command}, {{"DTM_REGISTRY_FILE", store.string()}});
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_THAT(r.err, HasSubstr("the file does not start with REGEDIT4"));
        EXPECT_THAT(r.err, HasSubstr("dtmhost: " + command + " failed with code 0x80040201 (registry file " +
                                     store.string() + ")"));
    }
    EXPECT_EQ(readFile(store), "not a registry file\n");

    // A name and a line with a terminal's controls and bytes that are no
    // UTF-8 reach stderr escaped, every part of each message.
    const fs::path controls = dir.path() / "damaged\x1b[2J.reg";
    std::ofstream(controls) << "\x1b]0;title\x07\x9b" "2J\xff\n";
    const Result escaped = run(dir, {"register"}, {{"DTM_REGISTRY_FILE", controls.string()}});
    EXPECT_EQ(escaped.status, 1);
    const std::string shown = (dir.path() / "damaged\\x1b[2J.reg").string();
    EXPECT_THAT(escaped.err, HasSubstr(shown + ": line 1: the file does not start with REGEDIT4, but with "
                                               "\"\\x1b]0;title\\x07\\x9b2J\\xff\""));
    EXPECT_THAT(escaped.err, HasSubstr("(registry file " + shown + ")"));
    EXPECT_EQ(escaped.err.find_first_of("\x1b\x07\x9b\xff"), std::string::npos) << escaped.err;

    const Result unset = run(dir, {"register"}, {{"DTM_REGISTRY_FILE", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", ""}});
    EXPECT_EQ(unset.status, 1);
    EXPECT_THAT(unset.err, HasSubstr("no registry file is set"));
}

TEST(DtmhostFailures, UnregisterWithoutARegistryFileLeavesTheDiskAsItWas) {
    TempDir dir;
    for (const fs::path& store : {dir.path() / "registry.reg", dir.path() / "sub" / "registry.reg"}) {
        SCOPED_TRACE(store.string());
        const Result r = run(dir, {"unregister"}, {{"DTM_REGISTRY_FILE", store.string()}});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(jsonLines(r.out)[0],
                  (nlohmann::json{{"operation", "unregister"}, {"result", 0}, {"registryFile", store.string()}}));
        EXPECT_FALSE(fs::exists(store));
        EXPECT_FALSE(fs::exists(store.string() + ".lock"));
        EXPECT_FALSE(fs::exists(dir.path() / "sub"));
    }
}

// Output that does not arrive is a failure of every command: to a full
// device (the write fails) and to a closed standard output (nothing is done
// then, not even a registration).
TEST(DtmhostFailures, OutputThatCannotBeWrittenFailsEveryCommand) {
    TempDir dir;
    const std::string file = (dir.path() / "logo.bmp").string();
    const std::vector<std::vector<std::string>> commands = {
        {"items"},        {"show", "150"}, {"dump"},     {"valid", "150"},
        {"transactions"}, {"dependents"},  {"info"},     {"register"},
        {"unregister"},   {"help"},        {"--help"},   {"resource", "bitmap", "103", "-"},
        {"resource", "bitmap", "103", file},
        {"run", "meth_set_trans1_nominal_diameter", "--set", "trans1_nominal_diameter=2"}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        const Result full = run(dir, args, {}, Output::full);
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "dtmhost: cannot write the output: No space left on device\n");
        fs::remove(dir.path() / "registry.reg");
        const Result closed = run(dir, args, {}, Output::closed);
        EXPECT_EQ(closed.status, 1);
        EXPECT_EQ(closed.err, "dtmhost: cannot write the output: standard output is closed\n");
        EXPECT_FALSE(fs::exists(dir.path() / "registry.reg"));
    }
    // A mistake in the command line stays one.
    EXPECT_EQ(run(dir, {"frobnicate"}, {}, Output::closed).status, 2);
}

TEST(DtmhostFailures, MissingResourceAndUnwritableFile) {
    TempDir dir;
    Result r = run(dir, {"resource", "bitmap", "999", (dir.path() / "none.bmp").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("has no bitmap resource 999 (its bitmap resources: 103, 104)"));
    EXPECT_FALSE(fs::exists(dir.path() / "none.bmp"));
    r = run(dir, {"resource", "bitmap", "103", (dir.path() / "no" / "such" / "folder.bmp").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr((dir.path() / "no" / "such" / "folder.bmp").string() + ": No such file or directory"));
    EXPECT_THAT(r.out, IsEmpty());
}

// Targets that a resource is never written to, refused before anything is
// written or opened: the module file itself (by its path, a symbolic link or
// a hard link; its pages are mapped into dtmhost), a folder, a FIFO (which
// would block until a reader came) and standard output through /dev/stdout
// when it is a pipe (- writes there). An empty name is a mistake in the
// command line; a link into a missing folder is named as given.
TEST(DtmhostFailures, ResourceTargetsThatAreRefused) {
    TempDir dir;
    const fs::path module = dir.path() / "module.so";
    fs::copy_file(DTM_MODULE_FILE, module);
    const std::string original = readFile(module);
    fs::create_symlink(module, dir.path() / "symbolic.so");
    fs::create_hard_link(module, dir.path() / "hard.so");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.path() / "missing" / "logo.bmp", dir.path() / "dangling.bmp");
    ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    // A reader, so that a write into the FIFO would not block the test.
    const int reader = ::open((dir.path() / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto folderContents = [&] {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename() != "stdout" && entry.path().filename() != "stderr")
                files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    };
    const std::vector<std::string> before = folderContents();
    struct Case {
        const char* target;   // in the test's folder; an absolute path as it is
        std::string message;  // after "dtmhost: ", "@" for the test's folder
        int status = 1;
        std::vector<std::string> launcher = {};
    };
    const std::string isModule = " is the module file @/module.so; a resource is never written over the module it comes from\n";
    const Case cases[] = {
        {"module.so", "@/module.so" + isModule},
        {"symbolic.so", "@/symbolic.so" + isModule},
        {"hard.so", "@/hard.so" + isModule},
        {"folder", "@/folder is a folder, not a file\n"},
        {"fifo", "@/fifo is not a regular file (use - for standard output)\n"},
        {"", "FILE: a file name is needed (or - for standard output), got an empty one\nRun 'dtmhost --help' for usage.\n", 2},
        {"dangling.bmp",
         "cannot create a temporary file beside @/dangling.bmp (a link to @/missing/logo.bmp): No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string target = c.target[0] == '\0' ? std::string() : (dir.path() / c.target).string();
        const Result r =
            run(dir, {"--module", module.string(), "resource", "bitmap", "103", target}, {}, Output::file, c.launcher);
        EXPECT_EQ(r.status, c.status);
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_EQ(r.err, "dtmhost: " + inFolder(c.message, dir));
        EXPECT_TRUE(readFile(module) == original);
        EXPECT_EQ(folderContents(), before);
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into the FIFO
    ::close(reader);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "symbolic.so"));
}

// A name that leads through a link of /proc to a descriptor (/dev/stdout,
// /dev/fd/N, /proc/PID/fd/N) names the file open there, not the path that
// the link's text gives: a descriptor of dtmhost's own open for writing is
// written into as - writes standard output, at its offset or appended, with
// no line about it on standard output when it is standard output; anything
// else is refused. Nothing is made or replaced anywhere, and what the shell
// wrote around the resource stays.
TEST(DtmhostCommands, ANameThroughProcWritesTheOpenFileOrNothing) {
    TempDir dir;
    const std::string resource = "VARNHOLT";  // string 1000
    const std::string useDash = " (use - for standard output)\n";
    const std::string rule = ": through /proc only this process's own descriptors open for writing are written";
    struct Case {
        const char* what;
        const char* script;  // run by bash in the test's folder; "$0" "$@" is dtmhost resource string 1000
        int status;
        const char* file;          // the file that the case leaves, in the test's folder
        std::string contents;      // what it holds
        std::string out = {};      // dtmhost's standard output, where the script leaves it alone
        std::string err = {};      // its standard error, "@" for the test's folder
    };
    const Case cases[] = {
        {.what = "standard output appended to a file",
         .script = "printf 'before\\n' > log; \"$0\" \"$@\" /dev/stdout >> log",
         .status = 0, .file = "log", .contents = "before\n" + resource},
        {.what = "standard output between what the shell writes",
         .script = "{ echo header; \"$0\" \"$@\" /dev/stdout; echo trailer; } > f",
         .status = 0, .file = "f", .contents = "header\n" + resource + "trailer\n"},
        {.what = "standard output a pipe",
         .script = "set -o pipefail; \"$0\" \"$@\" /dev/stdout | cat > piped",
         .status = 0, .file = "piped", .contents = resource},
        {.what = "standard output a file whose name was removed",
         .script = "( rm -f out.bmp; \"$0\" \"$@\" /dev/stdout; echo \" $?\" > status ) > out.bmp",
         .status = 0, .file = "status", .contents = " 0\n"},
        {.what = "another descriptor, open to append",
         .script = "exec 3>>three; echo x >&3; \"$0\" \"$@\" /dev/fd/3 > out",
         .status = 0, .file = "three", .contents = "x\n" + resource},
        {.what = "standard output open for reading only",
         .script = "printf victim > victim; \"$0\" \"$@\" /dev/stdout 1<victim",
         .status = 1, .file = "victim", .contents = "victim",
         .err = "dtmhost: /dev/stdout (a link to /proc/self/fd/1) is a descriptor of this process open for reading only" + rule +
                useDash},
        {.what = "a descriptor of another process",
         .script = "exec 3>other; \"$0\" \"$@\" /proc/$$/fd/3 2> err; s=$?; sed \"s|/proc/$$/|/proc/PID/|\" err >&2; exit $s",
         .status = 1, .file = "other", .contents = "",
         .err = "dtmhost: /proc/PID/fd/3 is no descriptor of this process" + rule + useDash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        const std::string script = std::string("cd \"$DTM_TEST_FOLDER\" && ") + c.script;
        const Result r = run(dir, {"resource", "string", "1000"}, {{"DTM_TEST_FOLDER", dir.path().string()}}, Output::file,
                             {"/bin/bash", "-c", script});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(readFile(dir.path() / c.file), c.contents);
        EXPECT_EQ(r.err, inFolder(c.err, dir));
        // Nothing else was made in the folder: no temporary, no file named
        // after what the link's text says.
        std::vector<std::string> made;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "stdout" && name != "stderr" && name != "err" && name != "out" && name != c.file) made.push_back(name);
        }
        EXPECT_EQ(made, std::vector<std::string>{});
        if (std::string(c.file) == "three") {
            // Another descriptor than standard output: the line about it
            // goes to standard output.
            EXPECT_EQ(readFile(dir.path() / "out"), "{\"resource\":\"string\",\"id\":1000,\"bytes\":8,\"file\":\"/dev/fd/3\"}\n");
        }
    }
}

// Standard output an anonymous file in memory (memfd), whose name in /proc
// reads as a path ("/memfd:a/../../<folder>/victim/mf (deleted)"): the
// resource goes into it, and the registry store, which replaces its file
// whole with a lock beside it, refuses the name. No folder or file is made
// where the name's text leads.
TEST(DtmhostCommands, AnAnonymousFileAsStandardOutputIsWrittenIntoOrRefused) {
    TempDir dir;
    fs::create_directory(dir.path() / "victim");
    const std::string name = "a/../.." + dir.path().string() + "/victim/mf";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string contents;  // of the anonymous file afterwards
        std::string err;       // a part of standard error
    };
    const Case cases[] = {
        {{"resource", "string", "1000", "/dev/stdout"}, 0, "VARNHOLT", ""},
        {{"register"}, 1, "",
         "/dev/stdout (a link to /proc/self/fd/1) leads through /proc to a file that a process holds open; a registry file is "
         "named by its path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const int memory = ::memfd_create(name.c_str(), 0);
        ASSERT_GE(memory, 0);
        std::vector<std::string> args = {DTMHOST_PROGRAM};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string registry = "DTM_REGISTRY_FILE=/dev/stdout";
        std::vector<char*> envp = {registry.data(), nullptr};
        const fs::path err = dir.path() / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, memory, 1);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
        std::string contents(4096, '\0');
        const ssize_t n = ::pread(memory, contents.data(), contents.size(), 0);
        contents.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        ::close(memory);
        EXPECT_EQ(contents, c.contents);
        EXPECT_THAT(readFile(err), HasSubstr(c.err));
        EXPECT_TRUE(fs::is_empty(dir.path() / "victim"));
        EXPECT_FALSE(fs::exists("/memfd:a"));
        fs::remove(err);
    }
}

// A write that fails, here at a file-size limit of 512 bytes, leaves the old
// file as it was and no temporary file beside it; dtmhost tells the reason
// instead of being killed by the limit.
TEST(DtmhostFailures, AResourceThatCannotBeWrittenWholeLeavesTheOldFile) {
    TempDir dir;
    const fs::path file = dir.path() / "logo.bmp";
    std::ofstream(file) << "old content\n";
    const Result r = run(dir, {"resource", "bitmap", "103", file.string()}, {}, Output::file,
                         {"/bin/sh", "-c", "ulimit -f 1; exec \"$0\" \"$@\""});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, IsEmpty());
    EXPECT_THAT(r.err, HasSubstr(file.string() + ": File too large\n"));
    EXPECT_EQ(readFile(file), "old content\n");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"logo.bmp", "stderr", "stdout"}));
}

// A file written over keeps its mode; a new one has 0666 less the umask,
// also where /proc is not mounted (as root, in a mount namespace of its
// own). Names up to the longest that a folder takes (255 bytes) are written.
TEST(DtmhostCommands, ResourceFilesKeepTheirModeOrTakeTheUmask) {
    TempDir dir;
    const std::vector<std::string> withoutProc = {"/usr/bin/unshare", "-m", "sh", "-c", "umount /proc && exec \"$0\" \"$@\""};
    const bool runsWithoutProc = run(dir, {"help"}, {}, Output::file, withoutProc).status == 0;
    struct Case {
        const char* what;
        std::string name;
        mode_t oldMode;  // 0: no file there yet
        mode_t umask;
        mode_t mode;     // afterwards
        bool withoutProc = false;
    };
    const Case cases[] = {
        {"written over", "old.bmp", 0604, 027, 0604},
        {"new", "new.bmp", 0, 027, 0640},
        {"new, umask 077", "private.bmp", 0, 077, 0600},
        {"new, umask 077, without /proc", "private-without-proc.bmp", 0, 077, 0600, true},
        {"new, a name of 245 bytes", std::string(241, 'n') + ".bmp", 0, 022, 0644},
        {"written over, a name of 255 bytes", std::string(251, 'o') + ".bmp", 0640, 022, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withoutProc && !runsWithoutProc) {
            // unshare and umount need the superuser; a sanitizer's runtime needs /proc.
            std::cout << "skipped (" << c.what << "): dtmhost does not run here without /proc\n";
            continue;
        }
        const fs::path file = dir.path() / c.name;
        if (c.oldMode != 0) {
            std::ofstream(file) << "old content\n";
            fs::permissions(file, fs::perms(c.oldMode));
        }
        const mode_t mask = ::umask(c.umask);
        const Result r = run(dir, {"--module", DTM_MODULE_FILE, "resource", "bitmap", "103", file.string()}, {},
                             Output::file, c.withoutProc ? withoutProc : std::vector<std::string>{});
        ::umask(mask);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile(file).substr(0, 2), "BM");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(c.mode));
    }
}

// ---------------------------------------------------------------- texts from outside

// A text from outside with what a terminal would take for controls: ESC
// starting a colour, a lone 0x9b (a control sequence's start on some
// terminals), a backslash and the C1 control U+0085 in UTF-8; and how every
// message shows it, escaped once.
const std::string kHostile = "a\x1b[31m" "\x9b" "\\" "\xc2\x85" "z";
const std::string kHostileShown = R"(a\x1b[31m\x9b\\\xc2\x85z)";

// Whether `text` holds what a terminal takes for a control: ESC, a lone
// 0x9b, or a C1 control in UTF-8.
bool holdsRawControls(const std::string& text) {
    if (text.find_first_of("\x1b\x9b") != std::string::npos) return true;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\xc2' && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f)
            return true;
    return false;
}

// A registry path as a message shows it: escaped, its backslashes doubled.
std::string shownPath(const std::string& path) {
    std::string shown;
    for (const char c : path) shown += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return shown;
}

// The module's registry key, as register writes it: the last key line of a
// file that it wrote anew.
std::string moduleKey(const TempDir& dir, const fs::path& file) {
    const Result r = run(dir, {"register"}, {{"DTM_REGISTRY_FILE", file.string()}});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string key;
    for (const std::string& line : lines(readFile(file)))
        if (line.starts_with('[')) key = line.substr(1, line.size() - 2);
    return key;
}

// How uid 4242, in its own group alone, with no capabilities, runs dtmhost:
// through setpriv. Where that user cannot reach the program, the model
// library or the module in the build tree (a clone in a private home
// folder), it runs a copy of the three made in `copies`, and finds the model
// library through LD_LIBRARY_PATH, as the copy's run path still names the
// build tree. Answers why that user cannot run dtmhost, or nothing.
std::string launcherForAnotherUser(const TempDir& copies, std::vector<std::string>& launcher) {
    launcher = {"/usr/bin/setpriv", "--reuid=4242", "--regid=4242", "--clear-groups"};
    if (::geteuid() != 0) return "only the superuser can act as another user";
    if (!fs::exists(launcher.front())) return launcher.front() + " (util-linux) is not installed";
    const fs::path program = DTMHOST_PROGRAM, library = DTM_MODEL_LIBRARY, module = DTM_MODULE_FILE;
    if (another_user::whyCannotReach(program).empty() && another_user::whyCannotReach(library, R_OK).empty() &&
        another_user::whyCannotReach(module, R_OK).empty())
        return {};
    std::error_code failed;
    for (const fs::path& file : {program, library, module})
        if (!failed) fs::copy_file(file, copies.path() / file.filename(), failed);
    if (!failed) fs::permissions(copies.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                    fs::perms::others_read | fs::perms::others_exec, failed);
    if (failed) return "cannot copy dtmhost where uid 4242 can reach it: " + failed.message();
    const fs::path copy = copies.path() / program.filename();
    if (const std::string why = another_user::whyCannotReach(copy); !why.empty()) return why;
    // The shell is given the copies' folder first; the program's path,
    // which run() gives next, makes way for the copy's.
    launcher.insert(launcher.end(), {"/bin/sh", "-c", "shift; export LD_LIBRARY_PATH=\"$0\"; exec \"$0/" +
                                         program.filename().string() + "\" \"$@\"", copies.path().string()});
    return {};
}

// Every message that quotes a text from outside (a registry file's
// contents, a file's name, an extended attribute's name, an argument)
// shows it escaped once, where it enters the message: the escaped form is
// on stderr, and no ESC, lone 0x9b or C1 control reaches it. One row for
// each way a text from outside enters a message; "@" in an argument, a
// variable or the message stands for the test's folder.
TEST(DtmhostMessages, EscapeEveryTextFromOutsideOnce) {
    TempDir scratch;
    const std::string key = moduleKey(scratch, scratch.path() / "registry.reg");
    ASSERT_FALSE(key.empty());
    const TempDir copies(another_user::temporaryFolder());
    std::vector<std::string> asUser4242;
    const std::string notAsUser4242 = launcherForAnotherUser(copies, asUser4242);
    struct Row {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string message;  // appears on stderr
        std::map<std::string, std::string> environment = {};
        // Makes the files the row needs; answers why the row cannot run
        // here, or nothing.
        std::function<std::string(const TempDir&)> prepare = {};
        std::vector<std::string> launcher = {};
    };
    const Row rows[] = {
        // The registry file's contents: the path of a key below the
        // module's, in unregister's refusal.
        {"a subkey's path in the registry file", {"unregister"}, 1,
         "DllUnregisterServer: the key " + shownPath(key) + " cannot be deleted: it has the subkey " + shownPath(key) +
             "\\\\" + kHostileShown + "\n",
         {},
         [&](const TempDir& dir) {
             const fs::path file = dir.path() / "registry.reg";
             if (moduleKey(dir, file) != key) return std::string("register wrote no key");
             std::ofstream(file, std::ios::app) << "[" << key << "\\" << kHostile << "]\n";
             return std::string();
         }},
        // A user. extended attribute's name (its file's owner chooses it),
        // where the writer cannot copy it: the old file's owner may write
        // it but not read it, so its attributes cannot be read.
        {"an extended attribute's name", {"resource", "string", "1000", "@/old.txt"}, 1,
         "dtmhost: cannot copy the extended attribute user." + kHostileShown + " of @/old.txt: Permission denied\n",
         {},
         [&](const TempDir& dir) {
             if (!notAsUser4242.empty()) return notAsUser4242;
             if (const std::string why = another_user::whyCannotReach(dir.path().parent_path()); !why.empty()) return why;
             const fs::path file = dir.path() / "old.txt";
             std::ofstream(file) << "old\n";
             const std::string name = "user." + kHostile;
             if (::setxattr(file.c_str(), name.c_str(), "v", 1, 0) != 0)
                 return "the file system refuses user. extended attributes: " + std::string(std::strerror(errno));
             if (::chown(dir.path().c_str(), 4242, 4242) != 0 || ::chown(file.c_str(), 4242, 4242) != 0 ||
                 ::chmod(file.c_str(), 0200) != 0)
                 return "cannot give the file to uid 4242: " + std::string(std::strerror(errno));
             return std::string();
         },
         asUser4242},
        // The registry file's name, in the service code's refusal.
        {"the registry file's name, for the service code",
         {"run", "enter_access_code_PEA", "--set", "local_access_code=9617"}, 0,
         "module reported: :   0,  0 : the service code cannot be read, service access by code is refused: the value "
         "ServiceCode of @/" + kHostileShown + ".reg is no 32-bit value\n",
         {{"DTM_REGISTRY_FILE", "@/" + kHostile + ".reg"}},
         [&](const TempDir& dir) {
             const fs::path file = dir.path() / (kHostile + ".reg");
             std::ofstream(file) << "REGEDIT4\n\n[" << key << "]\n\"ServiceCode\"=\"4711\"\n";
             return std::string();
         }},
        // The module file's name, where it cannot be loaded.
        {"the module file's name", {"--module", "@/" + kHostile + ".so", "items"}, 1,
         "dtmhost: cannot load module @/" + kHostileShown + ".so: No such file or directory\n"},
        // Arguments, checked by the command-line parser.
        {"a resource type", {"resource", kHostile, "103", "@/x.bmp"}, 2,
         "dtmhost: TYPE: unknown resource type " + kHostileShown + " (bitmap, icon, string or version)\n"},
        {"a resource number", {"resource", "bitmap", kHostile, "@/x.bmp"}, 2,
         "dtmhost: ID: a resource number is needed (a decimal number from 0 to 4294967295), got \"" + kHostileShown +
             "\"\n"},
        {"a count of --abort-at", {"run", "meth_abort", "--abort-at", kHostile}, 2,
         "dtmhost: --abort-at: a count is needed (a decimal number from 0 to 2147483647), got \"" + kHostileShown +
             "\"\n"},
        {"--set without NAME=", {"valid", "150", "--set", kHostile}, 2,
         "dtmhost: --set: expected NAME=VALUE, got \"" + kHostileShown + "\"\n"},
        {"--param without =", {"run", "meth_abort", "--param", kHostile}, 2,
         "got \"" + kHostileShown + "\"\n"},
        // Arguments that dtmhost refuses itself.
        {"a command", {kHostile}, 2,
         "dtmhost: unknown command " + kHostileShown + " (no command is close to it; dtmhost --help lists them)\n"},
        {"a command to help with", {"help", kHostile}, 2, "dtmhost: unknown command " + kHostileShown + " ("},
        {"an option", {"items", "--" + kHostile}, 2, "dtmhost: unknown option --" + kHostileShown + "\n"},
        {"a value to a flag", {"run", "meth_abort", "--suppress-abort=" + kHostile}, 2,
         "dtmhost: --suppress-abort takes no value, got \"--suppress-abort=" + kHostileShown + "\"\n"},
        {"an argument too many", {"dump", kHostile}, 2,
         "dtmhost: unexpected argument \"" + kHostileShown + "\" for dump\n"},
        {"an argument too many after --", {"dump", "--", kHostile}, 2,
         "dtmhost: unexpected argument \"" + kHostileShown + "\" for dump\n"},
        {"a variable set twice", {"show", "150", "--set", "phys_measid=1", "--set", "phys_measid=" + kHostile}, 2,
         "dtmhost: --set: phys_measid is given more than once (phys_measid=1, phys_measid=" + kHostileShown + ")\n"},
        {"an item to show", {"show", kHostile}, 2,
         "dtmhost: no item " + kHostileShown + " in the module's catalogue (no name is close to it"},
        {"an item for validity", {"valid", kHostile}, 2,
         "dtmhost: no item " + kHostileShown + " in the module's catalogue"},
        {"a method to run", {"run", kHostile}, 2, "dtmhost: no item " + kHostileShown + " in the module's catalogue"},
        // The closest names come from the module's catalogue, as they are.
        {"an item close to a name", {"show", "phys_operation_hour\x9b\x1b"}, 2,
         "dtmhost: no item phys_operation_hour\\x9b\\x1b in the module's catalogue (closest: phys_operation_hours, "
         "read_phys_operation_hours)\n"},
        {"a variable to set", {"valid", "150", "--set", kHostile + "=1"}, 2,
         "dtmhost: --set: no variable " + kHostileShown + " in the module's catalogue"},
        {"an integer value", {"valid", "150", "--set", "phys_measid=" + kHostile}, 2,
         "dtmhost: --set: phys_measid takes a decimal integer (enumerated, 1 byte: 0 to 255), got \"" + kHostileShown +
             "\"\n"},
        {"a float value", {"valid", "150", "--set", "phys_operation_hours=1e9" + kHostile}, 2,
         "dtmhost: --set: phys_operation_hours takes a number (float: decimal, optionally with an exponent, or nan or "
         "inf), got \"1e9" + kHostileShown + "\"\n"},
        {"an action variable", {"run", "meth_abort", "--action", kHostile}, 2,
         "dtmhost: --action: no variable " + kHostileShown + " in the module's catalogue"},
        {"an item of --param", {"run", "meth_abort", "--param", "x=" + kHostile}, 2,
         "dtmhost: --param x=" + kHostileShown + ": no item " + kHostileShown + " in the module's catalogue"},
        {"an answer at a prompt", {"run", "method_phys_factory_reset_device_specific", "--answer", kHostile}, 2,
         "dtmhost: answer 1 (--answer " + kHostileShown +
             "): phys_factory_reset takes a decimal integer (integer, 2 bytes: -32768 to 32767), got \"" +
             kHostileShown + "\"\n"},
        {"an answer not used",
         {"run", "method_phys_factory_reset_device_specific", "--answer", "2712", "--answer", kHostile}, 0,
         "dtmhost: --answer " + kHostileShown + " (answer 2) was not used: the method asked for 1 value\n"},
        {"a parameter not used",
         {"run", "method_phys_factory_reset_device_specific", "--answer", "2712", "--param", kHostile + "=1"}, 0,
         "dtmhost: --param " + kHostileShown + "=1 (parameter 1) was not used: the run was the same without it\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A row run as another user works in a folder that user can reach.
        const TempDir dir(row.launcher.empty() ? fs::temp_directory_path() : another_user::temporaryFolder());
        if (row.prepare) {
            if (const std::string reason = row.prepare(dir); !reason.empty()) {
                std::cout << "skipped (" << row.what << "): " << reason << "\n";
                continue;
            }
        }
        std::vector<std::string> args;
        for (const std::string& arg : row.args) args.push_back(inFolder(arg, dir));
        std::map<std::string, std::string> environment;
        for (const auto& [name, value] : row.environment) environment[name] = inFolder(value, dir);
        const Result r = run(dir, args, environment, Output::file, row.launcher);
        EXPECT_EQ(r.status, row.status) << r.err;
        EXPECT_THAT(r.err, HasSubstr(inFolder(row.message, dir)));
        EXPECT_FALSE(holdsRawControls(r.err)) << r.err;
    }
}

// Texts that the writer, the registry store and dtmhost escaped before stay
// escaped once where a message passes them on: a file's name, the module
// file's name, and the registry store's message in the service code's
// refusal.
TEST(DtmhostMessages, TextsEscapedBeforeAreEscapedOnceStill) {
    TempDir dir;
    const fs::path folder = dir.path() / kHostile;
    fs::create_directory(folder);
    Result r = run(dir, {"resource", "bitmap", "103", folder.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmhost: " + dir.path().string() + "/" + kHostileShown + " is a folder, not a file\n");

    const fs::path module = dir.path() / (kHostile + ".so");
    fs::copy_file(DTM_MODULE_FILE, module);
    r = run(dir, {"--module", module.string(), "resource", "bitmap", "1", "@/x.bmp"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmhost: " + dir.path().string() + "/" + kHostileShown +
                         ".so has no bitmap resource 1 (its bitmap resources: 103, 104)\n");

    const fs::path store = dir.path() / (kHostile + ".reg");
    std::ofstream(store) << "not a registry file\n";
    r = run(dir, {"run", "enter_access_code_PEA", "--set", "local_access_code=9617"},
            {{"DTM_REGISTRY_FILE", store.string()}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("service access by code is refused: " + dir.path().string() + "/" + kHostileShown +
                                 ".reg: line 1: the file does not start with REGEDIT4"));
    EXPECT_FALSE(holdsRawControls(r.err)) << r.err;
}

// What dtmhost says where something fails says what happened, and only
// that: a hint at - belongs to a name that is refused, not to a write into
// standard output that failed (- fails the same way); a name that leads
// through /proc to nothing that dtmhost may reach (a descriptor that is not
// open, a process that does not exist, another user's process, whose
// descriptors that user may not examine) is refused as such before anything
// is tried, by the writer with the hint and by the registry store without;
// and a missing module is looked for where an installed dtmhost has it. One
// row per message: the whole of both streams, and nothing made in the
// test's folder. "@" in an argument, a variable or the streams stands for
// the test's folder, with links followed.
TEST(DtmhostMessages, SayWhatHappens) {
    const std::string moduleName = fs::path(DTM_MODULE_FILE).filename().string();
    // dtmhost copied to @/prefix/bin, as installed there without its module.
    const auto installedAlone = [](const fs::path& folder) {
        fs::create_directories(folder / "prefix" / "bin");
        fs::copy_file(DTMHOST_PROGRAM, folder / "prefix" / "bin" / "dtmhost");
        return std::string();
    };
    const std::vector<std::string> runInstalled = {"/bin/sh", "-c", "exec \"$DTM_TEST_FOLDER/prefix/bin/dtmhost\" \"$@\""};
    const std::map<std::string, std::string> inTheFolder = {{"DTM_TEST_FOLDER", "@"}};
    const std::string installedModule = "@/prefix/bin/" DTM_MODULE_FROM_BINDIR "/" + moduleName;
    const std::string useDash = " (use - for standard output)\n";
    const std::string registerFailed = "dtmhost: register failed with code 0x80040201 (registry file ";
    // Descriptors 7 and 9 closed, whatever the test program holds open.
    const std::vector<std::string> closing = {"/bin/sh", "-c", "exec 7>&- 9>&-; exec \"$0\" \"$@\""};
    // A descriptor of the test program, which runs as the superuser, named
    // by dtmhost run as uid 4242.
    const TempDir copies(another_user::temporaryFolder());
    std::vector<std::string> asUser4242 = closing;
    std::vector<std::string> user4242;
    const std::string notAsUser4242 = launcherForAnotherUser(copies, user4242);
    asUser4242.insert(asUser4242.end(), user4242.begin(), user4242.end());
    const auto byUser4242 = [&](const fs::path&) { return notAsUser4242; };
    const std::string others = "/proc/" + std::to_string(::getpid()) + "/fd/1";
    const std::string othersRefused =
        others + " leads through /proc to what a process of uid 0 holds, which this user (uid 4242) may not examine";
    struct Row {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string out = {};  // not read where standard output is a full device
        std::string err;
        Output output = Output::file;
        std::map<std::string, std::string> environment = {};
        // Makes what the row needs in the folder; answers why the row cannot
        // run here, or nothing.
        std::function<std::string(const fs::path&)> prepare = {};
        std::vector<std::string> launcher = {};
    };
    const Row rows[] = {
        {.what = "a write into standard output named through /proc that fails",
         .args = {"resource", "string", "1000", "/dev/stdout"}, .status = 1, .out = "",
         .err = "dtmhost: cannot write /dev/stdout (a link to /proc/self/fd/1): No space left on device\n",
         .output = Output::full},
        {.what = "a write into standard output named - that fails", .args = {"resource", "string", "1000", "-"}, .status = 1,
         .out = "", .err = "dtmhost: cannot write the output: No space left on device\n", .output = Output::full},
        {.what = "an installed dtmhost without its module: its version", .args = {"--version"}, .status = 0,
         .out = std::string("dtmhost ") + DTMHOST_VERSION + "\nmodule " + installedModule + ": no such file\n", .err = "",
         .environment = inTheFolder, .prepare = installedAlone, .launcher = runInstalled},
        {.what = "an installed dtmhost without its module: a command", .args = {"info"}, .status = 1, .out = "",
         .err = "dtmhost: cannot load module " + installedModule + ": No such file or directory\n",
         .environment = inTheFolder, .prepare = installedAlone, .launcher = runInstalled},
        {.what = "a descriptor that is not open", .args = {"resource", "string", "1000", "/proc/self/fd/7"}, .status = 1,
         .err = "dtmhost: /proc/self/fd/7 leads through /proc to no open descriptor" + useDash, .launcher = closing},
        {.what = "a descriptor that is not open, through /dev/fd", .args = {"resource", "string", "1000", "/dev/fd/9"},
         .status = 1, .err = "dtmhost: /dev/fd/9 leads through /proc to no open descriptor" + useDash, .launcher = closing},
        {.what = "a process that does not exist", .args = {"resource", "string", "1000", "/proc/999999999/fd/1"},
         .status = 1, .err = "dtmhost: /proc/999999999/fd/1 leads through /proc to no open descriptor" + useDash},
        {.what = "a registry file through a descriptor that is not open", .args = {"register"}, .status = 1,
         .err = "DllRegisterServer: /proc/self/fd/7 leads through /proc to no open descriptor\n" + registerFailed +
                "/proc/self/fd/7)\n",
         .environment = {{"DTM_REGISTRY_FILE", "/proc/self/fd/7"}}, .launcher = closing},
        {.what = "another user's descriptor", .args = {"resource", "string", "1000", others}, .status = 1,
         .err = "dtmhost: " + othersRefused + useDash, .prepare = byUser4242, .launcher = asUser4242},
        {.what = "a registry file through another user's descriptor", .args = {"register"}, .status = 1,
         .err = "DllRegisterServer: " + othersRefused + "\n" + registerFailed + others + ")\n",
         .environment = {{"DTM_REGISTRY_FILE", others}}, .prepare = byUser4242, .launcher = asUser4242},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        const std::string folder = fs::canonical(dir.path()).string();
        const auto here = [&](const std::string& text) { return inFolder(text, folder); };
        if (row.prepare) {
            if (const std::string reason = row.prepare(folder); !reason.empty()) {
                std::cout << "skipped (" << row.what << "): " << reason << "\n";
                continue;
            }
        }
        // What the folder holds, but dtmhost's streams.
        const auto contents = [&] {
            std::vector<std::string> names;
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.path().parent_path() != folder || (entry.path().filename() != "stdout" && entry.path().filename() != "stderr"))
                    names.push_back(entry.path().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> made = contents();
        std::vector<std::string> args;
        for (const std::string& arg : row.args) args.push_back(here(arg));
        std::map<std::string, std::string> environment;
        for (const auto& [name, value] : row.environment) environment[name] = here(value);
        const Result r = run(dir, args, environment, row.output, row.launcher);
        EXPECT_EQ(r.status, row.status) << r.err;
        EXPECT_EQ(r.out, here(row.out));
        EXPECT_EQ(r.err, here(row.err));
        EXPECT_EQ(contents(), made);
    }
}

// ---------------------------------------------------------------- loading

// A launcher that starts dtmhost with `folder` as its current folder.
std::vector<std::string> startIn(const fs::path& folder) {
    return {"/bin/sh", "-c", "cd '" + folder.string() + "' && exec \"$0\" \"$@\""};
}

// Neither dtmhost nor the module it loads looks for a library in the current
// folder: files there with the names of the libraries they need, which are
// no libraries, would stop the dynamic loader.
TEST(DtmhostLoading, LibrariesInTheCurrentFolderAreNeverLoaded) {
    TempDir dir;
    for (const char* name : {"libstdc++.so.6", "libgcc_s.so.1", "libc.so.6", "libm.so.6", "libddmodel.so.1"})
        std::ofstream(dir.path() / name) << "not a library\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"info"}, {"--module", DTM_MODULE_FILE, "info"}}) {
        SCOPED_TRACE(args.front());
        const Result r = run(dir, args, {}, Output::file, startIn(dir.path()));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("\"identNumber\":5423"));
    }
}

// A module named without a slash is the file of that name in the current
// folder, which is checked and loaded; nothing is searched, also where
// LD_LIBRARY_PATH names a folder with a file of that name.
TEST(DtmhostLoading, AModuleNameWithoutASlashIsTheFileInTheCurrentFolder) {
    TempDir dir;
    const fs::path work = dir.path() / "work", elsewhere = dir.path() / "elsewhere";
    fs::create_directories(work);
    fs::create_directories(elsewhere);
    fs::copy_file(DTM_MODULE_FILE, work / "m.so");
    fs::copy_file(DTM_MODULE_FILE, elsewhere / "m.so");
    fs::copy_file(DTM_MODULE_FILE, elsewhere / "other.so");
    const std::map<std::string, std::string> environment = {{"LD_LIBRARY_PATH", elsewhere.string()}};
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // on stdout for status 0, else on stderr
    };
    const Case cases[] = {
        {{"--module", "m.so", "info"}, 0, "\"modulePath\":\"" + fs::canonical(work / "m.so").string() + "\""},
        {{"info", "--module=m.so"}, 0, "\"modulePath\":\"" + fs::canonical(work / "m.so").string() + "\""},
        {{"--module", "other.so", "info"}, 1, "dtmhost: cannot load module ./other.so: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Result r = run(dir, c.args, environment, Output::file, startIn(work));
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status == 0) EXPECT_THAT(r.out, HasSubstr(c.message));
        else EXPECT_EQ(r.err, c.message);
    }
}

// Where dtmhost cannot find its own folder, it loads no module by default:
// not the one in the current folder either. Its folder is unknown without
// /proc (as root, in a mount namespace of its own) and where the program's
// path is longer than the system's limit (PATH_MAX); the program is copied
// to such a path and run from a folder below, which holds a module file of
// the default name.
TEST(DtmhostLoading, WithoutItsOwnFolderDtmhostAsksForTheModule) {
    TempDir dir;
    const std::string moduleName = fs::path(DTM_MODULE_FILE).filename().string();
    fs::copy_file(DTM_MODULE_FILE, dir.path() / moduleName);
    // Run more than once: what it makes may be there already.
    const std::string deepFolder = "set -e; cd '" + dir.path().string() + "'; for i in $(seq 21); do "
                                   "mkdir -p " + std::string(200, 'd') + "; cd " + std::string(200, 'd') + "; done; "
                                   "cp \"$0\" dtmhost; mkdir -p here; cp '" + DTM_MODULE_FILE + "' here/" + moduleName +
                                   "; cd here; exec env ../dtmhost \"$@\"";
    struct Case {
        const char* what;
        std::vector<std::string> launcher;
        std::string reason;
    };
    const Case cases[] = {
        {"without /proc",
         {"/usr/bin/unshare", "-m", "sh", "-c", "umount /proc && cd '" + dir.path().string() + "' && exec \"$0\" \"$@\""},
         "/proc/self/exe: No such file or directory"},
        {"at a path beyond the system's limit", {"/bin/bash", "-c", deepFolder}, "/proc/self/exe: File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.launcher.front() == "/usr/bin/unshare" && run(dir, {"help"}, {}, Output::file, c.launcher).status != 0) {
            // unshare and umount need the superuser; a sanitizer's runtime needs /proc.
            std::cout << "skipped (" << c.what << "): dtmhost does not run here without /proc\n";
            continue;
        }
        const Result r = run(dir, {"info"}, {}, Output::file, c.launcher);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_THAT(r.out, IsEmpty());
        // A sanitizer's runtime may warn first that it cannot read the program's name.
        EXPECT_THAT("\n" + r.err, ::testing::EndsWith("\ndtmhost: the folder of the running program is unknown (" +
                                                      c.reason + "); name the module file with --module PATH\n"));
        // --version says so in its module's line, with status 0.
        const Result version = run(dir, {"--version"}, {}, Output::file, c.launcher);
        EXPECT_EQ(version.status, 0) << version.err;
        EXPECT_EQ(version.out, std::string("dtmhost ") + DTMHOST_VERSION +
                                   "\nmodule: the folder of the running program is unknown (" + c.reason +
                                   "); name the module file with --module PATH\n");
    }
    // The deep folders are beyond what std::filesystem removes.
    EXPECT_EQ(std::system(("rm -rf '" + dir.path().string() + "/" + std::string(200, 'd') + "'").c_str()), 0);
}

// The module file is checked, loaded and compared with the file checked
// without /proc: where it is not mounted, or another file system is mounted
// there (files under the names /proc/self/fd/N, which are never loaded),
// the module is loaded as anywhere else.
TEST(DtmhostLoading, WithoutProcTheModuleIsLoadedByItsPath) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string setup;
    };
    const Case cases[] = {
        {.what = "without /proc", .setup = "umount /proc"},
        {.what = "another file system at /proc",
         .setup = "mount -t tmpfs none /proc && mkdir -p /proc/self/fd && "
                  "for n in $(seq 3 30); do echo not a library > /proc/self/fd/$n; done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> launcher = {"/usr/bin/unshare", "-m", "sh", "-c", c.setup + " && exec \"$0\" \"$@\""};
        if (run(dir, {"help"}, {}, Output::file, launcher).status != 0) {
            // unshare and mount need the superuser; a sanitizer's runtime needs /proc.
            std::cout << "skipped (" << c.what << "): dtmhost does not run here so\n";
            continue;
        }
        const Result r = run(dir, {"--module", DTM_MODULE_FILE, "info"}, {}, Output::file, launcher);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("\"modulePath\":\"" + fs::canonical(DTM_MODULE_FILE).string() + "\""));
    }
}

// Under a filter of system calls that answers the calls it does not know
// with EPERM (as container runtimes' filters did for calls newer than
// them), each command does what it does without the filter: the module is
// loaded and compared, a resource is written to a new file and over an old
// one, and the registry file is made in a new folder and changed, in a
// folder of its own (0700). Checks made for a clearer message, which ask
// through such calls, refuse nothing where the filter gives no answer.
TEST(DtmhostCommands, AFilterThatRefusesNewerSystemCallsChangesNothing) {
    TempDir plain, filtered;
    // The shell checks that the filter is in place, then starts dtmhost in
    // the test's folder.
    auto inFolderOf = [](const TempDir& dir) {
        return "grep -q '^Seccomp:[[:space:]]*2$' /proc/self/status && cd '" + dir.path().string() + "' && exec \"$0\" \"$@\"";
    };
    const std::vector<std::string> underFilter = {DENY_CALLS_PROGRAM,
                                                  std::to_string(SYS_faccessat2),
                                                  std::to_string(SYS_statx),
                                                  std::to_string(SYS_process_vm_readv),
                                                  std::to_string(SYS_renameat2),
                                                  "--",
                                                  "/bin/sh",
                                                  "-c",
                                                  inFolderOf(filtered)};
    const Result probe = run(filtered, {}, {}, Output::file, {DENY_CALLS_PROGRAM, "--", "/bin/true"});
    if (probe.status == 125) GTEST_SKIP() << "no filter of system calls can be installed here: " << probe.err;
    const std::map<std::string, std::string> store = {{"DTM_REGISTRY_FILE", "new/registry.reg"}};
    struct Step {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> environment = {};
    };
    const Step steps[] = {
        {"loading the module", {"info"}},
        {"a resource to a new file", {"resource", "string", "1000", "out.txt"}},
        {"a resource over an old file", {"resource", "bitmap", "103", "out.txt"}},
        {"register, making the registry file's folder", {"register"}, store},
        {"unregister", {"unregister"}, store},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Result expected = run(plain, step.args, step.environment, Output::file, startIn(plain.path()));
        ASSERT_EQ(expected.status, 0) << expected.err;
        const Result r = run(filtered, step.args, step.environment, Output::file, underFilter);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected.out);
        EXPECT_EQ(r.err, expected.err);
    }
    // The same files, with the same contents and modes.
    auto files = [](const TempDir& dir) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            std::ostringstream line;
            line << fs::relative(entry.path(), dir.path()).string() << ' ' << std::oct
                 << static_cast<unsigned>(entry.symlink_status().permissions());
            if (entry.is_regular_file()) line << ' ' << std::hash<std::string>{}(readFile(entry.path()));
            found.push_back(line.str());
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(files(filtered), files(plain));
}

// ---------------------------------------------------------------- version

// --version tells dtmhost's version (the project's) and that of the module
// file it would load, read from the file's version resource without loading
// it; where that file is missing or tells no version, a line says so. The
// status is 0 in every case.
TEST(DtmhostVersion, TellsDtmhostsAndTheModulesVersion) {
    TempDir dir;
    const Result resource = run(dir, {"resource", "version", "1", "-"});
    ASSERT_EQ(resource.status, 0) << resource.err;
    const std::string fileVersion = resource.out.substr(0, resource.out.find('\n'));
    ASSERT_THAT(fileVersion, StartsWith("FILEVERSION "));
    auto expected = [&](const std::string& module) {
        return std::string("dtmhost ") + DTMHOST_VERSION + "\nmodule " + module + " " +
               fileVersion.substr(std::string("FILEVERSION ").size()) + "\n";
    };
    // By default the module built beside dtmhost, in dtmhost's real folder.
    const fs::path module = DTM_MODULE_FILE;
    const std::string beside = (fs::canonical(module.parent_path()) / module.filename()).string();
    struct Case {
        std::vector<std::string> args;
        std::string module;
    };
    for (const Case& c : {Case{{"--version"}, beside},
                          Case{{"--version", "--module", DTM_MODULE_FILE}, DTM_MODULE_FILE},
                          Case{{"--module=" DTM_MODULE_FILE, "--version"}, DTM_MODULE_FILE}}) {
        SCOPED_TRACE(c.args.front());
        const Result r = run(dir, c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected(c.module));
        EXPECT_THAT(r.err, IsEmpty());
    }
}

TEST(DtmhostVersion, TellsWhereTheModuleFileIsMissingOrHasNoVersion) {
    TempDir dir;
    std::ofstream(dir.path() / "text.so") << "not a module\n";
    fs::create_directory(dir.path() / "folder.so");
    const std::string dtmhost = std::string("dtmhost ") + DTMHOST_VERSION + "\n";
    struct Case {
        std::string module;   // "@" stands for the test's folder
        std::string line;     // the module's line
        bool inFolder = false;  // dtmhost runs in the test's folder
    };
    const Case cases[] = {
        {"@/missing.so", "module @/missing.so: no such file\n"},
        {"@/missing/m.so", "module @/missing/m.so: no such file\n"},
        {"@/text.so/m.so", "module @/text.so/m.so: no such file\n"},
        // A name without a slash is the file in the current folder.
        {"missing.so", "module ./missing.so: no such file\n", true},
        {"@/text.so", "module @/text.so: its version cannot be read\n"},
        {"text.so", "module ./text.so: its version cannot be read\n", true},
        {"@/folder.so", "module @/folder.so: its version cannot be read\n"},
        // The path is written escaped.
        {"@/new\nline\x1b.so", "module @/new\\x0aline\\x1b.so: no such file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        const Result r = run(dir, {"--module", inFolder(c.module, dir), "--version"}, {}, Output::file,
                             c.inFolder ? startIn(dir.path()) : std::vector<std::string>{});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, dtmhost + inFolder(c.line, dir));
        EXPECT_THAT(r.err, IsEmpty());
    }
}

// ---------------------------------------------------------------- commands

TEST(DtmhostHelp, GoesToStandardOutputWithStatus0) {
    TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"help"}, {"items", "--help"}, {"--module", "x", "--help"}}) {
        const Result r = run(dir, args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_THAT(r.err, IsEmpty());
        EXPECT_THAT(r.out, HasSubstr("Usage: dtmhost"));
    }
    // The whole help tells the value forms, the output codes, the registry
    // file and the exit statuses.
    const Result whole = run(dir, {"help"});
    for (const char* topic : {"--module PATH", "run", "resource", "a decimal integer", "nan or inf", "Kind codes: 0 variable",
                              "7 text", "DTM_REGISTRY_FILE", "2 a mistake in the command line",
                              "Options follow their command", "-- ends the options"})
        EXPECT_THAT(whole.out, HasSubstr(topic));
    EXPECT_EQ(run(dir, {"--help"}).out, whole.out);

    const Result command = run(dir, {"help", "run"});
    EXPECT_EQ(command.status, 0);
    for (const char* option : {"Usage: dtmhost run", "METHOD", "--action NAME", "--answer VALUE", "--abort-at N",
                               "--suppress-abort", "--param", "--set NAME=VALUE"})
        EXPECT_THAT(command.out, HasSubstr(option));
    EXPECT_EQ(run(dir, {"run", "--help"}).out, command.out);
    // Arguments after "--" leave the help as it is.
    EXPECT_EQ(run(dir, {"show", "--help", "--", "x"}).out, run(dir, {"help", "show"}).out);

    // Every help tells its arguments and options in dtmhost's words, without
    // the parser's own marks: types (TEXT), allowed values ({a,b}), REQUIRED,
    // "..." (which would make --module read as repeatable) and its own help
    // line.
    EXPECT_THAT(whole.out, HasSubstr("--module PATH           the module file"));
    EXPECT_THAT(whole.out, HasSubstr("\n  --version               dtmhost's version and the module file's"));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"help"}, {"help", "items"}, {"help", "show"}, {"help", "dump"}, {"help", "valid"},
             {"help", "transactions"}, {"help", "dependents"}, {"help", "info"}, {"help", "register"},
             {"help", "unregister"}, {"help", "run"}, {"help", "resource"}, {"help", "help"}}) {
        SCOPED_TRACE(args.back());
        const Result r = run(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* mark : {"TEXT", "REQUIRED", " ...  ", " ...\n", ":{", "Print this help message"})
            EXPECT_THAT(r.out, Not(HasSubstr(mark)));
    }
    EXPECT_THAT(run(dir, {"help", "resource"}).out,
                HasSubstr("  TYPE                    bitmap, icon, string or version\n"));
}

TEST(DtmhostCommands, ItemsAreOneTabSeparatedLineEach) {
    TempDir dir;
    const Result r = run(dir, {"items"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto all = lines(r.out);
    ASSERT_EQ(all.size(), 1379u);
    EXPECT_THAT(all, ::testing::Contains("545\t12\tphysical_block"));
    EXPECT_THAT(all, ::testing::Contains("150\t0\ttrans1_lock_access_status\t4\t4096"));
}

// Every line is UTF-8 JSON (the parser refuses bytes that are not UTF-8),
// also where a text given to dtmhost is not UTF-8: a value set (which a
// menu's label and a method show) and a file's name. An "@" in an argument
// stands for the test's folder.
TEST(DtmhostCommands, OutputLinesAreJson) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        size_t lines;
        const char* key;  // in every line (nullptr: the lines differ)
    };
    for (const Case& c :
         {Case{{"show", "physical_block", "150"}, 2, "name"}, Case{{"dump"}, 1379, "kind"},
          Case{{"transactions"}, 2 * 449, "command"}, Case{{"dependents"}, 548, "dependents"},
          Case{{"info"}, 1, "identNumber"},
          Case{{"show", "Table_Main_Specialist", "--set", "phys_device_id=a\xFF\xC3"}, 1, "label"},
          Case{{"run", "convertphys_software_rev2integer", "--action", "phys_software_rev", "--set",
                "phys_software_rev=1\xFF" "2"},
               7, nullptr},
          Case{{"resource", "bitmap", "103", "@/logo\xE2\x82.bmp"}, 1, "file"}}) {
        SCOPED_TRACE(c.args[0]);
        std::vector<std::string> args;
        for (const std::string& arg : c.args) args.push_back(inFolder(arg, dir));
        const Result r = run(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto json = jsonLines(r.out);
        ASSERT_EQ(json.size(), c.lines);
        for (const auto& line : json) EXPECT_TRUE(c.key == nullptr || line.contains(c.key));
    }
    const auto show = jsonLines(run(dir, {"show", "physical_block", "150"}).out);
    EXPECT_EQ(show[0]["name"], "physical_block");
    EXPECT_EQ(show[1]["name"], "trans1_lock_access_status");
    EXPECT_EQ(jsonLines(run(dir, {"info"}).out)[0]["identNumber"], 5423);
}

TEST(DtmhostCommands, ValidNamesEachItemWithItsAnswerAndSeesTheValuesSet) {
    TempDir dir;
    Result r = run(dir, {"valid", "phys_operation_hours", "150"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"id\":246,\"name\":\"phys_operation_hours\",\"valid\":false}\n"
                     "{\"id\":150,\"name\":\"trans1_lock_access_status\",\"valid\":true}\n");
    // 02 is decimal 2: service access, under which the item is valid.
    r = run(dir, {"valid", "phys_operation_hours", "--set", "trans1_lock_access_status=02"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(jsonLines(r.out)[0]["valid"], true);
    // --module may follow the command.
    r = run(dir, {"valid", "phys_operation_hours", "--set", "trans1_lock_access_status=2", "--module",
                  DTM_MODULE_FILE});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(jsonLines(r.out)[0]["valid"], true);
}

TEST(DtmhostCommands, DoubleDashEndsTheOptions) {
    TempDir dir;
    const Result r = run(dir, {"valid", "phys_operation_hours", "--set", "trans1_lock_access_status=2", "--", "150"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"id\":246,\"name\":\"phys_operation_hours\",\"valid\":true}\n"
                     "{\"id\":150,\"name\":\"trans1_lock_access_status\",\"valid\":true}\n");
}

// The last line of a run: what the host keeps, and after an abort apart
// from it what the abort discarded.
TEST(DtmhostCommands, RunTellsWhatItKeepsAndDiscards) {
    TempDir dir;
    const Result r =
        run(dir, {"run", "method_phys_factory_reset_device_specific", "--answer", "2712", "--abort-at", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out).back(), R"({"result":-2,"changed":{},"discarded":{"phys_factory_reset":2712}})");
    EXPECT_THAT(r.err, IsEmpty());
}

// Answers and parameters that the run never used are told, and so is the
// value that stood in for an action value no --action gave.
TEST(DtmhostCommands, RunTellsWhatWentUnusedAndWhatStoodIn) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const std::string reset = "method_phys_factory_reset_device_specific";
    const std::string sync = "method_integer_sync";
    for (const Case& c : {
             Case{{reset, "--answer", "2712", "--answer", "5"},
                  "dtmhost: --answer 5 (answer 2) was not used: the method asked for 1 value\n"},
             // method_integer_sync takes two parameters; the others none.
             Case{{sync, "--param", "a=trans1_nominal_diameter", "--param", "=4"}, ""},
             Case{{sync, "--param", "a=trans1_nominal_diameter", "--param", "=4", "--param", "=5"},
                  "dtmhost: --param =5 (parameter 3) was not used: the run was the same without it\n"},
             Case{{reset, "--answer", "2712", "--param", "x=1"},
                  "dtmhost: --param x=1 (parameter 1) was not used: the run was the same without it\n"},
             Case{{"meth_set_trans1_nominal_diameter", "--param", "=1", "--param", "b=trans1_nominal_diameter"},
                  "dtmhost: --param =1 (parameter 1) was not used: the run was the same without it and those after "
                  "it\n"
                  "dtmhost: --param b=trans1_nominal_diameter (parameter 2) was not used: the run was the same "
                  "without it\n"},
             Case{{"enter_access_code"},
                  "dtmhost: enter_access_code read its action value, but no --action named a variable: 0 stood in\n"
                  "dtmhost: enter_access_code put 0 as its action value, but no --action named a variable: it went "
                  "nowhere\n"},
             Case{{"convertphys_software_rev2integer"},
                  "dtmhost: convertphys_software_rev2integer read its action value as a text, but no --action named "
                  "a variable: an empty text stood in\n"},
             Case{{"enter_access_code", "--action", "trans1_lock_access_code"}, ""},
         }) {
        SCOPED_TRACE(c.args[0] + " " + std::to_string(c.args.size()));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "run");
        const Result r = run(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(lines(r.out).back(), StartsWith(R"({"result":0,)"));
        EXPECT_EQ(r.err, c.err);
    }
}

// What a method puts is checked as --set checks a value: the host keeps what
// fits the variable's type and size, and tells the rest on stderr.
TEST(DtmhostCommands, RunKeepsOnlyThePutsThatFitTheirVariable) {
    TempDir dir;
    struct Case {
        const char* variable;
        const char* value;
        const char* last;  // the run's last line
        const char* err;   // empty: nothing told
    };
    for (const Case& c : {
             Case{"trans1_nominal_diameter", "4", R"({"result":0,"changed":{"trans1_nominal_diameter":4}})", ""},
             Case{"trans1_nominal_diameter", "255", R"({"result":0,"changed":{"trans1_nominal_diameter":255}})", ""},
             Case{"trans1_nominal_diameter", "300", R"({"result":0,"changed":{}})",
                  "host: putLongValue of trans1_nominal_diameter refused: 300 does not fit trans1_nominal_diameter "
                  "(enumerated, 1 byte: 0 to 255)\n"},
             Case{"phys_factory_reset", "-32769", R"({"result":0,"changed":{}})",
                  "host: putLongValue of phys_factory_reset refused: -32769 does not fit phys_factory_reset "
                  "(integer, 2 bytes: -32768 to 32767)\n"},
             Case{"phys_tag_desc", "3", R"({"result":0,"changed":{}})",
                  "host: putLongValue of phys_tag_desc refused: phys_tag_desc takes a text, got the number 3\n"},
         }) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const Result r = run(dir, {"run", "method_integer_sync", "--param", std::string("a=") + c.variable, "--param",
                                   std::string("=") + c.value});
        ASSERT_EQ(r.status, 0) << r.err;
        // The call is shown as the method made it, kept or not.
        EXPECT_THAT(r.out, HasSubstr(std::string(R"({"operation":"putLongValue","variable":")") + c.variable +
                                     R"(","value":)" + c.value + "}"));
        EXPECT_EQ(lines(r.out).back(), c.last);
        EXPECT_EQ(r.err, c.err);
    }
}

// A refused put is told once, before what ends the run otherwise: an abort,
// or output that cannot be written.
TEST(DtmhostCommands, RunTellsRefusedPutsHoweverItEnds) {
    TempDir dir;
    const std::vector<std::string> args = {"run", "enter_private_code", "--action", "phys_blk_dd_reference", "--set",
                                           "phys_blk_dd_reference=100000"};
    const std::string refusal =
        "host: putLongValue of trans1_lock_access_code refused: 100000 does not fit trans1_lock_access_code "
        "(integer, 2 bytes: -32768 to 32767)\n";
    std::vector<std::string> aborting = args;
    aborting.insert(aborting.end(), {"--abort-at", "1"});
    Result r = run(dir, aborting);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(lines(r.out).back(), StartsWith(R"({"result":-2,)"));
    EXPECT_EQ(r.err, refusal);

    r = run(dir, args, {}, Output::full);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, refusal + "dtmhost: cannot write the output: No space left on device\n");
}

TEST(DtmhostCommands, ValuesSetReachTheAttributes) {
    TempDir dir;
    // The supervision page lists the service items under service access only.
    Result r = run(dir, {"show", "Tab_s_VQ_Z61_Supervision", "--set", "trans1_lock_access_status=2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("\"definition\":\"phys_operation_hours\""));
    r = run(dir, {"show", "Tab_s_VQ_Z61_Supervision"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, Not(HasSubstr("phys_operation_hours")));
}

TEST(DtmhostCommands, AcceptedValueFormsOfEveryType) {
    TempDir dir;
    for (const char* assignment :
         {"phys_ident_number=255", "phys_ident_number=+7", "phys_ident_number=007", "phys_factory_reset=-32768",
          "phys_blk_dd_reference=4294967295", "trans1_liner_thickness=1.5e3", "trans1_liner_thickness=-.5",
          "trans1_liner_thickness=nan", "trans1_liner_thickness=-INF", "trans1_liner_thickness=3.40282347e+38",
          "trans1_liner_thickness=1e-400", "trans1_liner_thickness=-1e-46", "phys_tag_desc=",
          "phys_tag_desc=Pump 7 = ok"}) {
        const Result r = run(dir, {"show", "physical_block", "--set", assignment});
        EXPECT_EQ(r.status, 0) << assignment << ": " << r.err;
    }
}

TEST(DtmhostCommands, RegisterAndUnregisterPrintTheFileTheyWrote) {
    TempDir dir;
    const fs::path store = dir.path() / "sub" / "registry.reg";
    Result r = run(dir, {"register"}, {{"DTM_REGISTRY_FILE", store.string()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(jsonLines(r.out)[0], (nlohmann::json{{"operation", "register"}, {"result", 0}, {"registryFile", store.string()}}));
    EXPECT_THAT(readFile(store), HasSubstr("\"DLLPATH\"="));
    r = run(dir, {"unregister"}, {{"DTM_REGISTRY_FILE", store.string()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(jsonLines(r.out)[0]["registryFile"], store.string());
    EXPECT_THAT(readFile(store), Not(HasSubstr("DLLPATH")));
}

TEST(DtmhostCommands, ResourceToAFileOrToStandardOutput) {
    TempDir dir;
    const fs::path file = dir.path() / "logo.bmp";
    Result r = run(dir, {"resource", "bitmap", "0103", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bitmap = readFile(file);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    EXPECT_EQ(jsonLines(r.out)[0], (nlohmann::json{{"resource", "bitmap"}, {"id", 103}, {"bytes", bitmap.size()},
                                                   {"file", file.string()}}));
    r = run(dir, {"resource", "bitmap", "103", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, bitmap);
    EXPECT_THAT(r.err, IsEmpty());
}

}  // namespace
