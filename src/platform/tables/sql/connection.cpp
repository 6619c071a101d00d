// A connection over a data session: preparing, binding and running.

#include "platform/tables/sql/connection.h"

#include <algorithm>
#include <utility>

#include "platform/tables/data_session.h"
#include "platform/tables/sql/functions.h"
#include "platform/tables/sql/messages.h"
#include "platform/tables/sql/virtual_table.h"
#include "platform/values/codepage.h"

namespace plat::tables::sql {

namespace {

// The start of SQLite's own error text; prepare() reads the missing table's name from what follows
// it.
constexpr std::string_view kNoTable = "no such table: ";

// Doubles inner quotes, so a"b becomes "a""b" and stays one identifier in the SQL text.
std::string quoted(std::string_view name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// A semicolon counts as blank, so "select 1;" passes as one query; a comment after the semicolon
// does not.
bool onlyBlanks(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
            return false;
    return true;
}

}  // namespace

Connection::Connection(DataSession& session) : session_(session) {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite may hand back a handle even when opening fails, and the destructor does not run
        // after a throwing constructor, so it is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError({}, queryProblem("не удалось начать работу с SQLite"));
    }
    // With no attached databases allowed, a query cannot reach other SQLite files through ATTACH.
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    // Keeps SQLite's temporary tables and sorting data in memory instead of in files.
    sqlite3_exec(db_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    registerCollations(db_);
    registerExactSums(db_, big_);
    registerTableModule(db_, *this);
}

// Statements must be finalized before this point, because sqlite3_close refuses to close a
// connection that still has some.
Connection::~Connection() {
    holds_.clear();
    sqlite3_close(db_);
}

// Tables are made known on demand. When SQLite reports a missing table, it is added and the same
// text is prepared again, so a query over two new tables takes three passes. The loop ends with a
// statement or an exception.
Statement Connection::prepare(std::string_view sql, const Params& params) {
    current_ = std::string(sql);
    for (;;) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(db_, current_.c_str(), static_cast<int>(current_.size()), 0,
                                    &raw, &tail);
        Statement statement(raw);
        if (rc == SQLITE_OK) {
            // SQLite reports success with no statement for a text that is empty or holds just
            // comments.
            if (!statement) throw SqlError(current_, queryProblem("пустой запрос"));
            if (!onlyBlanks(tail))
                throw SqlError(current_, queryProblem("в тексте больше одного запроса"));
            if (!sqlite3_stmt_readonly(statement.get()))
                throw SqlError(current_, queryProblem("запрос может только читать таблицы"));
            bind(statement.get(), params);
            return statement;
        }
        std::string_view message = sqlite3_errmsg(db_);
        if (!message.starts_with(kNoTable)) fail();
        // Copied, because the message lies in SQLite's memory and later calls may overwrite it.
        std::string name(message.substr(kNoTable.size()));
        // Both prefixes are five characters long: "main.orders" becomes "orders".
        if (name.starts_with("main.") || name.starts_with("temp.")) name = name.substr(5);
        addTable(name);
    }
}

void Connection::addTable(const std::string& name) {
    if (sources_.count(values::toLower(name)))  // made already, yet still missing
        throw SqlError(current_, queryProblem("нет таблицы " + name));
    // The name comes from the query's text, so it is quoted before it goes into the new statement.
    std::string create = "CREATE VIRTUAL TABLE temp." + quoted(name) + " USING plat_table";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

// Finds the table for a name: first one attached before, then a table of the session by alias,
// then a file. A file that is already open here or in files_ is used through that opening, so two
// names can lead to one Table. Otherwise it is opened read-only and shared in files_, a session of
// the connection's own, which leaves the caller's list of tables unchanged.
SourceTable& Connection::attach(std::string_view name) {
    std::string key = values::toLower(name);
    if (auto it = sources_.find(key); it != sources_.end()) return *it->second;
    Table* table = session_.find(name);
    if (!table) {
        std::optional<std::string> path = session_.findFile(name);
        if (!path) throw SqlError(current_, queryProblem("нет таблицы " + std::string(name)));
        for (DataSession* s : {&session_, files_.get()})
            for (Table* open : s ? s->tables() : std::vector<Table*>())
                if (open->path() == *path) table = open;
        if (!table) {
            if (!files_) {
                files_ = std::make_unique<DataSession>(session_.vfs());
                // The settings are copied once, when files_ is made; later changes to the caller's
                // session do not reach it.
                files_->settings() = session_.settings();
            }
            // The aliases are made up by count: with two sources present the next table is "t3".
            OpenOptions options{
                .alias = std::string("t").append(std::to_string(sources_.size() + 1)),
                .readOnly = true,
                .exclusive = false};
            table = &files_->open(*path, options);
        }
    }
    auto source = std::make_unique<SourceTable>(SourceTable{key, table, usableTags(*table)});
    return *(sources_[key] = std::move(source));
}

// The first error wins, since later ones may just follow from it; fail() throws it in place of
// SQLite's message.
void Connection::keep(std::exception_ptr error) {
    if (!kept_) kept_ = std::move(error);
}

void Connection::bind(sqlite3_stmt* statement, const Params& params) {
    const int count = sqlite3_bind_parameter_count(statement);
    std::vector<std::string> named;
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        const values::Value* value = nullptr;
        // SQLite gives no name for a plain ? and "?5" for a numbered one; both take the value at
        // their index, which counts from 1.
        if (!name || name[0] == '?') {
            if (static_cast<size_t>(i) > params.positional().size())
                throw SqlError(current_,
                               queryProblem("не задан параметр номер " + std::to_string(i)));
            value = &params.positional()[i - 1];
        } else {
            // Skips the leading mark (:, @ or $). The lookup is in lower case, so the keys of
            // params.named() must be lower case too.
            std::string key = values::toLower(name + 1);
            auto it = params.named().find(key);
            if (it == params.named().end())
                throw SqlError(current_, queryProblem("не задан параметр " + std::string(name)));
            value = &it->second;
            named.push_back(key);
        }
        if (bindValue(statement, i, *value, big_) != SQLITE_OK) fail();
    }
    size_t positional = static_cast<size_t>(count) - named.size();
    if (params.positional().size() > positional)
        throw SqlError(current_,
                       queryProblem("лишний параметр номер " + std::to_string(positional + 1)));
    // A named value that the query does not use is an error, so a misspelt name does not pass
    // unnoticed.
    for (const auto& [key, value] : params.named())
        if (std::find(named.begin(), named.end(), key) == named.end())
            throw SqlError(current_, queryProblem("лишний параметр :" + key));
}

// Takes a read hold on each table before the first row. One fixed order for all takers keeps two
// of them from each waiting for what the other holds.
void Connection::holdTables() {
    std::vector<Table*> tables;
    for (auto& [name, source] : sources_) tables.push_back(source->table);
    // The engine's lock order: the file's name in upper case, then its path.
    auto order = [](const Table* t) {
        const std::string& path = t->path();
        std::string name = path.substr(path.find_last_of("/\\") + 1);
        for (char& c : name)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // For example, "/d/Orders.dbf" gives "ORDERS.DBF", a line break and "/d/Orders.dbf"; the
        // path separates files of the same name in different folders.
        return name + '\n' + path;
    };
    std::sort(tables.begin(), tables.end(),
              [&](const Table* a, const Table* b) { return order(a) < order(b); });
    // Two names may share one Table; sorting has put the equal pointers side by side, so it is
    // held once.
    tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
    for (Table* t : tables) holds_.push_back(t->holdRead());
    holding_ = true;
}

// The holds stay from one row to the next and are released at the end of the rows or on an error.
bool Connection::step(sqlite3_stmt* statement) {
    if (!holding_) holdTables();
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    holds_.clear();
    if (rc == SQLITE_DONE) return false;
    fail();
}

// Leaves by an exception on both paths, which step() and prepare() rely on. The holds are released
// first, and kept_ is emptied so that a later failure does not report an old error.
void Connection::fail() {
    holds_.clear();
    if (kept_) std::rethrow_exception(std::exchange(kept_, nullptr));
    throw SqlError(current_, explainSqlite(sqlite3_errmsg(db_)));
}

// Takes one entry of origins per result column, and hands each to readValue with the column's
// value.
std::vector<values::Value> Connection::row(sqlite3_stmt* statement,
                                           const std::vector<const dbf::Field*>& origins) {
    std::vector<values::Value> values;
    values.reserve(origins.size());
    try {
        for (size_t i = 0; i < origins.size(); ++i)
            values.push_back(
                readValue(sqlite3_column_value(statement, static_cast<int>(i)), origins[i], big_));
    } catch (const values::DecimalOverflow&) {
        throw SqlError(current_, queryProblem("число вне пределов"));
    }
    return values;
}

// Gives the table field that a result column comes from, or null for a computed column or an
// unknown table. The two SQLite calls need a library built with SQLITE_ENABLE_COLUMN_METADATA.
const dbf::Field* Connection::origin(sqlite3_stmt* statement, int column) const {
    const char* table = sqlite3_column_table_name(statement, column);
    const char* field = sqlite3_column_origin_name(statement, column);
    if (!table || !field) return nullptr;
    auto it = sources_.find(values::toLower(table));
    if (it == sources_.end()) return nullptr;
    std::optional<size_t> i = it->second->table->fieldIndex(field);
    return i ? &it->second->table->field(*i) : nullptr;
}

}  // namespace plat::tables::sql
