/*
 * Reads, writes and rewrites whole files through the Vfs it is given. A replacement happens in
 * memory: readWhole loads the bytes and closes the file, replaced edits them, and writeWhole
 * empties the target and fills it, so input and output may be the same file. An os::IoError from
 * reading or writing does not reach the caller of the public functions.
 */
#include "core/services/text_files.h"

#include <filesystem>

#include "platform/values/value.h"

namespace plat::core {

namespace {

std::string readWhole(os::Vfs& vfs, const std::string& path) {
    std::unique_ptr<os::File> file = vfs.open(path, {.readOnly = true});
    std::string bytes(file->size(), '\0');
    file->readExact(0, std::as_writable_bytes(std::span(bytes.data(), bytes.size())));
    return bytes;
}

void writeWhole(os::Vfs& vfs, const std::string& path, std::string_view bytes) {
    std::unique_ptr<os::File> file = vfs.open(path, {.create = true, .truncate = true});
    file->write(0, bytes);
}

std::string replaced(std::string text, std::string_view find, std::string_view by) {
    // An empty search text matches at every position, so the loop below would never end.
    if (find.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" by "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
        text.replace(at, find.size(), by);
    return text;
}

}  // namespace

std::string fullPathOf(const std::string& file) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(file, ignored);
    // On failure `absolute` returns an empty path, and the name is then given back as it came.
    return full.empty() ? file : full.lexically_normal().string();
}

bool Out_String(std::string_view cstring, const std::string& cfile, bool ladditive, os::Vfs& vfs) {
    const std::string line = std::string(cstring) + "\r\n";
    try {
        if (ladditive) {
            if (!vfs.exists(cfile) || vfs.isDirectory(cfile)) return false;
            std::unique_ptr<os::File> file = vfs.open(cfile, {});
            // The current size is the write offset, which puts the line behind the existing
            // content.
            file->write(file->size(), line);
        } else {
            writeWhole(vfs, cfile, line);
        }
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

std::string Str_change(const std::string& cfilein, const std::string& cfileout,
                       std::string_view cfindstr, std::string_view creplstr, os::Vfs& vfs) {
    try {
        std::string text;
        if (vfs.exists(cfilein)) text = readWhole(vfs, cfilein);
        writeWhole(vfs, cfileout, replaced(std::move(text), cfindstr, creplstr));
    } catch (const os::IoError&) {
        // Ignored, as the service promises.
    }
    return fullPathOf(cfileout);
}

void Str1_change(const std::string& cfile, const std::string& cfileout, std::string_view cfindstr,
                 std::string_view creplstr, os::Vfs& vfs) {
    try {
        if (!vfs.exists(cfile)) return;
        std::string text = readWhole(vfs, cfile);
        // Leaves the output file as it was, whereas Str_change would empty it here.
        if (text.empty()) return;
        writeWhole(vfs, cfileout, replaced(std::move(text), cfindstr, creplstr));
    } catch (const os::IoError&) {
        // Ignored, as the service promises.
    }
}

std::optional<std::string> Get_Pict(std::string_view cfile, os::Vfs& vfs) {
    const std::string name = values::trimBlanks(cfile);
    if (name.empty() || !vfs.exists(name) || vfs.isDirectory(name)) return std::nullopt;
    try {
        return readWhole(vfs, name);
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

}  // namespace plat::core
