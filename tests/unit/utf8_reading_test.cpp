// UTF-8 as the platform reads it: one decoder, by the strict rule, behind
// the messages' escape, the registry's length count and the two places that
// cut a text at a character boundary (a line shown in a message, a file's
// name shortened for its lock file or temporary).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "win/escaped.h"
#include "win/registry.h"

namespace {

using namespace file_tests;

class Utf8Reading : public FileTest {};

// One row for each kind of byte sequence, and what each reader makes of it
// alone: the escape (valid characters stay, every byte of anything else is
// \xNN), the registry's count in UTF-16 units (a valid character of up to
// three bytes one, of four two, and every byte that begins no valid
// character one), and what a cut after its first byte keeps of it (a valid
// character of several bytes nothing, else that byte, which begins no
// character and is one on its own).
struct Sequence {
    const char* what;
    std::string bytes;
    std::string escaped;
    std::size_t units;
    std::string keptByACutAfterItsFirstByte;
};

const Sequence kSequences[] = {
    // Valid characters: each reader takes them whole, as it did before the
    // readers shared the decoder.
    {"one byte", "A", "A", 1, "A"},
    {"two bytes, U+00FC", "\xC3\xBC", "\xC3\xBC", 1, ""},
    {"two bytes, the C1 control U+009B", "\xC2\x9B", R"(\xc2\x9b)", 1, ""},
    {"three bytes, the lowest, U+0800", "\xE0\xA0\x80", "\xE0\xA0\x80", 1, ""},
    {"three bytes, the last before the surrogates, U+D7FF", "\xED\x9F\xBF", "\xED\x9F\xBF", 1, ""},
    {"three bytes, U+20AC", "\xE2\x82\xAC", "\xE2\x82\xAC", 1, ""},
    {"four bytes, the lowest, U+10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80", 2, ""},
    {"four bytes, U+1F600", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2, ""},
    {"four bytes, the highest, U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", 2, ""},
    // What is no character: before, the registry's count took an overlong
    // form of three or four bytes, a surrogate and a code point beyond
    // U+10FFFF for one character, and the cuts went back over bytes 80 to BF
    // as if they continued a character.
    //
    // Overlong forms: no character, each byte on its own.
    {"overlong, two bytes (C0 AF, a slash)", "\xC0\xAF", R"(\xc0\xaf)", 2, "\xC0"},
    {"overlong, two bytes (C1 BF)", "\xC1\xBF", R"(\xc1\xbf)", 2, "\xC1"},
    {"overlong, three bytes (E0 80 AF)", "\xE0\x80\xAF", R"(\xe0\x80\xaf)", 3, "\xE0"},
    {"overlong, three bytes, the highest (E0 9F BF)", "\xE0\x9F\xBF", R"(\xe0\x9f\xbf)", 3, "\xE0"},
    {"overlong, four bytes (F0 80 80 AF)", "\xF0\x80\x80\xAF", R"(\xf0\x80\x80\xaf)", 4, "\xF0"},
    {"overlong, four bytes, the highest (F0 8F BF BF)", "\xF0\x8F\xBF\xBF", R"(\xf0\x8f\xbf\xbf)", 4, "\xF0"},
    // Surrogates encoded: no character.
    {"surrogate U+D800", "\xED\xA0\x80", R"(\xed\xa0\x80)", 3, "\xED"},
    {"surrogate U+DFFF", "\xED\xBF\xBF", R"(\xed\xbf\xbf)", 3, "\xED"},
    // Beyond U+10FFFF: no character.
    {"beyond U+10FFFF: U+110000", "\xF4\x90\x80\x80", R"(\xf4\x90\x80\x80)", 4, "\xF4"},
    {"beyond U+10FFFF: F5 80 80 80", "\xF5\x80\x80\x80", R"(\xf5\x80\x80\x80)", 4, "\xF5"},
    // Characters cut short by the byte after them (each reader sees more
    // text after them).
    {"cut: three bytes with two", "\xE2\x82", R"(\xe2\x82)", 2, "\xE2"},
    {"cut: four bytes with three", "\xF0\x9F\x98", R"(\xf0\x9f\x98)", 3, "\xF0"},
    // Continuation bytes without a first byte, and a byte that begins none.
    {"lone continuation bytes, 0x9b among them", "\x9B\x80", R"(\x9b\x80)", 2, "\x9B"},
    {"a byte that begins nothing before a continuation byte", "\xFF\x80", R"(\xff\x80)", 2, "\xFF"},
};

std::string repeated(char c, std::size_t times) { return std::string(times, c); }

TEST_F(Utf8Reading, EveryReaderTakesASequenceAsTheOneDecoderDoes) {
    const long longestName = ::pathconf(directory_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longestName, 16);
    const auto longest = static_cast<std::size_t>(longestName);
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);

        // The escape.
        EXPECT_EQ(win::escapedForMessage(s.bytes), s.escaped);

        // The registry's count: a level of the key path or a value name of
        // the sequence and ASCII letters is as long as the registry allows,
        // and one letter more is too long.
        const std::string level = s.bytes + repeated('a', 255 - s.units);
        EXPECT_EQ(win::keyPathProblem("HKEY_LOCAL_MACHINE\\" + level), "");
        EXPECT_EQ(win::keyPathProblem("HKEY_LOCAL_MACHINE\\" + level + "a"),
                  "a level of the key path is longer than 255 characters");
        const std::string name = s.bytes + repeated('n', 16383 - s.units);
        EXPECT_EQ(win::valueProblem(win::RegistryValue::makeString(name, "x")), "");
        EXPECT_EQ(win::valueProblem(win::RegistryValue::makeString(name + "n", "x")),
                  "a value name is longer than 16383 characters");

        // A line that a message shows cut after its first 40 bytes: here
        // after the sequence's first byte.
        const std::string line = repeated('a', 39) + s.bytes + repeated('z', 20);
        win::RegistryContents contents;
        std::string error;
        EXPECT_FALSE(win::parseRegistryFile(line + "\n", contents, error));
        EXPECT_EQ(error, "line 1: the file does not start with REGEDIT4, but with \"" +
                             win::escapedForMessage(repeated('a', 39) + s.keptByACutAfterItsFirstByte) + "...\"");

        // A file's name as long as the folder takes, shortened for its lock
        // file's name (".lock" added) after the sequence's first byte.
        const std::string fileName = repeated('r', longest - 6) + s.bytes + repeated('r', 6 - s.bytes.size());
        std::string reason;
        EXPECT_TRUE(win::RegistryStore((directory_ / fileName).string())
                        .update(
                            [](win::RegistryContents& r, std::string&) {
                                return r.createKey("HKEY_LOCAL_MACHINE\\K") != nullptr;
                            },
                            reason))
            << reason;
        std::vector<std::string> names = {fileName, repeated('r', longest - 6) + s.keptByACutAfterItsFirstByte + ".lock"};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(namesIn(directory_), names);
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) std::filesystem::remove(entry.path());
    }
}

}  // namespace
