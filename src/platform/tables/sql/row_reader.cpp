// The rows of a query one by one.

#include "platform/tables/sql/connection.h"
#include "platform/tables/sql/query.h"
#include "platform/values/codepage.h"

namespace plat::tables::sql {

// Reads a query's result one row at a time. The function rows prepares the statement and copies
// the column names and origins; next steps it and fills row, which value then reads. An empty row
// means there is no current one, so value throws before the first next and after the end.
struct RowReader::State {
    std::unique_ptr<Connection> connection;  // declared first: it closes last
    Statement statement;
    std::vector<std::string> names;
    std::vector<const dbf::Field*> origins;
    std::vector<values::Value> row;
    bool done = false;
};

RowReader::RowReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here, after State, because moving or destroying the unique_ptr needs the complete
// type.
RowReader::RowReader(RowReader&&) noexcept = default;
RowReader& RowReader::operator=(RowReader&&) noexcept = default;
RowReader::~RowReader() = default;

size_t RowReader::columnCount() const {
    return state_->names.size();
}

const std::string& RowReader::columnName(size_t column) const {
    return state_->names.at(column);
}

std::optional<size_t> RowReader::columnIndex(std::string_view name) const {
    std::string wanted = values::toLower(name);
    // Case is ignored, and the first match wins when names repeat.
    for (size_t i = 0; i < state_->names.size(); ++i)
        if (values::toLower(state_->names[i]) == wanted) return i;
    return std::nullopt;
}

bool RowReader::next() {
    State& s = *state_;
    // Cleared before anything else, so a reference returned by value lasts only until this call.
    s.row.clear();
    // Keeps later calls away from the statement, which is released at the end.
    if (s.done) return false;
    if (!s.connection->step(s.statement.get())) {
        s.done = true;
        s.statement.reset();
        return false;
    }
    s.row = s.connection->row(s.statement.get(), s.origins);
    return true;
}

const values::Value& RowReader::value(size_t column) const {
    if (state_->row.empty()) throw std::out_of_range("Нет текущей строки запроса");
    return state_->row.at(column);
}

const values::Value& RowReader::value(std::string_view column) const {
    std::optional<size_t> i = columnIndex(column);
    if (!i) throw std::out_of_range("Нет поля " + std::string(column) + " в запросе");
    return value(*i);
}

RowReader rows(DataSession& session, std::string_view sql, const Params& params) {
    auto state = std::make_unique<RowReader::State>();
    state->connection = std::make_unique<Connection>(session);
    state->statement = state->connection->prepare(sql, params);
    sqlite3_stmt* s = state->statement.get();
    // names and origins are filled together, so position i means the same column in both.
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        state->names.emplace_back(sqlite3_column_name(s, i));
        state->origins.push_back(state->connection->origin(s, i));
    }
    return RowReader(std::move(state));
}

}  // namespace plat::tables::sql
