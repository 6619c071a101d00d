// Pack and reindex of the data, from the service menu: each needs every
// window of this copy closed and sole use of the session registry (nobody
// else working), and runs in a private data session.  The main session's
// shared tables (the system tables kept open for the whole session) are
// closed meanwhile and opened again, in their orders, afterwards; the
// registry, held exclusively, stays and is worked on through that opening.

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "core/reports/do_local.h"
#include "core/services/constants.h"
#include "core/ui/interaction.h"
#include "core/upkeep/file_checks.h"
#include "core/upkeep/index_update.h"
#include "core/upkeep/set_aside.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

constexpr const char* kCloseWindows = "Необходимо предварительно закрыть все окна ...";

}  // namespace

bool aplication::packfile() {
    if (ndscount != 0) {
        alert(kCloseWindows);
        return false;
    }
    const bool done = do_exclusiv([this] {
        SetAside aside;
        aside.closeShared(*session_);
        do_local(*this, [this](tables::DataSession& own) { PackFile(upkeepContext(&own)); });
        aside.restore();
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
        SetAside aside;
        aside.closeShared(*session_);
        do_local(*this, [this, &result](tables::DataSession& own) {
            result = Ind_Dict_Upd(upkeepContext(&own), false, profilname_);
        });
        aside.restore();
    });
    setenvir(*session_);
    if (!done) return false;
    if (result == ReindexResult::NoIndexDictionary) alert("Не найден словарь индексов ...");
    if (result == ReindexResult::TableNotOpened) alert("Ошибка открытия таблицы ...");
    return result == ReindexResult::Done;
}

}  // namespace plat::core
