// The whole-file writer, and what the registry store shares with it: the
// file a name leads to, what a rewritten file keeps, and what is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "file_test_support.h"
#include "tools/deny_calls.h"
#include "win/file_write.h"
#include "win/registry.h"

namespace {

using namespace std::string_literals;
using namespace file_tests;

class FileWrite : public FileTest {};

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
TEST_F(FileWrite, RewrittenFilesKeepTheirModeOwnerAndGroup) {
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
    // uid 4242's file of its own group, in a folder that anyone may write.
    // (A change of owner clears the set-ID bits: they are set again.)
    auto ownedAndWritableBy4242 = [&](const std::filesystem::path& file) {
        const mode_t mode = modeOf(file);
        return ::chown(file.c_str(), 4242, 4242) == 0 && ::chmod(file.c_str(), mode) == 0 &&
               ::chmod(directory_.c_str(), 0777) == 0;
    };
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
        // A process without the right to keep set-ID bits on a write loses
        // them when it writes its file: the mode is set after the contents.
        {.what = "04755 of another user, rewritten by that user",
         .mode = 04755,
         .prepare = ownedAndWritableBy4242,
         .needsRoot = true,
         .byAnotherUser = true},
        {.what = "02775 of another user, rewritten by that user",
         .mode = 02775,
         .prepare = ownedAndWritableBy4242,
         .needsRoot = true,
         .byAnotherUser = true},
        // Names as long as a folder takes: the temporary's and the lock
        // file's names are shortened to fit.
        {.what = "0600, a name of 245 bytes", .mode = 0600, .name = std::string(241, 'r') + ".reg"},
        {.what = "0600, a name of 255 bytes", .mode = 0600, .name = std::string(251, 'r') + ".reg"},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && !root) {
            std::printf("skipped (%s): only the superuser can give files to another user\n", c.what);
            continue;
        }
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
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
// What the store answers for a change ("done" or the reason), and what the
// whole-file writer answers, for the file `file`.
std::string changed(const std::string& file) {
    std::string error;
    return win::RegistryStore(file).update(
               [](win::RegistryContents& r, std::string&) {
                   return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr &&
                          r.setValue("HKEY_LOCAL_MACHINE\\K", win::RegistryValue::makeString("V", "x"));
               },
               error)
               ? "done"
               : error;
}
std::string written(const std::string& file) {
    std::string error;
    return win::writeFileWhole(file, "new contents\n", 0644, error) ? "done" : error;
}

// Sets the attribute flags of the file or folder `path` as chattr does
// (immutable, append-only); false with errno set.
bool setAttributeFlags(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const int reason = errno;
    if (fd >= 0) ::close(fd);
    errno = reason;
    return done;
}

// The two writers of a file whole.
struct Writer {
    const char* name;
    std::string (*write)(const std::string& file);
};
const Writer kWriters[] = {{.name = "the store", .write = &changed}, {.name = "the whole-file writer", .write = &written}};

// An access control list as the kernel stores it (little-endian): a version,
// then per entry its tag, its rights and its id.
struct AccessEntry {
    std::uint32_t tag;  // 0x01 owner, 0x02 a user, 0x04 owning group, 0x08 a group, 0x10 mask, 0x20 others
    std::uint32_t rights;
    std::uint32_t id = 0xFFFFFFFF;
};
bool setAccessList(const std::filesystem::path& file, std::initializer_list<AccessEntry> entries) {
    std::string list;
    auto put = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) list += static_cast<char>((number >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const AccessEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.rights, 2);
        put(entry.id, 4);
    }
    return ::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

// A file that this user may not write (or read) is refused with its owner
// and mode, by the store and by the whole-file writer, in a folder that
// anyone may write; nothing is written then, and nothing is made (no
// temporary, no lock file). A change that changes nothing needs no write
// access.
TEST_F(FileWrite, AnotherUsersFileIsRefusedWithItsOwnerAndMode) {
    if (const std::string why = whyNotAsAnotherUser(); !why.empty()) GTEST_SKIP() << why;
    std::filesystem::permissions(directory_, std::filesystem::perms::all);
    const std::string file = file_.string();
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
    struct Case {
        mode_t mode;
        std::function<std::string()> work;
        std::string answer;
        uid_t owner = 0;
    };
    const Case cases[] = {
        {.mode = 0644, .work = [&] { return changed(file); },
         .answer = file + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0644"},
        {.mode = 0600, .work = [&] { return changed(file); },
         .answer = file + " may not be read or written by this user (uid 4242); it belongs to uid 0, mode 0600"},
        {.mode = 0644, .work = unchanged, .answer = "done"},
        {.mode = 0644, .work = read, .answer = "done"},
        {.mode = 0600, .work = read, .answer = file + " may not be read by this user (uid 4242); it belongs to uid 0, mode 0600"},
        {.mode = 0644, .work = [&] { return written(file); },
         .answer = file + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0644"},
        {.mode = 0444, .work = [&] { return written(file); }, .answer = file + " is read-only", .owner = 4242},  // the user's own
        {.mode = 0444, .work = [&] { return changed(file); }, .answer = file + " is read-only", .owner = 4242},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeText(file_, kOtherModules);
        ASSERT_EQ(::chown(file_.c_str(), c.owner, 0), 0);
        ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(file_.c_str(), &before), 0);
        EXPECT_EQ(asAnotherUser(c.work), c.answer);
        EXPECT_EQ(readText(file_), kOtherModules);
        struct stat after {};
        ASSERT_EQ(::stat(file_.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(namesIn(directory_), std::vector<std::string>{"registry.reg"});
    }
}

// A file of a group that the writer is not in cannot keep its group: written
// anew it gets the writer's own group, or the folder's in a set-group-ID
// folder. That goes on only where nobody gains a right by it: where the old
// group may do just what others may (by its mode bits, or by the owning
// group's entry of its access control list under the mask), and no entry of
// the list names the new group. Otherwise the store and the whole-file
// writer refuse it before anything is made.
TEST_F(FileWrite, AGroupThatCannotBeKeptGivesNobodyARight) {
    if (const std::string why = whyNotAsAnotherUser(); !why.empty()) GTEST_SKIP() << why;
    const std::string file = file_.string();
    auto refused = [&](const std::string& instead, const std::string& loss) {
        return file + " belongs to group 5001, which this user (uid 4242) is not in; written anew it would belong to group " +
               instead + loss;
    };
    const std::string beyond = ", whose members would get what its group may do beyond others";
    const std::string less = ", and the members of group 5001 would get what others may do beyond its group";
    const std::string named = ", whose members would get what its group may do instead of what its access control list gives them";
    auto setGroupIdFolder = [&] { return ::chown(directory_.c_str(), static_cast<uid_t>(-1), 4343) == 0 && ::chmod(directory_.c_str(), 02777) == 0; };
    struct Case {
        const char* what;
        mode_t mode;
        std::function<bool()> prepare = {};  // false with errno set where it fails
        std::string answer = "done";
        gid_t groupAfter = 4242;  // where done
    };
    const Case cases[] = {
        {.what = "0600", .mode = 0600},
        {.what = "0644", .mode = 0644},
        {.what = "0666", .mode = 0666},
        {.what = "0640: the new group would read it", .mode = 0640, .answer = refused("4242", beyond)},
        {.what = "0640 in a set-group-ID folder", .mode = 0640, .prepare = setGroupIdFolder, .answer = refused("4343", beyond)},
        {.what = "0644 in a set-group-ID folder", .mode = 0644, .prepare = setGroupIdFolder, .groupAfter = 4343},
        {.what = "0604: the old group's members would read it", .mode = 0604, .answer = refused("4242", less)},
        {.what = "an entry of the owning group beyond others, under a mask that leaves it what others may do",
         .mode = 0644,
         .prepare = [&] { return setAccessList(file_, {{0x01, 6}, {0x04, 6}, {0x10, 4}, {0x20, 4}}); }},
        {.what = "an entry of the owning group beyond others, under a mask that lets it write",
         .mode = 0644,
         .prepare = [&] { return setAccessList(file_, {{0x01, 6}, {0x04, 6}, {0x10, 6}, {0x20, 4}}); },
         .answer = refused("4242", beyond)},
        {.what = "an entry that keeps the new group out",
         .mode = 0644,
         .prepare = [&] { return setAccessList(file_, {{0x01, 6}, {0x04, 4}, {0x08, 0, 4242}, {0x10, 4}, {0x20, 4}}); },
         .answer = refused("4242", named)},
        {.what = "an entry that keeps another group out",
         .mode = 0644,
         .prepare = [&] { return setAccessList(file_, {{0x01, 6}, {0x04, 4}, {0x08, 0, 4343}, {0x10, 4}, {0x20, 4}}); }},
    };
    for (const Case& c : cases) {
        for (const Writer& writer : kWriters) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer.name);
            const auto write = writer.write;
            ASSERT_EQ(::chmod(directory_.c_str(), 0777), 0);
            writeText(file_, kOtherModules);
            ASSERT_EQ(::chown(file_.c_str(), 4242, 5001), 0);
            ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
            if (c.prepare && !c.prepare()) {
                // A file system without access control lists.
                if (errno == ENOTSUP) std::printf("skipped (%s): %s\n", c.what, std::strerror(errno));
                else ADD_FAILURE() << std::strerror(errno);
            } else {
                struct stat before {};
                ASSERT_EQ(::stat(file_.c_str(), &before), 0);
                EXPECT_EQ(asAnotherUser([&] { return write(file); }), c.answer);
                struct stat after {};
                ASSERT_EQ(::stat(file_.c_str(), &after), 0);
                if (c.answer == "done") {
                    EXPECT_EQ(after.st_gid, c.groupAfter);
                    EXPECT_EQ(after.st_mode, before.st_mode);
                } else {
                    EXPECT_EQ(readText(file_), kOtherModules);
                    EXPECT_EQ(after.st_ino, before.st_ino);
                    EXPECT_EQ(after.st_gid, 5001u);
                    EXPECT_EQ(namesIn(directory_), std::vector<std::string>{"registry.reg"});  // no lock, no temporary
                }
            }
            for (const std::string& name : namesIn(directory_)) std::filesystem::remove(directory_ / name);
            ASSERT_EQ(::chown(directory_.c_str(), 0, 0), 0);
        }
    }
}

// In a sticky folder that others may write (as /tmp is), the system lets
// only a file's owner or the folder's owner replace it: the store and the
// whole-file writer replace no other file there, the superuser's writes
// neither, and refuse before anything is made. An immutable or append-only
// file is refused as such, also for the superuser.
TEST_F(FileWrite, AFileThatMayNotBeReplacedIsRefusedBeforeAnythingIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to another user";
    const std::string file = file_.string();
    const std::string notOwners = " in a sticky folder that others may write: only its owner or the folder's owner (uid ";
    auto onlyOwn = [](const std::string& self) {
        return ", and this user (uid " + self + ") replaces only a file of its own or of the folder's owner";
    };
    auto setFlags = [&](int flags) { return setAttributeFlags(file_, flags); };
    struct Case {
        const char* what;
        mode_t mode;
        uid_t owner;
        uid_t folderOwner = 0;
        bool byAnotherUser = false;  // the write made by uid 4242
        int flags = 0;               // as chattr sets them
        std::string answer = "done";
    };
    const Case cases[] = {
        {.what = "another user's 0644 file, written by the superuser", .mode = 0644, .owner = 4343,
         .answer = file + " belongs to uid 4343" + notOwners + "0) may replace a file there" + onlyOwn("0")},
        {.what = "another user's 0666 file, written by a third", .mode = 0666, .owner = 4343, .byAnotherUser = true,
         .answer = file + " belongs to uid 4343" + notOwners + "0) may replace a file there" + onlyOwn("4242")},
        {.what = "the superuser's 0666 file, in a folder of another user, written by a third", .mode = 0666, .owner = 0,
         .folderOwner = 4343, .byAnotherUser = true,
         .answer = file + " belongs to uid 0" + notOwners + "4343) may replace a file there" + onlyOwn("4242")},
        {.what = "the folder owner's 0666 file, written by another user", .mode = 0666, .owner = 4343, .folderOwner = 4343,
         .byAnotherUser = true,
         .answer = file + " belongs to uid 4343" + notOwners + "4343) may replace a file there, not this user (uid 4242)"},
        {.what = "one's own file", .mode = 0644, .owner = 4242, .byAnotherUser = true},
        {.what = "a file of the folder's owner, written by the superuser", .mode = 0666, .owner = 4242, .folderOwner = 4242},
        {.what = "an immutable file", .mode = 0644, .owner = 0, .flags = FS_IMMUTABLE_FL,
         .answer = file + " is immutable: nobody may replace it, not even the superuser"},
        {.what = "an append-only file", .mode = 0644, .owner = 0, .flags = FS_APPEND_FL,
         .answer = file + " is append-only: it may only be added to, not replaced"},
    };
    for (const Case& c : cases) {
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
        for (const Writer& writer : kWriters) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer.name);
            const auto write = writer.write;
            ASSERT_EQ(::chown(directory_.c_str(), c.folderOwner, 0), 0);
            ASSERT_EQ(::chmod(directory_.c_str(), c.flags != 0 ? 0700 : 01777), 0);
            writeText(file_, kOtherModules);
            ASSERT_EQ(::chown(file_.c_str(), c.owner, c.owner), 0);
            ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
            if (c.flags != 0 && !setFlags(c.flags)) {
                std::printf("skipped (%s): this file system keeps no such attribute (%s)\n", c.what, std::strerror(errno));
                continue;
            }
            struct stat before {};
            ASSERT_EQ(::stat(file_.c_str(), &before), 0);
            EXPECT_EQ(c.byAnotherUser ? asAnotherUser([&] { return write(file); }) : write(file), c.answer);
            if (c.flags != 0) {
                ASSERT_TRUE(setFlags(0)) << std::strerror(errno);
            }
            struct stat after {};
            ASSERT_EQ(::stat(file_.c_str(), &after), 0);
            if (c.answer == "done") {
                EXPECT_NE(after.st_ino, before.st_ino);
            } else {
                EXPECT_EQ(readText(file_), kOtherModules);
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(after.st_uid, c.owner);
                EXPECT_EQ(namesIn(directory_), std::vector<std::string>{"registry.reg"});  // no lock, no temporary
            }
            for (const std::string& name : namesIn(directory_)) std::filesystem::remove(directory_ / name);
        }
    }
}

