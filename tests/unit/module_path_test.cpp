// Recording the module file's path: the walk over its components, on a
// file system of the test's own, and on this system; and the host's loading
// of the module file that it checked.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dtm/module.h"
#include "dtmhost/module_file.h"
#include "module/module_path.h"
#include "module/module_texts.h"
#include "module/registration.h"
#include "module_refusals.h"
#include "tools/deny_calls.h"
#include "win/registry.h"
#include "win/module_file.h"

namespace {

// Gives a fixed file name and finds the paths it was told about, under the
// name given for each. Behaves like the system's calls at the buffer's end.
class FakeFileSystem : public win::ModuleFileSystem {
public:
    FakeFileSystem(char separator, std::string fileName, std::map<std::string, std::string> names, bool fails = false)
        : separator_(separator), fileName_(std::move(fileName)), names_(std::move(names)), fails_(fails) {}

    char separator() const override { return separator_; }

    std::uint32_t moduleFileName(win::ModuleHandle module, char* buffer, std::uint32_t size) override {
        EXPECT_EQ(module, handle());
        if (fails_) return 0;
        const std::size_t length = fileName_.size();
        const std::size_t copied = length < size ? length : size - 1;
        std::memcpy(buffer, fileName_.data(), copied);
        buffer[copied] = '\0';
        return length < size ? static_cast<std::uint32_t>(length) : size;
    }

    std::optional<std::string> findFile(const char* path) override {
        searched.emplace_back(path);
        const auto found = names_.find(path);
        if (found == names_.end()) return std::nullopt;
        return found->second;
    }

    static win::ModuleHandle handle() {
        static const char module = 0;
        return &module;
    }

