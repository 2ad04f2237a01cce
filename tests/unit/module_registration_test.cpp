// Registration of the module into a registry file of the test's own.
#include <gtest/gtest.h>

#include <grp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "dtm/module.h"
#include "module/module_texts.h"
#include "module/registration.h"
#include "win/file_write.h"
#include "win/registry.h"

namespace {

using namespace std::string_literals;

const std::string kOurKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Tarsival Flow / 61 / PA / V2.00.01...V2.02.02";

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// What `work` answers when run by an ordinary user: in a child process that
// the superuser has made uid 4242 and gid 4242, in no other group.
std::string asAnotherUser(const std::function<std::string()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setresgid(4242, 4242, 4242) == 0 && ::setresuid(4242, 4242, 4242) == 0;
        const std::string answer = dropped ? work() : "cannot become uid 4242";
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

// A registry file in a directory of its own, named by the setting for the
// length of a test.
class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm-reg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = directory_ / "registry.reg";
        if (const char* old = std::getenv("DTM_REGISTRY_FILE")) saved_ = old;
        setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("DTM_REGISTRY_FILE", saved_->c_str(), 1);
        else unsetenv("DTM_REGISTRY_FILE");
        std::error_code ec;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(directory_, ec);
    }

    win::RegistryContents contents() {
        win::RegistryContents registry;
        std::string error;
        EXPECT_TRUE(win::RegistryStore(file_.string()).read(registry, error)) << error;
        return registry;
    }

    std::filesystem::path directory_;
    std::filesystem::path file_;
    std::optional<std::string> saved_;
};

// Another module's keys and a key elsewhere, which registration must keep.
const char kOtherModules[] =
    "REGEDIT4\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Other Meter / 1 / PA]\n"
    "\"DLLPATH\"=\"C:\\\\DTMs\\\\other.dll\"\n"
    "\"BottomBarStyle\"=dword:00000000\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Elsewhere]\n"
    "\"Name\"=\"a \\\"quoted\\\" text\"\n"
    "\n";

TEST_F(Registration, RegisteringTwiceLeavesOneKeyWithTheFiveValuesInOrder) {
    ASSERT_EQ(DllRegisterServer(), 0);
    ASSERT_EQ(DllRegisterServer(), 0);

    const std::string expected =
        "REGEDIT4\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen]\n\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB]\n\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs]\n\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15]\n\n"
        "[" + kOurKey + "]\n"
        "\"DLLPATH\"=\"" + modulePath.str() + "\"\n"
        "\"Description\"=\"Flow (Ultrasonic)\"\n"
        "\"TechnicalDescription\"=\"1:17;5423,1,1\"\n"
        "\"BottomBarStyle\"=dword:00000001\n"
        "\"WriteNotAvailableVariablesToDevice\"=dword:00000001\n"
        "\n";
    EXPECT_EQ(readText(file_), expected);

    const win::RegistryContents registry = contents();
    const win::RegistryKey* key = registry.findKey(kOurKey);
    ASSERT_NE(key, nullptr);
    struct Row {
        const char* name;
        std::uint32_t type;
        std::size_t length;
    };
    const Row rows[] = {
        {"DLLPATH", win::regString, modulePath.str().size() + 1},
        {"Description", win::regString, sizeof "Flow (Ultrasonic)"},
        {"TechnicalDescription", win::regString, sizeof "1:17;5423,1,1"},
        {"BottomBarStyle", win::regDword, 4},
        {"WriteNotAvailableVariablesToDevice", win::regDword, 4},
    };
    ASSERT_EQ(key->values.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(key->values[i].name, rows[i].name);
        EXPECT_EQ(key->values[i].type, rows[i].type) << rows[i].name;
        EXPECT_EQ(key->values[i].data.size(), rows[i].length) << rows[i].name;
    }
    EXPECT_EQ(key->values[0].text(), modulePath.str());
    EXPECT_EQ(key->values[3].dword(), 1u);
    EXPECT_EQ(key->values[4].dword(), 1u);
    // "/" in the device description separates no key levels.
    EXPECT_EQ(registry.keys().size(), 6u);
}

TEST_F(Registration, OtherKeysAreKeptAndUnregisteringRemovesOnlyTheModulesKey) {
    writeText(file_, kOtherModules);
    ASSERT_EQ(DllRegisterServer(), 0);
    win::RegistryContents registry = contents();
    ASSERT_NE(registry.findKey(kOurKey), nullptr);
    const win::RegistryKey* other = registry.findKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Other Meter / 1 / PA");
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->values.size(), 2u);
    EXPECT_EQ(other->values[0].text(), "C:\\DTMs\\other.dll");
    const win::RegistryKey* elsewhere = registry.findKey("HKEY_CURRENT_USER\\Software\\Elsewhere");
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->values.at(0).text(), "a \"quoted\" text");

    // The keys above the module's own are those of the other module's key
    // line: registering added no line for them, and unregistering gives the
    // file back as it was.
    EXPECT_EQ(registry.keys().size(), 3u);
    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(readText(file_), kOtherModules);
}

// A file as a person edits it: a byte-order mark, Windows line ends and
// comments, in another module's key and beside the service code.
TEST_F(Registration, CommentsAreKeptAndUnregisteringTakesOnlyThoseOfTheModulesKey) {
    const std::string otherModule =
        "; kept for the old meter\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Other Meter / 1 / PA]\n"
        ";\"BottomBarStyle\"=dword:00000000\n"
        "\n";
    // A comment block separated by blank lines above another maker's key,
    // next to ours.
    const std::string otherMaker =
        "; ---- other modules ----\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendel]\n"
        "\"DLLPATH\"=\"C:\\\\DTMs\\\\vendel.dll\"\n"
        "\n";
    std::string edited =
        "\xEF\xBB\xBF; the test bench\n"
        "REGEDIT4\n"
        "\n" +
        otherModule +
        "[" + kOurKey + "]\n"
        "; given by the service department\n"
        "\"ServiceCode\"=dword:00001267\n"
        "\n" +
        otherMaker;
    for (std::size_t at = 0; (at = edited.find('\n', at)) != std::string::npos; at += 2) edited.insert(at, 1, '\r');
    writeText(file_, edited);

    ASSERT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(readText(file_),
              "; the test bench\n"
              "REGEDIT4\n"
              "\n" +
                  otherModule +
                  "[" + kOurKey + "]\n"
                  "; given by the service department\n"
                  "\"ServiceCode\"=dword:00001267\n"
                  "\"DLLPATH\"=\"" + modulePath.str() + "\"\n"
                  "\"Description\"=\"Flow (Ultrasonic)\"\n"
                  "\"TechnicalDescription\"=\"1:17;5423,1,1\"\n"
                  "\"BottomBarStyle\"=dword:00000001\n"
                  "\"WriteNotAvailableVariablesToDevice\"=dword:00000001\n"
                  "\n" +
                  otherMaker);

    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(readText(file_), "; the test bench\nREGEDIT4\n\n" + otherModule + otherMaker);
}