// What the file's folder decides is decided before anything is made, for
// both writers: an append-only folder (nothing renamed or removed there, so
// a temporary could never be taken away again) and an immutable one are
// refused with their own messages, and so is a folder that this user may not
// write, where the file itself may be written; the rule for shared folders
// holds in every sticky folder that others or its group may write, for files
// and links alike, for the superuser too.
TEST_F(FileWrite, WhatTheFolderDecidesIsDecidedBeforeAnythingIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can set folder attributes and act as another user";
    const std::string folder = directory_.string();
    const std::string file = file_.string();
    auto setFlags = [&](int flags) { return setAttributeFlags(directory_, flags); };
    struct Case {
        const char* what;
        mode_t folderMode = 0755;
        int flags = 0;          // of the folder, as chattr sets them
        bool exists = true;     // the file stands there before the write
        uid_t owner = 0;        // of the file
        mode_t mode = 0644;     // of the file
        bool link = false;      // the file's name is a link of the owner to a file elsewhere
        bool byAnotherUser = false;  // the write made by uid 4242
        std::string answer = "done";
    };
    const std::string appendOnly =
        folder + " is append-only: files may be added to it but not renamed or removed, so no file in it can be written whole";
    const std::string member = " in a sticky folder that others may write";
    const Case cases[] = {
        {.what = "an append-only folder", .flags = FS_APPEND_FL, .answer = appendOnly},
        {.what = "a new file in an append-only folder", .flags = FS_APPEND_FL, .exists = false, .answer = appendOnly},
        {.what = "a new file in an immutable folder", .flags = FS_IMMUTABLE_FL, .exists = false,
         .answer = folder + " is immutable: nothing in it may be made, replaced or removed, not even by the superuser"},
        {.what = "a member's file in a sticky folder that its group may write, by the superuser", .folderMode = 01770,
         .owner = 4343,
         .answer = file + " belongs to uid 4343" + member + ": only its owner or the folder's owner (uid 0) may replace a file "
                   "there, and this user (uid 0) replaces only a file of its own or of the folder's owner"},
        {.what = "a member's link in a sticky folder that its group may write", .folderMode = 01770, .owner = 4343,
         .link = true,
         .answer = file + " is a link of uid 4343" + member + ": such a link is followed only when it belongs to this user "
                   "(uid 0) or to the folder's owner (uid 0)"},
        {.what = "a file that may be written in a folder that may not", .folderMode = 0555, .mode = 0666,
         .byAnotherUser = true,
         .answer = folder + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0555; a file in it is "
                   "written whole, through a new file beside it, so its folder must be writable"},
        {.what = "a new file in a folder that may not be written", .folderMode = 0555, .exists = false, .byAnotherUser = true,
         .answer = folder + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0555; a file in it is "
                   "written whole, through a new file beside it, so its folder must be writable"},
        {.what = "one's own file in a sticky folder that its group may write", .folderMode = 01770},
    };
    const std::filesystem::path elsewhere = directory_.parent_path() / (directory_.filename().string() + ".elsewhere");
    for (const Case& c : cases) {
        if (c.byAnotherUser && cannotRunAsAnotherUser(c.what)) continue;
        for (const Writer& writer : kWriters) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer.name);
            ASSERT_EQ(::chmod(directory_.c_str(), 0755), 0);
            writeText(elsewhere, kOtherModules);
            if (c.link) {
                std::filesystem::create_symlink(elsewhere, file_);
                ASSERT_EQ(::lchown(file_.c_str(), c.owner, c.owner), 0);
            } else if (c.exists) {
                writeText(file_, kOtherModules);
                ASSERT_EQ(::chown(file_.c_str(), c.owner, c.owner), 0);
                ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
            }
            ASSERT_EQ(::chmod(directory_.c_str(), c.folderMode), 0);
            if (c.flags != 0 && !setFlags(c.flags)) {
                std::printf("skipped (%s): this file system keeps no such attribute (%s)\n", c.what, std::strerror(errno));
                continue;
            }
            const std::vector<std::string> before = namesIn(directory_);
            EXPECT_EQ(c.byAnotherUser ? asAnotherUser([&] { return writer.write(file); }) : writer.write(file), c.answer);
            if (c.flags != 0) {
                ASSERT_TRUE(setFlags(0)) << std::strerror(errno);
            }
            if (c.answer != "done") {
                EXPECT_EQ(namesIn(directory_), before);  // no lock, no temporary
                if (c.exists && !c.link) {
                    EXPECT_EQ(readText(file_), kOtherModules);
                }
            }
            EXPECT_EQ(readText(elsewhere), kOtherModules);
            ASSERT_EQ(::chmod(directory_.c_str(), 0755), 0);
            for (const std::string& name : namesIn(directory_)) std::filesystem::remove(directory_ / name);
        }
    }
    std::filesystem::remove(elsewhere);
}

