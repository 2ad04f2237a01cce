// How JsonWriter quotes a text: every string it writes is UTF-8 JSON, also
// for bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "ddmodel/json.h"

namespace {

#define FFFD "\xEF\xBF\xBD"

struct Quoting {
    const char* what;
    std::string text;
    std::string quoted;  // without the enclosing quotes
};

void PrintTo(const Quoting& q, std::ostream* os) { *os << q.what; }

class JsonQuote : public ::testing::TestWithParam<Quoting> {};

TEST_P(JsonQuote, WritesUtf8WithEscapes) {
    const Quoting& q = GetParam();
    EXPECT_EQ(JsonWriter::quote(q.text), "\"" + q.quoted + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonQuote,
    ::testing::Values(
        Quoting{"quote and backslash", "a\"b\\c", "a\\\"b\\\\c"},
        Quoting{"control characters with a short escape", "\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
        Quoting{"other control characters", std::string("\0\x01\x1F", 3), "\\u0000\\u0001\\u001f"},
        Quoting{"delete is no control character here", "\x7F", "\x7F"},
        Quoting{"valid sequences of 2, 3 and 4 bytes", "\xC2\xB5 \xE2\x82\xAC \xF0\x9F\x98\x80",
                "\xC2\xB5 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        Quoting{"edges of the valid range", "\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF",
                "\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF"},
        Quoting{"stray continuation bytes", "1\x80\xBF" "2", "1" FFFD FFFD "2"},
        Quoting{"bytes that start no sequence", "\xC0\xC1\xF5\xFF", FFFD FFFD FFFD FFFD},
        // An overlong form is refused at its second byte: the lead byte and
        // each following byte become one replacement character each.
        Quoting{"overlong forms", "\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF",
                FFFD FFFD " " FFFD FFFD FFFD " " FFFD FFFD FFFD FFFD},
        Quoting{"surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
        Quoting{"beyond U+10FFFF", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
        // The valid start of a sequence cut short is one replacement
        // character, and the byte that cut it is read on its own.
        Quoting{"sequence cut short by an ASCII byte", "\xE2\x82" "A\xF0\x9F\x98" "B", FFFD "A" FFFD "B"},
        Quoting{"sequence cut short by a lead byte", "\xC3\xC3\xA9", FFFD "\xC3\xA9"},
        Quoting{"sequence cut short by the end", "x\xF0\x9F\x98", "x" FFFD}));

}  // namespace
