/*
 * Gives each upkeep test a temporary folder tree, one long-lived session over it and tables
 * written from plain structs. The dictionary writers turn their structs into rows of values and
 * hand them to makeTable. That method and the two readers work in short-lived sessions of their
 * own, so none of them leaves a table open in session_. Destruction runs in a fixed order: the
 * interaction is unhooked, the session closed, the folders removed.
 */
#include "upkeep_fixture.h"

#include <cstdlib>

namespace plat::core::testing {

namespace {

// mkdtemp replaces the six X's in the buffer it is given, so the path is read from the same string
// afterwards. The folder name is unique, which keeps tests running at the same time apart.
std::filesystem::path makeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "upkeep-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    std::filesystem::path root(pattern);
    std::filesystem::create_directories(root / "program" / "main");
    std::filesystem::create_directories(root / "work");
    return root;
}

values::Value flag(bool b) {
    return values::Value(b);
}
values::Value number(int n) {
    return values::Value(values::Decimal(n));
}

// Character fields are filled with blanks to their width, so "ONE" in a field of 20 carries 17
// trailing blanks. Cutting them lets tests compare with plain literals; leading blanks stay.
std::string trimmedDisplay(const values::Value& v) {
    if (!v.isText()) return v.toDisplay();
    std::string s = v.text();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

// Members are built in the order the header declares them: root_ first, because the folder
// functions read it, then session_, because the context is given *session_. The endProgram
// function only captures this, so it may name ended_, which is initialised after the context.
UpkeepTest::UpkeepTest()
    : root_(makeRoot()),
      session_(std::make_unique<tables::DataSession>()),
      context_{.programFolder = programFolder(),
               .workingFolder = workingFolder(),
               .session = *session_,
               .endProgram = [this] { ++ended_; }} {
    session_->setDefaultFolder(workingFolder());
    session_->setSearchPath(dataFolder());
    setInteraction(&ui_);
}

// ui_ is a member, so the global pointer to it has to be cleared before it goes. The session is
// closed before its files are deleted.
UpkeepTest::~UpkeepTest() {
    setInteraction(nullptr);
    session_.reset();
    // With an error code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// Values must stand in the same order as the columns below, because makeTable pairs them by
// position.
void UpkeepTest::writeFileList(const std::vector<ListEntry>& rows) {
    std::vector<std::vector<values::Value>> values;
    for (const ListEntry& r : rows)
        values.push_back({r.f_name, number(r.type), flag(r.db_pack), flag(r.db_index),
                          flag(r.db_clear), flag(r.nomod), r.path, flag(r.autorepair)});
    makeTable("db_list",
              {{"f_name", FieldType::Character, 20},
               {"type", FieldType::Numeric, 1},
               {"db_pack", FieldType::Logical},
               {"db_index", FieldType::Logical},
               {"db_clear", FieldType::Logical},
               {"nomod", FieldType::Logical},
               {"path", FieldType::Character, 60},
               {"autorepair", FieldType::Logical}},
              values);
}

// Writes one row per field, repeating the table's name. A table ONE with a numeric field ID of
// width 5 becomes the row ONE, ID, N, 5 and its decimals.
void UpkeepTest::writeFieldDictionary(
    const std::vector<std::pair<std::string, std::vector<FieldDef>>>& list) {
    std::vector<std::vector<values::Value>> values;
    for (const auto& [table, fields] : list)
        for (const FieldDef& f : fields)
            values.push_back({table, f.name, std::string(1, tables::dbf::fieldTypeLetter(f.type)),
                              number(f.width), number(f.decimals)});
    makeTable("dbfdict",
              {{"f_name", FieldType::Character, 20},
               {"field_name", FieldType::Character, 10},
               {"field_type", FieldType::Character, 1},
               {"field_len", FieldType::Numeric, 3},
               {"field_dec", FieldType::Numeric, 2}},
              values);
}

void UpkeepTest::writeTagDictionary(const std::vector<TagEntry>& rows) {
    std::vector<std::vector<values::Value>> values;
    for (const TagEntry& r : rows)
        values.push_back({r.f_name, r.tag_name, r.ind_exp, r.filt_exp, flag(r.ind_desc),
                          flag(r.ind_uniq), std::string("x")});
    // The column names are not the dictionary's: its columns are read by position.
    makeTable("cdxdict",
              {{"tbl", FieldType::Character, 20},
               {"tag", FieldType::Character, 10},
               {"key", FieldType::Character, 100},
               {"flt", FieldType::Character, 100},
               {"descend", FieldType::Logical},
               {"uniq", FieldType::Logical},
               {"note", FieldType::Character, 10}},
              values);
}

// Value i of a row goes to field i, so a row may be shorter than the field list but not longer. An
// existing table of that name is replaced.
void UpkeepTest::makeTable(const std::string& name, const std::vector<FieldDef>& fields,
                           const std::vector<std::vector<values::Value>>& rows,
                           const std::vector<tables::TagRequest>& tags) {
    tables::DataSession maker;
    tables::Table& t =
        maker.create(tablePath(name), {.fields = fields, .tags = tags, .overwrite = true});
    for (const auto& row : rows) {
        std::vector<tables::Assignment> a;
        for (size_t i = 0; i < row.size(); ++i) a.push_back({fields[i].name, row[i]});
        t.append(a);
    }
}

// Opens the table shared and read-only, so it can be read while another session has it open
// shared. An empty table gives an empty list.
std::vector<std::vector<std::string>> UpkeepTest::rowsOf(const std::string& name,
                                                         const std::vector<std::string>& fields) {
    tables::DataSession reader;
    tables::Table& t = reader.open(tablePath(name), {.readOnly = true, .exclusive = false});
    std::vector<std::vector<std::string>> rows;
    for (t.goTop(); !t.eof(); t.skip(1)) {
        std::vector<std::string> row;
        for (const std::string& f : fields) row.push_back(trimmedDisplay(t.value(f)));
        rows.push_back(row);
    }
    return rows;
}

// The definitions are copied out because the table belongs to the local session, which ends with
// the call.
std::vector<FieldDef> UpkeepTest::fieldsOfTable(const std::string& name) {
    tables::DataSession reader;
    tables::Table& t = reader.open(tablePath(name), {.readOnly = true, .exclusive = false});
    std::vector<FieldDef> fields;
    for (const tables::dbf::Field& f : t.structure().fields()) fields.push_back(f.def);
    return fields;
}

}  // namespace plat::core::testing
