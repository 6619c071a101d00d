#pragma once
// A report writer's definition made in a folder, as the writer makes one: a
// header record with its settings and stored printer device, a layout
// record, and an object of another kind in between.

#include <string>
#include <vector>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/report_writer/definition_file.h"

namespace plat::reporting::testing {

inline constexpr const char* kItemsLayout =
    "frf 1\n"
    "title \"Остатки на складе\"\n"
    "page A4 portrait margins 10 10 10 10\n"
    "source items table items\n"
    "band title height 10\n"
    "box 0 0 150 8 bold size 14 = Остатки на складе\n"
    "band data source items height 6\n"
    "box 0 0 100 6 border all = [items.name]\n"
    "box 100 0 40 6 border all align right = [items.qty]\n";

/// Makes `file` (a full path); `header` false leaves the header out.
inline void makeDefinition(const std::string& file, const std::string& settings, bool header = true,
                           const std::string& layout = kItemsLayout) {
    using tables::dbf::FieldType;
    tables::DataSession s;
    tables::Table& t = s.create(file, {.fields = {{"OBJTYPE", FieldType::Numeric, 2, 0},
                                                  {"OBJCODE", FieldType::Numeric, 3, 0},
                                                  {"EXPR", FieldType::Memo, 4, 0},
                                                  {"TAG", FieldType::Memo, 4, 0},
                                                  {"TAG2", FieldType::Memo, 4, 0}},
                                       .overwrite = true});
    using values::Value;
    t.append(std::vector<tables::Assignment>{{"objtype", Value(25)}, {"objcode", Value(0)}});
    if (header)
        t.append(std::vector<tables::Assignment>{{"objtype", Value(kHeaderObjectType)},
                                                 {"objcode", Value(kHeaderObjectCode)},
                                                 {"expr", Value(settings)},
                                                 {"tag", Value("DEVMODE of the writer")},
                                                 {"tag2", Value("DRIVER of the writer")}});
    t.append(std::vector<tables::Assignment>{
        {"objtype", Value(kLayoutObjectType)}, {"objcode", Value(0)}, {"expr", Value(layout)}});
}

/// The table `items` the layout reads, beside the definition.
inline void makeItems(const std::string& folder) {
    using tables::dbf::FieldType;
    using values::Value;
    tables::DataSession s;
    tables::Table& t = s.create(
        folder + "/items.dbf",
        {.fields = {{"NAME", FieldType::Character, 40, 0}, {"QTY", FieldType::Numeric, 6, 0}},
         .overwrite = true});
    t.append(std::vector<tables::Assignment>{{"name", Value("Бумага А4")}, {"qty", Value(120)}});
    t.append(std::vector<tables::Assignment>{{"name", Value("Скрепки")}, {"qty", Value(35)}});
}

/// A field of the definition's header.
inline std::string headerField(const std::string& file, const char* field) {
    tables::DataSession s;
    tables::Table& t = s.open(file, {.readOnly = true});
    for (t.goTop(); !t.eof(); t.skip())
        if (t.value("objtype").number().toInt64() == kHeaderObjectType)
            return t.value(field).isText() ? t.value(field).text() : std::string();
    return "(no header)";
}

}  // namespace plat::reporting::testing
