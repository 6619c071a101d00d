// The start's component step.
#include "core/components/com_start.h"

#include "core/components/com_servers.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"

namespace plat::core {
namespace {

std::string trimmed(const values::Value& value) {
    return value.isText() ? values::trimBlanks(value.text()) : std::string();
}

bool plainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

/// One row of ax_data written, registered and erased again.
void deliver(tables::Table& row, const ComStartPlaces& places, os::Vfs& vfs,
             ComStartResult& result) {
    const std::string name = trimmed(row.value("file_name"));
    if (!plainFileName(name)) {
        result.refused.push_back("Файл компонента \"" + name +
                                 "\" (ax_data) назван с папкой и не записан");
        return;
    }
    const values::Value& data = row.value("file_data");
    const values::EncodeResult bytes =
        values::encode(data.isText() ? data.text() : std::string(), row.structure().codePage());
    const std::string checksum = trimmed(row.value("file_crc"));
    if (!bytes.ok() || checksum.empty() ||
        checksumText(std::as_bytes(std::span(bytes.bytes.data(), bytes.bytes.size()))) !=
            checksum) {
        result.refused.push_back("Файл компонента \"" + name +
                                 "\" (ax_data) не совпадает со своей контрольной суммой и не "
                                 "записан");
        return;
    }
    const std::string written = places.workingFolder + "/" + name;
    bool ok = false;
    try {
        // A file left half-written by a full disk goes as well.
        {
            auto out = vfs.open(written, {.create = true, .truncate = true});
            out->write(0, bytes.bytes);
            out->sync();
        }
        ok = RegServer({.progId = trimmed(row.value("obj_name")),
                        .file = written,
                        .asGiven = true,
                        .checksum = checksum,
                        .systemFolder = places.systemFolder,
                        .vfs = &vfs});
    } catch (...) {
        if (vfs.exists(written)) vfs.remove(written);
        throw;
    }
    vfs.remove(written);
    if (ok) result.registered.push_back(name);
}

}  // namespace

ComStartResult registerComponents(const ComStartPlaces& places) {
    os::Vfs& vfs = places.vfs ? *places.vfs : os::realVfs();
    ComStartResult result;
    {
        tables::DataSession session(vfs);
        session.setDefaultFolder(places.programFolder);
        session.setSearchPath("");
        if (session.findFile("ax_data")) {
            tables::Table& files = session.open("ax_data", {.readOnly = true});
            for (files.goTop(); !files.eof(); files.skip())
                if (!files.isDeleted()) deliver(files, places, vfs, result);
        }
    }
    for (const auto& [progId, library] : {std::pair{kDataAccessClass, kDataAccessLibrary},
                                          std::pair{kReportWrapperClass, kReportWrapperLibrary}})
        RegServer({.progId = progId,
                   .file = library,
                   .programFolder = places.programFolder,
                   .systemFolder = places.systemFolder,
                   .vfs = &vfs});

    const std::string viewer = places.workingFolder + "/" + kReportViewer;
    if (vfs.exists(viewer) && !vfs.isDirectory(viewer)) {
        os::UserRegistry registry = userRegistry(vfs);
        for (const char* type : {"frf", "frp"}) {
            const std::string kind = std::string(type) + "_auto_file";
            if (RegKeyTest(registry, "HKCR\\." + std::string(type) + "\\", kind))
                Reg_Exten(registry, type, viewer, places.desktop, vfs);
        }
    }
    return result;
}

}  // namespace plat::core
