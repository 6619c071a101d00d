// The one-copy lock of a working folder: the record lock of the first row of
// linstan.dbf there.  The lock, never a field value, is the marker; it dies
// with the process.  A second copy leaves a request file beside the table,
// which the running copy polls to come to the front.

#include <array>

#include "core/app/application.h"
#include "platform/os/paths.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

constexpr const char* kRaiseRequest = "linstan.raise";

tables::Table& openOrCreate(tables::DataSession& s, os::Vfs& vfs, const std::string& folder) {
    const std::string path = os::joinPath(folder, "linstan.dbf");
    if (auto found = os::resolveCaseInsensitive(vfs, path))
        return s.open(*found, {.alias = "linstan", .exclusive = false});
    tables::CreateOptions options;
    options.fields = {{.name = "L", .type = tables::dbf::FieldType::Logical, .width = 1}};
    options.open = {.alias = "linstan", .exclusive = false};
    try {
        return s.create(path, options);
    } catch (const tables::TableError&) {
        // Another copy made it a moment ago.
        return s.open(path, {.alias = "linstan", .exclusive = false});
    }
}

}  // namespace

InstanceResult aplication::isinstance() {
    if (instanceSession_ && instanceSession_->find("linstan")) return InstanceResult::Holding;
    instanceSession_ = std::make_unique<tables::DataSession>(vfs_);
    tables::DataSession& s = *instanceSession_;
    tables::Table& linstan = openOrCreate(s, vfs_, workingFolder_);
    linstan.goTop();
    if (linstan.eof()) {
        // Two copies may append at once; both then contend for the first row.
        linstan.append({}, {.lock = true});
        linstan.goTop();
    }
    const uint32_t first = linstan.recno();
    if (linstan.lockRecord(first)) {
        for (uint32_t other : linstan.lockedRecords())
            if (other != first) linstan.unlockRecord(other);
        return InstanceResult::Holding;
    }
    instanceSession_.reset();
    auto request = vfs_.open(os::joinPath(workingFolder_, kRaiseRequest), {.create = true});
    request->sync();
    return InstanceResult::OtherRunning;
}

bool aplication::raiseRequested() {
    if (!instanceSession_) return false;
    const std::string path = os::joinPath(workingFolder_, kRaiseRequest);
    if (!vfs_.exists(path)) return false;
    vfs_.remove(path);
    return true;
}

}  // namespace plat::core