// Where a filter of system calls answers the calls newer than it with EPERM
// (faccessat2, statx, renameat2), the checks made for a clearer message
// refuse nothing that the system allows: a new file is written in a folder
// that anyone may write, and a file that this user may write but not read
// is refused as one that may not be read. A folder that this user may not
// write is still named, as the older call tells.
TEST_F(FileWrite, UnderAFilterOfNewerSystemCallsTheChecksRefuseOnlyWhatTheSystemRefuses) {
    if (const std::string why = whyNotAsAnotherUser(); !why.empty()) GTEST_SKIP() << why;
    const std::string folder = directory_.string();
    const std::string file = file_.string();
    auto underFilter = [](std::string (*work)(const std::string&), const std::string& path) {
        return asAnotherUser([&] {
            return test_tools::denyCalls({SYS_faccessat2, SYS_statx, SYS_renameat2}) ? work(path)
                                                                                     : "no filter: "s + std::strerror(errno);
        });
    };
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;  // of the superuser's file there; 0: none
        std::vector<Writer> writers;
        std::string answer;
    };
    const std::vector<Writer> both(std::begin(kWriters), std::end(kWriters));
    const Case cases[] = {
        {"a new file in a folder that anyone may write", 0777, 0, both, "done"},
        {"a new file in a folder that may not be written", 0555, 0, both,
         folder + " may not be written by this user (uid 4242); it belongs to uid 0, mode 0555; a file in it is written "
                  "whole, through a new file beside it, so its folder must be writable"},
        {"a file that may be written but not read", 0777, 0602, {kWriters[0]},
         file + " may not be read by this user (uid 4242); it belongs to uid 0, mode 0602"},
    };
    for (const Case& c : cases) {
        for (const Writer& writer : c.writers) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer.name);
            if (c.fileMode != 0) {
                writeText(file_, kOtherModules);
                ASSERT_EQ(::chmod(file_.c_str(), c.fileMode), 0);
            }
            const std::vector<std::string> before = namesIn(directory_);
            ASSERT_EQ(::chmod(directory_.c_str(), c.folderMode), 0);
            EXPECT_EQ(underFilter(writer.write, file), c.answer);
            ASSERT_EQ(::chmod(directory_.c_str(), 0755), 0);
            if (c.answer == "done") {
                EXPECT_TRUE(std::filesystem::is_regular_file(file_));
            } else {
                EXPECT_EQ(namesIn(directory_), before);  // no lock, no temporary
            }
            for (const std::string& name : namesIn(directory_)) std::filesystem::remove(directory_ / name);
        }
    }
}