    std::vector<std::string> searched;

private:
    char separator_;
    std::string fileName_;
    std::map<std::string, std::string> names_;
    bool fails_;
};

struct PathCase {
    const char* what;
    char separator;
    std::string fileName;
    std::map<std::string, std::string> names;
    std::string modulePath;
    std::string moduleBasePath;
};

const std::map<std::string, std::string> kShortNames = {
    {"C:\\PROGRA~1", "Program Files"},
    {"C:\\PROGRA~1\\MORROW~1.DTM", "Morrowgen.DTMs"},
    {"C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL", "MGXVQPB152F0101.dll"},
};

std::map<std::string, std::string> without(std::map<std::string, std::string> names, const std::string& path) {
    names.erase(path);
    return names;
}

TEST(ModulePath, WalkReplacesEachComponentByTheNameFound) {
    // Paths of a given length: "C:\", the name, ".dll".
    auto pathOf = [](std::size_t length) { return "C:\\" + std::string(length - 7, 'a') + ".dll"; };
    const std::string longPath260 = pathOf(260);
    const std::string longestPath = pathOf(win::kMaxPath - 1);
    const std::string tooLongPath = pathOf(win::kMaxPath);
    const PathCase cases[] = {
        {"short names on a drive", '\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL", kShortNames,
         "C:\\Program Files\\Morrowgen.DTMs\\MGXVQPB152F0101.dll", "C:\\Program Files\\Morrowgen.DTMs\\MGXVQPB152F0101"},
        {"a middle component not found", '\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL",
         without(kShortNames, "C:\\PROGRA~1\\MORROW~1.DTM"), "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL",
         "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1"},
        {"the file not found", '\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL",
         without(kShortNames, "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL"), "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL",
         "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1"},
        {"a dot only in a directory", '\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL",
         {{"C:\\PROGRA~1", "Program Files"},
          {"C:\\PROGRA~1\\MORROW~1.DTM", "Morrowgen.DTMs"},
          {"C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL", "module"}},
         "C:\\Program Files\\Morrowgen.DTMs\\module", "C:\\Program Files\\Morrowgen.DTMs\\module"},
        {"a file on the drive itself", '\\', "C:\\X.DLL", {{"C:\\X.DLL", "x.dll"}}, "C:\\x.dll", "C:\\x"},
        {"no separator after the drive", '\\', "C:X.DLL", {}, "C:X.DLL", "C:X"},
        {"shorter than a drive", '\\', "C:", {}, "C:", "C:"},
        {"an empty component", '\\', "C:\\A\\\\B.DLL", {{"C:\\A", "Aa"}}, "C:\\A\\\\B.DLL", "C:\\A\\\\B"},
        {"no dot at all", '\\', "C:\\MODULE", {{"C:\\MODULE", "Module"}}, "C:\\Module", "C:\\Module"},
        {"a path of this system", '/', "/opt/dtm/lib/module.so",
         {{"/opt/dtm", "DTM"}, {"/opt/dtm/lib", "lib"}, {"/opt/dtm/lib/module.so", "module.so"}},
         "/opt/DTM/lib/module.so", "/opt/DTM/lib/module"},
        {"260 characters fit", '\\', longPath260, {{longPath260, "b.dll"}}, "C:\\b.dll", "C:\\b"},
        {"the system's limit fits", '\\', longestPath, {{longestPath, "b.dll"}}, "C:\\b.dll", "C:\\b"},
        {"beyond the system's limit", '\\', tooLongPath, {{tooLongPath, "b.dll"}}, "", ""},
    };
    for (const PathCase& c : cases) {
        FakeFileSystem fileSystem(c.separator, c.fileName, c.names);
        CStrPP path("old");
        CStrPP basePath("old");
        recordModulePath(fileSystem, FakeFileSystem::handle(), path, basePath);
        EXPECT_EQ(path.str(), c.modulePath) << c.what;
        EXPECT_EQ(basePath.str(), c.moduleBasePath) << c.what;
    }
}

TEST(ModulePath, EachComponentIsSearchedAsGivenUpToItsEnd) {
    FakeFileSystem fileSystem('\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL", kShortNames);
    CStrPP path;
    CStrPP basePath;
    recordModulePath(fileSystem, FakeFileSystem::handle(), path, basePath);
    EXPECT_EQ(fileSystem.searched, (std::vector<std::string>{"C:\\PROGRA~1", "C:\\PROGRA~1\\MORROW~1.DTM",
                                                             "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL"}));

    // The walk stops at the first component not found.
    FakeFileSystem missing('\\', "C:\\PROGRA~1\\MORROW~1.DTM\\MGXVQP~1.DLL", {});
    recordModulePath(missing, FakeFileSystem::handle(), path, basePath);
    EXPECT_EQ(missing.searched, std::vector<std::string>{"C:\\PROGRA~1"});
}

TEST(ModulePath, NoFileNameRecordsEmptyPaths) {
    FakeFileSystem fileSystem('\\', "C:\\X.DLL", {{"C:\\X.DLL", "x.dll"}}, /*fails=*/true);
    CStrPP path("old");
    CStrPP basePath("old");
    recordModulePath(fileSystem, FakeFileSystem::handle(), path, basePath);
    EXPECT_EQ(path.str(), "");
    EXPECT_EQ(basePath.str(), "");
}

// ---------------------------------------------------------------- this system

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm-path-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(ModulePath, SystemSearchGivesTheNameInTheDirectory) {
    TemporaryDirectory dir;
    std::filesystem::create_directory(dir.path() / "Sub Dir.d");
    auto& fileSystem = win::systemFileSystem();
    EXPECT_EQ(fileSystem.separator(), '/');
    EXPECT_EQ(fileSystem.findFile((dir.path() / "Sub Dir.d").c_str()), "Sub Dir.d");
    EXPECT_EQ(fileSystem.findFile((dir.path() / "sub dir.d").c_str()), std::nullopt);
    EXPECT_EQ(fileSystem.findFile((dir.path() / "missing" / "x").c_str()), std::nullopt);
    EXPECT_EQ(fileSystem.findFile((dir.path().string() + "/").c_str()), std::nullopt);
}

TEST(ModulePath, SystemFileNameIsTheRealPathAndNeverOverrunsTheBuffer) {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    auto& fileSystem = win::systemFileSystem();
    char buffer[win::kMaxPath];
    ASSERT_EQ(fileSystem.moduleFileName(win::currentModuleHandle(), buffer, win::kMaxPath), self.size());
    EXPECT_EQ(std::string(buffer), self);

    char small[8];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(fileSystem.moduleFileName(win::currentModuleHandle(), small, 4), 4u);
    EXPECT_EQ(std::string(small), self.substr(0, 3));
    EXPECT_EQ(small[4], 'x');
}

TEST(ModulePath, LoadingTheModuleRecordsItsRealPath) {
#ifndef DTM_MODULE_FILE
    GTEST_SKIP() << "the module file is not known to this build";
#else
    // Loaded through a link in another directory, the module records the
    // path of its file, before any of its functions is called.
    const std::string moduleFile = std::filesystem::canonical(DTM_MODULE_FILE).string();
    TemporaryDirectory dir;
    const auto link = dir.path() / "linked.so";
    std::filesystem::create_symlink(moduleFile, link);
    void* module = dlopen(link.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto getInformation = reinterpret_cast<GetInformationFn>(dlsym(module, "GetInformation"));
    ASSERT_NE(getInformation, nullptr);
    {
        std::unique_ptr<IModuleInformation> info(getInformation());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getModulePath().str(), moduleFile);
        EXPECT_EQ(info->getModuleBasePath().str(), moduleFile.substr(0, moduleFile.size() - 3));  // without ".so"
    }
    dlclose(module);
#endif
}

// A copy of the module file in `folder`, loaded; closed at the end.
class ModuleCopy {
public:
    explicit ModuleCopy(const std::filesystem::path& folder) {
#ifdef DTM_MODULE_FILE
        std::filesystem::create_directories(folder);
        path_ = folder / "module.so";
        std::filesystem::copy_file(DTM_MODULE_FILE, path_);
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    }
    ~ModuleCopy() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    const std::filesystem::path& path() const { return path_; }
    bool loaded() const { return handle_ != nullptr; }
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(dlsym(handle_, name));
    }
    std::string modulePath() const {
        std::unique_ptr<IModuleInformation> info(function<GetInformationFn>("GetInformation")());
        return info->getModulePath().str();
    }

private:
    std::filesystem::path path_;
    void* handle_ = nullptr;
};

// Names the registry file for the length of a test.
class RegistryFileSetting {
public:
    explicit RegistryFileSetting(const std::filesystem::path& file) {
        if (const char* old = std::getenv("DTM_REGISTRY_FILE")) saved_ = old;
        setenv("DTM_REGISTRY_FILE", file.c_str(), 1);
    }
    ~RegistryFileSetting() {
        if (saved_) setenv("DTM_REGISTRY_FILE", saved_->c_str(), 1);
        else unsetenv("DTM_REGISTRY_FILE");
    }

private:
    std::optional<std::string> saved_;
};

// Paths of 260 bytes and more, up to the system's limit, are recorded and
// registered.
TEST(ModulePath, AModuleDeepInFoldersRecordsAndRegistersItsPath) {
#ifndef DTM_MODULE_FILE
    GTEST_SKIP() << "the module file is not known to this build";
#else
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    for (std::size_t length : {std::size_t{300}, std::size_t{win::kMaxPath - 1}}) {
        SCOPED_TRACE(length);
        // Folders of up to 200 bytes, so that the module's path (folder,
        // "/module.so") is `length` bytes long.
        std::filesystem::path folder = base / std::to_string(length);
        const std::size_t wanted = length - std::strlen("/module.so");
        while (folder.string().size() < wanted) {
            const std::size_t rest = wanted - folder.string().size() - 1;
            folder /= std::string(std::min<std::size_t>(rest == 0 ? 1 : rest, 200), 'd');
        }
        ASSERT_EQ(folder.string().size(), wanted);
        ModuleCopy module(folder);
        ASSERT_TRUE(module.loaded()) << dlerror();
        EXPECT_EQ(module.modulePath(), module.path().string());
        EXPECT_EQ(module.modulePath().size(), length);

        const std::filesystem::path registryFile = base / ("registry" + std::to_string(length) + ".reg");
        RegistryFileSetting setting(registryFile);
        ASSERT_EQ(module.function<DllRegisterServerFn>("DllRegisterServer")(), 0);
        win::RegistryContents contents;
        std::string error;
        ASSERT_TRUE(win::RegistryStore(registryFile.string()).read(contents, error)) << error;
        const win::RegistryKey* key = contents.findKey(moduleRegistryKey());
        ASSERT_NE(key, nullptr);
        ASSERT_NE(key->findValue("DLLPATH"), nullptr);
        EXPECT_EQ(key->findValue("DLLPATH")->text(), module.path().string());
    }
#endif
}

// A line break in a folder's name: the path is recorded as it is, and the
// registration, which cannot store it, says so and leaves the registry file
// alone.
TEST(ModulePath, ALineBreakInAFolderNameIsToldAsTheReason) {
#ifndef DTM_MODULE_FILE
    GTEST_SKIP() << "the module file is not known to this build";
#else
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    ModuleCopy module(base / "line\nbreak");
    ASSERT_TRUE(module.loaded()) << dlerror();
    EXPECT_EQ(module.modulePath(), module.path().string());

    const std::filesystem::path registryFile = base / "registry.reg";
    RegistryFileSetting setting(registryFile);
    testing::internal::CaptureStderr();
    const std::int32_t result = module.function<DllRegisterServerFn>("DllRegisterServer")();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, kRegistrationFailed);
    EXPECT_NE(told.find("DllRegisterServer: the module's path holds a line break"), std::string::npos) << told;
    EXPECT_FALSE(std::filesystem::exists(registryFile));
#endif
}

