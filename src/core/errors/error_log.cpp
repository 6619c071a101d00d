/*
 * Appends one row about an error to the log table and reports trouble only through its return
 * value. appendErrorLog passes each listing through the scratch file, opens the table in a session
 * of its own, collects the column values with put and appends them in one call. fit and clamp
 * shape texts and line numbers beforehand so that the columns can hold them.
 */
#include "core/errors/error_log.h"

#include <cstdio>
#include <vector>

#include "core/errors/listings.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

// The scratch file that carries each listing to its memo.
class Scratch {
public:
    // Keeps a reference to the file system of places, which has to outlive this object.
    Scratch(const LogPlaces& places)
        : vfs_(*places.vfs),
          path_(places.workingFolder.empty() ? std::string(kErrorScratch)
                                             : os::joinPath(places.workingFolder, kErrorScratch)) {}
    ~Scratch() {
        // An exception leaving a destructor would end the program, and the file may not exist if
        // the folder refused it.
        try {
            vfs_.remove(path_);
        } catch (...) {
        }
    }
    // Writes `text` and reads it back; `text` itself when the folder refuses.
    std::string pass(const std::string& text) {
        try {
            // Truncating matters because the same file serves several listings: a shorter one
            // would otherwise keep the tail of the one before.
            auto file = vfs_.open(path_, {.create = true, .truncate = true});
            file->write(0, std::as_bytes(std::span(text.data(), text.size())));
            std::string back(file->size(), '\0');
            file->read(0, std::as_writable_bytes(std::span(back.data(), back.size())));
            return back;
        } catch (...) {
            return text;
        }
    }

private:
    os::Vfs& vfs_;
    std::string path_;
};

// The code point of one UTF-8 character (its first byte when invalid).
char32_t codePoint(std::string_view c) {
    const auto lead = static_cast<unsigned char>(c[0]);
    if (c.size() == 1) return lead;
    // The shift leaves the payload bits of the lead byte. For the three bytes E2 82 AC the mask is
    // 0x0F, which gives 2; the next bytes add six bits each, 0x82 and then 0x20AC. The argument
    // must not be empty.
    char32_t code = lead & (0x7F >> c.size());
    for (unsigned char b : c.substr(1)) code = (code << 6) | (b & 0x3F);
    return code;
}

// The text as the code page can hold it, cut to `width` characters (0: whole).
std::string fit(const std::string& text, values::CodePage cp, int width) {
    std::string out;
    std::string_view rest = text;
    for (;;) {
        // Each round copies the part before the first character that cannot be encoded, writes its
        // code in place of it and goes on after it. On a code page without the euro sign, "a€b"
        // becomes "a<U+20AC>b".
        const values::EncodeResult r = values::encode(rest, cp);
        if (r.ok()) break;
        const std::string_view tail = rest.substr(r.badOffset);
        const std::string_view bad = tail.substr(0, values::byteOffsetOfChar(tail, 1));
        char code[16];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(codePoint(bad)));
        out += rest.substr(0, r.badOffset);
        out += code;
        rest = tail.substr(bad.size());
    }
    out += rest;
    // Cut only after the replacements, since they lengthen the text: the ten characters of
    // "a<U+20AC>b" at width 6 become "a<U+20".
    if (width > 0 && values::charCount(out) > static_cast<size_t>(width))
        out = std::string(values::substrChars(out, 0, width));
    return out;
}

void put(tables::Table& log, std::vector<tables::Assignment>& row, const char* column,
         const values::Value& value) {
    const auto index = log.fieldIndex(column);
    if (!index) return;  // an older log without that column
    const tables::dbf::Field& field = log.field(*index);
    values::Value v = value;
    // Numbers and dates go through unchanged. A memo gets width 0, so its text is converted but
    // not cut.
    if (v.isText()) {
        const bool memo = field.type() == tables::dbf::FieldType::Memo;
        v = fit(v.text(), log.structure().codePage(), memo ? 0 : field.width());
    }
    row.push_back({column, std::move(v)});
}

// With 8 digits the limit is 100000000, so 123456789 becomes 99999999; negative values pass
// unchanged. More than 9 digits would overflow a 32-bit int.
int clamp(int v, int digits) {
    int limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    return v >= limit ? limit - 1 : v;
}

}  // namespace

bool appendErrorLog(const LogPlaces& places, const ErrorEntry& e) {
    try {
        // Declared first and so destroyed last: the scratch file is removed on each way out, after
        // the session has gone.
        Scratch scratch(places);
        const std::string memory = scratch.pass(memoryListing());
        if (places.programFolder.empty()) return false;  // no program folder, no log
        // The file is found whatever the case of its name on disk; no match means no log.
        const auto path =
            os::resolveCaseInsensitive(*places.vfs, os::joinPath(places.programFolder, kErrorLog));
        if (!path) return false;
        tables::DataSession session(*places.vfs);
        tables::Table& log = session.open(*path, {.alias = "errinfo_log", .exclusive = false});
        const std::string objects = scratch.pass(objectsListing());
        const std::string status = scratch.pass(statusListing());
        // The values are gathered first and written by a single append, so a failure while
        // preparing one of them adds no row.
        std::vector<tables::Assignment> row;
        put(log, row, "errdat", e.time);
        put(log, row, "profilname", e.profile);
        put(log, row, "user_id", e.userId);
        put(log, row, "username", e.userName);
        put(log, row, "comp_name", e.workstation);
        put(log, row, "errno", e.number);
        put(log, row, "mess1", e.message);
        put(log, row, "mess2", e.statement);
        put(log, row, "program", e.program);
        put(log, row, "lineno1", clamp(e.line, 8));
        put(log, row, "lineno2", clamp(e.lineInFunction, 8));
        put(log, row, "d_stackinf", e.stack);
        put(log, row, "d_memory", memory);
        put(log, row, "d_objects", objects);
        put(log, row, "d_status", status);
        log.append(row);
        return true;
    } catch (...) {
        // Trouble with the log must not take the place of the error being logged.
        return false;
    }
}

}  // namespace plat::core
