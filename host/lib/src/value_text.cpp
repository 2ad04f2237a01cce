#include "dtmhost/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <type_traits>

#include "win/escaped.h"

namespace dtmhost {

namespace {

struct Magnitude {
    bool negative = false;
    unsigned long long value = 0;
};

// An optional sign, then decimal digits only; empty on anything else or on
// a magnitude beyond 64 bits (`overflow` tells which).
std::optional<Magnitude> decimalMagnitude(std::string_view text, bool& overflow) {
    overflow = false;
    Magnitude m;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        m.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), m.value, 10);
    if (ec == std::errc::result_out_of_range) {
        overflow = true;
        return std::nullopt;
    }
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return m;
}

const char* typeName(enumDDVariableType type) {
    switch (type) {
        case varTypeInteger: return "integer";
        case varTypeUnsigned: return "unsigned";
        case varTypeEnumerated: return "enumerated";
        case varTypeBitEnumerated: return "bit-enumerated";
        default: return "number";
    }
}

std::string bytes(int size) { return std::to_string(size) + (size == 1 ? " byte" : " bytes"); }

// The refusal of a type whose values this host does not keep (time stamps).
std::string noValueType(std::string_view variable, enumDDVariableType type) {
    return std::string(variable) + " has type code " + std::to_string(type) + ", which takes no value here";
}

// A value as a message shows it: 300, 0.5, "text".
std::string valueText(const CDDCommonVariant& value) {
    char buffer[64];
    switch (value.kind()) {
        case VariantKind::Int:
        case VariantKind::Long:
        case VariantKind::Bool:
            return std::to_string(value.integralValue());
        case VariantKind::Float: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.getFloat()).ptr;
            return std::string(buffer, end);
        }
        case VariantKind::Double: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.getDouble()).ptr;
            return std::string(buffer, end);
        }
        case VariantKind::String: {
            std::string text = "\"";
            text += value.getString().view();
            text += '"';
            return text;
        }
        default:
            return "no value";
    }
}

CDDCommonVariant integral(long long value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return CDDCommonVariant(static_cast<int>(value));
    return CDDCommonVariant(static_cast<double>(value));
}

bool isIntegerType(enumDDVariableType type) {
    return type == varTypeInteger || type == varTypeUnsigned || type == varTypeEnumerated ||
           type == varTypeBitEnumerated;
}

// The values an integer type of `size` bytes holds, as magnitudes: the
// largest positive value and the largest negative magnitude; `text` names
// them for messages: "(enumerated, 1 byte: 0 to 255)".
struct IntegerRange {
    unsigned long long maxPositive;
    unsigned long long maxNegative;
    std::string text;
};

IntegerRange integerRange(enumDDVariableType type, int size) {
    const int bits = std::min(size, 8) * 8;
    const bool isSigned = type == varTypeInteger;
    IntegerRange range;
    range.maxPositive = isSigned ? (1ull << (bits - 1)) - 1 : (bits == 64 ? ~0ull : (1ull << bits) - 1);
    range.maxNegative = isSigned ? 1ull << (bits - 1) : 0;
    range.text = std::string("(") + typeName(type) + ", " + bytes(size) + ": " +
                 (isSigned ? std::string("-").append(std::to_string(range.maxNegative)) : std::string("0")) + " to " +
                 std::to_string(range.maxPositive) + ")";
    return range;
}

// Refuses an integer that the range does not hold; `m` is empty for one
// beyond 64 bits, `text` the value as it was given.
void requireFits(std::string_view variable, std::string_view text, const std::optional<Magnitude>& m,
                 const IntegerRange& range) {
    if (!m || (m->negative ? m->value > range.maxNegative : m->value > range.maxPositive))
        throw std::invalid_argument(std::string(text) + " does not fit " + std::string(variable) + " " + range.text);
}