// ---------------------------------------------------------------- loading

std::string modulePathOf(dtmhost::ModuleFile& module) {
    std::unique_ptr<IModuleInformation> info(module.getInformation());
    return info->getModulePath().str();
}

std::size_t openDescriptors() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// What the fixture module (a stand-in that exports a module's functions)
// tells through the environment: that its constructor ran (how it found the
// library it needs, where it needs one), that one of its functions was
// called. Cleared when made.
class FixtureMarks {
public:
    FixtureMarks() {
        unsetenv("DTM_FIXTURE_LOADED");
        unsetenv("DTM_FIXTURE_CALLED");
    }
    ~FixtureMarks() {
        unsetenv("DTM_FIXTURE_LOADED");
        unsetenv("DTM_FIXTURE_CALLED");
    }
    static std::string loaded() { return text(std::getenv("DTM_FIXTURE_LOADED")); }
    static bool called() { return std::getenv("DTM_FIXTURE_CALLED") != nullptr; }

private:
    static std::string text(const char* value) { return value != nullptr ? value : ""; }
};

// Whether the loader holds a library by the name `path`.
bool heldByLoader(const std::filesystem::path& path) {
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

// A whole copy of `from` renamed over `path`, as an update does.
void renameCopyOver(const std::filesystem::path& from, const std::filesystem::path& path) {
    const std::filesystem::path next = path.parent_path() / ".next";
    std::filesystem::copy_file(from, next, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(next, path);
}

// Renames whole copies of the module file and of another whole module file
// (the fixture) over `module` in turn, a few times at each update(), as
// updates might; the module file is left in place.
class Updater {
public:
    Updater(const std::filesystem::path& whole, const std::filesystem::path& other, const std::filesystem::path& module) {
        if (pipe(go_) != 0 || pipe(done_) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            close(go_[1]);
            close(done_[0]);
            const std::filesystem::path next = module.parent_path() / "next";
            for (char byte = 0; read(go_[0], &byte, 1) == 1;) {
                for (int turn = 0; turn < 4; ++turn) {
                    for (const std::filesystem::path* file : {&other, &whole}) {
                        std::error_code failed;
                        std::filesystem::copy_file(*file, next, std::filesystem::copy_options::overwrite_existing, failed);
                        if (failed || rename(next.c_str(), module.c_str()) != 0) _exit(1);
                    }
                }
                if (write(done_[1], &byte, 1) != 1) _exit(1);
            }
            _exit(0);
        }
        close(go_[0]);
        close(done_[1]);
    }
    ~Updater() {
        close(go_[1]);
        close(done_[0]);
        if (process_ > 0) waitpid(process_, nullptr, 0);
    }
    void update() { EXPECT_EQ(write(go_[1], "u", 1), 1); }
    bool updated() {
        char byte = 0;
        return read(done_[0], &byte, 1) == 1;
    }

private:
    int go_[2] = {-1, -1};
    int done_[2] = {-1, -1};
    pid_t process_ = -1;
};

// While whole module files (the module, the fixture) are renamed over the
// module file in turn, each start loads one of them whole, the module
// knowing its path, or refuses the file; none is killed by a signal.
// Between updates, each start loads the module. (A file cut short that is
// renamed over the module, or one rewritten in place, may stop a start with
// a signal, as it would any program that loads libraries.)
TEST(ModuleFileLoading, AFileRenamedOverTheModuleIsLoadedWholeOrRefused) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path whole = base / "whole", other = base / "other", module = base / "mod.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, whole);
    std::filesystem::copy_file(DTM_FIXTURE_MODULE, other);
    std::filesystem::copy_file(whole, module);
    Updater updater(whole, other, module);

    std::map<std::string, int> ends;
    const std::string refused = "cannot load module " + module.string() + ": ";
    for (int start = 0; start < 200; ++start) {
        const bool duringAnUpdate = start % 2 == 0;
        if (duringAnUpdate) updater.update();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends 0 loaded the module, 3 loaded the fixture, 1 refused with
            // the reason, 2 otherwise.
            try {
                dtmhost::ModuleFile loaded(module.string());
                std::unique_ptr<IModuleInformation> info(loaded.getInformation());
                if (info == nullptr) _exit(FixtureMarks::loaded() == "alone" ? 3 : 2);
                _exit(info->getModulePath().str() == module.string() ? 0 : 2);
            } catch (const std::runtime_error& e) {
                _exit(std::string(e.what()).starts_with(refused) ? 1 : 2);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (duringAnUpdate) {
            ASSERT_TRUE(updater.updated());
        }
        ++ends[std::string(duringAnUpdate ? "during an update, " : "between updates, ") +
               (WIFSIGNALED(status)       ? "killed by " + std::string(strsignal(WTERMSIG(status)))
                : WEXITSTATUS(status) == 0 ? "loaded"
                : WEXITSTATUS(status) == 3 ? "loaded the other"
                : WEXITSTATUS(status) == 1 ? "refused"
                                           : "ended otherwise")];
    }
    std::string seen;
    for (const auto& [end, count] : ends) seen += end + ": " + std::to_string(count) + "; ";
    EXPECT_EQ(ends["during an update, loaded"] + ends["during an update, loaded the other"] +
                  ends["during an update, refused"],
              100)
        << seen;
    EXPECT_EQ(ends["between updates, loaded"], 100) << seen;
}

// Each ModuleFile loads the file it opened, also where another is loaded
// from the same file at the time, and nothing is left open afterwards.
TEST(ModuleFileLoading, EachLoadIsTheFileOpened) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path first = base / "first.so", second = base / "second.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, first);
    std::filesystem::copy_file(DTM_MODULE_FILE, second);
    const std::size_t descriptors = openDescriptors();
    {
        dtmhost::ModuleFile kept(first.string());
        EXPECT_EQ(kept.path(), first.string());
        EXPECT_EQ(modulePathOf(kept), first.string());
        EXPECT_EQ(openDescriptors(), descriptors);
        {
            // The same file again (a method's run repeated): the module
            // loaded already.
            dtmhost::ModuleFile again(first.string());
            EXPECT_EQ(again.getInformation, kept.getInformation);
        }
        // Another file: that file, not the module loaded already.
        dtmhost::ModuleFile other(second.string());
        EXPECT_NE(other.getInformation, kept.getInformation);
        EXPECT_EQ(modulePathOf(other), second.string());
    }
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_FALSE(heldByLoader(first));
    EXPECT_FALSE(heldByLoader(second));
}

// The loader, and so everything that asks it (a sanitizer's stack traces,
// a debugger, the module itself), knows the module by the path given, as
// given: a relative path stays relative.
TEST(ModuleFileLoading, TheLoaderKnowsTheModuleByThePathGiven) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path module = base / "module.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, module);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(base);
    for (const std::string& path : {module.string(), std::string("module.so")}) {
        SCOPED_TRACE(path);
        dtmhost::ModuleFile loaded(path);
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(loaded.getInformation), &info), 0);
        EXPECT_EQ(std::string(info.dli_fname), loaded.path());
        EXPECT_EQ(loaded.path(), path == "module.so" ? "./module.so" : path);
        // The name that dl_iterate_phdr gives a sanitizer's symboliser.
        void* handle = dlopen(loaded.path().c_str(), RTLD_LAZY | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        link_map* map = nullptr;
        ASSERT_EQ(dlinfo(handle, RTLD_DI_LINKMAP, &map), 0);
        EXPECT_EQ(std::string(map->l_name), loaded.path());
        dlclose(handle);
        EXPECT_TRUE(heldByLoader(loaded.path()));
        EXPECT_EQ(modulePathOf(loaded), module.string());
    }
    std::filesystem::current_path(before);
}

