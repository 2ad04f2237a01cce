// The registry: keys holding named values, kept in a file in the text format
// of registry export files (REGEDIT4), so that an administrator can read it
// or import it into a Windows registry.
//
// A key is named by its path: its levels separated by "\" (and only by "\"),
// the first level being the root, e.g.
//   HKEY_LOCAL_MACHINE\SOFTWARE\Morrowgen
// Key paths and value names compare without regard to upper and lower case
// (ASCII), as in the registry.
//
// File format written:
//   REGEDIT4
//   <blank line>
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Morrowgen]      one block per key, in the
//   "Name"="text"                                order of the keys (see
//   "Count"=dword:00000001                       RegistryContents); values in
//   <blank line>                                 the order they were first set
// In names and texts, "\" and the double quote are written with a "\" before
// them. Reading accepts the same (CR LF line ends too, and an empty file),
// comment lines (";" as their first character, or after blanks and tabs;
// anywhere, also before the header), blanks and tabs at the end of any line,
// lines of only blanks and tabs as blank lines, and a UTF-8 byte-order mark
// as the file's first bytes, which is not written back; anything else is an
// error, also a key or value line that does not start at the line's start.
// So is a key path or a name beyond the registry's own limits: at most 512
// levels of at most 255 characters each, value names of at most 16,383
// characters (characters counted as the registry counts them, in UTF-16
// units). A key that the file names twice is one key, at its first key line
// and spelled as that line spells it; a value that it sets twice keeps its
// first place and takes the last data.
//
// A comment block is a run of comment lines without a blank line among
// them. Comment lines are kept with what they stand beside, and written back
// there, indented as they were (without the blanks and tabs at their end):
//   ; before the header                          blank lines among these
//   <blank line>                                 are kept too
//   REGEDIT4
//   <blank line>
//   ; about the file                             a block separated by a blank
//   <blank line>                                 line from the first key line
//   ; about the key                              directly before its key line
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Morrowgen]
//   ; about Name                                 before its value line (all
//   "Name"="text"                                comments between two value
//                                                lines stand before the second)
//   ; the end of the key                         directly after its last line
//   <blank line>
//   ; ---- other modules ----                    a block separated by blank
//   <blank line>                                 lines before and after it
// A key that is deleted takes with it the comments directly before its key
// line and those before its value lines. The comments at its end and the
// separated blocks after it stay, as separated blocks after the key before
// it in the file, or after the header. A rewritten file keeps every
// other comment, and a file read and written unchanged reads back the same.
// It has the key lines of the file read, in their order, and those that the
// change made; a key that the file only implies (above a key it names) gets
// no line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

// Value types, numbered as in the registry.
enum RegistryValueType : std::uint32_t {
    regString = 1,  // REG_SZ: the text and a terminating zero
    regDword = 4,   // REG_DWORD: 32 bits, little-endian
};

inline constexpr const char* kLocalMachine = "HKEY_LOCAL_MACHINE";

// The largest registry file read: 64 MiB, far above any real one. A larger
// file is refused, as a damaged one is, with its size.
inline constexpr std::size_t kMaxRegistryFileSize = 64 * 1024 * 1024;

struct RegistryValue {
    std::string name;
    std::uint32_t type = regString;
    std::vector<std::uint8_t> data;

    static RegistryValue makeString(std::string name, std::string_view text);
    static RegistryValue makeDword(std::string name, std::uint32_t value);

    // The text of a string value (without its terminating zero).
    std::string text() const;
    // The number of a 32-bit value (0 when the data is shorter).
    std::uint32_t dword() const;

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A comment line of the file, and where it stands: in its key's block, or
// in a comment block separated by blank lines after the key's block
// (apart). Those are kept in file order, an empty line between two blocks.
struct RegistryComment {
    enum Place { beforeKey, beforeValue, afterValues, apart };
    Place place = beforeKey;
    std::string value;  // the name of the value it stands before (beforeValue)
    std::string line;   // the whole line, ";" first, without its line end

    friend bool operator==(const RegistryComment&, const RegistryComment&) = default;
};

struct RegistryKey {
    std::string path;
    std::vector<RegistryValue> values;
    // The comment lines of the file in this key's block and those of the
    // separated comment blocks after it, in file order.
    std::vector<RegistryComment> comments;

    const RegistryValue* findValue(std::string_view name) const;

    friend bool operator==(const RegistryKey&, const RegistryKey&) = default;
};

// The keys of a registry: those that a key line names. A key above a named
// one exists too, without a line of its own (as the file implies it), but is
// no element of keys() and not found by findKey.
//
// Tree order: level by level without regard to case, a parent before its
// children, a level before the longer levels it begins.
class RegistryContents {
public:
    // The keys in the order of the file read, each once, with those that
    // createKey made where it put them. Keys made one by one in an empty
    // registry stand in tree order.
    const std::vector<RegistryKey>& keys() const { return keys_; }
    // The key that a key line names; null when there is none.
    const RegistryKey* findKey(std::string_view path) const;
    // The first key below key `path` in the order of keys(); null when there
    // is none. `path` itself need not have a key line.
    const RegistryKey* firstSubkey(std::string_view path) const;