// A link in a sticky folder that others may write (as /tmp is) may have been
// put there by anybody: the store and the whole-file writer follow it only
// where it belongs to this user or to the folder's owner, wherever it stands
// on the way: as the last part of the name, in its folder part, in a link's
// target, at every step of a chain. The writers resolve the name themselves,
// so the system's own link settings change nothing. Where a link is refused,
// nothing is written anywhere, and nothing is made where it points; its name
// is shown escaped.
TEST_F(FileWrite, LinksInSharedFoldersAreFollowedOnlyAsTheSystemWouldFollowThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make links of another user";
    const std::filesystem::path shared = directory_ / "shared";
    const std::filesystem::path own = directory_ / "own";
    // The superuser's private folder, with its file.
    const std::filesystem::path vault = directory_ / "vault";
    const std::filesystem::path victim = vault / "victim.reg";
    const std::filesystem::path missing = directory_ / "missing.reg";
    const std::string control = "\x1b]0;title\x07\x1b[2J";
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
        std::string refusedLink = {};  // empty: followed
    };
    const Case cases[] = {
        {.what = "another user's link to the superuser's file",
         .links = {{shared / "logo", victim, 4242}},
         .given = shared / "logo",
         .refusedLink = (shared / "logo").string()},
        {.what = "another user's link to a missing file",
         .links = {{shared / "logo", missing, 4242}},
         .given = shared / "logo",
         .refusedLink = (shared / "logo").string()},
        {.what = "a chain: one's own link to another user's link",
         .links = {{directory_ / "start", shared / "logo", 0}, {shared / "logo", victim, 4242}},
         .given = directory_ / "start",
         .refusedLink = (shared / "logo").string()},
        {.what = "another user's link to a private folder, in the folder part",
         .links = {{shared / "dtm", vault, 4242}},
         .given = shared / "dtm" / "victim.reg",
         .refusedLink = (shared / "dtm").string()},
        {.what = "another user's link to a private folder, with folders to make after it",
         .links = {{shared / "dtm", vault, 4242}},
         .given = shared / "dtm" / "new" / "sub" / "victim.reg",
         .refusedLink = (shared / "dtm").string()},
        {.what = "a chain: one's own folder link to another user's folder link",
         .links = {{directory_ / "start", shared / "dtm", 0}, {shared / "dtm", vault, 4242}},
         .given = directory_ / "start" / "victim.reg",
         .refusedLink = (shared / "dtm").string()},
        {.what = "one's own link whose target goes through another user's folder link",
         .links = {{directory_ / "start", "shared/dtm/victim.reg", 0}, {shared / "dtm", vault, 4242}},
         .given = directory_ / "start",
         .refusedLink = (shared / "dtm").string()},
        {.what = "another user's link named with control characters, reached through one's own",
         .links = {{directory_ / "start", shared / control, 0}, {shared / control, victim, 4242}},
         .given = directory_ / "start",
         .refusedLink = (shared / "\\x1b]0;title\\x07\\x1b[2J").string()},
        {.what = "one's own link", .links = {{shared / "logo", victim, 0}}, .given = shared / "logo"},
        {.what = "one's own folder link", .links = {{shared / "dtm", vault, 0}}, .given = shared / "dtm" / "victim.reg"},
        {.what = "a link of the folder's owner", .links = {{shared / "logo", victim, 4242}}, .given = shared / "logo", .sharedOwner = 4242},
        {.what = "a folder link of the folder's owner",
         .links = {{shared / "dtm", vault, 4242}},
         .given = shared / "dtm" / "victim.reg",
         .sharedOwner = 4242},
        {.what = "another user's link in a folder that is not shared", .links = {{own / "logo", victim, 4242}}, .given = own / "logo"},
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
            std::filesystem::create_directory(vault);
            ASSERT_EQ(::chmod(vault.c_str(), 0700), 0);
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
                EXPECT_THAT(error, ::testing::StartsWith(c.refusedLink + " is a link of uid 4242 in a sticky folder that others may write"));
                EXPECT_EQ(readText(victim), kOtherModules);
                EXPECT_EQ(namesIn(vault), std::vector<std::string>{"victim.reg"});
            }
            EXPECT_FALSE(std::filesystem::exists(missing));
            for (const Link& link : c.links) EXPECT_TRUE(std::filesystem::is_symlink(link.at));
            for (const auto& folder : {shared, own, vault}) std::filesystem::remove_all(folder);
            std::filesystem::remove(directory_ / "start");
        }
    }
}

