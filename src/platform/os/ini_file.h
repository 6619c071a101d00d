#pragma once
// IniFile: a settings file of "[section]" lines and "key=value" lines, read and
// written one key at a time with the rules of the classic private-profile
// functions.
//
// - Section and key names match whatever their letter case (Latin and
//   Cyrillic), and keep the spelling they have in the file; blanks around
//   names and values do not count.  Lines that are
//   neither (comments beginning with ";", blank lines, anything else) are kept
//   as they stand.  When a section or key occurs twice, the first one counts.
//   A line that is none of these four kinds, or that is not UTF-8 text, is
//   one the file cannot be read at (firstUnreadableLine): it is kept too, so
//   that nothing of a damaged file is lost by writing it.
// - The file is UTF-8 text; a byte-order mark at its start is skipped on
//   reading and kept on writing.  Line ends may be "\n" or "\r\n"; the file is
//   written with "\n".
// - Nothing is cached: every read opens the file anew.  A missing file reads
//   as an empty one.
// - A write re-reads the file, changes the one key (creating the file, the
//   section and the key as needed) and puts the whole file in place at once:
//   it writes "<file>.tmp" beside it, syncs it and renames it over the file,
//   so that a reader or a crash sees the old file or the new one, never half
//   of one.  Writers on one machine exclude each other by an exclusive lock of
//   "<file>.lock", held from the re-reading to the renaming, so that two
//   copies of the program writing different keys both keep their key.
//   A write that changes nothing leaves the file untouched.
// - An empty value is a value: the key stays, with nothing after "=".
//
// Errors of the file system throw IoError.  A section or key name that the
// format cannot hold (empty, a line break, "]" in a section, "=" in a key) and
// a value with a line break or a NUL throw std::invalid_argument: the file
// would no longer say what was written.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::os {

class IniFile {
public:
    /// `vfs` must outlive the object; `path` is the file's full path.
    IniFile(Vfs& vfs, std::string path);

    const std::string& path() const { return path_; }

    /// The value of the key, or nullopt when the file, the section or the key
    /// is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    /// Private-profile read: the value, or `fallback` when it is missing, cut
    /// to `bufferLength - 1` characters (not bytes; nothing for a length of 0
    /// or 1).  The NUL characters of the value are removed.
    std::string read(std::string_view section, std::string_view key, std::string_view fallback,
                     size_t bufferLength) const;

    /// The number, from 1, of the first line that is neither a "[section]"
    /// line, a "key=value" line, a comment nor a blank line, or that holds
    /// bytes that are not UTF-8 text or control characters other than a tab;
    /// nullopt when every line reads (and for a missing file).
    std::optional<size_t> firstUnreadableLine() const;

    /// Sets the key's value (see the header comment).
    void write(std::string_view section, std::string_view key, std::string_view value);

    struct KeyValue {
        std::string_view key;
        std::string value;
    };
    /// Sets several keys of one section, in their order, in one replacement of
    /// the file: a reader sees all of them changed or none.
    void write(std::string_view section, std::span<const KeyValue> entries);

private:
    Vfs* vfs_;
    std::string path_;
};

}  // namespace plat::os
