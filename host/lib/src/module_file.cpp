#include "dtmhost/module_file.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "win/escaped.h"

namespace dtmhost {

namespace {

static_assert(std::is_same_v<ElfW(Phdr), Elf64_Phdr>, "the module file is checked as a 64-bit ELF file");

// An open file descriptor, closed when its owner goes.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

// A library loaded with dlopen, closed when its owner goes.
struct LibraryCloser {
    void operator()(void* handle) const noexcept { dlclose(handle); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

// The loader's own message for its last failure, as a message shows it: it
// quotes the path it was given.
std::string loaderError() {
    const char* error = dlerror();
    return error != nullptr ? win::escapedForMessage(error) : std::string("unknown error");
}

template <class Fn>
Fn resolve(void* handle, const char* name, const std::string& shownPath) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) throw std::runtime_error("module " + shownPath + " does not export " + name + ": " + loaderError());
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

// Whether `length` bytes at `offset` of `file` were read whole into `out`.
bool readAt(int file, std::uint64_t offset, void* out, std::size_t length) {
    auto* to = static_cast<char*>(out);
    while (length > 0) {
        const ssize_t n = ::pread(file, to, length, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        to += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// Everything the loader maps must lie inside the file: the loader maps a
// file's segments by their headers, and touching a page past the end of a
// truncated file kills the process (SIGBUS). Returns the reason the file is
// refused, or an empty text.
std::string refusal(int file) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);

    auto inFile = [&](std::uint64_t offset, void* out, std::size_t length) {
        return offset <= size && length <= size - offset && readAt(file, offset, out, length);
    };
    auto truncated = [&](std::uint64_t needed, const char* what) {
        return "the file is truncated: " + std::string(what) + " end at byte " + std::to_string(needed) +
               ", the file has " + std::to_string(size) + " bytes";
    };

    Elf64_Ehdr header{};
    if (!inFile(0, header.e_ident, SELFMAG) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (!inFile(0, &header, sizeof header)) return truncated(sizeof header, "its ELF header would");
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
        if (!inFile(header.e_phoff + std::uint64_t{i} * header.e_phentsize, &segment, sizeof segment))
            return truncated(headersEnd, "its program headers");
        const std::uint64_t end = segment.p_offset + segment.p_filesz;
        if (segment.p_type != PT_LOAD) continue;
        if (end > size || end < segment.p_offset) return truncated(end, "its loaded segments");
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

// Copies `length` bytes of this process's memory at `from` to `to`, through
// the kernel: a page that cannot be read (past the end of a file cut short
// after it was mapped) fails the copy instead of killing the process, and
// the bytes between a sanitizer's guarded objects are read as they are.
// Where the system refuses that call (a filter of system calls), the bytes
// are read directly.
[[gnu::no_sanitize_address]] bool copyFromMemory(ElfW(Addr) from, void* to, std::size_t length) {
    iovec local{to, length};
    iovec remote{reinterpret_cast<void*>(from), length};
    const ssize_t copied = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    if (copied >= 0 || (errno != ENOSYS && errno != EPERM)) return copied == static_cast<ssize_t>(length);
    const auto* source = reinterpret_cast<const volatile unsigned char*>(from);
    auto* target = static_cast<unsigned char*>(to);
    for (std::size_t i = 0; i < length; ++i) target[i] = source[i];
    return true;
}

// Where the loader placed a library, and its program headers as the loader
// holds them (valid while the library is loaded).
struct Image {
    ElfW(Addr) base = 0;
    const ElfW(Phdr)* headers = nullptr;
    std::size_t count = 0;
};

// The image of the library loaded as `handle`: the object whose load
// address and dynamic section are the loader's record of it.
bool imageOf(void* handle, Image& image) {
    struct link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        dlerror();
        return false;
    }
    struct Search {
        const link_map* map;
        Image* image;
        bool found;
    } search{map, &image, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) noexcept -> int {
            auto& s = *static_cast<Search*>(data);
            if (info->dlpi_addr != s.map->l_addr) return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type == PT_DYNAMIC &&
                    info->dlpi_addr + header.p_vaddr == reinterpret_cast<ElfW(Addr)>(s.map->l_ld)) {
                    *s.image = {info->dlpi_addr, info->dlpi_phdr, info->dlpi_phnum};
                    s.found = true;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.found;
}

// Bytes of the file that the loader maps at `address` (relative to the
// library's base) and nothing writes.
struct Range {
    std::uint64_t offset = 0;
    std::uint64_t address = 0;
    std::uint64_t length = 0;
};

// The ranges of the file that a library loaded from it holds as they are in
// the file: every loaded segment that is read but neither written nor
// executed, whole; and, inside a loaded segment that is read and executed
// but not written, what is not code: the notes (the build-id among them)
// and, where the file has section headers, its sections that are loaded
// and are neither code nor zeroed at load. Each range lies inside such a
// segment's bytes from the file, and its address is found from that
// segment's. Nothing of a segment that may not be read is taken.
std::vector<Range> comparedRanges(int file, const Elf64_Ehdr& header, const std::vector<Elf64_Phdr>& segments) {
    auto readOnly = [](const Elf64_Phdr& segment) {
        return segment.p_type == PT_LOAD && (segment.p_flags & (PF_R | PF_W)) == PF_R;
    };
    std::vector<Range> ranges;
    for (const Elf64_Phdr& segment : segments)
        if (readOnly(segment) && (segment.p_flags & PF_X) == 0)
            ranges.push_back({segment.p_offset, segment.p_vaddr, segment.p_filesz});
    // Bytes at `offset` that lie wholly inside a segment that is read and
    // executed.
    auto addBesideCode = [&](std::uint64_t offset, std::uint64_t length) {
        for (const Elf64_Phdr& segment : segments) {
            if (!readOnly(segment) || (segment.p_flags & PF_X) == 0 || offset < segment.p_offset ||
                length > segment.p_filesz || offset - segment.p_offset > segment.p_filesz - length)
                continue;
            ranges.push_back({offset, segment.p_vaddr + (offset - segment.p_offset), length});
            return;
        }
    };
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_NOTE) addBesideCode(segment.p_offset, segment.p_filesz);
    if (header.e_shoff != 0 && header.e_shentsize >= sizeof(Elf64_Shdr)) {
        for (Elf64_Half i = 0; i < header.e_shnum; ++i) {
            Elf64_Shdr section{};
            if (!readAt(file, header.e_shoff + std::uint64_t{i} * header.e_shentsize, &section, sizeof section)) break;
            if ((section.sh_flags & (SHF_ALLOC | SHF_EXECINSTR)) == SHF_ALLOC && section.sh_type != SHT_NOBITS)
                addBesideCode(section.sh_offset, section.sh_size);
        }
    }
    return ranges;
}

// Whether the library loaded as `handle` is the file open at `file`: it has
// the file's program headers, so that it is mapped as the file says, and it
// holds the file's bytes wherever the file maps what the loader does not
// change (comparedRanges: read-only data, symbol tables, relocations and
// notes). Its code is never compared: a debugger writes its breakpoints
// into it, a tracer's probe is written into every mapping of the file, and
// a live patch changes it, none of which makes the library another file. A
// file of another build is told apart by its build-id or its read-only
// data; where a library maps everything in one segment that is read and
// executed and has neither notes nor section headers, only its program
// headers are compared. Neither /proc nor any privilege is needed, and it
// holds on every file system (overlayfs too, where the loader's mappings
// name another device than the descriptor). The loader writes text
// relocations (which position-independent code has none of) into segments
// that are not writable: those in code are not seen, and those in the
// read-only bytes compared make the library compare unequal, so that it is
// refused as replaced.
bool isTheFile(void* handle, int file) {
    Image image;
    if (!imageOf(handle, image)) return false;
    Elf64_Ehdr header{};
    if (!readAt(file, 0, &header, sizeof header) || header.e_phnum != image.count) return false;
    std::vector<Elf64_Phdr> headers(image.count);
    if (!copyFromMemory(reinterpret_cast<ElfW(Addr)>(image.headers), headers.data(), headers.size() * sizeof(Elf64_Phdr)))
        return false;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        Elf64_Phdr inFile{};
        if (!readAt(file, header.e_phoff + i * header.e_phentsize, &inFile, sizeof inFile) ||
            std::memcmp(&inFile, &headers[i], sizeof inFile) != 0)
            return false;
    }
    constexpr std::size_t kChunk = 1 << 16;
    const std::unique_ptr<unsigned char[]> fromFile(new unsigned char[kChunk]), fromMemory(new unsigned char[kChunk]);
    for (const Range& range : comparedRanges(file, header, headers)) {
        for (std::uint64_t done = 0; done < range.length;) {
            const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, range.length - done));
            if (!readAt(file, range.offset + done, fromFile.get(), length) ||
                !copyFromMemory(image.base + range.address + done, fromMemory.get(), length) ||
                std::memcmp(fromFile.get(), fromMemory.get(), length) != 0)
                return false;
            done += length;
        }
    }
    return true;
}

// Whether the loader holds a library by the name `path` (or the file it
// names): it compares the names of the libraries loaded with the name asked
// for before it opens a file, so dlopen(path) would give that library.
bool heldByLoader(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr) {
        dlerror();
        return false;
    }
    dlclose(library);
    return true;
}

}  // namespace

