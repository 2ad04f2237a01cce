#include "ddmodel/json.h"

#include <charconv>
#include <cmath>

#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

JsonWriter::JsonWriter() = default;
JsonWriter::~JsonWriter() = default;

std::string JsonWriter::quote(std::string_view text) {
    std::string r;
    r.reserve(text.size() + 2);
    r += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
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