// A file of nothing but comments (and blank lines) keeps them, before the
// header, where they stood.
TEST_F(Registration, AFileOfOnlyCommentsKeepsThemBeforeTheHeader) {
    const std::string notes = "; registry of the test bench\n;\n\n; the keys follow\n";
    writeText(file_, notes + "\n");
    ASSERT_EQ(DllRegisterServer(), 0);
    const std::string written = readText(file_);
    EXPECT_EQ(written.substr(0, notes.size() + sizeof "\nREGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]" - 1),
              notes + "\nREGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]");
    EXPECT_NE(contents().findKey(kOurKey), nullptr);
}

// Unregistering where the module's key is absent changes nothing: it
// succeeds and writes nothing, also where nothing could be written.
TEST_F(Registration, UnregisteringAMissingKeySucceedsAndChangesNothing) {
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "registry.reg.lock"));

    enum class Obstacle { none, readOnlyFile, lockFolder };
    for (const Obstacle obstacle : {Obstacle::none, Obstacle::readOnlyFile, Obstacle::lockFolder}) {
        SCOPED_TRACE(static_cast<int>(obstacle));
        writeText(file_, kOtherModules);
        if (obstacle == Obstacle::readOnlyFile) std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
        if (obstacle == Obstacle::lockFolder) std::filesystem::create_directory(directory_ / "registry.reg.lock");
        struct stat before {};
        ASSERT_EQ(::stat(file_.c_str(), &before), 0);
        EXPECT_EQ(DllUnregisterServer(), 0);
        struct stat after {};
        ASSERT_EQ(::stat(file_.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced
        EXPECT_EQ(readText(file_), kOtherModules);
        EXPECT_EQ(std::filesystem::exists(directory_ / "registry.reg.lock"), obstacle == Obstacle::lockFolder);
        std::filesystem::remove(directory_ / "registry.reg.lock");
        std::filesystem::remove(file_);
    }
}

TEST_F(Registration, AStoreThatCannotBeChangedGivesAnErrorAndKeepsItsFile) {
    // The lock cannot be taken.
    writeText(file_, kOtherModules);
    std::filesystem::create_directory(directory_ / "registry.reg.lock");
    EXPECT_EQ(DllRegisterServer(), kRegistrationFailed);
    EXPECT_EQ(readText(file_), kOtherModules);
    std::filesystem::remove(directory_ / "registry.reg.lock");

    // The file cannot be understood: a line of no registry file, a key
    // deeper than the registry's 512 levels (3,000 levels of 8 characters,
    // which as keys with all their ancestors would fill 40 MB).
    std::string deepKey = "[HKEY_LOCAL_MACHINE";
    for (int level = 0; level < 3000; ++level) deepKey += "\\Level" + std::to_string(1000 + level).substr(1);
    for (const std::string& damaged : {std::string(kOtherModules) + "this line is no registry line\n",
                                       std::string(kOtherModules) + deepKey + "]\n"}) {
        writeText(file_, damaged);
        EXPECT_EQ(DllRegisterServer(), kRegistrationFailed);
        EXPECT_EQ(DllUnregisterServer(), kRegistrationFailed);
        EXPECT_EQ(readText(file_), damaged);
    }

    // No setting names a file.
    unsetenv("DTM_REGISTRY_FILE");
    const std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    const std::optional<std::string> xdg =
        std::getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME")) : std::nullopt;
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DllRegisterServer(), kRegistrationFailed);
    if (home) setenv("HOME", home->c_str(), 1);
    if (xdg) setenv("XDG_CONFIG_HOME", xdg->c_str(), 1);
}

// The superuser may write anywhere: under it, the registration is done by
// another user, who owns the folder and the file.
TEST_F(Registration, ADirectoryWithoutWriteAccessGivesAnErrorAndKeepsTheFile) {
    writeText(file_, kOtherModules);
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(directory_.c_str(), 4242, 4242), 0);
        ASSERT_EQ(::chown(file_.c_str(), 4242, 4242), 0);
        EXPECT_EQ(asAnotherUser([] { return std::to_string(DllRegisterServer()); }), std::to_string(kRegistrationFailed));
    } else {
        EXPECT_EQ(DllRegisterServer(), kRegistrationFailed);
    }
    EXPECT_EQ(readText(file_), kOtherModules);
}

// Without its own path the module has nothing to register: no key with an
// empty DLLPATH is written, the error code comes back and the reason is told.
TEST_F(Registration, AModuleWithoutAPathRegistersNothing) {
    const CStrPP saved = modulePath;
    modulePath = CStrPP();
    testing::internal::CaptureStderr();
    const std::int32_t result = DllRegisterServer();
    const std::string told = testing::internal::GetCapturedStderr();
    modulePath = saved;
    EXPECT_EQ(result, kRegistrationFailed);
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_THAT(told, ::testing::HasSubstr("DllRegisterServer: the module's own path is not known"));
}

TEST_F(Registration, TheReasonOfAFailureIsTold) {
    const std::string withSubkey = "REGEDIT4\n\n[" + kOurKey + "]\n\n[" + kOurKey + "\\Settings]\n\n[" + kOurKey + "\\Zones]\n";
    struct Case {
        std::string text;
        bool readOnly;
        std::string path;  // the module's path for the case; empty for its own
        std::int32_t (*function)();
        std::string told;
    };
    const Case cases[] = {
        {"not a registry file\n", false, "", &DllUnregisterServer, "DllUnregisterServer: " + file_.string() + ": line 1: "},
        {withSubkey, false, "", &DllUnregisterServer,
         "DllUnregisterServer: the key " + kOurKey + " cannot be deleted: it has the subkey " + kOurKey + "\\Settings\n"},
        {kOtherModules, true, "", &DllRegisterServer, "DllRegisterServer: " + file_.string() + " is read-only\n"},
        {kOtherModules, false, "/opt/dtm/a\0b.so"s, &DllRegisterServer,
         "DllRegisterServer: the registry cannot hold the value DLLPATH of " + kOurKey + ": the text of value DLLPATH holds a zero byte\n"},
    };
    const CStrPP ownPath = modulePath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        writeText(file_, c.text);
        std::filesystem::permissions(file_, c.readOnly ? std::filesystem::perms::owner_read
                                                       : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (!c.path.empty()) modulePath = CStrPP(std::string_view(c.path));
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.function(), kRegistrationFailed);
        const std::string told = testing::internal::GetCapturedStderr();
        modulePath = ownPath;
        EXPECT_THAT(told, ::testing::HasSubstr(c.told));
        EXPECT_EQ(readText(file_), c.text);
        std::filesystem::remove(file_);
    }
}

