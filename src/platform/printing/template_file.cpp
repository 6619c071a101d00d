// Reading a .frf file from disk through the program's file layer.

#include <vector>

#include "platform/os/file.h"
#include "platform/printing/frf_format.h"

namespace plat::printing {

namespace {
// Compared with the file's size before the text is allocated, so a huge file costs no memory.
constexpr uint64_t kMaxFile = 16 * 1024 * 1024;
}

std::string readTemplateText(const std::string& path) {
    std::string text;
    try {
        os::Vfs& vfs = os::realVfs();
        if (!vfs.exists(path) || vfs.isDirectory(path))
            throw TemplateError(path, 0, "файл не найден");
        auto file = vfs.open(path, os::OpenMode{.readOnly = true});
        uint64_t size = file->size();
        if (size > kMaxFile) throw TemplateError(path, 0, "файл слишком велик для шаблона");
        text.resize(size);
        file->readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
    } catch (const os::IoError& e) {
        throw TemplateError(path, 0, std::string("файл не читается: ") + e.what());
    }
    return text;
}

ReportTemplate loadTemplate(const std::string& path) {
    return parseTemplate(readTemplateText(path), path);
}

void saveTemplateText(const std::string& path, std::string_view text) {
    // The new text goes to a file beside the old one and takes its name only when complete, so a
    // failed write leaves the old template as it was.
    const std::string scratch = path + ".new";
    os::Vfs& vfs = os::realVfs();
    try {
        {
            auto file = vfs.open(scratch, os::OpenMode{.create = true, .truncate = true});
            file->write(0, text);
            // The content must be on disk before the rename; the inner block then closes the file.
            file->sync();
        }
        vfs.rename(scratch, path);
        auto slash = path.find_last_of('/');
        // The rename is a change of the folder, so that is synced too: "forms/a.frf" syncs
        // "forms", and "a.frf" syncs ".".
        vfs.syncDirectory(slash == std::string::npos ? "." : path.substr(0, slash));
    } catch (const os::IoError& e) {
        // A failed clean-up is ignored so that the caller hears of the first error.
        try {
            vfs.remove(scratch);
        } catch (const os::IoError&) {
        }
        throw TemplateError(path, 0, std::string("файл не записан: ") + e.what());
    }
}

}  // namespace plat::printing