    // Opens key `path`: the key that a key line names, else a new key line
    // for it and for each key above it (from the second level on: the root
    // level is never a key of its own) that no key names or implies. The new
    // keys go, parents first, among the keys that share the most levels with
    // `path` (all keys when none shares one): before the first of them that
    // comes after `path` in tree order, else after the last of them. A key
    // that only a key below it implies is spelled as that key spells it. Null
    // when the registry cannot hold the path (keyPathProblem).
    RegistryKey* createKey(std::string_view path);

    // Sets a value of an existing key: replaces the value of that name in
    // its place, or appends it. False (nothing changed) when the key does not
    // exist or the registry file cannot carry the value (valueProblem).
    bool setValue(std::string_view keyPath, RegistryValue value);

    enum class DeleteResult { deleted, notFound, hasSubkeys };
    // Deletes key `path` with its values and the comments that go with it:
    // hasSubkeys (nothing deleted) when a key lies below it, notFound when
    // no key line names it.
    DeleteResult deleteKey(std::string_view path);

    friend bool operator==(const RegistryContents&, const RegistryContents&) = default;

private:
    friend bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error);
    friend std::string formatRegistryFile(const RegistryContents& contents);
    // Where the key that a key line names stands in keys_; keys_.size()
    // when there is none.
    std::size_t indexOf(std::string_view path) const;

    std::vector<RegistryKey> keys_;
    // The lines of the file before its header: comments, and an empty line
    // for a blank one.
    std::vector<std::string> leadingLines_;
    // The comment blocks after the header that are separated by a blank line
    // from the first key line, an empty line between two blocks.
    std::vector<std::string> headLines_;
};

// Why the registry cannot hold key path `path` or value `value` (an empty
// level, a line break or a zero byte, a limit passed); empty when it can.
std::string keyPathProblem(std::string_view path);
std::string valueProblem(const RegistryValue& value);

std::string formatRegistryFile(const RegistryContents& contents);
// False with the line and the reason in `error` ("line 3: ...", what was
// expected where the line went wrong) when `text` is not a registry file of
// the format above. What the reason quotes of `text` is written escaped: \0
// for a zero byte, \\ for a backslash, \x1b for ESC and likewise for the
// other C0 controls and DEL, \xc2\x9b for U+009B and likewise for the other
// C1 controls, and \xNN for every byte that begins no valid UTF-8 character
// (a lone 0x9b or 0xff).
bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error);

// A change of the registry: changes the contents it is given, or answers
// false, with the reason in `reason` when it can tell one.
using RegistryChange = std::function<bool(RegistryContents& contents, std::string& reason)>;

// The registry file of this computer. Its name is resolved and its folder
// opened once for a read or a change, as the whole-file writer does it
// (writeFileWhole: links followed by this process alone, under the rule for
// shared folders), and everything after goes through that folder. Every
// change that alters the file is read, made and written while holding an
// exclusive lock (flock on "<file>.lock", never the file's own name, opened
// for reading and writing where this user may write it and for reading only
// where not, never through a link, and made readable by all, so that every
// user who may write the file and its folder can take it; a writer that
// waits for it longer than a second says so on stderr; where the file system
// locks only what is open for writing, as NFS does, and this user may not
// write the lock file, the refusal says so), so that changes from several
// processes at once are applied one after the other and none is lost; the
// file is replaced atomically (a temporary file in the same directory,
// flushed to disk, then renamed over it), so a reader or a crash never sees
// a half-written file. A file that cannot be read or parsed is never
// overwritten. A file larger than kMaxRegistryFileSize is refused with its
// size, and a file that does not start with the header is refused by its
// first bytes, whatever its size: neither is read whole. Nor is a file
// written larger than that: such a change is refused.
class RegistryStore {
public:
    explicit RegistryStore(std::string file) : file_(std::move(file)) {}

    // The file that the setting names: $DTM_REGISTRY_FILE when set and not
    // empty, else $XDG_CONFIG_HOME/dtm/registry.reg, else
    // $HOME/.config/dtm/registry.reg; empty when none of these is set.
    static std::string defaultFile();

    const std::string& file() const { return file_; }

    // Reads the registry; a file that does not exist reads as an empty
    // registry. False with the reason in `error`.
    bool read(RegistryContents& contents, std::string& error) const;

    // Lets `change` change the registry and writes it back if it changed.
    // `change` is first tried on the registry read without the lock (an
    // empty one when the file does not exist): a change that changes nothing
    // (removing a key that is not there) succeeds at once, and nothing is
    // written or created on disk (no folder, no lock file), even where
    // nothing could be. Every refusal that the file, its folder or the
    // change's size decide comes then too, before anything is made: a name
    // that can only be a folder's, a result larger than
    // kMaxRegistryFileSize, and a file that the whole-file writer would not
    // replace (one that this user may not write, an immutable one, another
    // user's in a shared sticky folder, one whose group would pass rights to
    // others). Otherwise the folders it needs are made (0700, whatever the
    // umask), and the registry is read again under the lock, changed and
    // written. So `change` may be called twice and must do nothing but
    // change the contents it is given. False with the reason in `error` when
    // the file cannot be locked, read, parsed or written, or `change`
    // answers false (its reason, or "the change was refused"); the file is
    // then left as it was.
    bool update(const RegistryChange& change, std::string& error);

private:
    std::string file_;
};

}  // namespace win
