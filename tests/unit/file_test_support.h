// What the tests of files written whole (the whole-file writer and the
// registry store) share: a folder of the test's own, files read and written
// whole, and work done as another user.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "another_user.h"
#include "win/registry.h"

namespace file_tests {

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

using another_user::asAnotherUser;

// The names in `folder`, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline mode_t modeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// Another module's keys and a key elsewhere: a registry file as others left it.
inline const char kOtherModules[] =
    "REGEDIT4\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Other Meter / 1 / PA]\n"
    "\"DLLPATH\"=\"C:\\\\DTMs\\\\other.dll\"\n"
    "\"BottomBarStyle\"=dword:00000000\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Elsewhere]\n"
    "\"Name\"=\"a \\\"quoted\\\" text\"\n"
    "\n";

// A folder of the test's own, removed with all it holds afterwards, and a
// registry file's name in it. It is made where another user can enter it,
// as some tests work there as that user.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (another_user::temporaryFolder() / "dtm-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = directory_ / "registry.reg";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(directory_, ec);
    }

    // Adds key K with value V to the registry file `file`.
    static bool change(const std::string& file, std::string& error) {
        return win::RegistryStore(file).update(
            [](win::RegistryContents& r, std::string&) {
                return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr &&
                       r.setValue("HKEY_LOCAL_MACHINE\\K", win::RegistryValue::makeString("V", "x"));
            },
            error);
    }

    win::RegistryContents contents() {
        win::RegistryContents registry;
        std::string error;
        EXPECT_TRUE(win::RegistryStore(file_.string()).read(registry, error)) << error;
        return registry;
    }

    // Why this test cannot work as another user in its folder, or nothing
    // where it can.
    std::string whyNotAsAnotherUser() const { return another_user::whyCannotReach(directory_.parent_path()); }

    // Whether the case `what` of a table, done as another user, cannot run
    // here; it then says why on standard output.
    bool cannotRunAsAnotherUser(const char* what) const {
        const std::string why = whyNotAsAnotherUser();
        if (!why.empty()) std::printf("skipped (%s): %s\n", what, why.c_str());
        return !why.empty();
    }

    std::filesystem::path directory_;
    std::filesystem::path file_;
};

}  // namespace file_tests
