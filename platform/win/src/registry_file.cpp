// The registry's file format: writing the contents as a REGEDIT4 file and
// reading one back.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "file_messages.h"
#include "registry_parts.h"
#include "utf8.h"
#include "win/registry.h"

namespace win {

using namespace registry_parts;

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

// How a quoted text at the start of a line was read: whole, without its
// closing quote, or with a backslash before another character than a
// backslash or the double quote.
enum class Quoted { read, unclosed, badEscape };

// Reads the quoted text at the start of `line`, which begins with its double
// quote, and removes it from `line`.
Quoted takeQuoted(std::string_view& line, std::string& text) {
    text.clear();
    for (std::size_t i = 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return Quoted::read;
        }
        if (c == '\\') {
            if (++i == line.size()) return Quoted::unclosed;
            if (line[i] != '\\' && line[i] != '"') return Quoted::badEscape;
            c = line[i];
        }
        text += c;
    }
    return Quoted::unclosed;
}

}  // namespace

// ---------------------------------------------------------------- file format

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// A comment line: ";" as its first character, or after blanks and tabs.
bool isComment(std::string_view line) {
    const auto at = line.find_first_not_of(kBlanks);
    return at != std::string_view::npos && line[at] == ';';
}

// The next line of `text`, taken from it, without its line end (LF or CR LF)
// and without the blanks and tabs at its end; a line of only blanks and tabs
// is empty.
std::string_view takeLine(std::string_view& text) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto last = line.find_last_not_of(kBlanks);
    line.remove_suffix(last == std::string_view::npos ? line.size() : line.size() - last - 1);
    return line;
}

// True when every line of `text` is blank or a comment.
bool onlyBlankAndComments(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!line.empty() && !isComment(line)) return false;
    }
    return true;
}

// A line before the header: comments as they are, blank lines between and
// after them as one empty line each.
void keepLeadingLine(std::vector<std::string>& lines, std::string_view line) {
    if (isComment(line)) lines.emplace_back(line);
    else if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
}

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) appendLine(out, line);
}

void appendKey(std::string& out, const RegistryKey& key) {
    // The comments before values, by value name, indexed once for the key.
    std::unordered_map<std::string_view, std::vector<const std::string*>, NameHash, NameEqual> beforeValue;
    for (const RegistryComment& c : key.comments) {
        if (c.place == RegistryComment::beforeKey) appendLine(out, c.line);
        if (c.place == RegistryComment::beforeValue) beforeValue[c.value].push_back(&c.line);
    }
    out += '[';
    out += key.path;
    out += "]\n";
    for (const RegistryValue& v : key.values) {
        if (!beforeValue.empty()) {
            if (const auto it = beforeValue.find(std::string_view(v.name)); it != beforeValue.end()) {
                for (const std::string* line : it->second) appendLine(out, *line);
                beforeValue.erase(it);
            }
        }
        appendQuoted(out, v.name);
        out += '=';
        if (v.type == regDword) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(v.dword()));
            out += digits;
        } else {
            appendQuoted(out, v.text());
        }
        out += '\n';
    }
    for (const RegistryComment& c : key.comments)
        if (c.place == RegistryComment::afterValues) appendLine(out, c.line);
    // A comment before a value that the key no longer holds stays, at the
    // key's end.
    if (!beforeValue.empty()) {
        for (const RegistryComment& c : key.comments)
            if (c.place == RegistryComment::beforeValue && beforeValue.contains(std::string_view(c.value)))
                appendLine(out, c.line);
    }
    out += '\n';
    bool apart = false;
    for (const RegistryComment& c : key.comments) {
        if (c.place == RegistryComment::apart) {
            appendLine(out, c.line);
            apart = true;
        }
    }
    if (apart) out += '\n';
}

}  // namespace

std::string formatRegistryFile(const RegistryContents& contents) {
    std::string out;
    appendLines(out, contents.leadingLines_);
    out += "REGEDIT4\n\n";
    if (!contents.headLines_.empty()) {
        appendLines(out, contents.headLines_);
        out += '\n';
    }
    for (const RegistryKey& key : contents.keys()) appendKey(out, key);
    return out;
}

namespace {

// The most bytes of a line that a message shows.
constexpr std::size_t kLongestShown = 40;

// A piece of a line for a message, escaped: a long one is cut short (not
// inside a valid character; between two bytes that begin none, which the
// escape shows one by one), with "..." after it.
std::string shownPiece(std::string_view text) {
    if (text.size() <= kLongestShown) return escapedForMessage(text);
    return escapedForMessage(text.substr(0, utf8::boundaryAtOrBefore(text, kLongestShown))) + "...";
}

// How many bytes of `start`, the first bytes of a longer file, reach to the
// end of its first line that is neither blank nor a comment (after a
// byte-order mark); 0 when they do not decide that line yet. The last line
// of `start` may go on after it: it decides when it is no comment and a
// byte beyond its first 40 is no blank or carriage return: then the line
// is no header, and a message shows no more than its first 40 bytes
// (shownPiece).
}  // namespace

