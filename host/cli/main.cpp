// dtmhost: loads an attribute-calculation module file as a host would and
// shows what it computes.
#include <iostream>
#include <stdexcept>

#include "commands.h"

int main(int argc, char** argv) {
    using namespace dtmhost::cli;
    Options options;
    if (int status = parse(argc, argv, options, std::cout, std::cerr); status >= 0) return status;
    try {
        return run(options, std::cout, std::cerr);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dtmhost: " << e.what() << "\n";
        return kUsage;
    } catch (const std::exception& e) {
        std::cerr << "dtmhost: " << e.what() << "\n";
        return kFailure;
    }
}
