// The registry stand-in: its keys and values, its file format and the
// store's serialised, atomic changes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "win/registry.h"

namespace {

using namespace std::string_literals;
using win::RegistryContents;
using win::RegistryValue;

TEST(PlatformRegistry, FileFormatEscapesAndReadsBack) {
    RegistryContents registry;
    const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\A / B";
    ASSERT_NE(registry.createKey(key), nullptr);
    ASSERT_TRUE(registry.setValue(key, RegistryValue::makeString("Path", "C:\\dir\\\"x\".dll")));
    ASSERT_TRUE(registry.setValue(key, RegistryValue::makeString("Quote\"d", "")));
    ASSERT_TRUE(registry.setValue(key, RegistryValue::makeDword("Number", 0xDEADBEEF)));
    ASSERT_NE(registry.createKey("HKEY_CURRENT_USER\\X"), nullptr);

    const std::string text = win::formatRegistryFile(registry);
    EXPECT_EQ(text,
              "REGEDIT4\n"
              "\n"
              "[HKEY_CURRENT_USER\\X]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A / B]\n"
              "\"Path\"=\"C:\\\\dir\\\\\\\"x\\\".dll\"\n"
              "\"Quote\\\"d\"=\"\"\n"
              "\"Number\"=dword:deadbeef\n"
              "\n");

    RegistryContents back;
    std::string error;
    ASSERT_TRUE(win::parseRegistryFile(text, back, error)) << error;
    EXPECT_EQ(back, registry);

    // Line ends of Windows read the same.
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    ASSERT_TRUE(win::parseRegistryFile(crlf, back, error)) << error;
    EXPECT_EQ(back, registry);
}

TEST(PlatformRegistry, OnlyBackslashSeparatesKeyLevels) {
    RegistryContents registry;
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\A\\B / C / D"), nullptr);
    std::vector<std::string> paths;
    for (const auto& k : registry.keys()) paths.push_back(k.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\A", "HKEY_LOCAL_MACHINE\\A\\B / C / D"}));
    EXPECT_EQ(registry.createKey("HKEY_LOCAL_MACHINE\\\\A"), nullptr);
    EXPECT_EQ(registry.createKey("HKEY_LOCAL_MACHINE\\A\\"), nullptr);
}

// Keys made one by one in any order stand in tree order: parents before
// children, levels without regard to case, a level before the longer ones it
// begins; each key spelled as it was first named. Keys read from a file keep
// the file's order and are written back in it, a key named twice once, at
// its first place and spelling, and no line for a key the file only implies.
TEST(PlatformRegistry, KeysMadeStandInTreeOrderAndKeysReadKeepTheFilesOrder) {
    const std::vector<std::string> named = {
        "HKEY_LOCAL_MACHINE\\B\\C\\D", "HKEY_CURRENT_USER\\X",      "HKEY_LOCAL_MACHINE\\A",
        "HKEY_LOCAL_MACHINE\\B\\c\\E\\F", "HKEY_LOCAL_MACHINE\\B\\Ca", "HKEY_LOCAL_MACHINE",
        "HKEY_LOCAL_MACHINE\\B\\C\\D\\G", "hkey_local_machine\\b\\b",
    };
    const std::vector<std::string> byFirstNaming = {
        "HKEY_CURRENT_USER\\X",          "HKEY_LOCAL_MACHINE",           "HKEY_LOCAL_MACHINE\\A",
        "HKEY_LOCAL_MACHINE\\B",         "HKEY_LOCAL_MACHINE\\B\\b",     "HKEY_LOCAL_MACHINE\\B\\C",
        "HKEY_LOCAL_MACHINE\\B\\C\\D",   "HKEY_LOCAL_MACHINE\\B\\C\\D\\G", "HKEY_LOCAL_MACHINE\\B\\C\\E",
        "HKEY_LOCAL_MACHINE\\B\\C\\E\\F", "HKEY_LOCAL_MACHINE\\B\\Ca",
    };
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    auto paths = [](const RegistryContents& registry) {
        std::vector<std::string> result;
        for (const auto& key : registry.keys()) result.push_back(key.path);
        return result;
    };
    // Every rotation of the order given, forwards and backwards.
    for (std::size_t turn = 0; turn < 2 * named.size(); ++turn) {
        std::vector<std::string> order = named;
        std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(turn % named.size()), order.end());
        if (turn >= named.size()) std::reverse(order.begin(), order.end());
        RegistryContents made;
        std::string written = "REGEDIT4\n\n";
        for (const std::string& path : order) {
            ASSERT_NE(made.createKey(path), nullptr) << path;
            written += "[" + path + "]\n\n";
        }
        std::vector<std::string> madePaths = paths(made);
        for (std::string& path : madePaths) path = lower(path);
        std::vector<std::string> expected;
        for (const std::string& path : byFirstNaming) expected.push_back(lower(path));
        EXPECT_EQ(madePaths, expected) << written;
        // Spelled as first named.
        const win::RegistryKey* c = made.findKey("hkey_local_machine\\b\\c");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->path, written.find("\\c\\E") < written.find("\\C\\D") ? "HKEY_LOCAL_MACHINE\\B\\c" : "HKEY_LOCAL_MACHINE\\B\\C");

        // The first key named again, in other case and with a value, at the end.
        const std::string text = written + "[" + lower(order.front()) + "]\n\"V\"=\"x\"\n";
        RegistryContents read;
        std::string error;
        ASSERT_TRUE(win::parseRegistryFile(text, read, error)) << error;
        EXPECT_EQ(paths(read), order) << text;
        EXPECT_EQ(read.findKey("HKEY_LOCAL_MACHINE\\B\\C"), nullptr) << text;  // implied only
        ASSERT_EQ(read.keys().front().values.size(), 1u) << text;
        const std::size_t firstKeyEnd = written.find("]\n") + 2;
        EXPECT_EQ(win::formatRegistryFile(read), written.substr(0, firstKeyEnd) + "\"V\"=\"x\"\n" + written.substr(firstKeyEnd))
            << text;
    }
}

