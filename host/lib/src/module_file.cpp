#include "dtmhost/module_file.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace dtmhost {

namespace {

template <class Fn>
Fn resolve(void* handle, const char* name, const std::string& path) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        const char* error = dlerror();
        throw std::runtime_error("module " + path + " does not export " + name + (error ? std::string(": ") + error : ""));
    }
    return reinterpret_cast<Fn>(symbol);
}

#if defined(__x86_64__)
constexpr Elf64_Half kNativeMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kNativeMachine = EM_AARCH64;
#else
constexpr Elf64_Half kNativeMachine = EM_NONE;  // not checked
#endif
constexpr unsigned char kNativeData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Everything the loader maps must lie inside the file: the loader maps a
// file's segments by their headers, and touching a page past the end of a
// truncated file kills the process (SIGBUS). Returns the reason the file is
// refused, or an empty text.
std::string refusal(int file) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);

    auto readAt = [&](std::uint64_t offset, void* out, std::size_t length) {
        if (offset > size || length > size - offset) return false;
        return ::pread(file, out, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
    };
    auto truncated = [&](std::uint64_t needed, const char* what) {
        return "the file is truncated: " + std::string(what) + " end at byte " + std::to_string(needed) +
               ", the file has " + std::to_string(size) + " bytes";
    };

    Elf64_Ehdr header{};
    if (!readAt(0, header.e_ident, SELFMAG) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (!readAt(0, &header, sizeof header)) return truncated(sizeof header, "its ELF header would");
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kNativeData)
        return "not a 64-bit ELF file of this machine's byte order";
    if (header.e_type != ET_DYN) return "not a shared library (ELF type " + std::to_string(header.e_type) + ")";
    if (kNativeMachine != EM_NONE && header.e_machine != kNativeMachine)
        return "built for another machine (ELF machine " + std::to_string(header.e_machine) + ")";
    if (header.e_phnum == 0 || header.e_phentsize < sizeof(Elf64_Phdr)) return "the file has no program headers";

    const std::uint64_t headersEnd = header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize;
    if (header.e_phoff > size || headersEnd > size || headersEnd < header.e_phoff)
        return truncated(headersEnd, "its program headers");
    for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(header.e_phoff + std::uint64_t{i} * header.e_phentsize, &segment, sizeof segment))
            return truncated(headersEnd, "its program headers");
        const std::uint64_t end = segment.p_offset + segment.p_filesz;
        if (segment.p_type == PT_LOAD && (end > size || end < segment.p_offset))
            return truncated(end, "its loaded segments");
    }
    if (header.e_shoff != 0) {
        const std::uint64_t sectionsEnd = header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize;
        if (header.e_shoff > size || sectionsEnd > size || sectionsEnd < header.e_shoff)
            return truncated(sectionsEnd, "its section headers");
    }
    return {};
}

// dlopen looks a name without a slash up in LD_LIBRARY_PATH, the run paths,
// the loader's cache and the system folders; a path with a slash is opened
// as it is. A name without one therefore means the file in the current
// folder, so that the file loaded is the file checked.
std::string inCurrentFolder(const std::string& path) {
    if (path.empty() || path.find('/') != std::string::npos) return path;
    return "./" + path;
}

std::string descriptorPath(int file) { return "/proc/self/fd/" + std::to_string(file); }

// Whether `path` names the file open at `file`.
bool namesTheFile(const char* path, int file) {
    struct stat viaPath {}, opened {};
    return path != nullptr && ::stat(path, &viaPath) == 0 && ::fstat(file, &opened) == 0 &&
           viaPath.st_dev == opened.st_dev && viaPath.st_ino == opened.st_ino;
}

// The name under which the loader opens the file open at `file` itself:
// "/proc/self/fd/N", where /proc is the kernel's and that name leads to the
// same file. Empty where there is no such name (no /proc in a container or
// a chroot, or another file system mounted there).
std::string descriptorName(int file) {
    std::string name = descriptorPath(file);
    return namesTheFile(name.c_str(), file) ? name : std::string();
}

// Whether another file has taken the place of the file open at `file`. The
// kernel's name for it then reads "PATH (deleted)", which leads nowhere (or
// to another file). A name that cannot be followed for another reason (a
// folder on the way that may not be searched) tells nothing.
bool replaced(int file) {
    errno = 0;
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(descriptorPath(file).c_str(), nullptr), &std::free);
    if (real == nullptr) return errno == ENOENT || errno == ENOTDIR;
    return !namesTheFile(real.get(), file);
}