// A module that needs a library of its own finds it beside itself, through
// the run path $ORIGIN, which is the folder of the path given.
TEST(ModuleFileLoading, AModuleFindsALibraryBesideItThroughOrigin) {
    const std::filesystem::path beside = DTM_FIXTURE_BESIDE;
    ASSERT_FALSE(heldByLoader(beside.filename())) << "another part of the test program holds the library";
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    std::filesystem::copy_file(DTM_FIXTURE_ORIGIN_MODULE, base / "module.so");
    std::filesystem::copy_file(beside, base / beside.filename());
    FixtureMarks marks;
    {
        dtmhost::ModuleFile loaded((base / "module.so").string());
        EXPECT_EQ(FixtureMarks::loaded(), "with the library beside it");
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(loaded.getInformation), &info), 0);
        EXPECT_EQ(std::string(info.dli_fname), (base / "module.so").string());
    }
    EXPECT_FALSE(FixtureMarks::called());
}

// An ELF file's bytes, and where its sections and its dynamic symbols lie.
class ElfFile {
public:
    explicit ElfFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string& bytes() const { return bytes_; }

    // The section named `name`; one of no bytes where there is none.
    Elf64_Shdr section(std::string_view name) const {
        const auto header = at<Elf64_Ehdr>(0);
        const Elf64_Shdr names = sectionAt(header.e_shstrndx);
        for (Elf64_Half i = 0; i < header.e_shnum; ++i) {
            const Elf64_Shdr section = sectionAt(i);
            if (textAt(names.sh_offset + section.sh_name) == name) return section;
        }
        return {};
    }

