/*
 * Turns a text list of numbers into record locks on the `lock` table. LOCK_DB makes one attempt at
 * the whole list, LOCK_DB_waiting hands that attempt to retryUntil, and unlock_db releases what
 * the session holds there.
 */
#include "core/services/named_locks.h"

#include <vector>

#include "core/services/value_utilities.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/value.h"

namespace plat::core {

namespace {

std::vector<long long> numbersOf(std::string_view list) {
    std::vector<long long> numbers;
    for (const std::string& item : values::listItems(list)) numbers.push_back(leadingInteger(item));
    return numbers;
}

}  // namespace

bool LOCK_DB(tables::DataSession& session, std::string_view numbers) {
    tables::Table* lock = session.find("lock");
    if (!lock) {
        alert("Отсутствует таблица блокировок!!!");
        return true;
    }
    std::vector<uint32_t> taken;
    for (long long n : numbersOf(numbers)) {
        if (n < 1 || n > lock->recordCount()) {
            for (uint32_t r : taken) lock->unlockRecord(r);
            return false;
        }
        const auto recno = static_cast<uint32_t>(n);
        // A lock the session already holds stays out of `taken`, so a later failure in the list
        // does not release it. It also lets a repeated number through: in "3,3" the second 3 finds
        // record 3 locked by the first.
        if (lock->isRecordLocked(recno)) continue;
        if (!lock->lockRecord(recno)) {
            for (uint32_t r : taken) lock->unlockRecord(r);
            return false;
        }
        taken.push_back(recno);
    }
    return true;
}

bool LOCK_DB_waiting(tables::DataSession& session, std::string_view numbers, const LockWait& wait) {
    return retryUntil([&] { return LOCK_DB(session, numbers); }, "Ожидаю блокировки ...", wait);
}

void unlock_db(tables::DataSession& session) {
    if (tables::Table* lock = session.find("lock")) lock->unlockAll();
}

}  // namespace plat::core
