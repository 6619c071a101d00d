#pragma once
// Values at SQLite's edge: fields handed to a statement, parameters bound to
// it, results read back (the mapping that query.h describes).
//
// Long decimals enter SQLite as TEXT.  So that such a text is told from an
// ordinary one once it has passed through an expression (coalesce(summa, 0),
// max(summa), an exact sum), the connection notes every text it hands out
// for a number in its BigNumbers, and reads a text it noted as a number.

#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::tables::sql {

/// The texts that stand for decimals of one connection.
class BigNumbers {
public:
    void note(const std::string& text) { texts_.insert(text); }
    bool has(std::string_view text) const { return texts_.find(text) != texts_.end(); }

private:
    std::set<std::string, std::less<>> texts_;
};

/// A decimal in the form SQLite receives it.
struct SqlNumber {
    enum class Kind { Integer, Real, Text } kind = Kind::Integer;
    int64_t integer = 0;
    double real = 0;
    std::string text;  // the exact decimal, without trailing zero decimals
};
SqlNumber toSqlNumber(const values::Decimal& number);

/// A double that SQLite computed, as a decimal of at most 15 significant
/// digits.  Throws DecimalOverflow for what a Decimal cannot hold.
values::Decimal decimalFromReal(double real);

/// "YYYY-MM-DD"; '' for the empty date.
std::string isoDate(const values::Date& date);
/// "YYYY-MM-DD HH:MM:SS" with ".mmm" when there are milliseconds; ''.
std::string isoDateTime(const values::DateTime& time);
/// Exactly those forms (and '' for the empty one); nullopt for any other text.
std::optional<values::Date> parseIsoDate(std::string_view text);
std::optional<values::DateTime> parseIsoDateTime(std::string_view text);

/// The value of a field of `type`, as a virtual table's column gives it.
void resultField(sqlite3_context* context, const values::Value& value, dbf::FieldType type,
                 BigNumbers& big);
/// A computed number (an exact sum), in the same form.
void resultNumber(sqlite3_context* context, const values::Decimal& number, BigNumbers& big);
/// A parameter.
int bindValue(sqlite3_stmt* statement, int index, const values::Value& value, BigNumbers& big);

/// A result value; `origin` is the field the column shows plainly, or null.
values::Value readValue(sqlite3_value* value, const dbf::Field* origin, const BigNumbers& big);
/// A number as an argument of an exact aggregate: numbers and texts that
/// read as decimals; other texts count as SQLite reads them.
std::optional<values::Decimal> readNumber(sqlite3_value* value);

}  // namespace plat::tables::sql