// createKey, on a file read: a key a key line names is returned; otherwise
// the key and the keys above it that no key names or implies are made, among
// the keys that share the most levels with it, before the first of them
// that comes after it in tree order, else after the last of them.
TEST(PlatformRegistry, NewKeysStandBesideTheKeysTheyShareTheMostLevelsWith) {
    struct Case {
        std::vector<std::string> file;  // the key lines, in order
        std::string created;
        std::vector<std::string> keys;  // after createKey
    };
    const Case cases[] = {
        // Named: in other case, nothing made.
        {{"HKEY_LOCAL_MACHINE\\A"}, "hkey_local_machine\\a", {"HKEY_LOCAL_MACHINE\\A"}},
        // Implied by a key below it: made before that key, spelled as it is.
        {{"HKEY_CURRENT_USER\\Z", "HKEY_LOCAL_MACHINE\\B\\X\\Y"},
         "hkey_local_machine\\b\\x",
         {"HKEY_CURRENT_USER\\Z", "HKEY_LOCAL_MACHINE\\B\\X", "HKEY_LOCAL_MACHINE\\B\\X\\Y"}},
        // HKEY_LOCAL_MACHINE\A is implied, so only what lies below it is made,
        // after the last key under it that comes before in tree order.
        {{"HKEY_LOCAL_MACHINE\\A\\Deep\\Er", "HKEY_CURRENT_USER\\Z"},
         "HKEY_LOCAL_MACHINE\\A\\New\\K",
         {"HKEY_LOCAL_MACHINE\\A\\Deep\\Er", "HKEY_LOCAL_MACHINE\\A\\New", "HKEY_LOCAL_MACHINE\\A\\New\\K", "HKEY_CURRENT_USER\\Z"}},
        // A file out of tree order: before the first key sharing as much
        // that comes after it in tree order, wherever that stands.
        {{"HKEY_LOCAL_MACHINE\\S\\Z", "HKEY_CURRENT_USER\\X", "HKEY_LOCAL_MACHINE\\S\\A"},
         "HKEY_LOCAL_MACHINE\\S\\M",
         {"HKEY_LOCAL_MACHINE\\S\\M", "HKEY_LOCAL_MACHINE\\S\\Z", "HKEY_CURRENT_USER\\X", "HKEY_LOCAL_MACHINE\\S\\A"}},
        // No level shared: among all keys; the root gets no key of its own.
        {{"HKEY_LOCAL_MACHINE\\A", "HKEY_CLASSES_ROOT\\A"},
         "HKEY_USERS\\B\\C",
         {"HKEY_LOCAL_MACHINE\\A", "HKEY_CLASSES_ROOT\\A", "HKEY_USERS\\B", "HKEY_USERS\\B\\C"}},
    };
    for (const Case& c : cases) {
        std::string text = "REGEDIT4\n";
        for (const std::string& path : c.file) text += "[" + path + "]\n";
        SCOPED_TRACE(text + "createKey " + c.created);
        RegistryContents registry;
        std::string error;
        ASSERT_TRUE(win::parseRegistryFile(text, registry, error)) << error;
        const win::RegistryKey* key = registry.createKey(c.created);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key, registry.findKey(c.created));
        std::vector<std::string> keys;
        for (const auto& k : registry.keys()) keys.push_back(k.path);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(PlatformRegistry, NamesCompareWithoutCaseAndValuesKeepTheirPlace) {
    RegistryContents registry;
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\Software\\Maker"), nullptr);
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\MAKER"), nullptr);
    EXPECT_EQ(registry.keys().size(), 2u);
    ASSERT_TRUE(registry.setValue("hkey_local_machine\\software\\maker", RegistryValue::makeString("First", "1")));
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\Software\\Maker", RegistryValue::makeString("Second", "2")));
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\Software\\Maker", RegistryValue::makeDword("FIRST", 3)));
    const auto* key = registry.findKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\maker");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->values.size(), 2u);
    EXPECT_EQ(key->values[0].type, win::regDword);
    EXPECT_EQ(key->values[0].dword(), 3u);
    EXPECT_EQ(key->values[1].text(), "2");
}

TEST(PlatformRegistry, ValuesTheFileCannotCarryAreRefused) {
    RegistryContents registry;
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\K"), nullptr);
    const RegistryContents before = registry;
    EXPECT_FALSE(registry.setValue("HKEY_LOCAL_MACHINE\\K", RegistryValue::makeString("Text", "two\nlines")));
    EXPECT_FALSE(registry.setValue("HKEY_LOCAL_MACHINE\\K", RegistryValue::makeString("", "default")));
    EXPECT_FALSE(registry.setValue("HKEY_LOCAL_MACHINE\\Missing", RegistryValue::makeString("Text", "x")));
    EXPECT_EQ(registry, before);
}

TEST(PlatformRegistry, DeletingAKeyKeepsParentsAndSiblingsAndRefusesSubkeys) {
    RegistryContents registry;
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\A\\B"), nullptr);
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\A\\BC"), nullptr);
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\A"), RegistryContents::DeleteResult::hasSubkeys);
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\A\\b"), RegistryContents::DeleteResult::deleted);
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\A\\B"), RegistryContents::DeleteResult::notFound);
    EXPECT_NE(registry.findKey("HKEY_LOCAL_MACHINE\\A"), nullptr);
    EXPECT_NE(registry.findKey("HKEY_LOCAL_MACHINE\\A\\BC"), nullptr);

    // A key that a file only implies has the keys below it as subkeys, the
    // first of them in file order.
    RegistryContents read;
    std::string error;
    ASSERT_TRUE(win::parseRegistryFile("REGEDIT4\n[HKEY_LOCAL_MACHINE\\X\\Y\\Z]\n[HKEY_LOCAL_MACHINE\\X\\Y\\A]\n", read, error))
        << error;
    const win::RegistryKey* first = read.firstSubkey("hkey_local_machine\\x\\y");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->path, "HKEY_LOCAL_MACHINE\\X\\Y\\Z");
    EXPECT_EQ(read.deleteKey("hkey_local_machine\\x\\y"), RegistryContents::DeleteResult::hasSubkeys);
    EXPECT_EQ(read.deleteKey("HKEY_LOCAL_MACHINE\\X\\Y\\Q"), RegistryContents::DeleteResult::notFound);
    EXPECT_EQ(read.deleteKey("HKEY_LOCAL_MACHINE\\X\\Y\\Z"), RegistryContents::DeleteResult::deleted);
    EXPECT_EQ(read.keys().size(), 1u);
}

