// A small JSON writer with which model objects describe their attributes.
// Strings are written as UTF-8, with JSON escapes for quotes, backslashes
// and control characters. A byte sequence that is not well-formed UTF-8 (a
// stray continuation byte, an overlong form, a surrogate, a code point
// beyond U+10FFFF, a sequence cut short) becomes U+FFFD: one for each
// longest valid start of a sequence and one for each byte that cannot start
// one, as nlohmann::json writes it with its replace handler. Commas go
// between the members of the innermost open object or array; values written
// outside any (before the first beginObject or beginArray) are not
// separated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ddmodel/base.h"

class CDDCommonVariant;
class CDDDefinition;
class CStrPP;

class DDMODEL_API JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(const CStrPP& text);
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(double number);
    void value(bool flag);
    void null();
    // {"int": 8}, {"double": 0.36}, {"string": "x"} and so on.
    void value(const CDDCommonVariant& variant);
    // A definition appears as its item's name.
    void value(const CDDDefinition& definition);
    // Inserts text that is already JSON.
    void raw(std::string_view json);

    const std::string& str() const { return out_; }
    std::string take();

    static std::string quote(std::string_view text);

private:
    void separate();
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};
