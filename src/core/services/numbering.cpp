/*
 * Hands out and sets document numbers and reads their prefixes from counter rows in `nom_doc`.
 * Kind and firm make a Counter, which `subst_n` may redirect to another kind before the row is
 * searched for by a plain scan. get_nom and get_prefix append a missing row, while set_nom leaves
 * it missing. The number is read and written between lockRow and unlockRecord, and KeepPlace then
 * puts the table's order and record back for the caller.
 */
#include "core/services/numbering.h"

#include <array>

#include "core/services/row_creation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

struct Counter {
    int kind = 0;
    int firm = 0;
    bool noAdvance = false;
};

int64_t numberOf(const Value& v) {
    return v.isNumber() ? v.number().toInt64() : 0;
}

/// The substitution of the kind, when subst_n has one.
Counter substituted(tables::DataSession& session, Counter counter) {
    tables::Table& subst = session.table("subst_n");
    std::unique_ptr<tables::Table> cursor = session.independentCursor(subst);
    cursor->setOrder("");
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        if (numberOf(cursor->value("doc1")) != counter.kind) continue;
        // The first matching row decides and is not followed further: with rows 5 to 7 and 7 to 9,
        // kind 5 uses counter 7.
        counter.kind = static_cast<int>(numberOf(cursor->value("doc2")));
        const Value& isnu = cursor->value("isnu");
        counter.noAdvance = isnu.isLogical() && isnu.logical();
        break;
    }
    return counter;
}

/// Goes to the counter row; false when there is none.
bool findRow(tables::Table& nom, const Counter& counter) {
    for (nom.goTop(); !nom.eof(); nom.skip())
        if (numberOf(nom.value("npp")) == counter.kind &&
            numberOf(nom.value("kodf")) == counter.firm)
            return true;
    return false;
}

bool findOrAppend(tables::Table& nom, const Counter& counter, const LockWait& wait) {
    nom.setOrder("");
    if (findRow(nom, counter)) return true;
    // The counter starts at 0, so the first advancing get_nom on a new row returns 1.
    const std::array<tables::Assignment, 3> row{tables::Assignment{"npp", Value(counter.kind)},
                                                tables::Assignment{"kodf", Value(counter.firm)},
                                                tables::Assignment{"nom", Value(0)}};
    // findRow runs again inside appendOnce, under the file lock, so a row that another workstation
    // added after the scan above is found instead of doubled.
    if (!appendOnce(
            nom, [&](tables::Table& t) { return findRow(t, counter); }, row, wait))
        return false;
    // The append went through another opening of the file, so `nom` has to search again to stand
    // on the row; the callers read its record number or fields straight afterwards.
    return findRow(nom, counter);
}

/// Restores the order and record of nom_doc however the call ends.
class KeepPlace {
public:
    explicit KeepPlace(tables::Table& t) : t_(t), order_(t.order()), recno_(t.recno()) {}
    ~KeepPlace() {
        t_.setOrder(order_);
        t_.go(recno_);
    }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;

private:
    tables::Table& t_;
    std::string order_;
    uint32_t recno_;
};

bool lockRow(tables::Table& nom, uint32_t recno, const LockWait& wait) {
    return retryUntil([&] { return nom.lockRecord(recno); }, "Ожидаю блокировки счетчика ...",
                      wait);
}

}  // namespace

std::optional<int64_t> get_nom(tables::DataSession& session, const NumberRequest& request,
                               const NumberingSwitches& switches, const LockWait& wait) {
    if (request.kind == 0) return 0;
    tables::Table& nom = session.table("nom_doc");
    KeepPlace keep(nom);
    Counter counter{request.kind, switches.isnumrazd || request.perFirm ? request.firm : 0,
                    request.noAdvance};
    counter = substituted(session, counter);
    if (!findOrAppend(nom, counter, wait)) return std::nullopt;
    const uint32_t recno = nom.recno();
    // Asked before locking, because afterwards a lock the caller already had could not be told
    // from the one taken here, and the unlock at the end would drop it.
    const bool heldBefore = nom.isRecordLocked(recno);
    if (!lockRow(nom, recno, wait)) return std::nullopt;
    // Goes to the row again now that the lock is held, so that `nom` is read after the wait,
    // during which another session may have advanced it.
    nom.go(recno);
    const int64_t current = numberOf(nom.value("nom"));
    // With 41 stored, an advancing call returns 42 and stores it; otherwise 41 is returned and the
    // row is not written.
    const int64_t number = switches.inc_set || counter.noAdvance ? current : current + 1;
    if (!request.noWrite && number != current) nom.replace("nom", Value(number));
    if (!heldBefore) nom.unlockRecord(recno);
    return number;
}

bool set_nom(tables::DataSession& session, int kind, int64_t number, bool restore, int firm,
             const NumberingSwitches& switches, const LockWait& wait) {
    Counter counter{kind, 0, switches.inc_set};
    // Kind 0 skips the substitution and keeps firm 0, so the search below looks for the row with
    // both fields 0.
    if (kind != 0) {
        counter.firm = switches.isnumrazd ? firm : 0;
        counter = substituted(session, counter);
    }
    tables::Table& nom = session.table("nom_doc");
    KeepPlace keep(nom);
    nom.setOrder("");
    if (!findRow(nom, counter)) return true;
    const uint32_t recno = nom.recno();
    const bool heldBefore = nom.isRecordLocked(recno);
    if (!lockRow(nom, recno, wait)) return false;
    nom.go(recno);
    if (!counter.noAdvance) {
        const int64_t current = numberOf(nom.value("nom"));
        // With `restore` the counter drops by one at most: if 45 is stored, 41 gives 44, while 50
        // gives 50.
        nom.replace("nom", Value(restore ? std::max(number, current - 1) : number));
    }
    if (!heldBefore) nom.unlockRecord(recno);
    return true;
}

std::string get_prefix(tables::DataSession& session, int kind, int firm,
                       const NumberingSwitches& switches, const LockWait& wait) {
    if (kind == 0) return {};
    tables::Table& nom = session.table("nom_doc");
    KeepPlace keep(nom);
    Counter counter = substituted(session, {kind, switches.isnumrazd ? firm : 0, false});
    if (!findOrAppend(nom, counter, wait)) return {};
    const Value& pref = nom.value("pref");
    std::string text = pref.isText() ? pref.text() : std::string();
    const size_t first = text.find_first_not_of(' ');
    // A prefix of blanks alone ends here; the substr below needs a first character that is not
    // blank.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace plat::core