TEST(PlatformRegistry, DamagedFilesAreRejectedWithTheirLine) {
    // The file, and the start of the error: its line and what was expected there.
    const std::pair<std::string, std::string> cases[] = {
        {"[HKEY_LOCAL_MACHINE\\A]\n", "line 1: the file does not start with REGEDIT4, but with \"[HKEY_LOCAL_MACHINE\\\\A]\""},
        {"Windows Registry Editor Version 5.00\n",
         "line 1: the file does not start with REGEDIT4, but with \"Windows Registry Editor Version 5.00\""},
        {"REGEDIT5\n", "line 1: the file does not start with REGEDIT4, but with \"REGEDIT5\""},
        {"REGEDIT4\n\n\"Name\"=\"x\"\n", "line 3: expected a key line before the first value line"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\nName=\"x\"\n", "line 3: expected a key line, a value line or a comment"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=\"x\n", "line 3: expected a closing quote after the text of \"Name\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=\"a\\b\"\n",
         "line 3: expected \\\\ or \\\" after a backslash in the text of \"Name\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=\"x\" \"y\"\n", "line 3: expected the end of the line after the text of \"Name\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name=\"x\"\n", "line 3: expected \"=\" after the value name \"Name=\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\n", "line 3: expected a closing quote after the value name"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"a\\b\"=\"x\"\n", "line 3: expected \\\\ or \\\" after a backslash in the value name"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\" = \"y\"\n", "line 3: expected \"=\" after the value name \"x\""},
        // A long name is shown cut short.
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"" + std::string(50, 'n') + "\":\"y\"\n",
         "line 3: expected \"=\" after the value name \"" + std::string(39, 'n') + "..."},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:123456789\n",
         "line 3: expected 1 to 8 hexadecimal digits after \"Name\"=dword:"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:\n", "line 3: expected 1 to 8 hexadecimal digits after \"Name\"=dword:"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=hex:01,02\n",
         "line 3: only text and dword values are supported: expected a quoted text or dword: after \"Name\"="},
        {"REGEDIT4\n[-HKEY_LOCAL_MACHINE\\A]\n", "line 2: deleting keys is not supported"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\\\A]\n", "line 2: the key path has an empty level"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\n", "line 2: expected \"]\" at the end of the key line"},
        {"REGEDIT4\n[]\n", "line 2: the key path is empty"},
        // Key and value lines start at the line's start.
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n  [HKEY_LOCAL_MACHINE\\B]\n", "line 3: a key line may not be indented"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\t\"Name\"=\"x\"\n", "line 3: a value line may not be indented"},
        // Comment lines count; a comment is a whole line that starts with ";".
        {"; one\nREGEDIT4\n; two\n[HKEY_LOCAL_MACHINE\\A]\n; three\nName=\"x\"\n",
         "line 6: expected a key line, a value line or a comment"},
        {"\xEF\xBB\xBFREGEDIT4\r\n; one\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"Name\"=hex:01\r\n", "line 5"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n# not a comment\n", "line 3: expected a key line, a value line or a comment"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:1 ; one\n",
         "line 3: expected the end of the line after \"Name\"=dword:1"},
        {"; one\n\n; two\nREGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=hex:01\n", "line 6"},
        // A byte-order mark anywhere but at the file's start.
        {"\xEF\xBB\xBF\xEF\xBB\xBFREGEDIT4\n", "line 1"},
        {"; one\n\xEF\xBB\xBFREGEDIT4\n", "line 2"},
        {"REGEDIT4\n\xEF\xBB\xBF; one\n", "line 2"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\xEF\xBB\xBF\"Name\"=\"x\"\n", "line 3"},
        // A carriage return or a zero byte inside a line is told as what it is.
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"a\rb\"\r\n", "line 3: the text of value x holds a carriage return"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"a\0b\"\n"s, "line 3: the text of value x holds a zero byte"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\ry\"=\"a\"\n", "line 3: a value name holds a carriage return"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\0y\"=dword:1\n"s, "line 3: a value name holds a zero byte"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"\"=\"x\"\n", "line 3: a value with an empty name"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\0B]\n"s, "line 2: the key path holds a zero byte"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\rB]\r\n", "line 2: the key path holds a carriage return"},
        // Control characters of the file and bytes that are no UTF-8 are
        // written escaped, a backslash doubled: no escape sequence reaches a
        // terminal, no zero byte ends the message early, and every escape
        // reads back as one byte. Printable text and other UTF-8 characters
        // stay as they are.
        {"\x1b]0;title\x07\x1b[2J\n", "line 1: the file does not start with REGEDIT4, but with \"\\x1b]0;title\\x07\\x1b[2J\""},
        {"REGEDIT4\0x\n"s, "line 1: the file does not start with REGEDIT4, but with \"REGEDIT4\\0x\""},
        {"\tA\rB\x01\x1f\x7f \xC2\x9B" "2J \xC2\x80 \xC2\xA0\xC3\xBC\\x1b\n",
         "line 1: the file does not start with REGEDIT4, but with "
         "\"\\x09A\\x0dB\\x01\\x1f\\x7f \\xc2\\x9b2J \\xc2\\x80 \xC2\xA0\xC3\xBC\\\\x1b\""},
        // A lone C1 byte (0x9b starts a control sequence on some terminals),
        // bytes that begin no character, overlong forms, surrogates and a
        // character cut short; a character of four bytes stays.
        {"\x9b" "2J \xff \xC0\xAF \xED\xA0\x80 \xF0\x9F\x98\x80 \xE2\x82\n",
         "line 1: the file does not start with REGEDIT4, but with "
         "\"\\x9b2J \\xff \\xc0\\xaf \\xed\\xa0\\x80 \xF0\x9F\x98\x80 \\xe2\\x82\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"a\x1b[2J\0b\"x\n"s, "line 3: expected \"=\" after the value name \"a\\x1b[2J\\0b\""},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\x1b[2J\"=\"a\0b\"\n"s, "line 3: the text of value x\\x1b[2J holds a zero byte"},
        // A line cut short is cut before it is escaped.
        {"\x1b" + std::string(50, 'n') + "\n", "line 1: the file does not start with REGEDIT4, but with \"\\x1b" + std::string(39, 'n') + "...\""},
    };
    for (const auto& [text, line] : cases) {
        RegistryContents registry;
        std::string error;
        EXPECT_FALSE(win::parseRegistryFile(text, registry, error)) << text;
        EXPECT_EQ(error.rfind(line, 0), 0u) << text << " gave: " << error;
        EXPECT_TRUE(registry.keys().empty()) << text;
    }
    RegistryContents empty;
    std::string error;
    EXPECT_TRUE(win::parseRegistryFile("", empty, error));
    EXPECT_TRUE(empty.keys().empty());
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) result += text;
    return result;
}

