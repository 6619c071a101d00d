// The virtual-table module over the engine's tables.

#include "platform/tables/sql/virtual_table.h"

#include <memory>

#include "platform/tables/sql/connection.h"
#include "platform/tables/sql/table_scan.h"
#include "platform/values/codepage.h"

namespace plat::tables::sql {

namespace {

using dbf::FieldType;

// Lets SQLite read the engine's tables through the callbacks of a virtual-table module.
// registerTableModule passes the Connection in; create attaches a source table and declares its
// columns, bestIndex has chooseWalk plan, and filter unpacks the plan and starts the cursor's
// TableScan, which next, eof, column and rowid then follow. SQLite holds the VirtualTable and
// Cursor objects from create and open until disconnect and close delete them, and the connection
// and its source tables must outlive both.
struct VirtualTable {
    sqlite3_vtab base{};
    Connection* connection = nullptr;
    SourceTable* source = nullptr;
};

struct Cursor {
    sqlite3_vtab_cursor base{};
    std::unique_ptr<TableScan> scan;
};

VirtualTable& tableOf(sqlite3_vtab* vtab) {
    // base must stay the first member: the cast relies on the struct starting at the address
    // SQLite holds.
    return *reinterpret_cast<VirtualTable*>(vtab);
}
Cursor& cursorOf(sqlite3_vtab_cursor* cursor) {
    return *reinterpret_cast<Cursor*>(cursor);
}

std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "неизвестная ошибка";
    }
}

/// Runs a callback's work; an exception is kept by the connection and
/// reported to SQLite as the table's error.
template <class Work>
int guarded(sqlite3_vtab* vtab, Work&& work) {
    // An exception must not run through SQLite's C code, so it ends here. The connection keeps the
    // original, since SQLite receives only a code and a message.
    try {
        work();
        return SQLITE_OK;
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        tableOf(vtab).connection->keep(error);
        // SQLite frees zErrMsg itself, so the text must come from sqlite3_mprintf, and an earlier
        // message is released first.
        sqlite3_free(vtab->zErrMsg);
        vtab->zErrMsg = sqlite3_mprintf("%s", messageOf(error).c_str());
        return SQLITE_ERROR;
    }
}

int create(sqlite3* db, void* aux, int, const char* const* argv, sqlite3_vtab** out, char** error) {
    auto& connection = *static_cast<Connection*>(aux);
    try {
        // argv[2] is the name of the table being created. guarded cannot serve here, as there is
        // no sqlite3_vtab yet to carry the error.
        SourceTable& source = connection.attach(argv[2]);
        int rc = sqlite3_declare_vtab(db, declaration(*source.table).c_str());
        if (rc != SQLITE_OK) {
            *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
            return rc;
        }
        auto table = std::make_unique<VirtualTable>();
        table->connection = &connection;
        table->source = &source;
        *out = &table.release()->base;
        return SQLITE_OK;
    } catch (...) {
        connection.keep(std::current_exception());
        *error = sqlite3_mprintf("%s", messageOf(std::current_exception()).c_str());
        return SQLITE_ERROR;
    }
}

int disconnect(sqlite3_vtab* vtab) {
    delete &tableOf(vtab);
    return SQLITE_OK;
}

int bestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    SourceTable& s = *tableOf(vtab).source;
    return guarded(vtab, [&] { chooseWalk(s.tags, *s.table, s.table->recordCount(), info); });
}

int open(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out) {
    return guarded(vtab, [&] {
        auto cursor = std::make_unique<Cursor>();
        cursor->scan = std::make_unique<TableScan>(*tableOf(vtab).source->table);
        *out = &cursor.release()->base;
    });
}

int close(sqlite3_vtab_cursor* cursor) {
    delete &cursorOf(cursor);
    return SQLITE_OK;
}

