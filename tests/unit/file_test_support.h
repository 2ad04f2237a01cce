// What the tests of files written whole (the whole-file writer and the
// registry store) share: a folder of the test's own, files read and written
// whole, and work done as another user.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// What `work` answers when run by an ordinary user: in a child process that
// the superuser has made uid 4242 and gid 4242, in no other group.
inline std::string asAnotherUser(const std::function<std::string()>& work) {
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
// registry file's name in it.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm-file-XXXXXX").string();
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

    std::filesystem::path directory_;
    std::filesystem::path file_;
};

}  // namespace file_tests
