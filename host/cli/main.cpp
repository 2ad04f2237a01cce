// dtmhost: loads an attribute-calculation module file as a host would and
// shows what it computes.
#include <iostream>
#include <stdexcept>

#include "commands.h"

int main(int argc, char** argv) {
    dtmhost::cli::Options options;
    try {
        options = dtmhost::cli::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dtmhost: " << e.what() << "\n" << dtmhost::cli::kUsage;
        return 2;
    }
    try {
        return dtmhost::cli::run(options, std::cout, std::cerr);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dtmhost: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dtmhost: " << e.what() << "\n";
        return 1;
    }
}