// ---------------------------------------------------------------------------
// The store in unusual places.

class Store : public Registration {
protected:
    bool change(const std::string& file, std::string& error) {
        return win::RegistryStore(file).update(
            [](win::RegistryContents& r, std::string&) {
                return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr &&
                       r.setValue("HKEY_LOCAL_MACHINE\\K", win::RegistryValue::makeString("V", "x"));
            },
            error);
    }
    static mode_t modeOf(const std::filesystem::path& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_mode & 07777;
    }
};

// A FIFO would block a reader for ever, while it holds the lock; a folder
// cannot hold a registry. Both are refused at once.
TEST_F(Store, AnythingButARegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    ::alarm(20);  // a regression would block here
    std::string error;
    EXPECT_FALSE(change(file_.string(), error));
    EXPECT_THAT(error, ::testing::HasSubstr("is not a regular file"));
    win::RegistryContents contents;
    EXPECT_FALSE(win::RegistryStore(file_.string()).read(contents, error));
    ::alarm(0);

    const std::filesystem::path folder = directory_ / "folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(change(folder.string(), error));
    EXPECT_THAT(error, ::testing::HasSubstr("is a folder"));
}

// A link in the store's place stays a link: the write goes to its target,
// in the target's folder. A link to a device is refused.
TEST_F(Store, ALinkIsWrittenThroughToItsTarget) {
    const std::filesystem::path targetFolder = directory_ / "real";
    std::filesystem::create_directory(targetFolder);
    const std::filesystem::path target = targetFolder / "store.reg";
    std::filesystem::create_symlink("real/store.reg", file_);
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_THAT(readText(target), ::testing::HasSubstr("[HKEY_LOCAL_MACHINE\\K]"));
    // The second write replaces the target again, through the same link.
    ASSERT_TRUE(change(file_.string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(file_));

    const std::filesystem::path toNull = directory_ / "null.reg";
    std::filesystem::create_symlink("/dev/null", toNull);
    EXPECT_FALSE(change(toNull.string(), error));
    EXPECT_THAT(error, ::testing::HasSubstr("not a regular file"));
    EXPECT_TRUE(std::filesystem::is_symlink(toNull));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// The value of the extended attribute `name` of `file`; empty when it has
// none.
std::string attribute(const std::filesystem::path& file, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

// An access control list as the kernel stores it in the extended attribute
// system.posix_acl_access (little-endian): the owner may read and write, user
// 4242 too, the group read; the mask allows reading and writing, and others
// nothing.
std::string accessListForUser4242() {
    std::string value;
    auto put = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) value += static_cast<char>((number >> (8 * i)) & 0xFF);
    };
    put(2, 4);  // the format's version
    const std::uint32_t undefined = 0xFFFFFFFF;
    const std::uint32_t entries[][3] = {{0x01, 6, undefined}, {0x02, 6, 4242}, {0x04, 4, undefined},
                                        {0x10, 6, undefined}, {0x20, 0, undefined}};
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return value;
}

// A rewritten store keeps the old file's mode bits, access control list and
// user extended attributes, and its owner and group where the process may set
// them (else the set-user-ID bit is dropped); a new store gets the ordinary
// permissions, and a read-only one is refused and keeps its contents.
TEST_F(Store, RewrittenStoresKeepTheirModeOwnerAndGroup) {
    const mode_t old = ::umask(022);
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;
    EXPECT_EQ(modeOf(file_), 0644u);
    std::filesystem::remove(file_);

    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        mode_t mode;
        // Prepares the old file and its folder further; false with errno set
        // where that fails.
        std::function<bool(const std::filesystem::path& file)> prepare = {};
        bool needsRoot = false;
        bool byAnotherUser = false;   // the change made by uid 4242
        std::string name = "registry.reg";
        mode_t modeAfter = 0;         // 0: the old mode
        uid_t ownerAfter = static_cast<uid_t>(-1);  // -1: the old owner
        gid_t groupAfter = static_cast<gid_t>(-1);  // -1: the old group
    };
    auto ownedBy4242 = [](const std::filesystem::path& file) { return ::chown(file.c_str(), 4242, 4343) == 0; };
    // uid 4242's file of group 5001, in a folder that anyone may write.
    auto inGroup5001 = [&](const std::filesystem::path& file) {
        return ::chown(file.c_str(), 4242, 5001) == 0 && ::chmod(directory_.c_str(), 0777) == 0;
    };
    const Case cases[] = {
        {.what = "0600", .mode = 0600},
        {.what = "0664", .mode = 0664},
        {.what = "02640", .mode = 02640},
        {.what = "0600 of another user", .mode = 0600, .prepare = ownedBy4242, .needsRoot = true},
        {.what = "0664 of another user", .mode = 0664, .prepare = ownedBy4242, .needsRoot = true},
        // A new file takes the folder's group, which the old one did not have.
        {.what = "0640 of root:root in a set-group-ID folder of another group",
         .mode = 0640,
         .prepare = [&](const std::filesystem::path&) {
             return ::chown(directory_.c_str(), static_cast<uid_t>(-1), 4343) == 0 && ::chmod(directory_.c_str(), 02775) == 0;
         },
         .needsRoot = true},
        {.what = "with an access control list (group bits from its mask)",
         .mode = 0640,
         .prepare = [](const std::filesystem::path& file) {
             const std::string list = accessListForUser4242();
             return ::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
         }},
        // The new file would take the default one.
        {.what = "without an access control list, in a folder with a default one",
         .mode = 0600,
         .prepare = [&](const std::filesystem::path&) {
             const std::string list = accessListForUser4242();
             return ::setxattr(directory_.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) == 0;
         }},
        {.what = "with a user extended attribute",
         .mode = 0644,
         .prepare = [](const std::filesystem::path& file) {
             return ::setxattr(file.c_str(), "user.origin", "kept", 4, 0) == 0;
         }},
        // Another user in a folder that anyone may write cannot give root's
        // file back to root nor to root's group: it becomes that user's,
        // without its set-user-ID and set-group-ID bits.
        {.what = "06666 of root, rewritten by another user",
         .mode = 06666,
         .prepare = [&](const std::filesystem::path&) { return ::chmod(directory_.c_str(), 0777) == 0; },
         .needsRoot = true,
         .byAnotherUser = true,
         .modeAfter = 0666,
         .ownerAfter = 4242,
         .groupAfter = 4242},
        // A group that the writer is not in cannot be kept: the file goes
        // to the writer's own group where the old group may do no more than
        // others.
        {.what = "0600 of another user's group, rewritten by its owner, who is not in it",
         .mode = 0600,
         .prepare = inGroup5001,
         .needsRoot = true,
         .byAnotherUser = true,
         .ownerAfter = 4242,
         .groupAfter = 4242},
        {.what = "0666 of another user's group, rewritten by its owner, who is not in it",
         .mode = 0666,
         .prepare = inGroup5001,
         .needsRoot = true,
         .byAnotherUser = true,
         .ownerAfter = 4242,
         .groupAfter = 4242},
        // Names as long as a folder takes: the temporary's and the lock
        // file's names are shortened to fit.
        {.what = "0600, a name of 245 bytes", .mode = 0600, .name = std::string(241, 'r') + ".reg"},
        {.what = "0600, a name of 255 bytes", .mode = 0600, .name = std::string(251, 'r') + ".reg"},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && !root) continue;
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = directory_ / c.name;
        writeText(file, kOtherModules);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        if (c.prepare && !c.prepare(file)) {
            // A file system without access control lists or user attributes.
            if (errno == ENOTSUP) std::printf("skipped (%s): %s\n", c.what, std::strerror(errno));
            else ADD_FAILURE() << std::strerror(errno);
        } else {
            struct stat before {};
            ASSERT_EQ(::stat(file.c_str(), &before), 0);
            const std::string accessList = attribute(file, "system.posix_acl_access");
            const std::string origin = attribute(file, "user.origin");
            auto rewrite = [&] {
                std::string reason;
                return change(file.string(), reason) ? std::string("done") : reason;
            };
            EXPECT_EQ(c.byAnotherUser ? asAnotherUser(rewrite) : rewrite(), "done");
            struct stat after {};
            ASSERT_EQ(::stat(file.c_str(), &after), 0);
            EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
            EXPECT_EQ(after.st_mode & 07777, c.modeAfter != 0 ? c.modeAfter : before.st_mode & 07777);
            EXPECT_EQ(after.st_uid, c.ownerAfter != static_cast<uid_t>(-1) ? c.ownerAfter : before.st_uid);
            EXPECT_EQ(after.st_gid, c.groupAfter != static_cast<gid_t>(-1) ? c.groupAfter : before.st_gid);
            EXPECT_TRUE(attribute(file, "system.posix_acl_access") == accessList);
            EXPECT_EQ(attribute(file, "user.origin"), origin);
            EXPECT_THAT(readText(file), ::testing::HasSubstr("[HKEY_LOCAL_MACHINE\\K]"));
        }
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) std::filesystem::remove(entry.path());
        ::removexattr(directory_.c_str(), "system.posix_acl_default");
        ASSERT_EQ(::chmod(directory_.c_str(), 0700), 0);
        ASSERT_EQ(::chown(directory_.c_str(), ::geteuid(), ::getegid()), 0);
    }

    writeText(file_, kOtherModules);
    ::chmod(file_.c_str(), 0444);
    EXPECT_FALSE(change(file_.string(), error));
    EXPECT_THAT(error, ::testing::HasSubstr("read-only"));
    EXPECT_EQ(readText(file_), kOtherModules);
    EXPECT_EQ(modeOf(file_), 0444u);
    ::umask(old);
}

