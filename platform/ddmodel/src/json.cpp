#include "ddmodel/json.h"

#include <charconv>
#include <cmath>

#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

JsonWriter::JsonWriter() = default;
JsonWriter::~JsonWriter() = default;

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[at]:
// the whole sequence, or its longest valid start when it is cut short by a
// byte that cannot follow or by the end of the text (then `whole` is false).
// A byte that cannot start a sequence (a continuation byte, C0, C1, F5 to
// FF) has length 1 and is not whole.
std::size_t sequenceLength(std::string_view text, std::size_t at, bool& whole) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The range of the second byte, narrower after E0 (overlong forms), ED
    // (surrogates), F0 (overlong forms) and F4 (beyond U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    whole = false;
    if (length == 0) return 1;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    std::size_t n = 1;
    for (; n < length && at + n < text.size(); ++n) {
        const auto byte = static_cast<unsigned char>(text[at + n]);
        if (byte < (n == 1 ? low : 0x80) || byte > (n == 1 ? high : 0xBF)) break;
    }
    whole = n == length;
    return n;
}

}  // namespace

std::string JsonWriter::quote(std::string_view text) {
    static const char replacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string r;
    r.reserve(text.size() + 2);
    r += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            // The longest valid start of a sequence that is not well-formed
            // becomes one replacement character; the byte that cut it short
            // is read again as the start of the next.
            bool whole = false;
            const std::size_t length = sequenceLength(text, at, whole);
            if (whole) r.append(text.substr(at, length));
            else r += replacement;
            at += length;
            continue;
        }
        ++at;
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\b': r += "\\b"; break;
            case '\f': r += "\\f"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    r += "\\u00";
                    r += hex[c >> 4];
                    r += hex[c & 15];
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    r += '"';
    return r;
}

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    if (!first_.empty()) first_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    if (!first_.empty()) first_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    separate();
    out_ += quote(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    out_ += quote(text);
}

void JsonWriter::value(const CStrPP& text) { value(text.view()); }

void JsonWriter::value(long long number) {
    separate();
    out_ += std::to_string(number);
}

namespace {

template <class F>
std::string shortest(F number) {
    if (std::isnan(number) || std::isinf(number)) return "null";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string s(buffer, result.ptr);
    // Keep a floating value recognisable as such.
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

}  // namespace

void JsonWriter::value(double number) {
    separate();
    out_ += shortest(number);
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

void JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
}

void JsonWriter::value(const CDDCommonVariant& v) {
    beginObject();
    switch (v.kind()) {
        case VariantKind::Empty:
            key("empty");
            null();
            break;
        case VariantKind::Int:
            key("int");
            value(v.integralValue());
            break;
        case VariantKind::Long:
            key("long");
            value(v.integralValue());
            break;
        case VariantKind::Bool:
            key("bool");
            value(v.getBool());
            break;
        case VariantKind::Float:
            key("float");
            separate();
            out_ += shortest(v.getFloat());
            break;
        case VariantKind::Double:
            key("double");
            value(v.getDouble());
            break;
        case VariantKind::String:
            key("string");
            value(v.getString());
            break;
        case VariantKind::LongArray:
            key("longArray");
            beginArray();
            for (ddlong x : v.getLongArray()) value(static_cast<long long>(x));
            endArray();
            break;
    }
    endObject();
}

void JsonWriter::value(const CDDDefinition& definition) { value(definition.name()); }

std::string JsonWriter::take() {
    std::string r;
    r.swap(out_);
    first_.clear();
    afterKey_ = false;
    return r;
}
