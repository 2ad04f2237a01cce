// The commands of dtmhost.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace dtmhost::cli {

struct Options {
    std::string command;
    std::vector<std::string> arguments;
    std::string modulePath;
    std::vector<std::string> assignments;  // --set NAME=VALUE
    std::vector<std::string> answers;      // --answer VALUE
    int abortAt = 0;                        // --abort-at N
    bool suppressAbort = false;             // --suppress-abort
    std::string actionVariable;             // --action NAME
    std::vector<std::string> parameters;    // --param NAME=ITEMID or --param =VALUE
};

// Parses the command line; throws std::invalid_argument with a message.
Options parse(int argc, char** argv);

// Runs a command; the exit status.
int run(const Options& options, std::ostream& out, std::ostream& err);

extern const char* const kUsage;

}  // namespace dtmhost::cli