// A file that this user may not write (or read) is refused with its owner
// and mode, by the store and by the whole-file writer, in a folder that
// anyone may write; nothing is written then, no temporary is left. A change
// that changes nothing needs no write access.
TEST_F(Store, AnotherUsersFileIsRefusedWithItsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can act as another user";
    std::filesystem::permissions(directory_, std::filesystem::perms::all);
    const std::string file = file_.string();
    auto changed = [&] {
        std::string error;
        return change(file, error) ? std::string("done") : error;
    };
    auto unchanged = [&] {
        std::string error;
        const bool done = win::RegistryStore(file).update(
            [](win::RegistryContents& r, std::string&) {
                return r.deleteKey("HKEY_LOCAL_MACHINE\\Absent") == win::RegistryContents::DeleteResult::notFound;
            },
            error);
        return done ? std::string("done") : error;
    };
    auto read = [&] {
        win::RegistryContents registry;
        std::string error;
        return win::RegistryStore(file).read(registry, error) ? std::string("done") : error;
    };
    auto written = [&] {
        std::string error;
        return win::writeFileWhole(file, "new contents\n", 0644, error) ? std::string("done") : error;
    };
    struct Case {
        mode_t mode;
        std::function<std::string()> work;
        std::string answer;
        uid_t owner = 0;
        gid_t group = 0;
        // Prepares the file and its folder further; false with errno set
        // where that fails.
        std::function<bool()> prepare = {};
        bool lockMade = false;  // the refusal comes under the lock
    };
    // A file of group 5001, which uid 4242 is not in, and whose group may do
    // more than others: written anew by that user it would give those
    // rights to the group the new file gets instead.
    auto groupRefused = [&](const std::string& instead) {
        return file + " belongs to group 5001, which this user (uid 4242) is not in; written anew it would belong to "
                      "group " + instead + ", whose members would get what its group may do beyond others";
    };
    auto setGroupIdFolder = [&] { return ::chown(directory_.c_str(), static_cast<uid_t>(-1), 4343) == 0 && ::chmod(directory_.c_str(), 02777) == 0; };
    // The owning group may read and write by its entry, others may read; the
    // mask (the mode's group bits) allows reading only.
    auto groupEntryBeyondOthers = [&] {
        std::string list;
        auto put = [&](std::uint32_t number, int bytes) {
            for (int i = 0; i < bytes; ++i) list += static_cast<char>((number >> (8 * i)) & 0xFF);
        };
        put(2, 4);
        for (const auto& [tag, permissions] : {std::pair{0x01, 6}, {0x04, 6}, {0x10, 4}, {0x20, 4}}) {
            put(static_cast<std::uint32_t>(tag), 2);
            put(static_cast<std::uint32_t>(permissions), 2);
            put(0xFFFFFFFF, 4);
        }
        return ::setxattr(file_.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
    };
    const Case cases[] = {
        {0644, changed, file + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0644"},
        {0600, changed, file + " may not be read or written by this user (uid 4242); it belongs to uid 0, mode 0600"},
        {0644, unchanged, "done"},
        {0644, read, "done"},
        {0600, read, file + " may not be read by this user (uid 4242); it belongs to uid 0, mode 0600"},
        {0644, written, file + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0644"},
        {0444, written, file + " is read-only", 4242},  // the user's own file
        {0640, changed, groupRefused("4242"), 4242, 5001, {}, true},
        {0640, written, groupRefused("4242"), 4242, 5001},
        {0640, changed, groupRefused("4343"), 4242, 5001, setGroupIdFolder, true},
        {0640, written, groupRefused("4343"), 4242, 5001, setGroupIdFolder},
        {0644, written, groupRefused("4242"), 4242, 5001, groupEntryBeyondOthers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeText(file_, kOtherModules);
        ASSERT_EQ(::chown(file_.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
        if (c.prepare && !c.prepare()) {
            // A file system without access control lists.
            if (errno == ENOTSUP) std::printf("skipped (%s): %s\n", c.answer.c_str(), std::strerror(errno));
            else ADD_FAILURE() << std::strerror(errno);
        } else {
            struct stat before {};
            ASSERT_EQ(::stat(file_.c_str(), &before), 0);
            EXPECT_EQ(asAnotherUser(c.work), c.answer);
            EXPECT_EQ(readText(file_), kOtherModules);
            struct stat after {};
            ASSERT_EQ(::stat(file_.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_gid, c.group);
            std::vector<std::string> files;
            for (const auto& entry : std::filesystem::directory_iterator(directory_)) files.push_back(entry.path().filename());
            std::sort(files.begin(), files.end());
            const std::vector<std::string> expected =
                c.lockMade ? std::vector<std::string>{"registry.reg", "registry.reg.lock"} : std::vector<std::string>{"registry.reg"};
            EXPECT_EQ(files, expected);
        }
        std::filesystem::remove(directory_ / "registry.reg.lock");
        ::removexattr(file_.c_str(), "system.posix_acl_access");
        ASSERT_EQ(::chown(directory_.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(directory_.c_str(), 0777), 0);
    }
}

// The store removes no file that it did not make, whatever its name: files
// beside it stay as they are, and a write leaves no temporary of its own.
TEST_F(Store, FilesBesideTheStoreAreNeverRemoved) {
    const std::vector<std::string> names = {"registry.reg.tmp.backup", "registry.reg.tmp.Ab12Cd", "registry.reg.tmp.",
                                            "registry.reg.lock.tmp", "registry.reg~", ".registry.reg.swp"};
    for (const std::string& name : names) writeText(directory_ / name, "precious " + name);
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;
    ASSERT_TRUE(win::RegistryStore(file_.string()).update([](win::RegistryContents& r, std::string&) {
        return r.deleteKey("HKEY_LOCAL_MACHINE\\K") == win::RegistryContents::DeleteResult::deleted;
    }, error)) << error;
    for (const std::string& name : names) EXPECT_EQ(readText(directory_ / name), "precious " + name) << name;
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_)) ++entries;
    EXPECT_EQ(entries, names.size() + 2);  // the store and its lock
}

// How this process holds `file` open: "read only", "read and write" (as the
// system's table of open files tells), or "not open".
std::string openedAs(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entry.path(), ec) != file) continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string line; std::getline(info, line);)
            if (line.starts_with("flags:")) return (std::stoul(line.substr(6), nullptr, 8) & 3) == 2 ? "read and write" : "read only";
    }
    return "not open";
}

// The lock file: every user who may write the registry file and its folder
// takes the lock, whoever made the lock file and under whatever umask; it is
// open for writing where this user may write it (a lock on NFS needs that),
// for reading only where not. A link in its place is refused and not
// followed: nothing is made at its target.
TEST_F(Store, TheLockLetsEveryWriterInAndFollowsNoLink) {
    const std::filesystem::path lock = directory_ / "registry.reg.lock";
    const std::filesystem::path victim = directory_ / "elsewhere" / "victim";
    std::filesystem::create_directory(victim.parent_path());
    const std::string file = file_.string();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool byAnotherUser;  // the change is made by uid 4242
        std::string answer;  // with how the lock was open during the change
    };
    const Case cases[] = {
        {"the superuser made the lock under umask 077, another user changes a file all may write",
         [&] {
             const mode_t old = ::umask(077);
             std::string error;
             EXPECT_TRUE(win::RegistryStore(file).update(
                 [](win::RegistryContents& r, std::string&) { return r.createKey("HKEY_LOCAL_MACHINE\\First") != nullptr; },
                 error))
                 << error;
             ::umask(old);
             EXPECT_EQ(modeOf(lock), 0644u);
             ::chmod(directory_.c_str(), 0777);
             ::chmod(file_.c_str(), 0666);
         },
         true, "done, the lock open read only"},
        {"the owner of the lock changes the file", [] {}, false, "done, the lock open read and write"},
        {"a link to another folder in the lock file's place",
         [&] { std::filesystem::create_symlink(victim, lock); }, false,
         lock.string() + " is a symbolic link; the lock file must be a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byAnotherUser && ::geteuid() != 0) continue;  // only the superuser can act as another user
        writeText(file_, kOtherModules);
        std::filesystem::remove(lock);
        c.prepare();
        const std::string before = readText(file_);
        auto work = [&] {
            std::string error;
            std::string lockOpen;
            const bool done = win::RegistryStore(file).update(
                [&](win::RegistryContents& r, std::string&) {
                    lockOpen = openedAs(lock);
                    return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr &&
                           r.setValue("HKEY_LOCAL_MACHINE\\K", win::RegistryValue::makeString("V", "x"));
                },
                error);
            return done ? "done, the lock open " + lockOpen : error;
        };
        EXPECT_EQ(c.byAnotherUser ? asAnotherUser(work) : work(), c.answer);
        const bool done = c.answer.starts_with("done");
        EXPECT_EQ(readText(file_).find("[HKEY_LOCAL_MACHINE\\K]") != std::string::npos, done);
        if (!done) {
            EXPECT_EQ(readText(file_), before);
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victim)));
    }
}

