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
}

TEST(PlatformRegistry, DamagedFilesAreRejectedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[HKEY_LOCAL_MACHINE\\A]\n", "line 1"},
        {"Windows Registry Editor Version 5.00\n", "line 1"},
        {"REGEDIT4\n\n\"Name\"=\"x\"\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\nName=\"x\"\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=\"x\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=\"a\\b\"\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:123456789\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=hex:01,02\n", "line 3"},
        {"REGEDIT4\n[-HKEY_LOCAL_MACHINE\\A]\n", "line 2"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\\\A]\n", "line 2"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\n", "line 2"},
        // Comment lines count; a comment is a whole line that starts with ";".
        {"; one\nREGEDIT4\n; two\n[HKEY_LOCAL_MACHINE\\A]\n; three\nName=\"x\"\n", "line 6"},
        {"\xEF\xBB\xBFREGEDIT4\r\n; one\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"Name\"=hex:01\r\n", "line 5"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n  ; indented\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n# not a comment\n", "line 3"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"Name\"=dword:1 ; one\n", "line 3"},
        {"; one\n\nREGEDIT4\n", "line 2"},
        // A byte-order mark anywhere but at the file's start.
        {"\xEF\xBB\xBF\xEF\xBB\xBFREGEDIT4\n", "line 1"},
        {"; one\n\xEF\xBB\xBFREGEDIT4\n", "line 2"},
        {"REGEDIT4\n\xEF\xBB\xBF; one\n", "line 2"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\xEF\xBB\xBF\"Name\"=\"x\"\n", "line 3"},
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
    for (const std::string& text : {bom, bom + "\n", std::string("; nothing yet\n\n;\n"), bom + "; nothing yet"}) {
        RegistryContents registry;
        EXPECT_TRUE(win::parseRegistryFile(text, registry, error)) << text << " gave: " << error;
        EXPECT_TRUE(registry.keys().empty()) << text;
    }
}

// A rewritten file keeps every comment where it stood: before the header,
// after it, before a key line, before a value line and at a key's end. The
// comments of a deleted key go with it; the byte-order mark is not written.
TEST(PlatformRegistry, CommentsAreWrittenBackWhereTheyStood) {
    const std::string text =
        "\xEF\xBB\xBF; before the header\r\n"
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
        "; the end of C\r\n"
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
        "; the end of C\n"
        "\n";
    EXPECT_EQ(win::formatRegistryFile(registry), written);
    RegistryContents back;
    ASSERT_TRUE(win::parseRegistryFile(written, back, error)) << error;
    EXPECT_EQ(win::formatRegistryFile(back), written);

    // Changes keep the comments of what they keep.
    ASSERT_NE(registry.createKey("HKEY_LOCAL_MACHINE\\A"), nullptr);
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\B", RegistryValue::makeDword("code", 2)));
    ASSERT_TRUE(registry.setValue("HKEY_LOCAL_MACHINE\\B", RegistryValue::makeString("Added", "x")));
    EXPECT_EQ(registry.deleteKey("HKEY_LOCAL_MACHINE\\C"), RegistryContents::DeleteResult::deleted);
    EXPECT_EQ(win::formatRegistryFile(registry),
              "; before the header\n"
              "REGEDIT4\n"
              "\n"
              "; about the file\n"
              "\n"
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
              "\n");
    // A comment whose value a caller took away stays, at the key's end.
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
              "\n");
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

class PlatformRegistryStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(directory_, ec);
    }
    std::filesystem::path directory_;
};

TEST_F(PlatformRegistryStore, ChangesAtOnceAreAllKept) {
    const std::string file = (directory_ / "sub" / "registry.reg").string();
    constexpr int kWriters = 8;
    constexpr int kKeysEach = 10;
    std::vector<std::thread> writers;
    std::vector<int> failures(kWriters, 0);
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            win::RegistryStore store(file);
            for (int k = 0; k < kKeysEach; ++k) {
                const std::string key = "HKEY_LOCAL_MACHINE\\W" + std::to_string(w) + "\\K" + std::to_string(k);
                std::string error;
                const bool done = store.update(
                    [&](RegistryContents& registry) {
                        return registry.createKey(key) != nullptr &&
                               registry.setValue(key, RegistryValue::makeDword("Writer", static_cast<std::uint32_t>(w)));
                    },
                    error);
                if (!done) ++failures[static_cast<std::size_t>(w)];
            }
        });
    }
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures, std::vector<int>(kWriters, 0));

    RegistryContents registry;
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

TEST_F(PlatformRegistryStore, ARefusedChangeWritesNothing) {
    const auto file = directory_ / "registry.reg";
    win::RegistryStore store(file.string());
    std::string error;
    EXPECT_FALSE(store.update([](RegistryContents& registry) { return registry.createKey("HKEY_LOCAL_MACHINE\\A") && false; }, error));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.update([](RegistryContents& registry) { return registry.createKey("HKEY_LOCAL_MACHINE\\A") != nullptr; }, error)) << error;
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // A change that changes nothing leaves the file alone: it is not replaced.
    EXPECT_TRUE(store.update([](RegistryContents&) { return true; }, error)) << error;
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
