// Recording the module file's path: the walk over its components, on a
// file system of the test's own, and on this system; and the host's loading
// of the module file that it checked.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dtm/module.h"
#include "dtmhost/module_file.h"
#include "module/module_path.h"
#include "module/module_texts.h"
#include "module/registration.h"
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

// Renames a whole copy of the module file and one cut short over `module`
// in turn, a few times at each update(), as an update in progress might;
// the whole copy is left in place.
class Updater {
public:
    Updater(const std::filesystem::path& whole, const std::filesystem::path& cut, const std::filesystem::path& module) {
        if (pipe(go_) != 0 || pipe(done_) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            close(go_[1]);
            close(done_[0]);
            const std::filesystem::path next = module.parent_path() / "next";
            for (char byte = 0; read(go_[0], &byte, 1) == 1;) {
                for (int turn = 0; turn < 4; ++turn) {
                    for (const std::filesystem::path* file : {&cut, &whole}) {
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

// While a whole copy and one cut short are renamed over the module file in
// turn, each start loads a whole module that knows its path, or refuses the
// file; none is killed by a signal. Between updates, each start loads.
TEST(ModuleFileLoading, AFileRenamedOverTheModuleIsLoadedWholeOrRefused) {
#ifndef DTM_MODULE_FILE
    GTEST_SKIP() << "the module file is not known to this build";
#else
    TemporaryDirectory dir;
    const std::filesystem::path base = std::filesystem::canonical(dir.path());
    const std::filesystem::path whole = base / "whole", cut = base / "cut", module = base / "mod.so";
    std::filesystem::copy_file(DTM_MODULE_FILE, whole);
    std::filesystem::copy_file(DTM_MODULE_FILE, cut);
    std::filesystem::resize_file(cut, 1000000);
    std::filesystem::copy_file(whole, module);
    Updater updater(whole, cut, module);

    std::map<std::string, int> ends;
    const std::string refused = "cannot load module " + module.string() + ": ";
    for (int start = 0; start < 200; ++start) {
        const bool duringAnUpdate = start % 2 == 0;
        if (duringAnUpdate) updater.update();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends 0 loaded, 1 refused with the reason, 2 otherwise.
            try {
                dtmhost::ModuleFile loaded(module.string());
                _exit(modulePathOf(loaded) == module.string() ? 0 : 2);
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
                : WEXITSTATUS(status) == 1 ? "refused"
                                           : "ended otherwise")];
    }
    std::string seen;
    for (const auto& [end, count] : ends) seen += end + ": " + std::to_string(count) + "; ";
    EXPECT_EQ(ends["during an update, loaded"] + ends["during an update, refused"], 100) << seen;
    EXPECT_EQ(ends["between updates, loaded"], 100) << seen;
#endif
}

// Each ModuleFile loads the file it opened, also where another is loaded
// from the same file at the time, and nothing is left open afterwards.
TEST(ModuleFileLoading, EachLoadIsTheFileOpened) {
#ifndef DTM_MODULE_FILE
    GTEST_SKIP() << "the module file is not known to this build";
#else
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
        {
            // The same file again (a method's run repeated): the module
            // loaded already.
            dtmhost::ModuleFile again(first.string());
            EXPECT_EQ(again.getInformation, kept.getInformation);
        }
        // Another file, opened after the one above was given back: that
        // file, not the module loaded already.
        dtmhost::ModuleFile other(second.string());
        EXPECT_NE(other.getInformation, kept.getInformation);
        EXPECT_EQ(modulePathOf(other), second.string());
    }
    EXPECT_EQ(openDescriptors(), descriptors);
#endif
}

}  // namespace