// Anyone who may open the lock file can hold the lock: a writer that waits
// for it longer than a second says once, on stderr, which lock it waits for.
TEST_F(Store, AWriterThatWaitsForTheLockSaysSo) {
    const std::filesystem::path lock = directory_ / "registry.reg.lock";
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;  // makes the lock file
    const int held = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::thread holder([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        ::close(held);
    });
    auto add = [&](const std::string& key) {
        return win::RegistryStore(file_.string()).update(
            [&](win::RegistryContents& r, std::string&) { return r.createKey("HKEY_LOCAL_MACHINE\\" + key) != nullptr; }, error);
    };
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    const bool done = add("Waited");
    const auto waitedFor = std::chrono::steady_clock::now() - start;
    const std::string waited = testing::internal::GetCapturedStderr();
    holder.join();
    EXPECT_TRUE(done) << error;
    EXPECT_GE(waitedFor, std::chrono::milliseconds(2000));
    EXPECT_EQ(waited, "waiting for the lock " + lock.string() + ": another process holds it\n");

    testing::internal::CaptureStderr();
    EXPECT_TRUE(add("NotWaited")) << error;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A link in a sticky folder that others may write (as /tmp is) may have been
// put there by anybody: the store and the whole-file writer follow it only
// where it belongs to this user or to the folder's owner, at every step of a
// chain of links, as the system does for a plain open. Where they do not,
// nothing is written anywhere, and nothing is made where a link points.
TEST_F(Store, LinksInSharedFoldersAreFollowedOnlyAsTheSystemWouldFollowThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make links of another user";
    const std::filesystem::path shared = directory_ / "shared";
    const std::filesystem::path own = directory_ / "own";
    const std::filesystem::path victim = directory_ / "victim.reg";
    const std::filesystem::path missing = directory_ / "missing.reg";
    struct Link {
        std::filesystem::path at;
        std::filesystem::path to;
        uid_t owner;
    };
    struct Case {
        const char* what;
        std::vector<Link> links;
        std::filesystem::path given;
        uid_t sharedOwner = 0;
        std::string refusedLink;  // empty: followed
    };
    const std::string refusal = " is a link of uid 4242 in a sticky folder that others may write";
    const Case cases[] = {
        {"another user's link to the superuser's file", {{shared / "logo", victim, 4242}}, shared / "logo", 0,
         (shared / "logo").string()},
        {"another user's link to a missing file", {{shared / "logo", missing, 4242}}, shared / "logo", 0,
         (shared / "logo").string()},
        {"a chain: one's own link to another user's link", {{directory_ / "start", shared / "logo", 0}, {shared / "logo", victim, 4242}},
         directory_ / "start", 0, (shared / "logo").string()},
        {"one's own link", {{shared / "logo", victim, 0}}, shared / "logo", 0, ""},
        {"a link of the folder's owner", {{shared / "logo", victim, 4242}}, shared / "logo", 4242, ""},
        {"another user's link in a folder that is not shared", {{own / "logo", victim, 4242}}, own / "logo", 0, ""},
    };
    const std::vector<std::pair<const char*, std::function<bool(const std::string&, std::string&)>>> writers = {
        {"the store", [&](const std::string& path, std::string& error) { return change(path, error); }},
        {"the whole-file writer",
         [](const std::string& path, std::string& error) { return win::writeFileWhole(path, kOtherModules + "; new\n"s, 0644, error); }},
    };
    for (const Case& c : cases) {
        for (const auto& [writer, write] : writers) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer);
            std::filesystem::create_directory(shared);
            ASSERT_EQ(::chown(shared.c_str(), c.sharedOwner, 0), 0);
            ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
            std::filesystem::create_directory(own);
            ASSERT_EQ(::chown(own.c_str(), 4242, 4242), 0);
            writeText(victim, kOtherModules);
            for (const Link& link : c.links) {
                std::filesystem::create_symlink(link.to, link.at);
                ASSERT_EQ(::lchown(link.at.c_str(), link.owner, link.owner), 0);
            }
            std::string error;
            const bool done = write(c.given.string(), error);
            if (c.refusedLink.empty()) {
                EXPECT_TRUE(done) << error;
                EXPECT_NE(readText(victim), kOtherModules);
            } else {
                EXPECT_FALSE(done);
                EXPECT_THAT(error, ::testing::StartsWith(c.refusedLink + refusal));
                EXPECT_EQ(readText(victim), kOtherModules);
            }
            EXPECT_FALSE(std::filesystem::exists(missing));
            for (const Link& link : c.links) EXPECT_TRUE(std::filesystem::is_symlink(link.at));
            std::filesystem::remove_all(shared);
            std::filesystem::remove_all(own);
            std::filesystem::remove(directory_ / "start");
            std::filesystem::remove(victim);
            std::filesystem::remove(directory_ / "victim.reg.lock");
        }
    }
}