CDDCommonVariant parseInteger(std::string_view variable, std::string_view text, enumDDVariableType type, int size) {
    const IntegerRange range = integerRange(type, size);
    bool overflow = false;
    const auto m = decimalMagnitude(text, overflow);
    if (!m && !overflow)
        throw std::invalid_argument(std::string(variable) + " takes a decimal integer " + range.text + ", got \"" +
                                    win::escapedForMessage(text) + "\"");
    // Here `text` is a sign and decimal digits: nothing in it to escape.
    requireFits(variable, text, m, range);
    if (m->negative) {
        // -2^63 has no positive counterpart in a long long.
        if (m->value == 1ull << 63) return CDDCommonVariant(-9223372036854775808.0);
        return integral(-static_cast<long long>(m->value));
    }
    if (m->value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return CDDCommonVariant(static_cast<double>(m->value));
    return integral(static_cast<long long>(m->value));
}

// The range of a float type as the user reads it: "float: -3.40282347e+38 to
// 3.40282347e+38", with the shortest digits that give its largest value.
template <class Float>
std::string floatRange(const char* name) {
    char largest[32];
    std::snprintf(largest, sizeof largest, "%.*g", std::numeric_limits<Float>::max_digits10,
                  static_cast<double>(std::numeric_limits<Float>::max()));
    return std::string(name) + ": -" + largest + " to " + largest;
}

// Refuses a number that became infinite as it was rounded to `Float`; `text`
// is the number as it was given.
template <class Float>
void requireFinite(std::string_view variable, std::string_view text, Float rounded, const char* name) {
    if (std::isinf(rounded))
        throw std::invalid_argument(std::string(text) + " is beyond the range of " + std::string(variable) + " (" +
                                    floatRange<Float>(name) + ")");
}

// A decimal number read as `Float`, rounded to the nearest value of that
// type. A value too small for the type becomes 0 or a denormal; one that
// rounds beyond the type's largest value is refused.
template <class Float>
CDDCommonVariant parseFloatOf(std::string_view variable, std::string_view text, const char* name) {
    auto refused = [&] {
        return std::invalid_argument(std::string(variable) + " takes a number (" + name +
                                     ": decimal, optionally with an exponent, or nan or inf), got \"" +
                                     win::escapedForMessage(text) + "\"");
    };
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // from_chars takes no leading "+", so a sign after it is a second sign.
    if (digits.empty() || digits.front() == '+' || (text.front() == '+' && digits.front() == '-'))
        throw refused();
    Float value = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (ec != std::errc() && ec != std::errc::result_out_of_range)
        throw refused();
    if (end != digits.data() + digits.size())
        throw refused();
    if (ec == std::errc::result_out_of_range) {
        // from_chars does not tell overflow from underflow and gives no
        // value; strtod does both for the text that from_chars accepted.
        const std::string number(digits);
        if constexpr (std::is_same_v<Float, float>)
            value = std::strtof(number.c_str(), nullptr);
        else
            value = std::strtod(number.c_str(), nullptr);
        // `text` is a number that from_chars read whole: nothing in it to escape.
        requireFinite(variable, text, value, name);
    }
    return CDDCommonVariant(value);
}

CDDCommonVariant parseFloat(std::string_view variable, std::string_view text, int size) {
    // 8 bytes give a double, any other size a float.
    if (size == 8) return parseFloatOf<double>(variable, text, "double");
    return parseFloatOf<float>(variable, text, "float");
}

}  // namespace

CDDCommonVariant parseVariableValue(std::string_view variable, std::string_view text, enumDDVariableType type,
                                    int size) {
    if (size <= 0) size = 4;
    switch (type) {
        case varTypeInteger:
        case varTypeUnsigned:
        case varTypeEnumerated:
        case varTypeBitEnumerated:
            return parseInteger(variable, text, type, size);
        case varTypeFloat:
            return parseFloat(variable, text, size);
        case varTypeString:
            return CDDCommonVariant(CStrPP(std::string(text)));
        default:
            throw std::invalid_argument(noValueType(variable, type));
    }
}