std::size_t registry_parts::headerDecidedBy(std::string_view start) {
    std::string_view rest = start;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    while (!rest.empty()) {
        if (rest.find('\n') == std::string_view::npos) {
            const bool decides = !isComment(rest) && rest.find_first_not_of(" \t\r", kLongestShown) != std::string_view::npos;
            return decides ? start.size() : 0;
        }
        const std::string_view line = takeLine(rest);
        if (!line.empty() && !isComment(line)) return start.size() - rest.size();
    }
    return 0;
}

namespace {

// Reads a registry file line by line, with a step for each kind of line:
// the lines before the header and the header, a key line, a value line, a
// comment line and a blank line. A comment group waits until the line after
// it tells where it belongs (settleGroups).
class RegistryParser {
public:
    // False with the line and the reason in `error` ("line 3: ...").
    bool parse(std::string_view text, std::string& error);

    // The keys in file order, each once however often the file names it.
    std::vector<RegistryKey> keys;
    std::vector<std::string> leadingLines;
    std::vector<std::string> headLines;

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    bool takeLeadingLine(std::string_view line);
    bool takeKeyLine(std::string_view line);
    bool takeValueLine(std::string_view line);
    void takeCommentLine(std::string_view line);
    void takeBlankLine() { blank_ = true; }
    void settleGroups();

    // The key of key path `path`: the one of the first key line that named
    // it, else a new one at the end.
    std::size_t keyOf(std::string_view path);
    void keepComments(RegistryComment::Place place, const std::string& value, std::vector<std::string>& lines);
    bool fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    // The keys by path, spelled as their first key line spells them (views
    // of the text read).
    std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> keyAt_;
    // Whether a key has separated comment blocks after it, by key.
    std::vector<bool> hasApart_;
    // The values of every key by name.
    struct ValueSlot {
        std::size_t key;
        std::string name;
    };
    struct ValueSlotHash {
        std::size_t operator()(const ValueSlot& s) const { return NameHash()(s.name) ^ (s.key * 0x9E3779B97F4A7C15ull); }
    };
    struct ValueSlotEqual {
        bool operator()(const ValueSlot& a, const ValueSlot& b) const { return a.key == b.key && sameName(a.name, b.name); }
    };
    std::unordered_map<ValueSlot, std::size_t, ValueSlotHash, ValueSlotEqual> valueAt_;

    bool headerSeen_ = false;
    std::size_t current_ = none;  // the key of the last key line
    // The comment groups since the last key or value line (or the header),
    // whether a blank line came before the first of them, and whether one
    // came after the last line read.
    std::vector<std::vector<std::string>> groups_;
    bool firstApart_ = false;
    bool blank_ = false;
    std::string reason_;  // why the line read is no line of the file (what it quotes escaped)
};

bool RegistryParser::parse(std::string_view text, std::string& error) {
    // Editors may start a UTF-8 file with a byte-order mark; the first line
    // begins after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (onlyBlankAndComments(text)) {
        while (!text.empty()) keepLeadingLine(leadingLines, takeLine(text));
        return true;
    }
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = takeLine(text);
        bool taken = true;
        if (!headerSeen_) taken = takeLeadingLine(line);
        else if (line.empty()) takeBlankLine();
        else if (isComment(line)) takeCommentLine(line);
        else if (line.front() == '[') taken = takeKeyLine(line);
        else if (line.front() == '"') taken = takeValueLine(line);
        else if (const char first = line[line.find_first_not_of(kBlanks)]; first == '[' || first == '"')
            taken = fail(first == '[' ? "a key line may not be indented" : "a value line may not be indented");
        else taken = fail("expected a key line, a value line or a comment");
        if (!taken) {
            error = "line " + std::to_string(lineNumber) + ": " + reason_;
            return false;
        }
    }
    settleGroups();
    return true;
}

// Before the header: comments (kept as they are) and blank lines, then the
// header.
bool RegistryParser::takeLeadingLine(std::string_view line) {
    if (line.empty() || isComment(line)) {
        keepLeadingLine(leadingLines, line);
        return true;
    }
    if (line != "REGEDIT4") return fail("the file does not start with REGEDIT4, but with \"" + shownPiece(line) + "\"");
    headerSeen_ = true;
    return true;
}

// A comment line joins the group before it, or begins a group after a
// blank line.
void RegistryParser::takeCommentLine(std::string_view line) {
    if (groups_.empty()) firstApart_ = blank_;
    if (groups_.empty() || blank_) groups_.emplace_back();
    groups_.back().emplace_back(line);
    blank_ = false;
}