    // Where the dynamic symbol `name` (a function's code) lies in the file;
    // 0 where it is not found.
    std::uint64_t symbolOffset(std::string_view name) const {
        const auto header = at<Elf64_Ehdr>(0);
        const Elf64_Shdr symbols = section(".dynsym");
        const Elf64_Shdr names = sectionAt(symbols.sh_link);
        for (std::uint64_t i = 0; i < symbols.sh_size / sizeof(Elf64_Sym); ++i) {
            const auto symbol = at<Elf64_Sym>(symbols.sh_offset + i * sizeof(Elf64_Sym));
            if (symbol.st_value == 0 || textAt(names.sh_offset + symbol.st_name) != name) continue;
            for (Elf64_Half j = 0; j < header.e_phnum; ++j) {
                const auto segment = at<Elf64_Phdr>(header.e_phoff + j * header.e_phentsize);
                if (segment.p_type == PT_LOAD && symbol.st_value >= segment.p_vaddr &&
                    symbol.st_value - segment.p_vaddr < segment.p_filesz)
                    return segment.p_offset + (symbol.st_value - segment.p_vaddr);
            }
        }
        return 0;
    }

    // The file, with one byte of `text` in the section `name` changed, or,
    // without a text, the section's last byte, written to `path`.
    void writeChanged(std::string_view name, std::string_view text, const std::filesystem::path& path) const {
        const Elf64_Shdr found = section(name);
        ASSERT_GT(found.sh_size, 0u) << name;
        std::size_t offset = found.sh_offset + found.sh_size - 1;
        if (!text.empty()) {
            offset = bytes_.find(text, found.sh_offset);
            ASSERT_TRUE(offset != std::string::npos && offset + text.size() <= found.sh_offset + found.sh_size)
                << text << " in " << name;
        }
        std::string changed = bytes_;
        changed[offset] = static_cast<char>(changed[offset] ^ 0x20);
        std::ofstream(path, std::ios::binary) << changed;
    }

private:
    template <class T>
    T at(std::uint64_t offset) const {
        T value{};
        if (offset <= bytes_.size() && sizeof value <= bytes_.size() - offset)
            std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }
    Elf64_Shdr sectionAt(std::size_t index) const {
        const auto header = at<Elf64_Ehdr>(0);
        return at<Elf64_Shdr>(header.e_shoff + index * header.e_shentsize);
    }
    std::string_view textAt(std::uint64_t offset) const {
        return offset < bytes_.size() ? std::string_view(bytes_.c_str() + offset) : std::string_view();
    }

    std::string bytes_;
};

// ------------------------------------------- between the check and the load

// Where a swap is pending, this program's dlopen renames a file over a path
// the next time a library is loaded (not only looked up), just before the
// loader is called: as an update could do between the host's check of the
// module file and its load.
struct Swap {
    std::filesystem::path file;
    std::filesystem::path over;
};