void startWalk(TableScan& scan, const SourceTable& source, Plan plan, sqlite3_value** argv) {
    if (plan.tag < 0) return scan.all();
    const TagUse& use = source.tags.at(plan.tag);
    const dbf::Field& field = source.table->field(use.field);
    KeyRange range;
    int argument = 0;
    // This order must match the order in which the plan asked for its arguments. With kLow and
    // kHigh set, argv[0] is the low bound and argv[1] the high one.
    for (int part : {Plan::kEqual, Plan::kLow, Plan::kHigh}) {
        if (!(plan.uses & part)) continue;
        KeyValue k = keyValue(argv[argument++], field, use.upper);
        if (k.kind == KeyValue::Kind::Null) return scan.nothing();  // compares true with nothing
        // The argument is already consumed, so the next bound reads its own; leaving this one out
        // only widens the walk.
        if (k.kind == KeyValue::Kind::Unusable) continue;
        // An equality passes this test and the next, and so sets both ends to the same key.
        if (part != Plan::kHigh) range.low = k.value;
        if (part != Plan::kLow) range.high = k.value;
    }
    if (!range.low && !range.high) return scan.all();
    scan.range(use.tag, range);
}

int filter(sqlite3_vtab_cursor* cursor, int idxNum, const char*, int, sqlite3_value** argv) {
    const SourceTable& source = *tableOf(cursor->pVtab).source;
    // SQLite may filter an open cursor again, as for the inner table of a join; each call starts
    // the walk anew.
    return guarded(cursor->pVtab,
                   [&] { startWalk(*cursorOf(cursor).scan, source, Plan::unpack(idxNum), argv); });
}

int next(sqlite3_vtab_cursor* cursor) {
    return guarded(cursor->pVtab, [&] { cursorOf(cursor).scan->next(); });
}

int eof(sqlite3_vtab_cursor* cursor) {
    return cursorOf(cursor).scan->eof() ? 1 : 0;
}

int column(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int i) {
    VirtualTable& vtab = tableOf(cursor->pVtab);
    return guarded(cursor->pVtab, [&] {
        const Table& table = *vtab.source->table;
        // declaration lists the columns in field order, so i is also the field's index.
        const values::Value& value = cursorOf(cursor).scan->value(static_cast<size_t>(i));
        resultField(context, value, table.field(static_cast<size_t>(i)).type(),
                    vtab.connection->bigNumbers());
    });
}

int rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* out) {
    *out = cursorOf(cursor).scan->recno();
    return SQLITE_OK;
}

const sqlite3_module& module() {
    static const sqlite3_module m = [] {
        // Callbacks not set stay null, and without xUpdate SQLite treats the tables as read-only.
        // Destroy can be the same function as disconnect because dropping the virtual table
        // deletes only the VirtualTable object.
        sqlite3_module mod{};
        mod.xCreate = create;
        mod.xConnect = create;
        mod.xBestIndex = bestIndex;
        mod.xDisconnect = disconnect;
        mod.xDestroy = disconnect;
        mod.xOpen = open;
        mod.xClose = close;
        mod.xFilter = filter;
        mod.xNext = next;
        mod.xEof = eof;
        mod.xColumn = column;
        mod.xRowid = rowid;
        return mod;
    }();
    return m;
}

const char* columnType(FieldType type) {
    switch (type) {
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
            return "";  // no affinity: see query.h
        case FieldType::Integer:
        case FieldType::Logical:
            return " INTEGER";
        case FieldType::Double:
            return " REAL";
        // Dates and date-times belong here too, since resultField gives them as ISO text.
        default:
            return " TEXT";
    }
}

}  // namespace

void registerTableModule(sqlite3* db, Connection& connection) {
    // The connection reaches create as aux. SQLite keeps both pointers, so the module is static,
    // and the null destructor leaves the connection's ownership outside SQLite.
    sqlite3_create_module_v2(db, "plat_table", &module(), &connection, nullptr);
}

std::string declaration(const Table& table) {
    std::string text = "CREATE TABLE x(";
    for (size_t i = 0; i < table.fieldCount(); ++i) {
        const dbf::Field& f = table.field(i);
        if (i > 0) text += ", ";
        // Quoting lets a field name that is an SQL keyword stand. Collations aside, an integer ID
        // and a numeric SUMMA give CREATE TABLE x("id" INTEGER, "summa").
        text += '"';
        text += values::toLower(f.name());
        text += '"';
        text += columnType(f.type());
        // BINARY is SQLite's default, so it is not written out.
        if (std::string_view c = columnCollation(f); c != "BINARY")
            text += " COLLATE " + std::string(c);
    }
    return text + ")";
}

}  // namespace plat::tables::sql
