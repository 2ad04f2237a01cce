// The registry's contents: keys, values and the registry's own limits.
#include "win/registry.h"

#include <algorithm>
#include <iterator>

#include "file_messages.h"
#include "registry_parts.h"
#include "utf8.h"

namespace win {

using namespace registry_parts;

namespace {

// The registry's own limits.
constexpr std::size_t kMaxKeyLevels = 512;
constexpr std::size_t kMaxLevelLength = 255;
constexpr std::size_t kMaxValueNameLength = 16383;

// One level against another without regard to case; a level comes before
// the longer levels it begins.
bool levelBefore(std::string_view a, std::string_view b) {
    const auto [endA, endB] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
    if (endB == b.end()) return false;
    if (endA == a.end()) return true;
    return static_cast<unsigned char>(lower(*endA)) < static_cast<unsigned char>(lower(*endB));
}

// Tree order: level by level, without regard to case; a parent comes before
// its children.
bool keyBefore(std::string_view a, std::string_view b) {
    while (true) {
        const auto cutA = a.find('\\');
        const auto cutB = b.find('\\');
        const std::string_view levelA = a.substr(0, cutA);
        const std::string_view levelB = b.substr(0, cutB);
        if (!sameName(levelA, levelB)) return levelBefore(levelA, levelB);
        if (cutA == std::string_view::npos) return cutB != std::string_view::npos;
        if (cutB == std::string_view::npos) return false;
        a.remove_prefix(cutA + 1);
        b.remove_prefix(cutB + 1);
    }
}

// Whether `path` names a key below key `parent`.
bool isBelow(std::string_view path, std::string_view parent) {
    return path.size() > parent.size() && path[parent.size()] == '\\' && sameName(path.substr(0, parent.size()), parent);
}

// The number of leading levels that two key paths share.
std::size_t sharedLevels(std::string_view a, std::string_view b) {
    std::size_t shared = 0;
    while (true) {
        const auto cutA = a.find('\\');
        const auto cutB = b.find('\\');
        if (!sameName(a.substr(0, cutA), b.substr(0, cutB))) return shared;
        ++shared;
        if (cutA == std::string_view::npos || cutB == std::string_view::npos) return shared;
        a.remove_prefix(cutA + 1);
        b.remove_prefix(cutB + 1);
    }
}

// The length of UTF-8 `text` as the registry counts it, in UTF-16 units: one
// for a valid character of up to three bytes, two for one of four (beyond
// U+FFFF). A byte that begins no valid character (utf8::characterLength: also
// each byte of an overlong form, of an encoded surrogate, of a code point
// beyond U+10FFFF and of a character cut short) counts one, as the U+FFFD
// that stands for it in UTF-16. So a unit is never more than three bytes.
std::size_t registryLength(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8::characterLength(text, i);
        units += length == 4 ? 2 : 1;
        i += length == 0 ? 1 : length;
    }
    return units;
}

// What `text` holds that no line of the file can carry; null when nothing.
const char* lineBreakOrZero(std::string_view text) {
    const auto at = text.find_first_of(std::string_view("\r\n\0", 3));
    if (at == std::string_view::npos) return nullptr;
    return text[at] == '\r' ? "a carriage return" : text[at] == '\n' ? "a line feed" : "a zero byte";
}

}  // namespace

// ---------------------------------------------------------------- limits

std::string keyPathProblem(std::string_view path) {
    if (path.empty()) return "the key path is empty";
    if (const char* what = lineBreakOrZero(path)) return std::string("the key path holds ") + what;
    std::size_t levels = 0;
    for (std::size_t start = 0;;) {
        const auto cut = path.find('\\', start);
        const std::string_view level = path.substr(start, cut == std::string_view::npos ? cut : cut - start);
        if (level.empty()) return "the key path has an empty level";
        if (registryLength(level) > kMaxLevelLength)
            return "a level of the key path is longer than " + std::to_string(kMaxLevelLength) + " characters";
        if (++levels > kMaxKeyLevels) return "the key path has more than " + std::to_string(kMaxKeyLevels) + " levels";
        if (cut == std::string_view::npos) return {};
        start = cut + 1;
    }
}

std::string valueProblem(const RegistryValue& value) {
    if (value.name.empty()) return "a value with an empty name";
    if (const char* what = lineBreakOrZero(value.name)) return std::string("a value name holds ") + what;
    if (registryLength(value.name) > kMaxValueNameLength)
        return "a value name is longer than " + std::to_string(kMaxValueNameLength) + " characters";
    if (value.type == regString) {
        std::string_view text(reinterpret_cast<const char*>(value.data.data()), value.data.size());
        if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
        if (const char* what = lineBreakOrZero(text)) return "the text of value " + escapedForMessage(value.name) + " holds " + what;
        return {};
    }
    if (value.type != regDword) return "only text and dword values are supported";
    return {};
}

// ---------------------------------------------------------------- values