// The file is opened once and checked through the descriptor, then loaded
// by its path, so that the loader, and everything that asks it (stack
// traces, debuggers, $ORIGIN, the loader's own messages), knows the module
// by that path. What was loaded is then compared with the file checked,
// which is read through the descriptor; a file put in the path's place
// meanwhile is unloaded before any of its functions is called (its
// constructors have run), and refused.
ModuleFile::ModuleFile(const std::string& path) : path_(named(path)) {
    // The path as every message shows it, escaped once.
    const std::string shown = path_.empty() ? std::string("\"\"") : win::escapedForMessage(path_);
    auto refused = [&](const std::string& reason) { return std::runtime_error("cannot load module " + shown + ": " + reason); };
    if (path_.empty()) throw refused("no module file given");

    Library library;
    {
        const Descriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.get() < 0) throw refused(std::strerror(errno));
        if (const std::string reason = refusal(file.get()); !reason.empty()) throw refused(reason);
        // The loader gives a library it holds by this name already, whatever
        // file the path names now.
        const bool held = heldByLoader(path_);
        library.reset(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL));
        if (library == nullptr) throw refused(loaderError());
        if (!isTheFile(library.get(), file.get())) {
            library.reset();
            throw refused(held ? "the file was replaced after this process loaded the module at that path, and the "
                                 "loader keeps the one loaded then"
                               : "the file was replaced while it was loaded");
        }
    }
    getAttributeCalculation = resolve<GetAttributeCalculationFn>(library.get(), "GetAttributeCalculation", shown);
    getAttributeCalcDataCategory =
        resolve<GetAttributeCalcDataCategoryFn>(library.get(), "GetAttributeCalcDataCategory", shown);
    getInformation = resolve<GetInformationFn>(library.get(), "GetInformation", shown);
    registerServer = resolve<DllRegisterServerFn>(library.get(), "DllRegisterServer", shown);
    unregisterServer = resolve<DllUnregisterServerFn>(library.get(), "DllUnregisterServer", shown);
    handle_ = library.release();
}

ModuleFile::~ModuleFile() {
    if (handle_ != nullptr) dlclose(handle_);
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
    // are installed, it is in the module folder. Where neither is there,
    // the installed module's path is given, so that the message about the
    // missing file names where an installed dtmhost looks for it.
    const std::string beside = dir + "/" + DTM_DEFAULT_MODULE_NAME;
    const std::string installed = dir + "/" + DTM_MODULE_FROM_BINDIR + "/" + DTM_DEFAULT_MODULE_NAME;
    struct stat status {};
    return ::stat(beside.c_str(), &status) == 0 ? beside : installed;
}

}  // namespace dtmhost
