#pragma once
// Named locks: lock number n is the record lock of record n of the table
// `lock` in the caller's data session.  They serialise what is not tied to
// one record, chiefly the issuing of new keys (the number comes from the
// table's `lock_num` in data_dict).  A lock is held until unlock_db or
// until its data session closes the table.

#include <string_view>

#include "core/services/lock_wait.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// LOCK_DB: tries once to take every listed lock ("3" or "3,5"); true when
/// all are held now.  Locks taken by a failing call are given back; those
/// held before stay.  Without `lock` open in the session: shows
/// "Отсутствует таблица блокировок!!!" and answers true, so the caller
/// goes on unserialised.  A number beyond the table's records is refused.
bool LOCK_DB(tables::DataSession& session, std::string_view numbers);

/// LOCK_DB repeated through the wait until it succeeds ("Ожидаю блокировки
/// ..."); false when the wait gave up.
bool LOCK_DB_waiting(tables::DataSession& session, std::string_view numbers,
                     const LockWait& wait = lockWait());

/// unlock_db: gives back every lock the session holds on `lock`.
void unlock_db(tables::DataSession& session);

}  // namespace plat::core
