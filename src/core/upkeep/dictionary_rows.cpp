#include "core/upkeep/dictionary_rows.h"

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using tables::DataSession;
using tables::Table;

/// A dictionary table opened for reading, closed when the guard ends.
class Reading {
public:
    Reading(DataSession& session, std::string_view name) : session_(session) {
        if (!session.findFile(name)) return;
        table_ = &session.open(name, {.alias = "upkeep_" + std::string(name),
                                      .readOnly = true,
                                      .exclusive = false,
                                      .again = true});
    }
    ~Reading() {
        if (table_) session_.close(*table_);
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    Table* table() { return table_; }

private:
    DataSession& session_;
    Table* table_ = nullptr;
};

std::string textAt(Table& t, std::optional<size_t> field) {
    if (!field) return {};
    const values::Value& v = t.value(*field);
    return v.isText() ? trimmed(v.text()) : std::string();
}

int numberAt(Table& t, std::optional<size_t> field) {
    if (!field) return 0;
    const values::Value& v = t.value(*field);
    return v.isNumber() ? static_cast<int>(v.number().toInt64()) : 0;
}

bool flagAt(Table& t, std::optional<size_t> field) {
    if (!field) return false;
    const values::Value& v = t.value(*field);
    return v.isLogical() && v.logical();
}

/// Visits every visible row in record order.
template <class Row, class Read>
std::optional<std::vector<Row>> readAll(DataSession& session, std::string_view name, Read read) {
    Reading reading(session, name);
    Table* t = reading.table();
    if (!t) return std::nullopt;
    t->setOrder({});
    std::vector<Row> rows;
    for (t->goTop(); !t->eof(); t->skip(1)) rows.push_back(read(*t));
    return rows;
}

}  // namespace

std::string trimmed(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

bool sameTable(std::string_view a, std::string_view b) {
    return values::toUpper(trimmed(a)) == values::toUpper(trimmed(b));
}

std::optional<std::vector<ListRow>> readFileList(DataSession& session) {
    return readAll<ListRow>(session, "db_list", [](Table& t) {
        ListRow r;
        r.f_name = textAt(t, t.fieldIndex("f_name"));
        r.type = numberAt(t, t.fieldIndex("type"));
        r.db_pack = flagAt(t, t.fieldIndex("db_pack"));
        r.db_index = flagAt(t, t.fieldIndex("db_index"));
        r.db_clear = flagAt(t, t.fieldIndex("db_clear"));
        r.nomod = flagAt(t, t.fieldIndex("nomod"));
        r.path = textAt(t, t.fieldIndex("path"));
        r.autorepair = flagAt(t, t.fieldIndex("autorepair"));
        return r;
    });
}

std::optional<std::vector<FieldRow>> readFieldDictionary(DataSession& session) {
    return readAll<FieldRow>(session, "dbfdict", [](Table& t) {
        FieldRow r;
        r.f_name = textAt(t, t.fieldIndex("f_name"));
        std::string type = textAt(t, t.fieldIndex("field_type"));
        r.typeLetter = type.empty() ? ' ' : type[0];
        r.field.name = textAt(t, t.fieldIndex("field_name"));
        if (auto known = tables::dbf::fieldTypeFromLetter(r.typeLetter)) r.field.type = *known;
        r.field.width = numberAt(t, t.fieldIndex("field_len"));
        r.field.decimals = numberAt(t, t.fieldIndex("field_dec"));
        return r;
    });
}

std::optional<std::vector<TagRow>> readTagDictionary(DataSession& session) {
    // The columns are read by position: their names are not relied upon.
    return readAll<TagRow>(session, "cdxdict", [](Table& t) {
        auto at = [&](size_t i) -> std::optional<size_t> {
            return i < t.fieldCount() ? std::optional<size_t>(i) : std::nullopt;
        };
        TagRow r;
        r.f_name = textAt(t, at(0));
        r.tag_name = textAt(t, at(1));
        r.ind_exp = textAt(t, at(2));
        r.filt_exp = textAt(t, at(3));
        r.ind_desc = flagAt(t, at(4));
        r.ind_uniq = flagAt(t, at(5));
        return r;
    });
}

std::vector<tables::dbf::FieldDef> fieldsOf(const std::vector<FieldRow>& rows,
                                            std::string_view table) {
    std::vector<tables::dbf::FieldDef> fields;
    for (const FieldRow& r : rows) {
        if (!sameTable(r.f_name, table)) continue;
        if (!tables::dbf::fieldTypeFromLetter(r.typeLetter))
            throw tables::TableError("dbfdict", "Неизвестный тип поля " + r.field.name +
                                                    " таблицы " + std::string(table) +
                                                    " в словаре данных");
        fields.push_back(r.field);
    }
    return fields;
}

}  // namespace plat::core
