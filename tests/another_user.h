// Work done as another user: uid 4242 in group 4242 alone, which the
// superuser becomes in a child process, and where that user can reach what
// the work needs. A test that works as that user makes its folders where
// the user can enter them, and skips, with the reason, what the user cannot
// reach (a clone in a private home folder, a private TMPDIR).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace another_user {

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

// Why uid 4242 cannot reach `path` as `access` asks (X_OK: enter a folder or
// run a program; R_OK: read a file), tried as that user; nothing where it
// can.
inline std::string whyCannotReach(const std::filesystem::path& path, int access = X_OK) {
    if (::geteuid() != 0) return "only the superuser can act as another user";
    const std::string answer = asAnotherUser([&] {
        return ::access(path.c_str(), access) == 0 ? std::string("reached")
                                                   : "uid 4242 cannot reach " + path.string() + ": " + std::strerror(errno);
    });
    return answer == "reached" ? std::string() : answer;
}

// The folder in which a test makes the folders that another user works in:
// the temporary folder (TMPDIR) where uid 4242 can enter it, else the first
// of /tmp, /var/tmp and /dev/shm that it can enter. Where it can enter none,
// or where this process cannot act as another user, the temporary folder.
inline std::filesystem::path temporaryFolder() {
    static const std::filesystem::path chosen = [] {
        const std::filesystem::path own = std::filesystem::temp_directory_path();
        if (::geteuid() != 0) return own;
        for (const std::filesystem::path& folder : {own, std::filesystem::path("/tmp"), std::filesystem::path("/var/tmp"),
                                                   std::filesystem::path("/dev/shm")}) {
            std::error_code failed;
            if (std::filesystem::is_directory(folder, failed) && whyCannotReach(folder).empty()) return folder;
        }
        return own;
    }();
    return chosen;
}

}  // namespace another_user