// A folder on the way to the file that another user swaps for a link to
// another folder, again and again, while writes run: each write stays in
// the folder it began in. No file takes what belongs to the other (its keys,
// its mode), and no temporary is left in either folder.
TEST_F(FileWrite, AFolderSwappedWhileWritesRunMixesNothing) {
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
    constexpr int kWrites = 300;
    std::vector<bool> kept(kWrites, false);  // the store's change i succeeded
    std::vector<std::string> copies;         // what the whole-file writer wrote
    for (int i = 0; i < kWrites; ++i) {
        std::string error;
        kept[static_cast<std::size_t>(i)] = win::RegistryStore(path).update(
            [i](win::RegistryContents& r, std::string&) { return r.createKey("HKEY_LOCAL_MACHINE\\K" + std::to_string(i)) != nullptr; },
            error);
        if (win::writeFileWhole(path + ".copy", "copy " + std::to_string(i), 0600, error)) copies.push_back("copy " + std::to_string(i));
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
    // Writes went ahead: a resolver that refused them all would leave the
    // files as they were. Each change that succeeded is in one of the two
    // files, in the folder where the name led at that moment, and each that
    // failed is in neither.
    const auto successes = std::count(kept.begin(), kept.end(), true);
    EXPECT_GT(successes, 0);
    EXPECT_FALSE(copies.empty());
    for (int i = 0; i < kWrites; ++i) {
        const std::string key = "[HKEY_LOCAL_MACHINE\\K" + std::to_string(i) + "]\n";
        const int found = (ourText.find(key) != std::string::npos) + (theirText.find(key) != std::string::npos);
        EXPECT_EQ(found, kept[static_cast<std::size_t>(i)] ? 1 : 0) << "K" << i;
    }
    // The last copy written to each folder is the file there.
    for (const std::filesystem::path& place : {ourFolder, elsewhere}) {
        if (std::filesystem::exists(place / "registry.reg.copy")) {
            EXPECT_THAT(copies, ::testing::Contains(readText(place / "registry.reg.copy"))) << place;
        }
    }
    std::printf("%lld of %d changes and %zu of %d copies were written while the folders were swapped\n",
                static_cast<long long>(successes), kWrites, copies.size(), kWrites);
    for (const std::filesystem::path& place : {ourFolder, elsewhere})
        for (const auto& entry : std::filesystem::directory_iterator(place))
            EXPECT_THAT(entry.path().filename().string(),
                        ::testing::AnyOf("registry.reg", "registry.reg.lock", "registry.reg.copy"))
                << place;
}
}  // namespace