std::optional<Swap>& pendingSwap() {
    static std::optional<Swap> swap;
    return swap;
}

// Where set, this program's dlopen gives the next library that it loads (not
// only looks up) to this, once, before it returns: as a debugger is told of
// a library by the loader, and writes its breakpoints into it, inside
// dlopen.
std::function<void(void*)>& whenLoaded() {
    static std::function<void(void*)> told;
    return told;
}

}  // namespace

extern "C" void* dlopen(const char* file, int mode) noexcept {
    using Dlopen = void* (*)(const char*, int);
    static const auto loader = reinterpret_cast<Dlopen>(dlsym(RTLD_NEXT, "dlopen"));
    if ((mode & RTLD_NOLOAD) != 0) return loader(file, mode);
    if (std::optional<Swap>& swap = pendingSwap(); swap) {
        const int renamed = rename(swap->file.c_str(), swap->over.c_str());
        EXPECT_EQ(renamed, 0) << std::strerror(errno);
        swap.reset();
    }
    void* library = loader(file, mode);
    if (library != nullptr && whenLoaded()) std::exchange(whenLoaded(), nullptr)(library);
    return library;
}

namespace {

// A file put in the module's place between its check and its load is
// unloaded and refused before any of its functions is called; its
// constructors have run. The module swapped in for another file is refused
// the same way, and so is another build of the same library: another
// build-id, or the same build-id with other read-only data, also where the
// library's code lies in one segment with its data. Nothing is left loaded
// or open.
TEST(ModuleFileLoading, AFileSwappedInBetweenTheCheckAndTheLoadIsNeverCalledInto) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path module = base / "mod.so", swapped = base / "swapped";
    const std::string refused = "cannot load module " + module.string() + ": the file was replaced while it was loaded";
    const std::filesystem::path moduleBuildId = base / "module-build-id", moduleData = base / "module-data",
                                oneSegmentBuildId = base / "one-build-id", oneSegmentData = base / "one-data";
    ASSERT_NO_FATAL_FAILURE(ElfFile(DTM_MODULE_FILE).writeChanged(".note.gnu.build-id", "", moduleBuildId));
    ASSERT_NO_FATAL_FAILURE(
        ElfFile(DTM_MODULE_FILE).writeChanged(".rodata", "the module's path holds a line break", moduleData));
    ASSERT_NO_FATAL_FAILURE(ElfFile(DTM_FIXTURE_ONE_SEGMENT).writeChanged(".note.gnu.build-id", "", oneSegmentBuildId));
    ASSERT_NO_FATAL_FAILURE(ElfFile(DTM_FIXTURE_ONE_SEGMENT).writeChanged(".rodata", "alone", oneSegmentData));
    struct Case {
        const char* what;
        std::filesystem::path checked;
        std::filesystem::path swappedIn;
        std::string loaded;  // what the fixture's constructor said
        bool moduleSwappedIn;
    };
    const Case cases[] = {
        {"the fixture swapped in for the module", DTM_MODULE_FILE, DTM_FIXTURE_MODULE, "alone", false},
        {"the module swapped in for the fixture", DTM_FIXTURE_MODULE, DTM_MODULE_FILE, "", true},
        {"the module of another build-id", DTM_MODULE_FILE, moduleBuildId, "", true},
        {"the module of its build-id with other read-only data", DTM_MODULE_FILE, moduleData, "", true},
        {"a library of one segment of another build-id", DTM_FIXTURE_ONE_SEGMENT, oneSegmentBuildId, "alone", false},
        {"a library of one segment with other read-only data", DTM_FIXTURE_ONE_SEGMENT, oneSegmentData, "Alone", false},
    };
    const std::size_t descriptors = openDescriptors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::copy_file(c.checked, module, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(c.swappedIn, swapped, std::filesystem::copy_options::overwrite_existing);
        FixtureMarks marks;
        pendingSwap() = Swap{swapped, module};
        try {
            dtmhost::ModuleFile loaded(module.string());
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), refused);
        }
        EXPECT_FALSE(pendingSwap().has_value()) << "nothing was loaded";
        EXPECT_EQ(FixtureMarks::loaded(), c.loaded);
        EXPECT_FALSE(FixtureMarks::called());
        EXPECT_FALSE(heldByLoader(module));
        EXPECT_EQ(openDescriptors(), descriptors);

        // Loaded again, the file now in the path's place is the file checked.
        dtmhost::ModuleFile again(module.string());
        std::unique_ptr<IModuleInformation> info(again.getInformation());
        EXPECT_EQ(info != nullptr, c.moduleSwappedIn);
        if (info != nullptr) {
            EXPECT_EQ(info->getModulePath().str(), module.string());
        }
    }
}

// ------------------------------------ what a debugger or a tracer writes

#if defined(__x86_64__)
// A breakpoint instruction (int3) written into code loaded, as a debugger
// writes one: the page made writable, the byte written, the page's
// protection put back. putBack() restores the byte the same way.
class Breakpoint {
public:
    static constexpr unsigned char kInstruction = 0xcc;