// A key path under HKEY_LOCAL_MACHINE of `levels` levels in all.
std::string pathOfLevels(std::size_t levels, const std::string& level) {
    std::string path = "HKEY_LOCAL_MACHINE";
    for (std::size_t i = 1; i < levels; ++i) path += "\\" + level;
    return path;
}

// The registry's own limits: a key path of at most 512 levels, a level of at
// most 255 characters, a value name of at most 16,383, characters counted in
// UTF-16 units. createKey and setValue refuse what passes them, and a file
// that holds it is damaged at its line.
TEST(PlatformRegistry, KeyPathsAndValueNamesStayWithinTheRegistrysLimits) {
    const std::string deeper = "line 2: the key path has more than 512 levels";
    const std::string longer = "line 2: a level of the key path is longer than 255 characters";
    const std::string longerName = "line 3: a value name is longer than 16383 characters";
    struct Case {
        std::string path;
        std::string name;
        std::string problem;  // empty when the registry holds them
    };
    const Case cases[] = {
        {pathOfLevels(512, "L"), "V", ""},
        {pathOfLevels(513, "L"), "V", deeper},
        {pathOfLevels(3000, "Level"), "V", deeper},
        {pathOfLevels(2, repeated("a", 255)), "V", ""},
        {pathOfLevels(2, repeated("a", 256)), "V", longer},
        {"HKEY_LOCAL_MACHINE" + repeated("a", 238), "V", longer},  // the root is a level too
        {pathOfLevels(2, repeated("\xC3\xBC", 255)), "V", ""},  // 255 times u-umlaut, two bytes each
        {pathOfLevels(2, repeated("\xC3\xBC", 256)), "V", longer},
        {pathOfLevels(2, repeated("\xF0\x9F\x98\x80", 127) + "a"), "V", ""},  // two units each
        {pathOfLevels(2, repeated("\xF0\x9F\x98\x80", 128)), "V", longer},
        {pathOfLevels(2, repeated("\x80", 256)), "V", longer},  // bytes that begin no character
        {pathOfLevels(2, "K"), repeated("n", 16383), ""},
        {pathOfLevels(2, "K"), repeated("n", 16384), longerName},
        {pathOfLevels(2, "K"), repeated("\xC3\xBC", 16383), ""},
        {pathOfLevels(2, "K"), repeated("\xC3\xBC", 16384), longerName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.path.size()) + " bytes of path, " + std::to_string(c.name.size()) + " of name");
        RegistryContents read;
        std::string error;
        const bool readable =
            win::parseRegistryFile("REGEDIT4\n[" + c.path + "]\n\"" + c.name + "\"=\"x\"\n", read, error);
        RegistryContents made;
        const bool held = made.createKey(c.path) != nullptr && made.setValue(c.path, RegistryValue::makeString(c.name, "x"));
        if (c.problem.empty()) {
            EXPECT_TRUE(readable) << error;
            EXPECT_TRUE(held);
            // The file names the key alone; createKey made the keys above it too.
            ASSERT_NE(read.findKey(c.path), nullptr);
            EXPECT_TRUE(*read.findKey(c.path) == *made.findKey(c.path));
        } else {
            EXPECT_FALSE(readable);
            EXPECT_EQ(error, c.problem);
            EXPECT_FALSE(held);
        }
    }
}