RegistryValue RegistryValue::makeString(std::string name, std::string_view text) {
    RegistryValue v{.name = std::move(name), .type = regString, .data = {text.begin(), text.end()}};
    v.data.push_back(0);
    return v;
}

RegistryValue RegistryValue::makeDword(std::string name, std::uint32_t value) {
    return RegistryValue{.name = std::move(name),
                         .type = regDword,
                         .data = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                  static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}};
}

std::string RegistryValue::text() const {
    std::string s(data.begin(), data.end());
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

std::uint32_t RegistryValue::dword() const {
    if (data.size() < 4) return 0;
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

const RegistryValue* RegistryKey::findValue(std::string_view name) const {
    for (const RegistryValue& v : values) {
        if (sameName(v.name, name)) return &v;
    }
    return nullptr;
}

// ---------------------------------------------------------------- keys

std::size_t RegistryContents::indexOf(std::string_view path) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (sameName(keys_[i].path, path)) return i;
    return keys_.size();
}

const RegistryKey* RegistryContents::findKey(std::string_view path) const {
    const std::size_t at = indexOf(path);
    return at < keys_.size() ? &keys_[at] : nullptr;
}

const RegistryKey* RegistryContents::firstSubkey(std::string_view path) const {
    for (const RegistryKey& key : keys_)
        if (isBelow(key.path, path)) return &key;
    return nullptr;
}

RegistryKey* RegistryContents::createKey(std::string_view path) {
    if (!keyPathProblem(path).empty()) return nullptr;
    // The keys above a key exist without a line of their own, so the
    // existing levels of `path` are the most that it shares with a key. The
    // new keys go among the keys that share that many levels (all keys when
    // none shares a level): before the first of them that comes after
    // `path` in tree order, else after the last of them.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t shared = 0;
    std::size_t sharing = none;  // a key that shares `shared` levels
    std::size_t firstAfter = none;
    std::size_t lastSharing = none;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const std::string_view other = keys_[i].path;
        if (sameName(other, path)) return &keys_[i];
        const std::size_t levels = sharedLevels(other, path);
        if (levels < shared) continue;
        if (levels > shared) {
            shared = levels;
            sharing = i;
            firstAfter = none;
        }
        lastSharing = i;
        if (firstAfter == none && keyBefore(path, other)) firstAfter = i;
    }
    const std::size_t at = firstAfter != none ? firstAfter : lastSharing != none ? lastSharing + 1 : 0;
    std::vector<RegistryKey> made;
    std::size_t levels = 1;
    for (auto cut = path.find('\\'); cut != std::string_view::npos; cut = path.find('\\', cut + 1)) {
        // The root level is never a key of its own.
        if (levels++ > std::max<std::size_t>(shared, 1))
            made.push_back(RegistryKey{.path = std::string(path.substr(0, cut)), .values = {}, .comments = {}});
    }
    // A key that only a key below it implies is spelled as that key spells it.
    const std::string spelled(levels == shared ? std::string_view(keys_[sharing].path).substr(0, path.size()) : path);
    made.push_back(RegistryKey{.path = spelled, .values = {}, .comments = {}});
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                 std::make_move_iterator(made.end()));
    return &keys_[at + made.size() - 1];
}

namespace {

// Replaces the value of that name in its place, or appends it.
void putValue(std::vector<RegistryValue>& values, RegistryValue value) {
    for (RegistryValue& v : values) {
        if (sameName(v.name, value.name)) {
            v = std::move(value);
            return;
        }
    }
    values.push_back(std::move(value));
}

}  // namespace

bool RegistryContents::setValue(std::string_view keyPath, RegistryValue value) {
    if (!valueProblem(value).empty()) return false;
    const std::size_t at = indexOf(keyPath);
    if (at == keys_.size()) return false;
    putValue(keys_[at].values, std::move(value));
    return true;
}

RegistryContents::DeleteResult RegistryContents::deleteKey(std::string_view path) {
    if (firstSubkey(path) != nullptr) return DeleteResult::hasSubkeys;
    const std::size_t at = indexOf(path);
    if (at == keys_.size()) return DeleteResult::notFound;
    const auto it = keys_.begin() + static_cast<std::ptrdiff_t>(at);
    // The comments at the key's end and the separated comment blocks after
    // it stay, as separated blocks where the key was: after the key before
    // it, or after the header.
    std::vector<std::string> end;
    std::vector<std::string> apart;
    for (RegistryComment& c : it->comments) {
        if (c.place == RegistryComment::afterValues) end.push_back(std::move(c.line));
        if (c.place == RegistryComment::apart) apart.push_back(std::move(c.line));
    }
    appendGroups(end, std::move(apart));
    if (it == keys_.begin()) {
        appendGroups(headLines_, std::move(end));
    } else {
        std::vector<RegistryComment>& before = (it - 1)->comments;
        appendGroups(before, hasApart(before), std::move(end));
    }
    keys_.erase(it);
    return DeleteResult::deleted;
}


}  // namespace win
