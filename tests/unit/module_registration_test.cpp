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
#include "file_test_support.h"
#include "module/module_texts.h"
#include "module/registration.h"
#include "win/registry.h"

namespace {

using namespace std::string_literals;
using namespace file_tests;

const std::string kOurKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Tarsival Flow / 61 / PA / V2.00.01...V2.02.02";

// A registry file in a directory of its own, named by the setting for the
// length of a test.
class Registration : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        if (const char* old = std::getenv("DTM_REGISTRY_FILE")) saved_ = old;
        setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("DTM_REGISTRY_FILE", saved_->c_str(), 1);
        else unsetenv("DTM_REGISTRY_FILE");
        FileTest::TearDown();
    }

    std::optional<std::string> saved_;
};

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
        if (const std::string why = whyNotAsAnotherUser(); !why.empty()) GTEST_SKIP() << why;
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
    // A key path as a message shows it, escaped: each backslash doubled.
    auto shownPath = [](const std::string& path) {
        std::string shown;
        for (const char c : path) shown += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return shown;
    };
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
         "DllUnregisterServer: the key " + shownPath(kOurKey) + " cannot be deleted: it has the subkey " +
             shownPath(kOurKey + "\\Settings") + "\n"},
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

}  // namespace