// The keys and values, without the comments kept with them.
std::vector<std::pair<std::string, std::vector<RegistryValue>>> keysAndValues(const RegistryContents& registry) {
    std::vector<std::pair<std::string, std::vector<RegistryValue>>> result;
    for (const auto& key : registry.keys()) result.emplace_back(key.path, key.values);
    return result;
}

TEST(PlatformRegistry, CommentsAndAByteOrderMarkAreReadPast) {
    const std::string plain =
        "REGEDIT4\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\A]\n"
        "\"Text\"=\"; no comment\"\n"
        "\"Number\"=dword:00001267\n"
        "\n";
    const std::string bom = "\xEF\xBB\xBF";
    const std::string commented =
        "; before the header\n"
        "\n"
        "; after a blank line\n"
        "\n"
        "REGEDIT4\n"
        ";\n"
        "\n"
        "; about A\n"
        "[HKEY_LOCAL_MACHINE\\A]\n"
        ";\"Text\"=\"old\"\n"
        "\"Text\"=\"; no comment\"\n"
        "\n"
        "; between values\n"
        "\"Number\"=dword:00001267\n"
        "; at the end";
    std::string crlf;
    for (char c : bom + commented) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    RegistryContents expected;
    std::string error;
    ASSERT_TRUE(win::parseRegistryFile(plain, expected, error)) << error;
    ASSERT_EQ(expected.keys().size(), 1u);
    for (const std::string& text : {bom + plain, commented, crlf}) {
        RegistryContents registry;
        EXPECT_TRUE(win::parseRegistryFile(text, registry, error)) << text << " gave: " << error;
        EXPECT_EQ(keysAndValues(registry), keysAndValues(expected)) << text;
    }
    // Nothing but comments, blank lines or a byte-order mark: an empty registry.
    for (const std::string& text : {bom, bom + "\n", std::string("; nothing yet\n\n;\n"), bom + "; nothing yet",
                                    std::string(" \t\n\t; nothing yet \n")}) {
        RegistryContents registry;
        EXPECT_TRUE(win::parseRegistryFile(text, registry, error)) << text << " gave: " << error;
        EXPECT_TRUE(registry.keys().empty()) << text;
    }

    // A file kept by hand: blanks and tabs at the end of any line, lines of
    // only blanks, indented comments. Written back without the blanks at the
    // ends, the comments indented as they were.
    struct HandKept {
        std::string text;
        std::string written;
    };
    const HandKept handKept[] = {
        {"  ; before the header \t\n"
         " \n"
         "REGEDIT4 \t\n"
         "\t\n"
         "\t; about A \n"
         "[HKEY_LOCAL_MACHINE\\A]\t\n"
         "\"Text\"=\"; no comment\"  \n"
         "  ; between values\t\n"
         "\"Number\"=dword:00001267 \n"
         " ; at the end\n"
         "   \n",
         "  ; before the header\n"
         "\n"
         "REGEDIT4\n"
         "\n"
         "\t; about A\n"
         "[HKEY_LOCAL_MACHINE\\A]\n"
         "\"Text\"=\"; no comment\"\n"
         "  ; between values\n"
         "\"Number\"=dword:00001267\n"
         " ; at the end\n"
         "\n"},
        // A blank-only line sets a group apart as an empty one does.
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A] \r\n\"Text\"=\"; no comment\"\t\r\n\"Number\"=dword:1267\r\n \t \r\n\t; apart\r\n",
         "REGEDIT4\n"
         "\n"
         "[HKEY_LOCAL_MACHINE\\A]\n"
         "\"Text\"=\"; no comment\"\n"
         "\"Number\"=dword:00001267\n"
         "\n"
         "\t; apart\n"
         "\n"},
    };
    for (const HandKept& file : handKept) {
        RegistryContents registry;
        EXPECT_TRUE(win::parseRegistryFile(file.text, registry, error)) << file.text << " gave: " << error;
        EXPECT_EQ(keysAndValues(registry), keysAndValues(expected)) << file.text;
        EXPECT_EQ(win::formatRegistryFile(registry), file.written) << file.text;
    }
}

