// Module files that cannot be loaded, each named with a terminal's escape, a
// lone 0x9b and a backslash, and the message that refuses each, with the
// path escaped once (also inside the loader's own message): what the host
// library throws and what dtmhost prints after "dtmhost: ".
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace module_refusals {

struct Refusal {
    std::filesystem::path file;
    std::string message;
};

// Makes the files in `base`: a text file, a position-independent
// executable, a library without the module's functions, and a name where
// nothing stands.
inline std::vector<Refusal> make(const std::filesystem::path& base) {
    const std::string name = "m\x1b[2J\x9b\\";
    const std::string shownName = "m\\x1b[2J\\x9b\\\\";
    for (const char* folder : {"text", "pie", "bare"}) std::filesystem::create_directory(base / folder);
    std::ofstream(base / "text" / name) << "not a module\n";
    std::filesystem::copy_file(DTM_FIXTURE_PIE, base / "pie" / name);
    std::filesystem::copy_file(DTM_FIXTURE_BESIDE, base / "bare" / name);
    auto shown = [&](const char* folder) { return (base / folder).string() + "/" + shownName; };
    return {
        {base / "text" / name, "cannot load module " + shown("text") + ": not an ELF file"},
        {base / "pie" / name, "cannot load module " + shown("pie") + ": " + shown("pie") +
                                  ": cannot dynamically load position-independent executable"},
        {base / "bare" / name, "module " + shown("bare") + " does not export GetAttributeCalculation: " +
                                   shown("bare") + ": undefined symbol: GetAttributeCalculation"},
        {base / "missing" / name, "cannot load module " + shown("missing") + ": No such file or directory"},
    };
}

}  // namespace module_refusals