    explicit Breakpoint(void* code) : code_(static_cast<volatile unsigned char*>(code)), replaced_(*code_) {
        write(kInstruction);
    }
    // Why the breakpoint could not be written; empty where it was.
    const std::string& error() const { return error_; }
    unsigned char inCode() const { return *code_; }
    void putBack() { write(replaced_); }

private:
    void write(unsigned char byte) {
        const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        void* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(code_) & ~(pageSize - 1));
        if (mprotect(page, pageSize, PROT_READ | PROT_WRITE) != 0) {
            error_ = std::string("the module's code cannot be made writable: ") + std::strerror(errno);
            return;
        }
        *code_ = byte;
        ASSERT_EQ(mprotect(page, pageSize, PROT_READ | PROT_EXEC), 0) << std::strerror(errno);
    }

    volatile unsigned char* code_;
    unsigned char replaced_;
    std::string error_;
};
#endif

// A debugger writes its breakpoints into the module's code as the loader
// tells it of the module, inside dlopen, or into the module loaded, before a
// method's run repeated loads the same path again while the first load is
// held. Neither load is refused, and the module answers once the byte is put
// back.
TEST(ModuleFileLoading, ABreakpointInTheModulesCodeNeverRefusesIt) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the breakpoint written is x86-64's instruction";
#else
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    struct Case {
        const char* what;
        const char* file;
        bool insideDlopen;
        bool isModule;  // else the fixture, which answers nothing
    };
    const Case cases[] = {
        {"the module, inside dlopen", DTM_MODULE_FILE, true, true},
        {"the module, after its first load", DTM_MODULE_FILE, false, true},
        {"a library of one segment, inside dlopen", DTM_FIXTURE_ONE_SEGMENT, true, false},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path module = base / (std::to_string(++count) + ".so");
        std::filesystem::copy_file(c.file, module);
        FixtureMarks marks;
        std::optional<Breakpoint> breakpoint;
        if (c.insideDlopen) whenLoaded() = [&](void* library) { breakpoint.emplace(dlsym(library, "GetInformation")); };
        try {
            dtmhost::ModuleFile first(module.string());
            if (!breakpoint) breakpoint.emplace(reinterpret_cast<void*>(first.getInformation));
            if (!breakpoint->error().empty()) GTEST_SKIP() << breakpoint->error();
            EXPECT_EQ(breakpoint->inCode(), Breakpoint::kInstruction);
            dtmhost::ModuleFile again(module.string());
            EXPECT_EQ(again.getInformation, first.getInformation);
            breakpoint->putBack();
            std::unique_ptr<IModuleInformation> info(first.getInformation());
            EXPECT_EQ(info != nullptr, c.isModule);
            if (info != nullptr) {
                EXPECT_EQ(info->getModulePath().str(), module.string());
            }
            EXPECT_EQ(FixtureMarks::called(), !c.isModule);
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
        whenLoaded() = nullptr;
    }
#endif
}

// The kernel's tracing file system: where it is mounted, or, where it is
// not, mounted on a folder of its own for as long as this lives (as root).
class Tracing {
public:
    Tracing() {
        std::ifstream mounts("/proc/self/mounts");
        for (std::string source, folder, type, rest; mounts >> source >> folder >> type && std::getline(mounts, rest);) {
            if (type == "tracefs" && folder.find('\\') == std::string::npos) {
                folder_ = folder;
                return;
            }
        }
        if (mount("nodev", mountPoint_.path().c_str(), "tracefs", 0, nullptr) != 0) {
            error_ = std::string("tracefs is not mounted and cannot be: ") + std::strerror(errno);
            return;
        }
        folder_ = mountPoint_.path();
        mounted_ = true;
    }
    ~Tracing() {
        if (mounted_ && umount2(folder_.c_str(), 0) != 0) umount2(folder_.c_str(), MNT_DETACH);
    }
    Tracing(const Tracing&) = delete;
    Tracing& operator=(const Tracing&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Why there is no tracefs; empty where there is.
    const std::string& error() const { return error_; }

private:
    TemporaryDirectory mountPoint_;
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string error_;
};

// A probe on the instruction at `offset` of `file`, defined and enabled
// through tracefs under a name of this process's own, as a tracer sets one;
// removed when it goes.
class Probe {
public:
    Probe(const std::filesystem::path& tracing, const std::filesystem::path& file, std::uint64_t offset)
        : events_(tracing / "uprobe_events"), name_("dtm_module_test_" + std::to_string(getpid())),
          enable_(tracing / "events" / "uprobes" / name_ / "enable") {
        char at[32];
        std::snprintf(at, sizeof at, ":0x%llx", static_cast<unsigned long long>(offset));
        if (error_ = append(events_, "p:" + name_ + " " + file.string() + at); !error_.empty()) return;
        defined_ = true;
        if (error_ = append(enable_, "1"); !error_.empty()) return;
        enabled_ = true;
    }
    ~Probe() {
        if (enabled_) {
            EXPECT_EQ(append(enable_, "0"), "");
        }
        if (defined_) {
            EXPECT_EQ(append(events_, "-:" + name_), "");
        }
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Why the probe could not be set; empty where it was.
    const std::string& error() const { return error_; }

private:
    // Adds `text` to a file of tracefs (never truncating it: that would
    // remove every probe); the reason where it cannot.
    static std::string append(const std::filesystem::path& file, const std::string& text) {
        const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) return file.string() + ": " + std::strerror(errno);
        const bool whole = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        const std::string reason = whole ? "" : "writing " + text + " to " + file.string() + ": " + std::strerror(errno);
        close(fd);
        return reason;
    }

