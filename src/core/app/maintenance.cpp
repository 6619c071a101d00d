// Pack and reindex of the data, from the service menu: each needs every
// window of this copy closed and sole use of the session registry (nobody
// else working), and runs in a private data session.

#include <vector>

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "core/services/constants.h"
#include "core/ui/interaction.h"
#include "core/upkeep/file_checks.h"
#include "core/upkeep/index_update.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

constexpr const char* kCloseWindows = "Необходимо предварительно закрыть все окна ...";

/// The main session's shared tables (the system tables kept open for the
/// whole session) closed while the data is worked on exclusively, and
/// opened again, in their orders, afterwards.  The table held exclusively
/// stays: the upkeep works through that opening.
class SetAside {
public:
    explicit SetAside(tables::DataSession& s) : s_(s) {
        for (tables::Table* t : s.tables()) {
            if (t->isExclusive() || t->isTemporary()) continue;
            kept_.push_back({t->path(), t->alias(), t->order(), t->isReadOnly()});
        }
        for (const Kept& k : kept_) s.close(k.alias);
    }
    ~SetAside() {
        for (const Kept& k : kept_) {
            if (s_.find(k.alias)) continue;
            tables::Table& t = s_.open(k.path, {.alias = k.alias, .readOnly = k.readOnly});
            if (!k.order.empty()) t.setOrder(k.order);
        }
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    struct Kept {
        std::string path, alias, order;
        bool readOnly;
    };
    tables::DataSession& s_;
    std::vector<Kept> kept_;
};

}  // namespace

bool aplication::packfile() {
    if (ndscount != 0) {
        alert(kCloseWindows);
        return false;
    }
    const bool done = do_exclusiv([this] {
        SetAside aside(*session_);
        tables::DataSession own(vfs_);
        setenvir(own);
        own.setDefaultFolder(workingFolder_);
        own.setSearchPath(session_->searchPath());
        PackFile(upkeepContext(&own));
    });
    setenvir(*session_);
    if (!done) return false;
    const bool opened = session_->find("konst") == nullptr;
    tables::Table& konst = opened ? session_->open("konst") : session_->table("konst");
    konst.setOrder("id");
    SetKonst(*session_, 2, values::Value(values::Date()));
    if (opened) session_->close("konst");
    return true;
}

bool aplication::indfile() {
    if (ndscount != 0) {
        alert(kCloseWindows);
        return false;
    }
    ReindexResult result = ReindexResult::Done;
    const bool done = do_exclusiv([this, &result] {
        SetAside aside(*session_);
        tables::DataSession own(vfs_);
        setenvir(own);
        own.setDefaultFolder(workingFolder_);
        own.setSearchPath(session_->searchPath());
        result = Ind_Dict_Upd(upkeepContext(&own), false, profilname_);
    });
    setenvir(*session_);
    if (!done) return false;
    if (result == ReindexResult::NoIndexDictionary) alert("Не найден словарь индексов ...");
    if (result == ReindexResult::TableNotOpened) alert("Ошибка открытия таблицы ...");
    return result == ReindexResult::Done;
}

}  // namespace plat::core
