/*
 * Keeps per-thread lists of the table locks held and takes new ones without letting waits form a
 * circle. Callers test a table's order key against a list with allBefore, hand the answer to take
 * as mayWait, and then record the key themselves, since take touches no list.
 */
#include "platform/tables/storage/table_locks.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/tables/errors.h"

namespace plat::tables::locks {

// "/d/plat_por.dbf" gives "PLAT_POR.DBF", a newline and the full path, so the path decides only
// between equal names. Only a to z are folded, which keeps the order independent of locale.
std::string orderKeyOf(const std::string& dbfPath) {
    size_t slash = dbfPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? dbfPath : dbfPath.substr(slash + 1);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name + '\n' + dbfPath;
}

std::vector<std::string>& heldReads() {
    static thread_local std::vector<std::string> held;
    return held;
}

std::vector<std::string>& heldWrites() {
    static thread_local std::vector<std::string> held;
    return held;
}

// Removes a single entry, since two openings of one table can list the same key twice.
void forget(std::vector<std::string>& held, const std::string& key) {
    auto it = std::find(held.begin(), held.end(), key);
    if (it != held.end()) held.erase(it);
}

// The comparison is strict, so a key already held answers false; an empty list answers true.
bool allBefore(const std::vector<std::string>& held, const std::string& key) {
    return std::all_of(held.begin(), held.end(), [&](const std::string& k) { return k < key; });
}

bool take(os::File& file, uint64_t offset, os::LockKind kind, bool mayWait) {
    if (file.lock(offset, 1, kind, false)) return true;
    if (!mayWait) return false;
    // The system's waiting lock has no time limit; poll with a growing pause.
    auto deadline = std::chrono::steady_clock::now() + storageSettings().lockWait;
    auto pause = std::chrono::microseconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        if (file.lock(offset, 1, kind, false)) return true;
        // The pauses run 20, 40, 80 and so on to 1280, then stay at 2000 microseconds.
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(2));
    }
    return false;
}

void throwWriteError(const os::IoError& e) {
    const std::string& file = e.path();
    if (e.diskFull())
        throw TableError(file, "Недостаточно места на диске для записи файла " + file);
    throw TableError(file, "Ошибка записи файла " + file + ": " + e.what());
}

void throwBusy(const std::string& file, const std::string& table) {
    throw ConflictError(file, "Таблица " + table + " занята другим пользователем");
}

}  // namespace plat::tables::locks