// A folder on the way to the file that another user swaps for a link to
// another folder, again and again, while writes run: each write stays in
// the folder it began in. No file takes what belongs to the other (its keys,
// its mode), and no temporary is left in either folder.
TEST_F(Store, AFolderSwappedWhileWritesRunMixesNothing) {
    const std::filesystem::path above = directory_ / "above";
    const std::filesystem::path elsewhere = directory_ / "elsewhere";
    std::filesystem::create_directories(above / "work");
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_symlink(elsewhere, above / "decoy");
    const std::filesystem::path ours = above / "work" / "registry.reg";
    const std::filesystem::path theirs = elsewhere / "registry.reg";
    writeText(ours, "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Ours]\n\n");
    writeText(theirs, "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Theirs]\n\n");
    ASSERT_EQ(::chmod(ours.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
    struct stat folder {};
    ASSERT_EQ(::stat((above / "work").c_str(), &folder), 0);

    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const int fd = ::open(above.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        while (!stop) ::renameat2(fd, "work", fd, "decoy", RENAME_EXCHANGE);
        ::close(fd);
    });
    const std::string path = ours.string();
    for (int i = 0; i < 300; ++i) {
        std::string error;
        win::RegistryStore(path).update(
            [i](win::RegistryContents& r, std::string&) { return r.createKey("HKEY_LOCAL_MACHINE\\K" + std::to_string(i)) != nullptr; },
            error);
        win::writeFileWhole(path + ".copy", "copy " + std::to_string(i), 0600, error);
    }
    stop = true;
    swapper.join();

    // Our folder is where the swaps left it.
    struct stat work {};
    ASSERT_EQ(::stat((above / "work").c_str(), &work), 0);
    const std::filesystem::path ourFolder = work.st_ino == folder.st_ino ? above / "work" : above / "decoy";
    const std::string ourText = readText(ourFolder / "registry.reg");
    const std::string theirText = readText(theirs);
    EXPECT_THAT(ourText, ::testing::HasSubstr("[HKEY_LOCAL_MACHINE\\Ours]"));
    EXPECT_THAT(ourText, ::testing::Not(::testing::HasSubstr("Theirs")));
    EXPECT_THAT(theirText, ::testing::HasSubstr("[HKEY_LOCAL_MACHINE\\Theirs]"));
    EXPECT_THAT(theirText, ::testing::Not(::testing::HasSubstr("Ours")));
    EXPECT_EQ(modeOf(ourFolder / "registry.reg"), 0600u);
    EXPECT_EQ(modeOf(theirs), 0644u);
    for (const std::filesystem::path& place : {ourFolder, elsewhere})
        for (const auto& entry : std::filesystem::directory_iterator(place))
            EXPECT_THAT(entry.path().filename().string(),
                        ::testing::AnyOf("registry.reg", "registry.reg.lock", "registry.reg.copy"))
                << place;
}

// Where another process puts another file or a link in the registry file's
// place while a change is made under the lock (a process that ignores the
// lock), the write is refused: what stands there stays, nothing is written
// where a link points, and no temporary is left.
TEST_F(Store, ANameTakenMeanwhileIsLeftAsItIs) {
    const std::filesystem::path victim = directory_ / "elsewhere" / "victim.reg";
    std::filesystem::create_directory(victim.parent_path());
    const std::string planted = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Planted]\n\n";
    struct Case {
        const char* what;
        bool exists;  // the registry file exists before the change
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"another file renamed over it", true,
         [&] {
             writeText(directory_ / "new.reg", planted);
             std::filesystem::rename(directory_ / "new.reg", file_);
         }},
        {"a link put in its place", true,
         [&] {
             std::filesystem::remove(file_);
             std::filesystem::create_symlink(victim, file_);
         }},
        {"a file made where there was none", false, [&] { writeText(file_, planted); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(victim, planted);
        if (c.exists) writeText(file_, kOtherModules);
        int calls = 0;
        std::string error;
        EXPECT_FALSE(win::RegistryStore(file_.string()).update(
            [&](win::RegistryContents& r, std::string&) {
                if (++calls == 2) c.meanwhile();  // the second call is made under the lock
                return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr;
            },
            error));
        EXPECT_EQ(error, file_.string() + " was changed by another process while it was being written; it was left as it is now");
        EXPECT_EQ(readText(file_), planted);
        EXPECT_EQ(readText(victim), planted);
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) entries.push_back(entry.path().filename());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"elsewhere", "registry.reg", "registry.reg.lock"}));
        std::filesystem::remove(file_);
    }
}

