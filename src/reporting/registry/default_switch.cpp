// set_def: the default variant of a kind, switched under the registry's lock.
#include "reporting/registry/default_switch.h"

#include <memory>
#include <vector>

#include "core/services/data_utilities.h"
#include "core/services/named_locks.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::reporting {

namespace {

bool marked(tables::Table& table) {
    const values::Value& flag = table.value("r_default");
    return flag.isLogical() && flag.logical();
}

/// Gives the lock records back whatever way the switch ends.
struct LockRelease {
    tables::DataSession& session;
    bool held = false;
    ~LockRelease() {
        if (held) core::unlock_db(session);
    }
};

}  // namespace

DefaultSwitch switchDefault(const DefaultSwitchRequest& request) {
    tables::Table& reports = *request.reports;
    tables::DataSession& session = reports.session();
    std::unique_ptr<tables::Table> walk = session.independentCursor(reports);
    walk->clearRange();
    walk->setFilter("");
    if (!walk->seek(request.id, "id")) return DefaultSwitch::NoVariant;
    const uint32_t chosen = walk->recno();
    const values::Value kind = walk->value("r_id");

    LockRelease lock{session};
    if (!request.lockNumbers.empty()) {
        if (!core::LOCK_DB(session, request.lockNumbers)) return DefaultSwitch::Locked;
        lock.held = true;
    }

    walk->go(chosen);  // read again under the lock: another switch may just have run
    const bool wasDefault = marked(*walk);
    std::vector<uint32_t> others;
    walk->setOrder("r_id");
    for (bool found = walk->seek(kind); found && !walk->eof() && walk->value("r_id") == kind;
         walk->skip())
        if (walk->recno() != chosen && marked(*walk)) others.push_back(walk->recno());

    tables::Transaction tx;
    if (!wasDefault)
        for (uint32_t recno : others) {
            walk->go(recno);
            walk->replace("r_default", values::Value(false));
        }
    walk->go(chosen);
    walk->replace("r_default", values::Value(!wasDefault));
    tx.commit();
    walk.reset();

    core::Data_Flush(session);
    reports.go(chosen);
    return wasDefault ? DefaultSwitch::Cleared : DefaultSwitch::Made;
}

}  // namespace plat::reporting
