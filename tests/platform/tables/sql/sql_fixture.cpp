/*
 * Builds the four small tables the SQL tests query and turns query results into strings they can
 * compare. A test calls build() once on an empty folder and then passes statements to allRows(),
 * which drains the reader and renders each value through shown(). The tests' expected counts, sums
 * and record numbers rest on the literal rows here and on their order, so a changed or moved row
 * changes the answers elsewhere.
 */
#include "sql_fixture.h"

#include "platform/tables/sql/sql_values.h"

namespace plat::tables::sql::testing {

using dbf::FieldType;
using values::Value;

// Rendering drops the type: the number 5000.00 becomes "5000", the same as a text "5000", so a
// test that cares about the type has to check it another way.
std::string shown(const Value& v) {
    switch (v.type()) {
        case values::Type::Null:
            return "NULL";
        case values::Type::Logical:
            return v.logical() ? "T" : "F";
        case values::Type::Number:
            return v.number().normalized().toString();
        case values::Type::Text:
            return v.text();
        case values::Type::Date:
            return isoDate(v.date());
        case values::Type::DateTime:
            return isoDateTime(v.dateTime());
    }
    // Reached only by a type the switch does not list, since each case returns.
    return "?";
}

// A query without rows gives an empty outer vector. Errors raised while stepping or reading pass
// through to the caller, and the rows gathered so far are lost. The reader is local, so it is gone
// before the test looks at the session again.
std::vector<std::vector<std::string>> allRows(DataSession& session, std::string_view sql,
                                              const Params& params) {
    std::vector<std::vector<std::string>> out;
    RowReader reader = rows(session, sql, params);
    while (reader.next()) {
        std::vector<std::string> row;
        for (size_t i = 0; i < reader.columnCount(); ++i) row.push_back(shown(reader.value(i)));
        out.push_back(std::move(row));
    }
    return out;
}

namespace {

// The lists are taken by value so that they can be moved into the options. With withTags false the
// tags are dropped and the table is created without any.
Table& make(DataSession& s, const Folder& f, const char* name, std::vector<dbf::FieldDef> fields,
            std::vector<TagRequest> tags, bool withTags) {
    CreateOptions o;
    o.fields = std::move(fields);
    if (withTags) o.tags = std::move(tags);
    // Shared use lets a second session open the same files while this one keeps them open.
    o.open.exclusive = false;
    return s.create(f / name, o);
}

}  // namespace

void Fixture::build(DataSession& s, const Folder& f, bool tags) {
    Table& postav = make(s, f, "postav.dbf",
                         {{"KOD", FieldType::Numeric, 5, 0},
                          {"NAME", FieldType::Character, 30, 0},
                          {"FIRMA", FieldType::Logical, 1, 0}},
                         {{"KOD", "kod"}, {"NAME", "upper(name)"}}, tags);
    // The mix of Cyrillic and Latin, upper and lower case, Ё, a leading sign and a quote followed
    // by SQL gives sorting, upper() and text handling something to get wrong.
    const char* names[] = {"Ромашка", "Ёлка",   "ООО Вектор",
                           "абрикос", "Zeta",   "№1 Торг",
                           "ёж",      "Яблоко", "x'); DROP TABLE postav; --"};
    for (int i = 0; i < 9; ++i) {
        // Codes run from 1 to 9 in record order, and firma is true for code 3 alone.
        Assignment row[] = {{"kod", i + 1}, {"name", names[i]}, {"firma", i == 2}};
        postav.append(row);
    }

    Table& plat = make(s, f, "plat_por.dbf",
                       {{"ID", FieldType::Numeric, 6, 0},
                        {"NOMD", FieldType::Character, 8, 0},
                        {"DATA", FieldType::Date, 8, 0},
                        {"P_ID", FieldType::Numeric, 5, 0},
                        {"SUMMA", FieldType::Numeric, 18, 2},
                        {"NAZN", FieldType::Memo, 4, 0}},
                       {{"DATA", "data"}, {"P_ID", "p_id"}, {"SUMMA", "summa"}}, tags);
    struct Order {
        const char* nomd;
        Value data;
        int partner;
        const char* summa;
    };
    // The dates lie on both edges of March 2024 and just outside them, out of record order.
    // Partners 3, 6, 7 and 9 have no orders, so inner and outer joins differ. The two largest
    // amounts fill all 18 characters of the field; as doubles, spaced 0.125 apart at that size,
    // both would round to 1000000000000000, so exact decimals are needed to tell them apart.
    const Order orders[] = {
        {"1", day(2024, 3, 1), 1, "100.10"}, {"2", day(2024, 3, 15), 2, "999999999999999.99"},
        {"3", day(2024, 3, 31), 1, "0.05"},  {"4", day(2024, 4, 1), 4, "250.00"},
        {"5", day(2024, 2, 29), 2, "0.02"},  {"6", day(2024, 3, 10), 1, "5000.00"},
        {"7", day(2024, 3, 20), 8, "12.50"}, {"8", day(2024, 1, 10), 5, "999999999999999.98"},
    };
    int id = 0;
    for (const Order& o : orders) {
        // The braced list is evaluated left to right and id starts at 0, so each id equals its
        // record number, 1 to 8.
        Assignment row[] = {{"id", ++id},
                            {"nomd", o.nomd},
                            {"data", o.data},
                            {"p_id", o.partner},
                            {"summa", dec(o.summa)},
                            {"nazn", std::string("Оплата по счету ") + o.nomd}};
        plat.append(row);
    }
    // The mark goes to the current record, so the table is moved to record 6 first.
    plat.go(6);
    plat.markDeleted();

    Table& log = make(s, f, "log.dbf",
                      {{"EVENT_DATE", FieldType::Date, 8, 0},
                       {"EVENT_TIME", FieldType::Character, 8, 0},
                       {"EVENT_ID", FieldType::Numeric, 3, 0},
                       {"USER_NAME", FieldType::Character, 20, 0},
                       {"EVENT_INFO", FieldType::Character, 254, 0},
                       {"AN_DAT", FieldType::Date, 8, 0},
                       {"EFLG", FieldType::Character, 1, 0}},
                      {{"EVENT_DATE", "event_date"}}, tags);
    struct Entry {
        Value date;
        const char* time;
        int event;
        const char* info;
        Value analytic;
        const char* flag;
    };
    // The first two entries differ in the flag alone. The third has an empty date, which is not a
    // null. Event 99 has no row in the catalogue, so an inner join on the event loses the fifth
    // entry. By date the fourth entry comes after the fifth, so index order differs from record
    // order.
    const Entry entries[] = {
        {day(2024, 5, 2), "10:00:00", 12, "Изменен ДОГОВОР 15", day(2024, 5, 1), "\\"},
        {day(2024, 5, 2), "10:00:00", 12, "Изменен ДОГОВОР 15", day(2024, 5, 1), "/"},
        {day(2024, 5, 2), "09:30:00", 13, "Удален платеж 7", Value(values::Date()), ""},
        {day(2024, 5, 3), "08:00:00", 14, "Вход в программу", day(2024, 6, 1), ""},
        {day(2024, 5, 2), "11:00:00", 99, "Событие вне каталога, договор", day(2024, 5, 1), ""},
    };
    for (const Entry& e : entries) {
        Assignment row[] = {{"event_date", e.date},  {"event_time", e.time}, {"event_id", e.event},
                            {"user_name", "Петров"}, {"event_info", e.info}, {"an_dat", e.analytic},
                            {"eflg", e.flag}};
        log.append(row);
    }

    Table& event = make(s, f, "event.dbf",
                        {{"ID", FieldType::Numeric, 3, 0}, {"EVENT", FieldType::Character, 40, 0}},
                        {{"ID", "id", "", true}}, tags);
    const std::pair<int, const char*> events[] = {
        {12, "Изменение договора"}, {13, "Удаление платежа"}, {14, "Вход"}};
    for (auto [id, name] : events) {
        Assignment row[] = {{"id", id}, {"event", name}};
        event.append(row);
    }
}

}  // namespace plat::tables::sql::testing
