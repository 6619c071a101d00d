// The administrator's entry lock: the record lock of the one row of
// App_lock.dbf in the program folder, held by the administrator's session.
// `lock_flag` set by hand refuses every start.

#include <array>

#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/ui/interaction.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

// When no file matches in any letter case, the plain spelling comes back, so callers can still
// test it with exists() or create the table under it.
std::string appLockPath(os::Vfs& vfs, const std::string& programFolder) {
    const std::string path = os::joinPath(programFolder, "App_lock.dbf");
    return os::resolveCaseInsensitive(vfs, path).value_or(path);
}

}  // namespace

// True means the start may go on. A missing table or one without rows counts as unlocked. The
// probe session is local, so its read-only opening ends with the call and leaves the application's
// own sessions untouched.
bool TestAdminLock(aplication& app) {
    const std::string path = appLockPath(app.vfs(), app.programFolder());
    if (!app.vfs().exists(path)) return true;
    tables::DataSession probe(app.vfs());
    tables::Table& lock = probe.open(path, {.alias = "app_lock", .readOnly = true});
    lock.goTop();
    if (lock.eof()) return true;
    const Value& flag = lock.value("lock_flag");
    // Either sign refuses: a first row that cannot be locked now, or a true flag. The type test
    // comes first, so a flag that is not a logical does not refuse.
    const bool refused = !lock.canLockRecord(lock.recno()) || (flag.isLogical() && flag.logical());
    if (refused) alert("Доступ к программе заблокирован администратором !!!");
    return !refused;
}

bool aplication::admin_lock() {
    if (!adminSession_) adminSession_ = std::make_unique<tables::DataSession>(vfs_);
    tables::DataSession& s = *adminSession_;
    // An opening left by an earlier call is closed first, so the alias is free for the one below
    // and the lock is taken anew.
    if (s.find("app_lock")) s.close("app_lock");
    const std::string path = appLockPath(vfs_, programFolder_);
    if (!vfs_.exists(path)) {
        tables::CreateOptions options;
        options.fields = {
            {.name = "LOCK_FLAG", .type = tables::dbf::FieldType::Logical, .width = 1}};
        options.open = {.alias = "app_lock", .exclusive = false};
        tables::Table& created = s.create(path, options);
        // The lock is a record lock, so a new table needs one row to carry it. The false flag
        // keeps that row from refusing starts by itself.
        created.append(std::array{tables::Assignment{"lock_flag", Value(false)}});
        s.close(created);
    }
    tables::Table& lock = s.open(path, {.alias = "app_lock", .exclusive = false});
    lock.goTop();
    // False when the table has no row or the lock was not obtained; the table stays open in either
    // case.
    return !lock.eof() && lock.lockRecord(lock.recno());
}

std::vector<tables::DataSession*> aplication::dataSessions() {
    std::vector<tables::DataSession*> sessions{session_.get()};
    if (adminSession_) sessions.push_back(adminSession_.get());
    return sessions;
}

// Does nothing when admin_lock never ran or the row is not locked here. Only the record lock goes;
// the table stays open until the next admin_lock reopens it.
void aplication::admin_unlock() {
    if (!adminSession_) return;
    tables::Table* lock = adminSession_->find("app_lock");
    if (!lock) return;
    lock->goTop();
    if (!lock->eof() && lock->isRecordLocked(lock->recno())) lock->unlockRecord(lock->recno());
}

}  // namespace plat::core
