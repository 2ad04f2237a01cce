// The commands of dtmhost.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace dtmhost::cli {

struct Options {
    std::string command;                    // empty for --version
    bool version = false;                   // --version
    // The command's arguments: the items of show and valid, the method of
    // run, TYPE ID FILE of resource (the ID in plain decimal).
    std::vector<std::string> arguments;
    std::string modulePath;                 // empty: the default module
    std::vector<std::string> assignments;  // --set NAME=VALUE
    std::vector<std::string> answers;      // --answer VALUE
    int abortAt = 0;                        // --abort-at N
    bool suppressAbort = false;             // --suppress-abort
    std::string actionVariable;             // --action NAME
    // --param NAME=ITEMID or --param =VALUE, the number in plain decimal.
    std::vector<std::string> parameters;
};

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsage = 2;

// Parses the command line into `options`. Help goes to `out` (the answer is
// then kSuccess), a usage error to `err` (kUsage); -1 when the command is to
// be run.
int parse(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err);

// Runs a command, or tells the versions (--version); the exit status.
// Throws std::invalid_argument for a mistake in what the user gave (an
// unknown name, a bad value) and other exceptions when the command cannot
// be done.
int run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace dtmhost::cli