// The folders that the store makes are private (0700) whatever the umask,
// and made only for a write that can go ahead: a name that can only be a
// folder's is refused before any folder or lock file is made.
TEST_F(Store, FoldersAreMadePrivateAndOnlyForAFileThatCanBeWritten) {
    const mode_t old = ::umask(0);
    std::string error;
    EXPECT_TRUE(change((directory_ / "a" / "b" / "registry.reg").string(), error)) << error;
    EXPECT_EQ(modeOf(directory_ / "a"), 0700u);
    EXPECT_EQ(modeOf(directory_ / "a" / "b"), 0700u);
    EXPECT_EQ(modeOf(directory_ / "a" / "b" / "registry.reg.lock"), 0644u);
    std::filesystem::remove_all(directory_ / "a");

    std::filesystem::create_directory(directory_ / "folder");
    for (const std::string name : {"c/", "c/x/..", "c/x/.", "folder", "folder/"}) {
        SCOPED_TRACE(name);
        const std::string path = (directory_ / name).string();
        EXPECT_FALSE(change(path, error));
        EXPECT_EQ(error, path + " is a folder, not a registry file");
        EXPECT_FALSE(win::writeFileWhole(path, "x", 0644, error));
        EXPECT_EQ(error, path + " is a folder, not a file");
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) entries.push_back(entry.path().filename());
        EXPECT_EQ(entries, std::vector<std::string>{"folder"});
        EXPECT_TRUE(std::filesystem::is_empty(directory_ / "folder"));
    }
    ::umask(old);
}

