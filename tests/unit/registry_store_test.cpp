// The registry store: its file read and changed under a lock, in usual and
// unusual places.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "file_test_support.h"
#include "win/file_write.h"
#include "win/registry.h"

namespace {

using namespace std::string_literals;
using namespace file_tests;

class RegistryStore : public FileTest {};

// A FIFO would block a reader for ever, while it holds the lock; a folder
// cannot hold a registry. Both are refused at once.
TEST_F(RegistryStore, AnythingButARegularFileIsRefusedWithoutWaiting) {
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
TEST_F(RegistryStore, ALinkIsWrittenThroughToItsTarget) {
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
// The store removes no file that it did not make, whatever its name: files
// beside it stay as they are, and a write leaves no temporary of its own.
TEST_F(RegistryStore, FilesBesideTheStoreAreNeverRemoved) {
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
// A file system that locks only what is open for writing, as NFS does:
// while this is set, flock on a descriptor open for reading only fails with
// EBADF. This program's flock stands in for the system's.
std::atomic<bool> locksOnlyWhatIsOpenForWriting{false};

}  // namespace

extern "C" int flock(int fd, int operation) {
    if (locksOnlyWhatIsOpenForWriting && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    return system(fd, operation);
}

namespace {

// The lock file: every user who may write the registry file and its folder
// takes the lock, whoever made the lock file and under whatever umask; it is
// open for writing where this user may write it (a lock on NFS needs that),
// for reading only where not, and where the file system then refuses the
// lock, the message says why. A link in its place is refused and not
// followed: nothing is made at its target.
TEST_F(RegistryStore, TheLockLetsEveryWriterInAndFollowsNoLink) {
    const std::filesystem::path lock = directory_ / "registry.reg.lock";
    const std::filesystem::path victim = directory_ / "elsewhere" / "victim";
    std::filesystem::create_directory(victim.parent_path());
    const std::string file = file_.string();
    // The superuser makes the lock under umask 077, and lets others write
    // the file and its folder.
    auto madeByTheSuperuser = [&] {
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
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool byAnotherUser = false;           // the change is made by uid 4242
        bool locksOnlyWhatIsWritable = false;  // as NFS
        std::string answer;  // with how the lock was open during the change
    };
    const Case cases[] = {
        {.what = "the superuser made the lock under umask 077, another user changes a file all may write",
         .prepare = madeByTheSuperuser,
         .byAnotherUser = true,
         .answer = "done, the lock open read only"},
        {.what = "the owner of the lock changes the file", .prepare = [] {}, .answer = "done, the lock open read and write"},
        {.what = "on a file system that locks only what is open for writing, the owner of the lock",
         .prepare = [] {},
         .locksOnlyWhatIsWritable = true,
         .answer = "done, the lock open read and write"},
        {.what = "on a file system that locks only what is open for writing, another user",
         .prepare = madeByTheSuperuser,
         .byAnotherUser = true,
         .locksOnlyWhatIsWritable = true,
         .answer = "cannot lock " + lock.string() +
                   ": on this file system the lock file must be writable by this user (uid 4242); it belongs to uid 0, mode 0644"},
        {.what = "a link to another folder in the lock file's place",
         .prepare = [&] { std::filesystem::create_symlink(victim, lock); },
         .answer = lock.string() + " is a symbolic link; the lock file must be a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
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
        locksOnlyWhatIsOpenForWriting = c.locksOnlyWhatIsWritable;
        EXPECT_EQ(c.byAnotherUser ? asAnotherUser(work) : work(), c.answer);
        locksOnlyWhatIsOpenForWriting = false;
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
TEST_F(RegistryStore, AWriterThatWaitsForTheLockSaysSo) {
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
// Where another process puts another file or a link in the registry file's
// place while a change is made under the lock (a process that ignores the
// lock), the write is refused: what stands there stays, nothing is written
// where a link points, and no temporary is left.
TEST_F(RegistryStore, ANameTakenMeanwhileIsLeftAsItIs) {
    const std::filesystem::path victim = directory_ / "elsewhere" / "victim.reg";
    std::filesystem::create_directory(victim.parent_path());
    const std::string planted = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Planted]\n\n";
    struct Case {
        const char* what;
        bool exists;  // the registry file exists before the change
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {.what = "another file renamed over it",
         .exists = true,
         .meanwhile =
             [&] {
                 writeText(directory_ / "new.reg", planted);
                 std::filesystem::rename(directory_ / "new.reg", file_);
             }},
        {.what = "a link put in its place",
         .exists = true,
         .meanwhile =
             [&] {
                 std::filesystem::remove(file_);
                 std::filesystem::create_symlink(victim, file_);
             }},
        {.what = "a file made where there was none", .exists = false, .meanwhile = [&] { writeText(file_, planted); }},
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
TEST_F(RegistryStore, FoldersAreMadePrivateAndOnlyForAFileThatCanBeWritten) {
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
TEST_F(RegistryStore, ALargeStoreReadsInLinearTime) {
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
    shapes.push_back({.name = "50,000 keys", .text = text, .keys = 50000 + 1, .lastKey = "hkey_local_machine\\software\\many\\key49999", .lastValue = "49999"});
    // A key given twice is one key, its values merged.
    text = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\One]\n";
    for (int v = 0; v < 100000; ++v) text += "\"Value" + std::to_string(v) + "\"=\"" + std::to_string(v) + "\"\n";
    text += "\n[HKEY_LOCAL_MACHINE\\Two]\n\n[HKEY_LOCAL_MACHINE\\one]\n\"VALUE99999\"=\"last\"\n";
    shapes.push_back({.name = "100,000 values in one key", .text = text, .keys = 3, .lastKey = "HKEY_LOCAL_MACHINE\\One", .lastValue = "last"});
    text = "REGEDIT4\n\n; the commented key\n[HKEY_LOCAL_MACHINE\\Commented]\n";
    for (int v = 0; v < 100000; ++v)
        text += "; about " + std::to_string(v) + "\n\"" + std::to_string(v) + "\"=\"" + std::to_string(v) + "\"\n";
    text += "; the end\n\n; apart\n\n";
    shapes.push_back({.name = "100,000 commented values in one key", .text = text, .keys = 2, .lastKey = "HKEY_LOCAL_MACHINE\\Commented", .lastValue = "99999"});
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
    shapes.push_back({.name = "1,000 keys 512 levels deep", .text = text, .keys = 1000 + 1, .lastKey = deepest, .lastValue = "999"});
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
TEST_F(RegistryStore, AKeyAtTheDeepestLevelIsWrittenBackAsItsOneLine) {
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
TEST_F(RegistryStore, AFileBeyondTheLimitIsRefusedWithoutBeingReadWhole) {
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
        {.what = "the header", .start = "REGEDIT4\n", .size = kLarge, .error = tooLarge},
        {.what = "a byte-order mark, comments and the header",
         .start = "\xEF\xBB\xBF; settings\r\n\r\nREGEDIT4\r\n",
         .size = kLarge,
         .error = tooLarge},
        // Blanks to past the first block read: the line is the header still.
        {.what = "the header and many blanks", .start = "REGEDIT4" + std::string(100000, ' ') + "\n", .size = kLarge, .error = tooLarge},
        // The first 64 KiB read end within the header.
        {.what = "a long comment and the header",
         .start = "; " + std::string(65529, 'c') + "\nREGEDIT4\n",
         .size = kLarge,
         .error = tooLarge},
        {.what = "one byte more than the limit",
         .start = "REGEDIT4\n",
         .size = kLimit + 1,
         .error = file + " is 67108865 bytes; a registry file may be at most 67108864 bytes (64 MiB)"},
        {.what = "zeros",
         .start = "",
         .size = kLarge,
         .error = file + ": line 1: the file does not start with REGEDIT4, but with \"" + zeros + "...\""},
        {.what = "another header after a comment",
         .start = "; settings\nWindows Registry Editor Version 5.00\r\n",
         .size = kLarge,
         .error = file + ": line 2: the file does not start with REGEDIT4, but with \"Windows Registry Editor Version 5.00\""},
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
// The store never writes a file that it would not read again: a change
// whose result would pass the largest registry file read, here by one byte,
// is refused with both sizes before anything is written (no lock file
// either).
TEST_F(RegistryStore, AChangeThatWouldPassTheLimitIsRefusedBeforeAnythingIsWritten) {
    // A comment stays as it is in the rewritten file: 67,108,700 bytes.
    const std::string head = "REGEDIT4\n\n; ";
    writeText(file_, head + std::string(67108700 - head.size() - 1, 'c') + "\n");
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    std::string error;
    // The file, a blank line, then "[HKEY_LOCAL_MACHINE\K]\n", "V" with its
    // 133 bytes and a blank line: 67,108,865 bytes.
    EXPECT_FALSE(win::RegistryStore(file_.string()).update(
        [](win::RegistryContents& r, std::string&) {
            return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr &&
                   r.setValue("HKEY_LOCAL_MACHINE\\K", win::RegistryValue::makeString("V", std::string(133, 'v')));
        },
        error));
    EXPECT_EQ(error, "the change would make " + file_.string() +
                         " 67108865 bytes; a registry file may be at most 67108864 bytes (64 MiB)");
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, before.st_ino);
    EXPECT_EQ(now.st_size, before.st_size);
    EXPECT_EQ(namesIn(directory_), std::vector<std::string>{"registry.reg"});
}

// While this names a file, each open of a file of that name for writing
// waits 3 ms first: the time in which another writer renames its new file
// over the name grows from microseconds to milliseconds. This program's
// openat stands in for the system's.
std::atomic<const char*> pauseBeforeWriting{nullptr};
// While set, each name opened with openat and its flags are added to
// `opened`.
std::atomic<bool> recordOpens{false};
std::vector<std::pair<std::string, int>> opened;
// While set, the first openat of a name that mkdirat was asked to make runs
// this first, as another process that puts a folder of its own in place of
// the one made (or found made) would, given the folder and the name.
std::function<void(int, const char*)> beforeEntering;
std::string toEnter;

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned));
        va_end(arguments);
    }
    if (beforeEntering && !toEnter.empty() && toEnter == path) {
        toEnter.clear();
        beforeEntering(folder, path);
    }
    if (recordOpens) opened.emplace_back(path, flags);
    const char* paused = pauseBeforeWriting.load();
    if (paused != nullptr && (flags & O_ACCMODE) != O_RDONLY && std::strcmp(path, paused) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    static const auto system = reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    return system(folder, path, flags, mode);
}

namespace {

// While set, each mkdirat first runs this, as another process that makes
// the folder first would (given the folder and the name).
std::function<void(int, const char*)> beforeMaking;
// While `recordFlushes` is set, the path of each descriptor flushed with
// fsync is added to `flushed`.
std::atomic<bool> recordFlushes{false};
std::vector<std::string> flushed;
std::mutex flushedMutex;

}  // namespace

extern "C" int mkdirat(int folder, const char* path, mode_t mode) {
    // What the other process does calls this too, without the hook.
    static thread_local bool hooked = false;
    if (beforeMaking && !hooked) {
        hooked = true;
        beforeMaking(folder, path);
        hooked = false;
    }
    if (beforeEntering) toEnter = path;
    static const auto system = reinterpret_cast<int (*)(int, const char*, mode_t)>(::dlsym(RTLD_NEXT, "mkdirat"));
    return system(folder, path, mode);
}

extern "C" int fsync(int fd) {
    if (recordFlushes) {
        std::error_code ec;
        const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
        const std::lock_guard lock(flushedMutex);
        flushed.push_back(path.string());
    }
    static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return system(fd);
}

namespace {

// The folders still to be made are all checked before the first is made: a
// name too long for the folder, a ".." after a folder that does not exist
// (which the system answers as nothing found), a folder in which this user
// may not make one. A folder that another process made first is entered
// only where it belongs to this user or to the owner of the folder it
// stands in. Nothing is made where the change is refused.
TEST_F(RegistryStore, FoldersToMakeAreCheckedBeforeTheFirstIsMade) {
    const std::string folder = directory_.string();
    const std::string tooLong(300, 'n');
    struct Case {
        const char* what;
        std::string path;                  // in the test's folder
        std::function<void(int, const char*)> meanwhile = {};  // as the store makes a folder
        bool byAnotherUser = false;
        mode_t folderMode = 0755;
        std::string answer = "done";
        std::vector<std::string> left = {"registry.reg"};  // in the test's folder afterwards
    };
    auto madeBy = [](uid_t owner) {
        return [owner](int at, const char* name) {
            if (::mkdirat(at, name, 0777) == 0) {
                if (::fchownat(at, name, owner, owner, AT_SYMLINK_NOFOLLOW) != 0 || ::fchmodat(at, name, 0777, 0) != 0)
                    ADD_FAILURE() << std::strerror(errno);
            }
        };
    };
    const Case cases[] = {
        {.what = "a name too long among the folders", .path = "new1/" + tooLong + "/registry.reg",
         .answer = "cannot create " + folder + "/new1/" + tooLong + ": File name too long", .left = {"registry.reg"}},
        {.what = "a file name too long", .path = "new1/" + tooLong,
         .answer = "cannot create " + folder + "/new1/" + tooLong + ": File name too long", .left = {"registry.reg"}},
        {.what = "a step up from a folder that does not exist", .path = "new1/../reg.reg",
         .answer = "cannot create " + folder + "/new1/..: No such file or directory", .left = {"registry.reg"}},
        {.what = "a folder in which this user may not make one", .path = "new1/registry.reg", .byAnotherUser = true,
         .folderMode = 0555,
         .answer = folder + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0555: the folder " + folder +
                   "/new1 cannot be made in it",
         .left = {"registry.reg"}},
        {.what = "a folder that another user made first", .path = "new1/registry.reg", .meanwhile = madeBy(4343),
         .answer = folder + "/new1 was made by uid 4343 while this user (uid 0) was making it: a folder made meanwhile is "
                   "entered only when it belongs to this user or to the owner of the folder it stands in (uid 0)",
         .left = {"new1", "registry.reg"}},
        {.what = "a folder that this user made first", .path = "new1/registry.reg", .meanwhile = madeBy(0),
         .left = {"new1", "registry.reg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if ((c.byAnotherUser || c.meanwhile) && ::geteuid() != 0) {
            std::printf("skipped (%s): only the superuser can act as another user\n", c.what);
            continue;
        }
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
        writeText(file_, kOtherModules);
        ASSERT_EQ(::chmod(directory_.c_str(), c.folderMode), 0);
        const std::string path = (directory_ / c.path).string();
        beforeMaking = c.meanwhile;
        const std::string answer = c.byAnotherUser ? asAnotherUser([&] {
            std::string error;
            return change(path, error) ? "done" : error;
        }) : [&] {
            std::string error;
            return change(path, error) ? "done" : error;
        }();
        beforeMaking = nullptr;
        EXPECT_EQ(answer, c.answer);
        ASSERT_EQ(::chmod(directory_.c_str(), 0755), 0);
        EXPECT_EQ(namesIn(directory_), c.left);
        EXPECT_EQ(readText(file_), kOtherModules);
        if (c.answer != "done" && std::filesystem::exists(directory_ / "new1")) {
            EXPECT_EQ(namesIn(directory_ / "new1"), std::vector<std::string>{});
        }
        for (const std::string& name : namesIn(directory_)) std::filesystem::remove_all(directory_ / name);
    }
}

// A folder that the store makes is made private and entered only while the
// descriptor that enters it shows the one made. Another user's folder put in
// its place between the make and the open (with a link to a file in a
// victim's folder in it) is refused as a folder made meanwhile, also where
// another process had made the first one, and also under a umask that takes
// the owner's own read right: its mode stays, and nothing is made where its
// link leads. A folder of this user or of the owner of the folder it stands
// in is entered as it is.
TEST_F(RegistryStore, AFolderIsEnteredOnlyWhileItIsTheOneMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make folders of another user and act as another user";
    const std::string folder = directory_.string();
    const std::filesystem::path victim = directory_ / "victim";
    const std::filesystem::path made = directory_ / "new1";
    auto madeMeanwhile = [](std::string by) {
        return by + " was made by uid 4242 while this user (uid 0) was making it: a folder made meanwhile is entered only "
                    "when it belongs to this user or to the owner of the folder it stands in (uid 0)";
    };
    struct Case {
        const char* what;
        uid_t owner;          // of the folder put in place of the one made, "spare" until then
        mode_t mode;
        bool linkInside = false;  // a link registry.reg to the victim's planted.reg in it
        bool swapped = true;
        bool madeFirst = false;   // the store finds a folder of its own user made meanwhile first
        bool byAnotherUser = false;
        mode_t umask = 022;
        uid_t folderOwner = 0;    // of the test's folder
        std::string answer = "done";
        mode_t modeAfterwards = 0;
    };
    const Case cases[] = {
        {.what = "another user's folder in place of the one made", .owner = 4242, .mode = 0777, .linkInside = true,
         .answer = madeMeanwhile(folder + "/new1"), .modeAfterwards = 0777},
        {.what = "another user's folder in place of one made meanwhile", .owner = 4242, .mode = 0777, .linkInside = true,
         .madeFirst = true, .answer = madeMeanwhile(folder + "/new1"), .modeAfterwards = 0777},
        {.what = "another user's folder that this user may not read, under a umask that takes the owner's read right",
         .owner = 4343, .mode = 0333, .byAnotherUser = true, .umask = 0477,
         .answer = folder + "/new1 was made by uid 4343 while this user (uid 4242) was making it: a folder made meanwhile "
                   "is entered only when it belongs to this user or to the owner of the folder it stands in (uid 0)",
         .modeAfterwards = 0333},
        {.what = "a folder of the owner of the folder it stands in", .owner = 4242, .mode = 0777, .folderOwner = 4242,
         .modeAfterwards = 0777},
        {.what = "a folder of this user's own", .owner = 0, .mode = 0755, .modeAfterwards = 0755},
        {.what = "nothing put in place, under a umask that takes the owner's read right", .owner = 0, .mode = 0,
         .swapped = false, .byAnotherUser = true, .umask = 0477, .modeAfterwards = 0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
        std::filesystem::create_directory(victim);
        ASSERT_EQ(::chmod(victim.c_str(), 0777), 0);
        const std::filesystem::path spare = directory_ / "spare";
        if (c.swapped) {
            std::filesystem::create_directory(spare);
            if (c.linkInside) std::filesystem::create_symlink(victim / "planted.reg", spare / "registry.reg");
            ASSERT_EQ(::chown(spare.c_str(), c.owner, c.owner), 0);
            ASSERT_EQ(::chmod(spare.c_str(), c.mode), 0);
        }
        ASSERT_EQ(::chown(directory_.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(directory_.c_str(), c.byAnotherUser ? 0777 : 0755), 0);
        if (c.madeFirst)
            beforeMaking = [](int at, const char* name) { EXPECT_EQ(::mkdirat(at, name, 0700), 0) << std::strerror(errno); };
        if (c.swapped) {
            beforeEntering = [](int at, const char* name) {
                EXPECT_EQ(::unlinkat(at, name, AT_REMOVEDIR), 0) << std::strerror(errno);
                EXPECT_EQ(::renameat(at, "spare", at, name), 0) << std::strerror(errno);
            };
        }
        auto work = [&] {
            const mode_t old = ::umask(c.umask);
            std::string error;
            const bool done = change((made / "registry.reg").string(), error);
            ::umask(old);
            return done ? "done" : error;
        };
        const std::string answer = c.byAnotherUser ? asAnotherUser(work) : work();
        beforeMaking = nullptr;
        beforeEntering = nullptr;
        toEnter.clear();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(modeOf(made), c.modeAfterwards);
        EXPECT_EQ(namesIn(victim), std::vector<std::string>{});
        ASSERT_EQ(::chmod(made.c_str(), 0700), 0);
        if (c.answer == "done") EXPECT_THAT(readText(made / "registry.reg"), ::testing::HasSubstr("[HKEY_LOCAL_MACHINE\\K]"));
        else EXPECT_EQ(namesIn(made), c.linkInside ? std::vector<std::string>{"registry.reg"} : std::vector<std::string>{});
        for (const std::string& name : namesIn(directory_)) std::filesystem::remove_all(directory_ / name);
    }
}

// Each folder that the store makes for a new registry file is flushed to
// disk, and so is the folder it was made in, before the change is reported
// done: a crash right after cannot take the new file with its folder.
TEST_F(RegistryStore, TheFoldersMadeAreFlushed) {
    {
        const std::lock_guard lock(flushedMutex);
        flushed.clear();
    }
    recordFlushes = true;
    std::string error;
    const bool done = change((directory_ / "a" / "b" / "registry.reg").string(), error);
    recordFlushes = false;
    ASSERT_TRUE(done) << error;
    const std::lock_guard lock(flushedMutex);
    for (const std::filesystem::path& folder : {directory_, directory_ / "a", directory_ / "a" / "b"})
        EXPECT_THAT(flushed, ::testing::Contains(folder.string()));
}

// The lock held is that of the lock file that stands at its name: a writer
// that waited on a lock file that was removed and made anew meanwhile (by
// an operator cleaning up, say) takes the lock again on the new one, and so
// waits for whoever holds that.
TEST_F(RegistryStore, ALockFileReplacedWhileAWriterWaitsIsLockedAgain) {
    const std::filesystem::path lock = directory_ / "registry.reg.lock";
    std::string error;
    ASSERT_TRUE(change(file_.string(), error)) << error;  // makes the lock file
    const int first = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::string reason;
        EXPECT_TRUE(win::RegistryStore(file_.string()).update(
            [](win::RegistryContents& r, std::string&) { return r.createKey("HKEY_LOCAL_MACHINE\\Waited") != nullptr; }, reason))
            << reason;
        done = true;
    });
    // The writer waits on the first lock file; it is removed, and another
    // holds the lock of the one made in its place.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::filesystem::remove(lock);
    const int second = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(second, 0);
    ASSERT_EQ(::flock(second, LOCK_EX), 0);
    ::close(first);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(done) << "the writer went on while another held the lock of the lock file at its name";
    ::close(second);
    writer.join();
    EXPECT_TRUE(done);
    EXPECT_NE(contents().findKey("HKEY_LOCAL_MACHINE\\Waited"), nullptr);
}

// Each folder on the way to the file is opened as a folder first, which
// mounts an automount point that stands there (an autofs folder not yet
// mounted), as any open of a path through it would; only where it is no
// folder is it opened again as whatever it is (a link). The file's own name
// is not opened as a folder.
TEST_F(RegistryStore, FoldersOnTheWayAreOpenedAsFolders) {
    std::filesystem::create_directories(directory_ / "a" / "b");
    std::filesystem::create_symlink("a", directory_ / "l");
    const std::string path = (directory_ / "l" / "b" / "registry.reg").string();
    std::vector<std::string> folders;
    for (const auto& part : directory_) if (part != "/") folders.push_back(part.string());
    folders.insert(folders.end(), {"a", "b"});
    const std::vector<std::pair<const char*, std::function<bool(std::string&)>>> writers = {
        {"the store", [&](std::string& error) { return change(path, error); }},
        {"the whole-file writer", [&](std::string& error) { return win::writeFileWhole(path, "x", 0644, error); }},
    };
    for (const auto& [writer, write] : writers) {
        SCOPED_TRACE(writer);
        opened.clear();
        std::string error;
        recordOpens = true;
        const bool done = write(error);
        recordOpens = false;
        ASSERT_TRUE(done) << error;
        auto firstOpen = [&](const std::string& name) {
            for (const auto& [path, flags] : opened)
                if (path == name) return flags;
            return -1;
        };
        for (const std::string& folder : folders) {
            SCOPED_TRACE(folder);
            EXPECT_NE(firstOpen(folder) & O_DIRECTORY, 0);
        }
        EXPECT_NE(firstOpen("l") & O_DIRECTORY, 0);
        EXPECT_EQ(firstOpen("registry.reg") & O_DIRECTORY, 0);
        std::filesystem::remove(directory_ / "a" / "b" / "registry.reg");
        std::filesystem::remove(directory_ / "a" / "b" / "registry.reg.lock");
    }
}

// Writers in several threads at once lose nothing and refuse nothing, also
// where each open of the file for writing waits, so that other writers
// replace the file between the steps of every check: among them writers of
// a file whose name fills the folder's limit and ends in ".lock", whose lock
// must still be another file than the one that the writers replace.
TEST_F(RegistryStore, ChangesAtOnceAreAllKept) {
  for (const bool pause : {false, true}) {
  for (const std::string& name : {std::string("registry.reg"), std::string(250, 'r') + ".lock"}) {
    SCOPED_TRACE(name.size());
    SCOPED_TRACE(pause ? "a pause before each open for writing" : "no pause");
    std::filesystem::remove_all(directory_ / "sub");
    const std::string file = (directory_ / "sub" / name).string();
    constexpr int kWriters = 8;
    constexpr int kKeysEach = 10;
    std::vector<std::thread> writers;
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    pauseBeforeWriting = pause ? name.c_str() : nullptr;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            win::RegistryStore store(file);
            for (int k = 0; k < kKeysEach; ++k) {
                const std::string key = "HKEY_LOCAL_MACHINE\\W" + std::to_string(w) + "\\K" + std::to_string(k);
                std::string error;
                const bool done = store.update(
                    [&](win::RegistryContents& registry, std::string&) {
                        return registry.createKey(key) != nullptr &&
                               registry.setValue(key, win::RegistryValue::makeDword("Writer", static_cast<std::uint32_t>(w)));
                    },
                    error);
                if (!done) {
                    const std::lock_guard lock(failuresMutex);
                    failures.push_back("writer " + std::to_string(w) + ", key " + std::to_string(k) + ": " + error);
                }
            }
        });
    }
    for (auto& t : writers) t.join();
    pauseBeforeWriting = nullptr;
    EXPECT_EQ(failures, std::vector<std::string>{});

    win::RegistryContents registry;
    std::string error;
    ASSERT_TRUE(win::RegistryStore(file).read(registry, error)) << error;
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeysEach; ++k)
            EXPECT_NE(registry.findKey("HKEY_LOCAL_MACHINE\\W" + std::to_string(w) + "\\K" + std::to_string(k)), nullptr)
                << w << "/" << k;
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_ / "sub")) ++entries;
    EXPECT_EQ(entries, 2);  // the file and its lock
  }
  }
}

TEST_F(RegistryStore, ARefusedChangeWritesNothing) {
    const auto file = directory_ / "registry.reg";
    win::RegistryStore store(file.string());
    std::string error;
    EXPECT_FALSE(store.update([](win::RegistryContents& registry, std::string&) { return registry.createKey("HKEY_LOCAL_MACHINE\\A") && false; }, error));
    EXPECT_EQ(error, "the change was refused");
    EXPECT_FALSE(std::filesystem::exists(file));
    // A change that tells why it refuses is told so.
    EXPECT_FALSE(store.update(
        [](win::RegistryContents& registry, std::string& reason) {
            registry.createKey("HKEY_LOCAL_MACHINE\\A");
            reason = "no A today";
            return false;
        },
        error));
    EXPECT_EQ(error, "no A today");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.update([](win::RegistryContents& registry, std::string&) { return registry.createKey("HKEY_LOCAL_MACHINE\\A") != nullptr; }, error)) << error;
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // A change that changes nothing leaves the file alone: it is not replaced.
    EXPECT_TRUE(store.update([](win::RegistryContents&, std::string&) { return true; }, error)) << error;
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