// Whether the loader still knows a loaded library by the name of `file`.
// It compares the names of the libraries loaded with the name asked for
// before it opens a file, and it adds each name that found a library to
// that library's names: a later load of another file through the same
// descriptor number would get the library loaded before.
bool knownToLoader(int file) {
    void* library = dlopen(descriptorPath(file).c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr) {
        dlerror();
        return false;
    }
    dlclose(library);
    return true;
}

// Closes a descriptor that a library was loaded through, once the loader
// knows no library by its name any more. Until then it stays open, so that
// its number is not given to another file; those kept are looked at again
// with each descriptor given back.
void giveBack(int file) {
    static std::mutex mutex;
    // Never destroyed: a module file may be unloaded while the program ends.
    static auto* const kept = new std::vector<int>;
    const std::lock_guard lock(mutex);
    kept->push_back(file);
    std::erase_if(*kept, [](int descriptor) {
        if (knownToLoader(descriptor)) return false;
        ::close(descriptor);
        return true;
    });
}

}  // namespace

// The file is opened once and checked through the descriptor, and the
// loader is given the name of that descriptor: a file put in the path's
// place meanwhile is not the one loaded. The descriptor stays open while
// the module is loaded; the module finds its own path through it.
ModuleFile::ModuleFile(const std::string& path) : path_(named(path)) {
    const int file = path_.empty() ? -1 : ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const std::string reason = path_.empty() ? "no module file given" : file < 0 ? std::strerror(errno) : refusal(file);
    const std::string name = reason.empty() ? descriptorName(file) : std::string();
    if (name.empty()) {
        // Refused, or no name for the descriptor: then the path is loaded,
        // as checked.
        if (file >= 0) ::close(file);
    } else {
        fd_ = file;
    }
    if (!reason.empty())
        throw std::runtime_error("cannot load module " + (path_.empty() ? std::string("\"\"") : path_) + ": " + reason);
    try {
        handle_ = dlopen(name.empty() ? path_.c_str() : name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            const char* error = dlerror();
            throw std::runtime_error("cannot load module " + path_ + ": " + (error ? error : "unknown error"));
        }
        // The module records its own path while it loads, from the kernel's
        // name for the descriptor. A file replaced meanwhile is refused: the
        // module would not know its path, and the path names another file.
        if (fd_ >= 0 && replaced(fd_))
            throw std::runtime_error("cannot load module " + path_ + ": the file was replaced while it was loaded");
        getAttributeCalculation = resolve<GetAttributeCalculationFn>(handle_, "GetAttributeCalculation", path_);
        getAttributeCalcDataCategory =
            resolve<GetAttributeCalcDataCategoryFn>(handle_, "GetAttributeCalcDataCategory", path_);
        getInformation = resolve<GetInformationFn>(handle_, "GetInformation", path_);
        registerServer = resolve<DllRegisterServerFn>(handle_, "DllRegisterServer", path_);
        unregisterServer = resolve<DllUnregisterServerFn>(handle_, "DllUnregisterServer", path_);
    } catch (...) {
        unload();
        throw;
    }
}

ModuleFile::~ModuleFile() { unload(); }

void ModuleFile::unload() {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
    if (fd_ >= 0) giveBack(fd_);
    fd_ = -1;
}

std::string ModuleFile::named(const std::string& path) { return inCurrentFolder(path); }

std::string ModuleFile::defaultPath() {
    // The program's own folder, from the kernel's link to the running
    // program. Where that cannot be read (no /proc in a container or a
    // chroot, a path beyond the kernel's limit) or may be cut at the end of
    // the buffer, there is no default: the current folder is never taken
    // instead.
    char self[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self);
    std::string reason;
    if (n < 0) reason = std::string("/proc/self/exe: ") + std::strerror(errno);
    else if (static_cast<size_t>(n) >= sizeof self)
        reason = "/proc/self/exe holds a path of " + std::to_string(sizeof self) + " bytes or more";
    else if (n == 0 || self[0] != '/')
        reason = "/proc/self/exe holds no absolute path";
    if (!reason.empty()) throw std::runtime_error("the folder of the running program is unknown (" + reason + ")");
    const std::string exe(self, static_cast<size_t>(n));
    const std::string dir = exe.substr(0, exe.rfind('/'));
    // In the build tree the module is built beside the program; where both
    // are installed, it is in the module folder.
    const std::string beside = dir + "/" + DTM_DEFAULT_MODULE_NAME;
    const std::string installed = dir + "/" + DTM_MODULE_FROM_BINDIR + "/" + DTM_DEFAULT_MODULE_NAME;
    struct stat status {};
    if (::stat(beside.c_str(), &status) != 0 && ::stat(installed.c_str(), &status) == 0) return installed;
    return beside;
}

}  // namespace dtmhost