// A rewritten file keeps every comment where it stood: before the header
// (blank lines among them too), after it, before a key line, before a value
// line, at a key's end, and in blocks separated by blank lines. The byte-order mark
// is not written.
TEST(PlatformRegistry, CommentsAreWrittenBackWhereTheyStood) {
    const std::string text =
        "\xEF\xBB\xBF; before the header\r\n"
        "\r\n"
        "\r\n"
        "; after blank lines\r\n"
        "\r\n"
        "REGEDIT4\r\n"
        "; about the file\r\n"
        "\r\n"
        "; about B\r\n"
        "[HKEY_LOCAL_MACHINE\\B]\r\n"
        "; about Code\r\n"
        "\"Code\"=dword:1267\r\n"
        "; the end of B\r\n"
        "\r\n"
        "; about C\r\n"
        "[HKEY_LOCAL_MACHINE\\C]\r\n"
        "\"Name\"=\"c\"\r\n"
        "\r\n"
        "; apart after C\r\n"
        "\r\n"
        "\r\n"
        "; ---- other modules ----\r\n"
        ";\r\n"
        "\r\n"
        "; about B again\r\n"
        "[HKEY_LOCAL_MACHINE\\b]\r\n"
        "; about Code again\r\n"
        "\"CODE\"=dword:00000001\r\n"
        "; the file's end\r\n";
    RegistryContents registry;
    std::string error;
    ASSERT_TRUE(win::parseRegistryFile(text, registry, error)) << error;
    const std::string written =
        "; before the header\n"
        "\n"
        "; after blank lines\n"
        "\n"
        "REGEDIT4\n"
        "\n"
        "; about the file\n"
        "\n"
        "; about B\n"
        "; about B again\n"
        "[HKEY_LOCAL_MACHINE\\B]\n"
        "; about Code\n"
        "; about Code again\n"
        "\"CODE\"=dword:00000001\n"
        "; the end of B\n"
        "; the file's end\n"
        "\n"
        "; about C\n"
        "[HKEY_LOCAL_MACHINE\\C]\n"
        "\"Name\"=\"c\"\n"
        "\n"
        "; apart after C\n"
        "\n"
        "; ---- other modules ----\n"
        ";\n"
        "\n";
    EXPECT_EQ(win::formatRegistryFile(registry), written);
    RegistryContents back;
    ASSERT_TRUE(win::parseRegistryFile(written, back, error)) << error;
    EXPECT_EQ(win::formatRegistryFile(back), written);

    // Changes keep the comments of what they keep. A deleted key takes the
    // comments before its key line and its value lines; those at its end
    // and the groups apart after it stay, apart after the key before it.
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\A"), nullptr);
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\B", RegistryValue::makeDword("code", 2)));
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\B", RegistryValue::makeString("Added", "x")));
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\C"), RegistryContents::DeleteResult::deleted);
    const std::string head =
        "; before the header\n"
        "\n"
        "; after blank lines\n"
        "\n"
        "REGEDIT4\n"
        "\n"
        "; about the file\n"
        "\n";
    const std::string apartAfterC =
        "; apart after C\n"
        "\n"
        "; ---- other modules ----\n"
        ";\n"
        "\n";
    EXPECT_EQ(win::formatRegistryFile(registry), head +
                                                     "[HKEY_LOCAL_MACHINE\\A]\n"
                                                     "\n"
                                                     "; about B\n"
                                                     "; about B again\n"
                                                     "[HKEY_LOCAL_MACHINE\\B]\n"
                                                     "; about Code\n"
                                                     "; about Code again\n"
                                                     "\"code\"=dword:00000002\n"
                                                     "\"Added\"=\"x\"\n"
                                                     "; the end of B\n"
                                                     "; the file's end\n"
                                                     "\n" +
                                                     apartAfterC);
    // A comment whose value a caller took away stays, at the key's end, and
    // goes with the key.
    win::RegistryKey* b = registry.createKey("HKEY_LOCAL_MACHINE\\B");
    b->values.erase(b->values.begin());
    const std::string after = win::formatRegistryFile(registry);
    EXPECT_EQ(after.substr(after.find("[HKEY_LOCAL_MACHINE\\B]")),
              "[HKEY_LOCAL_MACHINE\\B]\n"
              "\"Added\"=\"x\"\n"
              "; the end of B\n"
              "; the file's end\n"
              "; about Code\n"
              "; about Code again\n"
              "\n" +
                  apartAfterC);
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\B"), RegistryContents::DeleteResult::deleted);
    const std::string endOfB =
        "; the end of B\n"
        "; the file's end\n"
        "\n";
    EXPECT_EQ(win::formatRegistryFile(registry), head + "[HKEY_LOCAL_MACHINE\\A]\n\n" + endOfB + apartAfterC);
    // The first key's go to the groups after the header.
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\A"), RegistryContents::DeleteResult::deleted);
    EXPECT_EQ(win::formatRegistryFile(registry), head + endOfB + apartAfterC);
    ASSERT_TRUE(win::parseRegistryFile(win::formatRegistryFile(registry), back, error)) << error;
    EXPECT_TRUE(back == registry);
}

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PlatformRegistry, TheFileIsNamedByTheSetting) {
    struct Case {
        const char* file;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/reg.reg", "/x", "/home/u", "/srv/reg.reg"},
        {"", "/x", "/home/u", "/x/dtm/registry.reg"},
        {nullptr, "relative", "/home/u", "/home/u/.config/dtm/registry.reg"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/dtm/registry.reg"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EnvironmentVariable file("DTM_REGISTRY_FILE", c.file);
        EnvironmentVariable xdg("XDG_CONFIG_HOME", c.xdg);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(win::RegistryStore::defaultFile(), c.expected);
    }
}

}  // namespace
