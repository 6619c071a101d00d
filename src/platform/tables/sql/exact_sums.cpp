// sum(), total() and avg() in exact decimals, also as window functions.

#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/tables/sql/functions.h"
#include "platform/tables/sql/messages.h"
#include "platform/tables/sql/sql_values.h"

namespace plat::tables::sql {

namespace {

using values::Decimal;

// Computes sum(), total() and avg() in Decimal arithmetic over a small state that SQLite keeps for
// each group or window. add() takes a copy of the state through load(), changes it and writes it
// back, while result() reads it without creating it and chooses the answer by Kind. define()
// registers the two together, with add<-1> taking out the rows that leave a window frame.
struct Sum {
    Decimal total;
    int64_t count;
};
// load() and add() move a Sum by memcpy, and SQLite frees its memory without running a destructor.
static_assert(std::is_trivially_copyable_v<Sum>, "kept in SQLite's zeroed memory");

enum class Kind { Sum, Total, Avg };

/// The running sum, copied out of SQLite's memory (which is zeroed at first,
/// an empty Sum, and not aligned for a 128-bit mantissa); nullopt when there
/// is none and `create` is false.
std::optional<Sum> load(sqlite3_context* context, bool create, void** place) {
    *place = sqlite3_aggregate_context(context, create ? static_cast<int>(sizeof(Sum)) : 0);
    // Without `create` this means that no number was ever added; with it, that memory ran out.
    if (!*place) return std::nullopt;
    Sum s;
    std::memcpy(&s, *place, sizeof s);
    return s;
}

void fail(sqlite3_context* context, const char* what) {
    std::string message = queryProblem(what);
    sqlite3_result_error(context, message.data(), static_cast<int>(message.size()));
}

template <int sign>
void add(sqlite3_context* context, int, sqlite3_value** argv) {
    try {
        std::optional<Decimal> n = readNumber(argv[0]);
        // A value that gives no number changes neither total nor count, so avg() divides by the
        // count of real numbers.
        if (!n) return;
        void* place = nullptr;
        std::optional<Sum> s = load(context, true, &place);
        if (!s) return sqlite3_result_error_nomem(context);
        s->total = sign > 0 ? s->total + *n : s->total - *n;
        // Adding 10 and 20 and then taking out 10 leaves total 20 and count 1.
        s->count += sign;
        std::memcpy(place, &*s, sizeof *s);
    } catch (const values::DecimalOverflow&) {
        fail(context, "сумма не помещается в число");
    } catch (const std::exception& e) {  // nothing may cross SQLite's frames
        fail(context, e.what());
    }
}

template <Kind kind>
void result(sqlite3_context* context) {
    try {
        void* place = nullptr;
        std::optional<Sum> s = load(context, false, &place);
        auto& big = *static_cast<BigNumbers*>(sqlite3_user_data(context));
        // A window can lose all its numbers again, so a state with count 0 is treated like no
        // state: total() gives 0, the others NULL.
        if (!s || s->count == 0) {
            if (kind == Kind::Total) return resultNumber(context, Decimal(0), big);
            return sqlite3_result_null(context);
        }
        if (kind != Kind::Avg) return resultNumber(context, s->total, big);
        resultNumber(context, s->total.divided(Decimal(s->count)).normalized(), big);
    } catch (const std::exception& e) {
        fail(context, e.what());
    }
}

template <Kind kind>
void define(sqlite3* db, const char* name, BigNumbers& big) {
    // result() serves both as the final step and as the current value of a window, so it must
    // leave the state unchanged.
    sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, &big, add<1>,
                                   result<kind>, result<kind>, add<-1>, nullptr);
}

}  // namespace

void registerExactSums(sqlite3* db, BigNumbers& big) {
    define<Kind::Sum>(db, "sum", big);
    define<Kind::Total>(db, "total", big);
    define<Kind::Avg>(db, "avg", big);
}

}  // namespace plat::tables::sql