// [key path]: the group directly before it is the key's.
bool RegistryParser::takeKeyLine(std::string_view line) {
    if (line.size() < 2 || line.back() != ']') return fail("expected \"]\" at the end of the key line");
    const std::string_view path = line.substr(1, line.size() - 2);
    if (path.starts_with('-')) return fail("deleting keys is not supported");
    if (std::string problem = keyPathProblem(path); !problem.empty()) return fail(std::move(problem));
    std::vector<std::string> beforeKey;
    if (!groups_.empty() && !blank_) {
        beforeKey = std::move(groups_.back());
        groups_.pop_back();
    }
    settleGroups();
    current_ = keyOf(path);
    keepComments(RegistryComment::beforeKey, {}, beforeKey);
    blank_ = false;
    return true;
}

// "name"="text" or "name"=dword:digits: the groups since the last line
// stand before it.
bool RegistryParser::takeValueLine(std::string_view line) {
    if (current_ == none) return fail("expected a key line before the first value line");
    const std::string_view whole = line;
    std::string name;
    switch (takeQuoted(line, name)) {
        case Quoted::read: break;
        case Quoted::unclosed: return fail("expected a closing quote after the value name");
        case Quoted::badEscape: return fail("expected \\\\ or \\\" after a backslash in the value name");
    }
    // The name as the file writes it, quotes and all.
    const std::string written = shownPiece(whole.substr(0, whole.size() - line.size()));
    if (!line.starts_with('=')) return fail("expected \"=\" after the value name " + written);
    line.remove_prefix(1);
    RegistryValue value;
    if (line.starts_with('"')) {
        std::string text;
        switch (takeQuoted(line, text)) {
            case Quoted::read: break;
            case Quoted::unclosed: return fail("expected a closing quote after the text of " + written);
            case Quoted::badEscape: return fail("expected \\\\ or \\\" after a backslash in the text of " + written);
        }
        if (!line.empty()) return fail("expected the end of the line after the text of " + written);
        value = RegistryValue::makeString(std::move(name), text);
    } else if (line.starts_with("dword:")) {
        line.remove_prefix(6);
        const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
        if (digits == 0 || digits > 8) return fail("expected 1 to 8 hexadecimal digits after " + written + "=dword:");
        if (digits < line.size())
            return fail("expected the end of the line after " + written + "=dword:" + std::string(line.substr(0, digits)));
        std::uint32_t number = 0;
        std::from_chars(line.data(), line.data() + digits, number, 16);
        value = RegistryValue::makeDword(std::move(name), number);
    } else {
        return fail("only text and dword values are supported: expected a quoted text or dword: after " + written + "=");
    }
    if (std::string problem = valueProblem(value); !problem.empty()) return fail(std::move(problem));
    for (std::vector<std::string>& group : groups_) keepComments(RegistryComment::beforeValue, value.name, group);
    groups_.clear();
    blank_ = false;
    // A value set twice keeps its first place and takes the last data.
    std::vector<RegistryValue>& values = keys[current_].values;
    const auto [slot, added] = valueAt_.try_emplace(ValueSlot{.key = current_, .name = value.name}, values.size());
    if (added) values.push_back(std::move(value));
    else values[slot->second] = std::move(value);
    return true;
}

// The groups not directly before a key or value line: a group directly
// after the current key's last line ends it; the others are kept as
// separated blocks after it, or after the header when no key line came yet.
void RegistryParser::settleGroups() {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (current_ == none) {
            appendGroups(headLines, std::move(groups_[g]));
        } else if (g == 0 && !firstApart_) {
            keepComments(RegistryComment::afterValues, {}, groups_[g]);
        } else {
            appendGroups(keys[current_].comments, hasApart_[current_], std::move(groups_[g]));
            hasApart_[current_] = true;
        }
    }
    groups_.clear();
}

std::size_t RegistryParser::keyOf(std::string_view path) {
    const auto [at, added] = keyAt_.try_emplace(path, keys.size());
    if (added) {
        keys.push_back(RegistryKey{.path = std::string(path), .values = {}, .comments = {}});
        hasApart_.push_back(false);
    }
    return at->second;
}

void RegistryParser::keepComments(RegistryComment::Place place, const std::string& value, std::vector<std::string>& lines) {
    for (std::string& line : lines) keys[current_].comments.push_back({.place = place, .value = value, .line = std::move(line)});
}

}  // namespace

bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error) {
    contents = RegistryContents();
    RegistryParser parser;
    if (!parser.parse(text, error)) return false;
    contents.keys_ = std::move(parser.keys);
    contents.leadingLines_ = std::move(parser.leadingLines);
    contents.headLines_ = std::move(parser.headLines);
    return true;
}

}  // namespace win
