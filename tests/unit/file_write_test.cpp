// The whole-file writer, and what the registry store shares with it: the
// file a name leads to, what a rewritten file keeps, and what is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
TEST_F(FileWrite, AnotherUsersFileIsRefusedWithItsOwnerAndMode) {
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
// A link in a sticky folder that others may write (as /tmp is) may have been
// put there by anybody: the store and the whole-file writer follow it only
// where it belongs to this user or to the folder's owner, at every step of a
// chain of links, as the system does for a plain open. Where they do not,
// nothing is written anywhere, and nothing is made where a link points.
TEST_F(FileWrite, LinksInSharedFoldersAreFollowedOnlyAsTheSystemWouldFollowThem) {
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
}  // namespace