// Reading and rewriting take time in proportion to the store, whatever its
// shape: each of these is changed, read back and left unchanged by a change
// that changes nothing in a few seconds, where a reader or writer quadratic
// in keys, values or comments, or one that made a key of every level above a
// key, took a minute. The rewrite writes the file's lines and the change's.
TEST_F(Store, ALargeStoreReadsInLinearTime) {
    struct Shape {
        const char* name;
        std::string text;
        std::size_t keys;         // after the change, with K
        std::string lastKey;      // which holds `lastValue` as its last value
        std::string lastValue;
    };
    std::vector<Shape> shapes;
    std::string text = "REGEDIT4\n\n";
    for (int k = 0; k < 50000; ++k)
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Many\\Key" + std::to_string(k) + "]\n\"Value\"=\"" + std::to_string(k) + "\"\n\n";
    shapes.push_back({"50,000 keys", text, 50000 + 1, "hkey_local_machine\\software\\many\\key49999", "49999"});
    // A key given twice is one key, its values merged.
    text = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\One]\n";
    for (int v = 0; v < 100000; ++v) text += "\"Value" + std::to_string(v) + "\"=\"" + std::to_string(v) + "\"\n";
    text += "\n[HKEY_LOCAL_MACHINE\\Two]\n\n[HKEY_LOCAL_MACHINE\\one]\n\"VALUE99999\"=\"last\"\n";
    shapes.push_back({"100,000 values in one key", text, 3, "HKEY_LOCAL_MACHINE\\One", "last"});
    text = "REGEDIT4\n\n; the commented key\n[HKEY_LOCAL_MACHINE\\Commented]\n";
    for (int v = 0; v < 100000; ++v)
        text += "; about " + std::to_string(v) + "\n\"" + std::to_string(v) + "\"=\"" + std::to_string(v) + "\"\n";
    text += "; the end\n\n; apart\n\n";
    shapes.push_back({"100,000 commented values in one key", text, 2, "HKEY_LOCAL_MACHINE\\Commented", "99999"});
    // 1,000 keys as deep as the registry allows (512 levels of one
    // character each), parting within the first four levels: about 1 MB.
    text = "REGEDIT4\n\n";
    std::string deepest;
    for (int k = 0; k < 1000; ++k) {
        deepest = "HKEY_LOCAL_MACHINE";
        for (const char digit : std::to_string(1000 + k).substr(1)) deepest += std::string("\\") + digit;
        while (std::count(deepest.begin(), deepest.end(), '\\') < 511) deepest += "\\x";
        text += "[" + deepest + "]\n\"Value\"=\"" + std::to_string(k) + "\"\n\n";
    }
    shapes.push_back({"1,000 keys 512 levels deep", text, 1000 + 1, deepest, "999"});
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        writeText(file_, shape.text);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        ASSERT_TRUE(change(file_.string(), error)) << error;
        const win::RegistryContents registry = contents();
        ASSERT_TRUE(win::RegistryStore(file_.string()).update(
            [](win::RegistryContents& r, std::string&) {
                return r.deleteKey("HKEY_LOCAL_MACHINE\\Absent") == win::RegistryContents::DeleteResult::notFound;
            },
            error))
            << error;
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 20);
        EXPECT_EQ(registry.keys().size(), shape.keys);
        const win::RegistryKey* key = registry.findKey(shape.lastKey);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->values.back().text(), shape.lastValue);
        // The file's lines and K's block, a key given twice once.
        EXPECT_LE(readText(file_).size(), shape.text.size() + sizeof "[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"x\"\n\n");
    }
}

// A key as deep as the registry allows is written back as its one line,
// with what the change made, and nothing more; made by createKey, it is
// written with every key above it.
TEST_F(Store, AKeyAtTheDeepestLevelIsWrittenBackAsItsOneLine) {
    std::string path = "HKEY_LOCAL_MACHINE";
    std::string above;
    for (int level = 2; level <= 512; ++level) {
        if (level > 2) above += "[" + path + "]\n\n";
        path += "\\Level" + std::to_string(level);
    }
    const std::string deep = "[" + path + "]\n\n";
    const std::string k = "[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"x\"\n\n";
    writeText(file_, "REGEDIT4\n\n" + deep);
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;
    EXPECT_TRUE(readText(file_) == "REGEDIT4\n\n" + k + deep);
    EXPECT_EQ(contents().keys().size(), 2u);

    ASSERT_TRUE(win::RegistryStore(file_.string()).update(
        [&](win::RegistryContents& r, std::string&) { return r.deleteKey(path) == win::RegistryContents::DeleteResult::deleted; },
        error))
        << error;
    EXPECT_EQ(readText(file_), "REGEDIT4\n\n" + k);
    ASSERT_TRUE(win::RegistryStore(file_.string()).update(
        [&](win::RegistryContents& r, std::string&) { return r.createKey(path) != nullptr; }, error))
        << error;
    EXPECT_TRUE(readText(file_) == "REGEDIT4\n\n" + k + above + deep);
    EXPECT_EQ(contents().keys().size(), 1u + 511u);
}

// A registry file is read only up to 64 MiB, far above any real one. A file
// that does not start as a registry file is refused by its first bytes,
// whatever its size; a larger file that does is refused with its size. Here
// sparse files of 2 GB, which a reader of the whole file took seconds and
// gigabytes to refuse: each is refused at once, and nothing is written.
TEST_F(Store, AFileBeyondTheLimitIsRefusedWithoutBeingReadWhole) {
    constexpr std::uintmax_t kLimit = 67108864;
    constexpr std::uintmax_t kLarge = 2147483648;
    const std::string file = file_.string();
    const std::string tooLarge = file + " is 2147483648 bytes; a registry file may be at most 67108864 bytes (64 MiB)";
    std::string zeros;
    for (int i = 0; i < 40; ++i) zeros += "\\0";
    struct Case {
        const char* what;
        std::string start;  // the file's first bytes, zeros after them
        std::uintmax_t size;
        std::string error;
    };
    const Case cases[] = {
        {"the header", "REGEDIT4\n", kLarge, tooLarge},
        {"a byte-order mark, comments and the header", "\xEF\xBB\xBF; settings\r\n\r\nREGEDIT4\r\n", kLarge, tooLarge},
        // Blanks to past the first block read: the line is the header still.
        {"the header and many blanks", "REGEDIT4" + std::string(100000, ' ') + "\n", kLarge, tooLarge},
        // The first 64 KiB read end within the header.
        {"a long comment and the header", "; " + std::string(65529, 'c') + "\nREGEDIT4\n", kLarge, tooLarge},
        {"one byte more than the limit", "REGEDIT4\n", kLimit + 1,
         file + " is 67108865 bytes; a registry file may be at most 67108864 bytes (64 MiB)"},
        {"zeros", "", kLarge, file + ": line 1: the file does not start with REGEDIT4, but with \"" + zeros + "...\""},
        {"another header after a comment", "; settings\nWindows Registry Editor Version 5.00\r\n", kLarge,
         file + ": line 2: the file does not start with REGEDIT4, but with \"Windows Registry Editor Version 5.00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(file_, c.start);
        std::filesystem::resize_file(file_, c.size);
        struct stat before {};
        ASSERT_EQ(::stat(file_.c_str(), &before), 0);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_FALSE(change(file, error));
        EXPECT_EQ(error, c.error);
        win::RegistryContents registry;
        EXPECT_FALSE(win::RegistryStore(file).read(registry, error));
        EXPECT_EQ(error, c.error);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        struct stat after {};
        ASSERT_EQ(::stat(file_.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_FALSE(std::filesystem::exists(directory_ / "registry.reg.lock"));
    }

    // A file of just the limit is read, and rewritten by a change.
    writeText(file_, "REGEDIT4\n" + std::string(kLimit - 9, ' '));
    ASSERT_EQ(std::filesystem::file_size(file_), kLimit);
    std::string error;
    ASSERT_TRUE(change(file, error)) << error;
    EXPECT_EQ(readText(file_), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"x\"\n\n");
}

}  // namespace
