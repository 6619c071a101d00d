// IniFile: one key at a time, the whole file replaced at once.
#include "platform/os/ini_file.h"

#include <stdexcept>
#include <vector>

#include "platform/values/codepage.h"

namespace plat::os {
namespace {

// Treats the settings file as a list of lines and edits only the lines a key needs, so the other
// lines pass through a write with their text unchanged. Loading splits the bytes into lines, and
// the search returns either the line of a key or the index where it would go. A lookup copies the
// value out of that line. A write changes the list in memory, joins it again and swaps the result
// in by a rename. Parsed names and values are views into the loaded lines, so they hold only while
// those lines exist unchanged.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    return a == b || values::toUpper(a) == values::toUpper(b);
}

/// The file as lines without their ends; `bom` tells whether it began with a
/// byte-order mark.
struct Lines {
    bool bom = false;
    std::vector<std::string> lines;
};

Lines load(Vfs& vfs, const std::string& path) {
    Lines out;
    if (!vfs.exists(path)) return out;
    auto file = vfs.open(path, {.readOnly = true});
    std::string text(file->size(), '\0');
    file->readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
    std::string_view rest = text;
    // The mark goes before the lines are split; otherwise a first line "[A]" would not begin with
    // "[" and its section would not be found.
    if (rest.starts_with(kByteOrderMark)) {
        out.bom = true;
        rest.remove_prefix(kByteOrderMark.size());
    }
    // A last line without "\n" still counts, and a final "\n" adds no empty line: "a\r\nb" gives
    // "a" and "b", "a\n" gives just "a".
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        out.lines.emplace_back(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return out;
}

// Gives the last line a "\n" too, even when the file had none.
std::string joined(const Lines& file) {
    std::string text = file.bom ? std::string(kByteOrderMark) : std::string();
    for (const auto& line : file.lines) text.append(line).append("\n");
    return text;
}

/// The name of a "[section]" line, or nullopt for any other line.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    // Text after "]" is ignored, and a missing "]" takes the rest of the line: "[ A ] x" and "[A"
    // both name section "A".
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

/// The key and value of a "key=value" line, or nullopt for a comment or any
/// line without "=".
std::optional<Entry> entryOf(std::string_view line) {
    const std::string_view t = trim(line);
    const size_t eq = t.find('=');
    if (t.starts_with(';') || eq == std::string_view::npos) return std::nullopt;
    // The first "=" splits the line, so "a = b=c" has the key "a" and the value "b=c".
    return Entry{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

/// True for UTF-8 text without control characters other than a tab.
bool plainText(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return false;
        if (length == 1 && ((lead < 0x20 && lead != '\t') || lead == 0x7F)) return false;
        // Must precede the loop below, which would otherwise read past the line: a lone lead byte
        // 0xD0 at the end needs two bytes where one is left.
        if (i + length > line.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

/// Where a key stands in the file: its line, or where it would be added.
struct Place {
    bool sectionFound = false;
    std::optional<size_t> keyLine;
    size_t insertAt = 0;  // after the section's last non-blank line
};

Place find(const Lines& file, std::string_view section, std::string_view key) {
    Place place;
    bool inside = false;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::string_view line = file.lines[i];
        // Tested before the entry, so "[A]=1" opens a section and is not a key.
        if (auto name = sectionOf(line)) {
            if (inside) break;  // the first section of that name counts
            inside = sameName(*name, section);
            if (inside) place.sectionFound = true, place.insertAt = i + 1;
            continue;
        }
        if (!inside) continue;
        // With "[A]", "x=1", "", "[B]" a new key of A gets index 2: it lands right after "x=1",
        // and the blank line still parts it from B.
        if (!trim(line).empty()) place.insertAt = i + 1;
        auto entry = entryOf(line);
        if (entry && sameName(entry->key, key)) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

void checkText(std::string_view text, std::string_view what, std::string_view forbidden) {
    if (text.find_first_of(forbidden) != std::string_view::npos)
        throw std::invalid_argument(std::string(what) + " не может содержать перевод строки или " +
                                    "служебный знак: " + std::string(text));
}

void checkNames(std::string_view section, std::string_view key, std::string_view value) {
    using namespace std::string_view_literals;
    if (trim(section).empty() || trim(key).empty())
        throw std::invalid_argument("Пустое имя раздела или ключа файла настроек");
    // The sv suffix keeps the NUL in the set; a plain literal would end at it, and NUL would go
    // unchecked.
    checkText(section, "Имя раздела", "\r\n]\0"sv);
    checkText(key, "Имя ключа", "\r\n=\0"sv);
    if (key.starts_with(';') || key.starts_with('['))
        throw std::invalid_argument("Имя ключа не может начинаться с \";\" или \"[\"");
    checkText(value, "Значение", "\r\n\0"sv);
}

// "dir/a.ini" gives "dir", "/a.ini" gives "/", and a bare "a.ini" gives an empty string, for which
// the caller skips the folder steps.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

/// Removes the temporary file unless it was renamed into place.
struct TempGuard {
    Vfs& vfs;
    const std::string& path;
    bool done = false;
    ~TempGuard() {
        if (done) return;
        // The destructor may run while another exception unwinds, and an IoError leaving it then
        // would end the program.
        try {
            vfs.remove(path);
        } catch (const IoError&) {  // the write's own error is the one to report
        }
    }
};

}  // namespace

IniFile::IniFile(Vfs& vfs, std::string path) : vfs_(&vfs), path_(std::move(path)) {}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const Lines file = load(*vfs_, path_);
    const Place place = find(file, trim(section), trim(key));
    if (!place.keyLine) return std::nullopt;
    // Copied because the view points into the local list. The entry is present: find sets keyLine
    // only for lines that entryOf parses.
    return std::string(entryOf(file.lines[*place.keyLine])->value);
}

std::optional<size_t> IniFile::firstUnreadableLine() const {
    const Lines file = load(*vfs_, path_);
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::string_view line = file.lines[i];
        const std::string_view t = trim(line);
        const bool known = t.empty() || t.starts_with(';') || sectionOf(t) || entryOf(t);
        if (!known || !plainText(line)) return i + 1;
    }
    return std::nullopt;
}

std::string IniFile::read(std::string_view section, std::string_view key, std::string_view fallback,
                          size_t bufferLength) const {
    std::string text = value(section, key).value_or(std::string(fallback));
    std::erase(text, '\0');
    // Keeps the subtraction below from wrapping round at 0. A length of 10 leaves 9 characters,
    // for the fallback as for a stored value.
    if (bufferLength == 0) return {};
    return std::string(values::substrChars(text, 0, bufferLength - 1));
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    const KeyValue entry{key, std::string(value)};
    write(section, std::span(&entry, 1));
}

void IniFile::write(std::string_view section, std::span<const KeyValue> entries) {
    if (entries.empty()) return;
    // All entries are checked before the disk is touched, so a bad third one leaves the first two
    // unwritten as well.
    for (const auto& e : entries) checkNames(section, e.key, e.value);
    section = trim(section);
    const std::string folder = folderOf(path_);
    if (!folder.empty()) vfs_->createDirectories(folder);

    // The lock sits on a file of its own because the rename replaces the settings file: a lock on
    // the old one would not stop a writer that opens the new one.
    const auto lock = vfs_->open(path_ + ".lock", {.create = true});
    lock->lock(0, 1, LockKind::Exclusive, true);
    const bool existed = vfs_->exists(path_);
    Lines file = load(*vfs_, path_);
    const std::string before = joined(file);
    for (const auto& e : entries) {
        // Searched anew for each entry, since an insertion shifts later lines. A key given twice
        // finds the line just added, and its last value wins.
        const Place place = find(file, section, trim(e.key));
        std::string value(1, '=');
        value.append(trim(e.value));
        const std::string line = std::string(trim(e.key)) + value;
        if (place.keyLine) {  // the key keeps the spelling it has in the file
            std::string& old = file.lines[*place.keyLine];
            // The key is copied before the line is overwritten, as it is a view into that line.
            // Blanks go: "  Key = 1" set to 2 becomes "Key=2".
            old = std::string(entryOf(old)->key) + value;
        } else if (place.sectionFound) {
            file.lines.insert(file.lines.begin() + ptrdiff_t(place.insertAt), line);
        } else {
            // A new section is set off by one blank line, unless the file is empty or already ends
            // with one.
            if (!file.lines.empty() && !trim(file.lines.back()).empty()) file.lines.emplace_back();
            std::string header(1, '[');
            file.lines.push_back(header.append(section).append("]"));
            file.lines.push_back(line);
        }
    }
    const std::string after = joined(file);
    if (existed && after == before) return;

    const std::string temp = path_ + ".tmp";
    // Declared after the lock and so destroyed before it: a failed write removes its temporary
    // file while other writers are still kept out.
    TempGuard guard{*vfs_, temp};
    {
        auto out = vfs_->open(temp, {.create = true, .truncate = true});
        out->write(0, after);
        // Synced before the rename, so that after a crash the name cannot point to contents that
        // never reached the disk.
        out->sync();
    }
    vfs_->rename(temp, path_);
    // Set before the folder sync: if that throws, the new file is already in place and no
    // temporary one is left to remove.
    guard.done = true;
    if (!folder.empty()) vfs_->syncDirectory(folder);
}

}  // namespace plat::os