void checkVariableValue(std::string_view variable, const CDDCommonVariant& value, enumDDVariableType type, int size) {
    if (size <= 0) size = 4;
    const bool integer = value.kind() == VariantKind::Int || value.kind() == VariantKind::Long;
    const bool real = value.kind() == VariantKind::Float || value.kind() == VariantKind::Double;
    const std::string shown = valueText(value);
    if (isIntegerType(type)) {
        const IntegerRange range = integerRange(type, size);
        if (!integer)
            throw std::invalid_argument(std::string(variable) + " takes an integer " + range.text + ", got " + shown);
        const long long n = value.integralValue();
        // The magnitude of a negative value, computed without overflow.
        const auto bits = static_cast<unsigned long long>(n);
        requireFits(variable, shown, Magnitude{n < 0, n < 0 ? 0ull - bits : bits}, range);
        return;
    }
    switch (type) {
        case varTypeFloat:
            if (!integer && !real)
                throw std::invalid_argument(std::string(variable) + " takes a number (" +
                                            (size == 8 ? "double" : "float") + "), got " + shown);
            // Every integer a method puts (32 bits) and every float rounds to
            // a finite value of either type; nan and inf are taken as text
            // gives them.
            if (value.kind() == VariantKind::Double && size != 8 && std::isfinite(value.getDouble()))
                requireFinite(variable, shown, static_cast<float>(value.getDouble()), "float");
            return;
        case varTypeString:
            if (value.kind() != VariantKind::String)
                throw std::invalid_argument(std::string(variable) + " takes a text, got " +
                                            (integer || real ? "the number " + shown : shown));
            return;
        default:
            throw std::invalid_argument(noValueType(variable, type));
    }
}

std::optional<long long> parseDecimal(std::string_view text, long long min, long long max) {
    bool overflow = false;
    const auto m = decimalMagnitude(text, overflow);
    if (!m || m->value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    const long long value = m->negative ? -static_cast<long long>(m->value) : static_cast<long long>(m->value);
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& candidates,
                                     std::size_t count) {
    // The work grows with the name's length times each candidate's. A name is
    // compared by its first 256 characters: several times the longest name
    // of an item or command, so that a name as people type it is compared
    // whole, and a pasted text of any length is answered at once.
    constexpr std::size_t kComparedLength = 256;
    name = name.substr(0, kComparedLength);
    // Edit distance, one row at a time; `same` compares two characters.
    auto distance = [&name](std::string_view other, auto same) {
        std::vector<std::size_t> row(other.size() + 1);
        std::iota(row.begin(), row.end(), std::size_t{0});
        for (std::size_t i = 1; i <= name.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= other.size(); ++j) {
                const std::size_t above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(name[i - 1], other[j - 1]) ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[other.size()];
    };
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto sameIgnoringCase = [&lower](char a, char b) { return lower(a) == lower(b); };
    auto sameExactly = [](char a, char b) { return a == b; };
    // A candidate is close when a third of the name's characters, rounded
    // up, or fewer need to change: a typing slip or two in a short name
    // ("shwo", "dupm"), a few more in a long one. A name that needs more is
    // another name, and suggesting it would only mislead.
    const std::size_t limit = (name.size() + 2) / 3;
    // Ranked without regard to case first (a name typed in capitals finds
    // its item), then by the exact spelling.
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> ranked;  // distances, index
    ranked.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::size_t loose = distance(candidates[i], sameIgnoringCase);
        if (loose <= limit) ranked.emplace_back(loose, distance(candidates[i], sameExactly), i);
    }
    const std::size_t n = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(n), ranked.end());
    std::vector<std::string> result;
    for (std::size_t i = 0; i < n; ++i) result.push_back(candidates[std::get<2>(ranked[i])]);
    return result;
}

std::string closestNamesNote(std::string_view name, const std::vector<std::string>& candidates) {
    const std::vector<std::string> closest = closestNames(name, candidates);
    if (closest.empty()) return "(no name is close to it; dtmhost items lists every name)";
    std::string note = "(closest: ";
    for (std::size_t i = 0; i < closest.size(); ++i) note += (i == 0 ? "" : ", ") + closest[i];
    return note + ")";
}

}  // namespace dtmhost
