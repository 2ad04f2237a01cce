// The module's own file on Linux.
#include "win/module_file.h"

#include <dirent.h>
#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace win {
namespace {

class LinuxFileSystem final : public ModuleFileSystem {
public:
    char separator() const override { return '/'; }

    std::uint32_t moduleFileName(ModuleHandle module, char* buffer, std::uint32_t size) override {
        if (buffer == nullptr || size == 0) return 0;
        buffer[0] = '\0';
        Dl_info info{};
        if (dladdr(module, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') return 0;
        // The loader keeps the name it was given, which may be relative to
        // the working directory at load time; record the real path instead.
        std::unique_ptr<char, decltype(&std::free)> real(realpath(info.dli_fname, nullptr), &std::free);
        if (!real) return 0;
        const std::size_t length = std::strlen(real.get());
        if (length >= size) {
            std::memcpy(buffer, real.get(), size - 1);
            buffer[size - 1] = '\0';
            return size;
        }
        std::memcpy(buffer, real.get(), length + 1);
        return static_cast<std::uint32_t>(length);
    }

    std::optional<std::string> findFile(const char* path) override {
        if (path == nullptr) return std::nullopt;
        const std::string full(path);
        const auto cut = full.rfind('/');
        if (cut == std::string::npos) return std::nullopt;
        const std::string name = full.substr(cut + 1);
        const std::string directory = cut == 0 ? std::string("/") : full.substr(0, cut);
        if (name.empty()) return std::nullopt;

        DIR* listing = opendir(directory.c_str());
        if (listing == nullptr) return std::nullopt;
        std::optional<std::string> found;
        while (const dirent* entry = readdir(listing)) {
            if (name == entry->d_name) {
                found = entry->d_name;
                break;
            }
        }
        closedir(listing);
        return found;
    }
};

// The handle of the module: the address of an object of its own.
const char moduleAnchor = 0;

}  // namespace

ModuleFileSystem& systemFileSystem() {
    static LinuxFileSystem fileSystem;
    return fileSystem;
}

ModuleHandle currentModuleHandle() { return &moduleAnchor; }

}  // namespace win