    std::filesystem::path events_;
    std::string name_;
    std::filesystem::path enable_;
    bool defined_ = false;
    bool enabled_ = false;
    std::string error_;
};

// A tracer's probe on the module's GetInformation, which the kernel writes
// into every mapping of the file, before the module is loaded: the module
// loads with the probe in its code, and answers through it.
TEST(ModuleFileLoading, AProbeInTheModulesCodeNeverRefusesIt) {
    TemporaryDirectory dir;
    const std::filesystem::path module = std::filesystem::canonical(dir.path()) / "module.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, module);
    const ElfFile file(module);
    const std::uint64_t offset = file.symbolOffset("GetInformation");
    ASSERT_NE(offset, 0u);
    const Tracing tracing;
    if (!tracing.error().empty()) GTEST_SKIP() << tracing.error();
    const Probe probe(tracing.folder(), module, offset);
    if (!probe.error().empty()) GTEST_SKIP() << "no probe can be set: " << probe.error();

    dtmhost::ModuleFile loaded(module.string());
    if (*reinterpret_cast<const volatile char*>(loaded.getInformation) == file.bytes()[offset])
        GTEST_SKIP() << "the kernel wrote no probe into the module's mapping";
    std::unique_ptr<IModuleInformation> info(loaded.getInformation());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getModulePath().str(), module.string());
}

// Where a filter of system calls refuses process_vm_readv (a container's or
// a service's), through which the loaded library's memory is read, the
// memory is read directly: the module loads, and a file swapped in is
// refused as anywhere else.
TEST(ModuleFileLoading, WhereTheSystemRefusesToCopyMemoryTheLibraryIsReadDirectly) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path module = base / "mod.so", swapped = base / "swapped";
    std::filesystem::copy_file(DTM_MODULE_FILE, module);
    std::filesystem::copy_file(DTM_FIXTURE_MODULE, swapped);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends 0 as expected; 1 no filter; 2 the module not loaded; 3 the
        // file swapped in not refused.
        char byte = 0, copy = 1;
        iovec local{&copy, 1}, remote{&byte, 1};
        if (!test_tools::denyCalls({SYS_process_vm_readv}) ||
            process_vm_readv(getpid(), &local, 1, &remote, 1, 0) != -1 || errno != EPERM)
            _exit(1);
        try {
            dtmhost::ModuleFile loaded(module.string());
            std::unique_ptr<IModuleInformation> info(loaded.getInformation());
            if (info == nullptr || info->getModulePath().str() != module.string()) _exit(2);
        } catch (const std::exception&) {
            _exit(2);
        }
        pendingSwap() = Swap{swapped, module};
        try {
            dtmhost::ModuleFile loaded(module.string());
            _exit(3);
        } catch (const std::runtime_error& e) {
            _exit(std::string(e.what()).ends_with(": the file was replaced while it was loaded") ? 0 : 3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The loader gives a library it holds by the path asked for, without
// looking at the file there. A process that loads a path again after the
// file was replaced gets the module it holds where the new file has the same
// contents, and is refused otherwise; once the first load is gone, the new
// file is loaded.
TEST(ModuleFileLoading, APathLoadedAgainAfterItsFileWasReplacedIsRefusedUnlessItIsTheSameFile) {
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path module = base / "mod.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, module);
    const std::string refused = "cannot load module " + module.string() +
                                ": the file was replaced after this process loaded the module at that path, and the "
                                "loader keeps the one loaded then";
    FixtureMarks marks;
    {
        dtmhost::ModuleFile first(module.string());
        renameCopyOver(DTM_MODULE_FILE, module);
        {
            dtmhost::ModuleFile sameContents(module.string());
            EXPECT_EQ(sameContents.getInformation, first.getInformation);
        }
        renameCopyOver(DTM_FIXTURE_MODULE, module);
        try {
            dtmhost::ModuleFile replaced(module.string());
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), refused);
        }
        EXPECT_EQ(FixtureMarks::loaded(), "") << "the loader gave the module it held";
        EXPECT_EQ(modulePathOf(first), module.string());
    }
    EXPECT_FALSE(heldByLoader(module));
    dtmhost::ModuleFile fixture(module.string());
    EXPECT_EQ(FixtureMarks::loaded(), "alone");
    EXPECT_EQ(fixture.getInformation(), nullptr);
}

// Every message shows the path escaped, once, also where the loader's own
// message quotes it: a terminal's escape, a lone 0x9b and a backslash.
TEST(ModuleFileLoading, MessagesShowThePathEscaped) {
    TemporaryDirectory dir;
    for (const auto& c : module_refusals::make(std::filesystem::canonical(dir.path()))) {
        SCOPED_TRACE(c.file.parent_path().filename().string());
        try {
            dtmhost::ModuleFile loaded(c.file.string());
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
