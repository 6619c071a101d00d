/*
 * Opens a template's table and SQL sources and hands them out as row sources.
 * FolderConnection::open walks the declarations: a table is wrapped in a TableSource that reads
 * through the table's own cursor, while a query is drained into a RowSet. The connection keeps
 * ownership of both and puts plain pointers into the caller's map. connectionFolder stands apart
 * and finds the folder's name in a connection text.
 */
#include "platform/printing/folder_connection.h"

#include "platform/printing/frf_format.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"

namespace plat::printing {

namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

/// The pairs of a connection text; a value may be double-quoted and then
/// holds ";" freely.
std::map<std::string, std::string> pairs(std::string_view text) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t eq = text.find('=', i);
        if (eq == std::string_view::npos) break;
        std::string key = lowerAscii(values::trimBlanks(text.substr(i, eq - i)));
        size_t j = eq + 1;
        std::string value;
        // A quote counts only right after the "=". With a="x;y";b=1 the first value is x;y, kept
        // untrimmed. An unclosed quote takes the rest of the text, and whatever stands between the
        // closing quote and the next ";" is dropped.
        if (j < text.size() && text[j] == '"') {
            size_t close = text.find('"', j + 1);
            if (close == std::string_view::npos) close = text.size();
            value = std::string(text.substr(j + 1, close - j - 1));
            j = close + 1;
            size_t semi = text.find(';', std::min(j, text.size()));
            i = semi == std::string_view::npos ? text.size() : semi + 1;
        } else {
            size_t semi = text.find(';', j);
            if (semi == std::string_view::npos) semi = text.size();
            value = values::trimBlanks(text.substr(j, semi - j));
            i = semi + 1;
        }
        // A key given twice keeps its last value.
        out[key] = value;
    }
    return out;
}

}  // namespace

std::string connectionFolder(std::string_view connection) {
    // The first key found decides, in this order, even if its value is empty. The driver form
    // nests its pairs inside one value, hence the second parse.
    auto top = pairs(connection);
    if (auto it = top.find("data source"); it != top.end()) return it->second;
    if (auto it = top.find("sourcedb"); it != top.end()) return it->second;
    if (auto it = top.find("extended properties"); it != top.end()) {
        auto inner = pairs(it->second);
        if (auto db = inner.find("sourcedb"); db != inner.end()) return db->second;
    }
    return {};
}

TableSource::TableSource(tables::Table& table) : table_(table) {
    for (size_t i = 0; i < table.fieldCount(); ++i)
        fields_.push_back(lowerAscii(table.field(i).def.name));
}

// Only sets the flags; the table itself moves to the top at the following next().
void TableSource::rewind() {
    before_ = true;
    after_ = false;
}

bool TableSource::next() {
    // Once the end is met, the table is not skipped again until rewind().
    if (after_) return false;
    if (before_)
        table_.goTop();
    else
        table_.skip(1);
    before_ = false;
    after_ = table_.eof();
    return !after_;
}

const values::Value& TableSource::value(size_t field) const {
    if (before_ || after_ || field >= fields_.size()) return null_;
    return table_.value(field);
}

FolderConnection::FolderConnection(const std::string& folder)
    : folder_(folder), session_(std::make_unique<tables::DataSession>()) {
    session_->setDefaultFolder(folder);
    session_->setSearchPath("");
}

// Defined here, where DataSession is complete, as unique_ptr needs in order to delete it. owned_
// is declared after session_ and so is destroyed first, before the session whose tables its
// sources refer to.
FolderConnection::~FolderConnection() = default;

void FolderConnection::open(const ReportTemplate& report,
                            std::map<std::string, DataSource*, std::less<>>& sources) {
    for (const SourceDecl& s : report.sources) {
        // A source that the caller already put in the map wins, and so does the first of two
        // declarations with one name.
        if (sources.contains(s.name) || (s.table.empty() && s.sql.empty())) continue;
        try {
            if (!s.table.empty()) {
                if (s.table.find_first_of("/\\:") != std::string::npos || s.table.starts_with('.'))
                    throw TemplateError(report.fileName, s.line,
                                        "таблица \"" + s.table + "\" должна лежать в папке данных");
                tables::Table& t = session_->open(
                    s.table, {.alias = "src_" + s.name, .readOnly = true, .exclusive = false});
                owned_.push_back(std::make_unique<TableSource>(t));
            } else {
                tables::sql::RowReader reader = tables::sql::rows(*session_, s.sql);
                std::vector<std::string> names;
                for (size_t c = 0; c < reader.columnCount(); ++c)
                    names.push_back(reader.columnName(c));
                auto set = std::make_unique<RowSet>(std::move(names));
                // The rows are copied out because the reader ends with this block.
                while (reader.next()) {
                    std::vector<values::Value> row;
                    for (size_t c = 0; c < reader.columnCount(); ++c)
                        row.push_back(reader.value(c));
                    set->add(std::move(row));
                }
                owned_.push_back(std::move(set));
            }
        } catch (const tables::TableError& e) {
            throw TemplateError(report.fileName, s.line,
                                "источник \"" + s.name + "\" (" + folder_ + "): " + e.what());
        }
        // Reached only after a successful opening. The pointer stays valid as owned_ grows, since
        // that moves the unique_ptrs and not the sources.
        sources[s.name] = owned_.back().get();
    }
}

}  // namespace plat::printing
