#pragma once
// SQL statements over the tables of a data session, run by SQLite.
//
// A statement sees every table of the session by its alias (temporary
// cursors included), and any other table file by its name, found through the
// session's default folder and search path and opened read-only for that
// statement alone.  Each table is a virtual table whose columns are its
// fields, named in lower case.  Records marked as deleted are invisible while
// the session hides them.  A cursor's own order, range and filter do not
// apply: a statement reads the whole table.  Where a tag keys on a bare field,
// comparisons of that field with =, <, <=, >, >= and IN walk the tag instead
// of the file; a tag on UPPER of a field serves = and IN.  A table's rowid is
// the record number, so ORDER BY rowid gives the record order.  Statements
// only read.
//
// Values are always bound, never spliced into the text: "?" and "?NNN" take
// the positional parameters, ":name", "@name" and "$name" the named ones.
// A list of keys travels as one parameter of JSON text:
// "p_id IN (SELECT value FROM json_each(?))" with "[12, 40, 7]".
//
// How values look inside a statement (parameters are bound the same way):
//   C      TEXT without its trailing blanks, collation "machine";
//   M      TEXT as stored, collation "machine";
//   N F Y  INTEGER when whole, REAL when it has at most 15 significant digits
//          (a double holds every such decimal exactly), otherwise TEXT of
//          the exact decimal ("999999999999999.99"); these columns have no
//          type affinity and the collation "decimal", so equality is exact
//          and such texts order among themselves by value;
//   I      INTEGER;  B  REAL;  L  INTEGER 0 or 1;
//   D      TEXT 'YYYY-MM-DD'; the empty date is '', which sorts before
//          every date and passes a test "<= date";
//   T      TEXT 'YYYY-MM-DD HH:MM:SS', with '.mmm' when it has milliseconds;
//          the empty one is '';
//   null   NULL.
// The collation "machine" orders texts by their Windows-1251 bytes, the
// shorter one padded with blanks: the order of the tags.  It belongs to the
// columns, so ORDER BY, GROUP BY, DISTINCT and comparisons of a text field
// follow it; an expression over texts (upper(name)) orders that way only
// with "COLLATE machine" written after it.
// sum(), total() and avg() are exact decimal arithmetic over such numbers
// and give their results in the same form, so that each amount has one form
// and equal amounts group together; lower() and upper() know the Cyrillic
// letters (LIKE ignores the case of Latin letters only: compare lower() of
// both sides).  The operators + - * / remain SQLite's, in doubles.
// A number beyond 15 significant digits is TEXT, so against ordinary
// numbers it orders after them (right for amounts, which are not negative).
//
// Results come back as Values.  A column that is a plain field of a table
// takes that field's type: 12.5 of an N(10,2) comes back as 12.50.  Any
// other column goes by its value: INTEGER and REAL give numbers, as do the
// exact texts of long decimals above; 'YYYY-MM-DD' gives a date and
// 'YYYY-MM-DD HH:MM:SS' a date-time; everything else is text.
//
// Errors: a statement that SQLite refuses gives an SqlError whose message
// begins "Ошибка в запросе: "; the engine's own errors (a damaged file, a
// table that another workstation keeps busy) pass through as they are.

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/errors.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::tables::sql {

/// A statement that SQLite refuses, or a parameter that does not match it.
class SqlError : public TableError {
public:
    SqlError(std::string statement, const std::string& message)
        : TableError(std::string(), message), statement_(std::move(statement)) {}
    const std::string& statement() const { return statement_; }

private:
    std::string statement_;
};

/// The values bound to a statement's placeholders.  Every placeholder must
/// have its value and every value its placeholder.
class Params {
public:
    Params() = default;
    /// Positional values: the first for "?" number 1, and so on.
    Params(std::initializer_list<values::Value> positional) : positional_(positional) {}

    Params& add(values::Value value);
    /// A value for ":name" (also "@name", "$name"); the name without its sign,
    /// any letter case.
    Params& set(std::string_view name, values::Value value);

    const std::vector<values::Value>& positional() const { return positional_; }
    const std::map<std::string, values::Value>& named() const { return named_; }

private:
    std::vector<values::Value> positional_;
    std::map<std::string, values::Value> named_;  // lower case
};

struct QueryOptions {
    /// Alias of the temporary cursor that receives the result.  A temporary
    /// cursor of that alias is replaced; a table is not (TableError).
    std::string alias = "query";
};

/// Runs a query and puts its rows, in the statement's order, into a
/// temporary cursor of the session, positioned on its first row.  A column
/// that is a plain field keeps that field's type, width and decimals; any
/// other column gets the type its values need (widest text, most decimals);
/// field names come from the column names (upper case, at most 10 letters,
/// made unique).  A column that holds null somewhere accepts null.
Table& query(DataSession& session, std::string_view sql, const Params& params = {},
             const QueryOptions& options = {});

/// The rows of a query one by one, for code that only reads them.  The
/// tables it reads keep their read locks until the reader ends or is
/// destroyed (other workstations' commits to them wait), so walk it to the
/// end without stopping for the user.  The tables must stay open meanwhile.
class RowReader {
public:
    RowReader(RowReader&&) noexcept;
    RowReader& operator=(RowReader&&) noexcept;
    ~RowReader();

    size_t columnCount() const;
    /// The column's name as the statement gives it.
    const std::string& columnName(size_t column) const;
    /// By name, any letter case.
    std::optional<size_t> columnIndex(std::string_view name) const;

    /// Moves to the next row; false (and the locks released) after the last.
    bool next();
    /// A value of the current row; valid until next().
    const values::Value& value(size_t column) const;
    /// By name; std::out_of_range names an unknown column.
    const values::Value& value(std::string_view column) const;

    struct State;

private:
    friend RowReader rows(DataSession&, std::string_view, const Params&);
    explicit RowReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

/// Prepares a query and binds its parameters; the first next() runs it.
RowReader rows(DataSession& session, std::string_view sql, const Params& params = {});

}  // namespace plat::tables::sql
