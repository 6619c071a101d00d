#include "core/upkeep/sole_use.h"

#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/direct_store.h"
#include "platform/tables/errors.h"

namespace plat::core {

namespace {

tables::Table* heldByMain(const UpkeepContext& context, const std::string& path) {
    if (!context.mainSession || context.mainSession == &context.session) return nullptr;
    for (tables::Table* t : context.mainSession->tables())
        if (!t->isTemporary() && t->isExclusive() && t->path() == path) return t;
    return nullptr;
}

}  // namespace

SoleUse::SoleUse(const UpkeepContext& context, std::string_view name,
                 std::optional<tables::dbf::Validation> validation) {
    tables::DataSession& session = context.session;
    std::optional<std::string> path = session.findFile(name);
    if (!path) throw tables::TableError(std::string(name), "Не найден файл " + std::string(name));
    if ((table_ = heldByMain(context, *path))) return;
    table_ = &session.open(*path, {.alias = "upkeep_" + values::toLower(os::stemOf(*path)),
                                   .exclusive = true,
                                   .validation = validation});
    own_ = true;
}

SoleUse::~SoleUse() {
    close();
}

void SoleUse::close() {
    if (own_ && table_) table_->session().close(*table_);
    table_ = nullptr;
    own_ = false;
}

std::optional<std::string> companionOf(os::Vfs& vfs, const std::string& dbfPath,
                                       std::string_view extension) {
    return os::resolveCaseInsensitive(vfs, os::withExtension(dbfPath, extension));
}

void detachIndex(os::Vfs& vfs, const std::string& dbfPath) {
    {
        tables::DirectStore store(vfs.open(dbfPath, {}));
        tables::dbf::HeaderPrefix prefix = tables::dbf::readPrefix(store);
        if (prefix.flags & tables::dbf::kFlagCdx) {
            tables::dbf::writeFlags(store, prefix.flags & ~tables::dbf::kFlagCdx);
            store.sync();
        }
    }
    if (std::optional<std::string> cdx = companionOf(vfs, dbfPath, "cdx")) vfs.remove(*cdx);
}

}  // namespace plat::core
