/*
 * Gives upkeep code a table to itself: a name is resolved through the session's file search, an
 * exclusive opening already held is borrowed, and otherwise a new one is made. `own_` records
 * which of the two happened, and closing depends on it. The functions for companion files work on
 * the disk directly, past the sessions.
 */
#include "core/upkeep/sole_use.h"

#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/direct_store.h"
#include "platform/tables/errors.h"

namespace plat::core {

namespace {

tables::Table* heldExclusively(const UpkeepContext& context, const std::string& path) {
    for (tables::Table* t : openingsOf(context, path))
        if (t->isExclusive()) return t;
    return nullptr;
}

}  // namespace

std::vector<tables::Table*> openingsOf(const UpkeepContext& context, const std::string& path) {
    std::vector<tables::Table*> found;
    auto look = [&](tables::DataSession* s) {
        if (!s) return;
        for (tables::Table* t : s->tables())
            if (!t->isTemporary() && t->path() == path) found.push_back(t);
    };
    look(&context.session);
    // Both may be the same session, and searching it twice would list each of its tables twice. A
    // null main session is skipped inside `look`.
    if (context.mainSession != &context.session) look(context.mainSession);
    return found;
}

SoleUse::SoleUse(const UpkeepContext& context, std::string_view name,
                 std::optional<tables::dbf::Validation> validation) {
    tables::DataSession& session = context.session;
    std::optional<std::string> path = session.findFile(name);
    if (!path) throw tables::TableError(std::string(name), "Не найден файл " + std::string(name));
    // `own_` stays false on this path, so close() merely forgets the borrowed pointer;
    // `validation` has no effect here.
    if ((table_ = heldExclusively(context, *path))) return;
    table_ = &session.open(*path, {.alias = "upkeep_" + values::toLower(os::stemOf(*path)),
                                   .exclusive = true,
                                   .validation = validation});
    own_ = true;
}

SoleUse::~SoleUse() {
    close();
}

void SoleUse::close() {
    // A second call, such as the destructor's after an explicit close(), finds a null pointer and
    // closes nothing. table() must not be called once this has run.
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
    // Does not depend on the mark, so a repeated call also removes a .cdx that an interrupted one
    // left behind.
    if (std::optional<std::string> cdx = companionOf(vfs, dbfPath, "cdx")) vfs.remove(*cdx);
}

}  // namespace plat::core
