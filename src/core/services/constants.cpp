/*
 * Reads and writes program constants kept in the table "konst", where a row is found by id and its
 * vtype letter tells which field holds the value. GetKonst creates a missing row from the
 * fallback, while SetKonst changes only an existing row of the same type. The functions work on
 * the table's current record, so each seek moves it for other users of the same session.
 */
#include "core/services/constants.h"

#include <array>

#include "core/services/row_creation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

tables::Table& konstOf(tables::DataSession& session) {
    return session.table("konst");
}

bool seekId(tables::Table& konst, int id) {
    return konst.seek(Value(id), "id");
}

// Gives nullptr for an unknown letter, so a type read from the table must be tested before its
// field is used.
const char* fieldOf(const std::string& type) {
    if (type == "N") return "nvalue";
    if (type == "C") return "cvalue";
    if (type == "L") return "lvalue";
    if (type == "D") return "dvalue";
    return nullptr;
}

// Trailing blanks would defeat the comparison with one-letter types. A value that is not text
// gives an empty type, which has no field.
std::string trimmedType(const Value& v) {
    std::string t = v.isText() ? v.text() : std::string();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

bool isRowOf(tables::Table& konst, int id) {
    const Value& v = konst.value("id");
    return v.isNumber() && v.number() == values::Decimal(id);
}

}  // namespace

std::string konstType(const Value& value) {
    switch (value.type()) {
        case values::Type::Number:
            return "N";
        case values::Type::Text:
            return "C";
        case values::Type::Date:
        case values::Type::DateTime:
            return "D";
        case values::Type::Null:
        case values::Type::Logical:
            return "L";
    }
    return "";
}

bool FindKonst(tables::DataSession& session, int id) {
    return seekId(konstOf(session), id);
}

std::optional<Value> GetKonst(tables::DataSession& session, int id, const Value& fallback,
                              const LockWait& wait) {
    tables::Table& konst = konstOf(session);
    if (!seekId(konst, id)) {
        // A null fallback is stored as logical false, so the new row has a definite type and
        // value.
        const Value value = fallback.isNull() ? Value(false) : fallback;
        const std::string type = konstType(value);
        // Dates and date-times share type D, and only the date part is kept.
        const Value stored = value.isDateTime() ? Value(value.dateTime().date()) : value;
        const std::array<tables::Assignment, 3> row{tables::Assignment{"id", Value(id)},
                                                    tables::Assignment{"vtype", Value(type)},
                                                    tables::Assignment{fieldOf(type), stored}};
        if (!appendOnce(
                konst, [id](tables::Table& t) { return seekId(t, id); }, row, wait))
            return std::nullopt;
        // Seeking again makes the result come from the table's row; if the row cannot be found,
        // the value meant for it is returned.
        if (!seekId(konst, id)) return stored;
    }
    const char* field = fieldOf(trimmedType(konst.value("vtype")));
    // A row whose type names no field is marked deleted, and the caller gets false, not the
    // fallback.
    if (!field) {
        konst.markDeleted();
        return Value(false);
    }
    return konst.value(field);
}

bool SetKonst(tables::DataSession& session, int id, const Value& value, const LockWait& wait) {
    tables::Table& konst = konstOf(session);
    // Each pass seeks afresh, because the row may have changed during the wait for the lock. The
    // loop ends when the value is written, the row is missing, the type does not match or the lock
    // is not obtained.
    for (;;) {
        if (!seekId(konst, id)) return false;
        const std::string type = trimmedType(konst.value("vtype"));
        // Null needs its own test: konstType calls it "L", so it would otherwise match a logical
        // constant.
        if (value.isNull() || konstType(value) != type || !fieldOf(type)) return false;
        const uint32_t recno = konst.recno();
        // A lock the caller already held must survive this call, so only a lock taken here is
        // released.
        const bool heldBefore = konst.isRecordLocked(recno);
        if (!retryUntil([&] { return konst.lockRecord(recno); }, "Ожидаю блокировки константы ...",
                        wait))
            return false;
        // While this station waited, another may have deleted the row or
        // made it anew: the value goes only into the id's live row of its type.
        if (konst.go(recno) && !konst.isDeleted() && isRowOf(konst, id) &&
            trimmedType(konst.value("vtype")) == type) {
            konst.replace(fieldOf(type),
                          value.isDateTime() ? Value(value.dateTime().date()) : value);
            if (!heldBefore) konst.unlockRecord(recno);
            return true;
        }
        // The row is no longer the one sought, so its lock is given up before the next pass.
        if (!heldBefore) konst.unlockRecord(recno);
    }
}

}  // namespace plat::core
