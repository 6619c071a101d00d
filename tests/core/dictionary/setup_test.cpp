// The set-up makes every table as the dictionary describes it, describes them
// in the dictionary tables, and never touches a table that exists.

#include "core/dictionary/password_checksum.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"
#include "setup_fixture.h"

namespace plat::core::dictionary {
namespace {

using namespace fixture;
namespace fs = std::filesystem;

TEST_F(Installation, MakesEveryTableAsTheDictionaryDescribesIt) {
    SetupResult result = setUp(delivered(), options_);
    EXPECT_EQ(result.created.size(), madeTables().size());
    EXPECT_TRUE(result.kept.empty());

    tables::DataSession session;
    for (const TableDef* def : madeTables()) {
        SCOPED_TRACE(def->name);
        tables::Table& t = session.open(folderOf(*def) + "/" + def->name + ".dbf");
        ASSERT_EQ(t.fieldCount(), def->fields.size());
        for (size_t i = 0; i < def->fields.size(); ++i) EXPECT_EQ(t.field(i).def, def->fields[i]);
        // The tags read back exactly as the dictionary writes them, so that a
        // later comparison with the tag list finds no difference.
        auto tags = t.tags();
        ASSERT_EQ(tags.size(), def->tags.size());
        for (size_t i = 0; i < tags.size(); ++i) {
            EXPECT_EQ(tags[i].name, def->tags[i].name);
            EXPECT_EQ(tags[i].key, def->tags[i].key);
            EXPECT_EQ(tags[i].filter, def->tags[i].filter);
            EXPECT_EQ(tags[i].descending, def->tags[i].descending);
            EXPECT_EQ(tags[i].unique, def->tags[i].unique);
        }
        Rows expected = rowsToWrite(delivered(), *def, "80716");
        ASSERT_EQ(t.recordCount(), expected.rows.size());
        t.goTop();
        for (const auto& row : expected.rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                values::Value stored = t.value(i);
                if (stored.isText() && def->fields[i].type == tables::dbf::FieldType::Character)
                    stored = std::string(text::trim(stored.text()));
                EXPECT_EQ(stored, row[i]) << def->fields[i].name;
            }
            t.skip();
        }
        session.close(t);
    }
}

TEST_F(Installation, TheDictionaryTablesDescribeEveryTableThemselvesIncluded) {
    setUp(delivered(), options_);
    tables::DataSession session;
    tables::Table& files = session.open(options_.programFolder + "/db_list.dbf");
    std::map<std::string, bool> listed;  // table -> has an index
    for (files.goTop(); !files.eof(); files.skip())
        listed[std::string(text::trim(files.value("f_name").text()))] =
            files.value("db_index").logical();
    ASSERT_EQ(listed.size(), madeTables().size());
    for (const TableDef* def : madeTables()) {
        ASSERT_TRUE(listed.count(def->name)) << def->name;
        EXPECT_EQ(listed[def->name], !def->tags.empty()) << def->name;
    }
    for (const char* self : {"db_list", "dbfdict", "cdxdict"}) EXPECT_TRUE(listed.count(self));
    EXPECT_FALSE(listed.count("linstan"));
    EXPECT_FALSE(listed.count("updonly"));

    tables::Table& fields = session.open(options_.programFolder + "/dbfdict.dbf");
    size_t fieldRows = 0;
    for (const TableDef* def : madeTables()) fieldRows += def->fields.size();
    EXPECT_EQ(fields.recordCount(), fieldRows);
    ASSERT_TRUE(
        fields.locate("ALLTRIM(f_name) == 'PLAT_POR' .AND. ALLTRIM(field_name) == 'SUMMA'"));
    EXPECT_EQ(fields.value("field_type"), values::Value("N"));
    EXPECT_EQ(fields.value("field_len"), values::Value(19));
    EXPECT_EQ(fields.value("field_dec"), values::Value(2));

    tables::Table& tags = session.open(options_.programFolder + "/cdxdict.dbf");
    ASSERT_TRUE(tags.locate("ALLTRIM(f_name) == 'plat_por' .AND. ALLTRIM(tag_name) == 'DATA'"));
    EXPECT_EQ(std::string(text::trim(tags.value("ind_exp").text())), "data");
    EXPECT_TRUE(tags.value("ind_desc").logical());
}

TEST_F(Installation, TheAdministratorGetsTheChecksumOfTheDefaultPassword) {
    options_.defaultPassword = "секрет";
    setUp(delivered(), options_);
    tables::DataSession session;
    tables::Table& users = session.open(options_.programFolder + "/usern.dbf");
    users.goTop();
    EXPECT_EQ(std::string(text::trim(users.value("password").text())), passwordChecksum("секрет"));
    EXPECT_EQ(std::string(text::trim(users.value("crc").text())),
              userRowChecksum(",0,", "admin", 1));
    // New users get the same one.
    tables::Table& constants = session.open(options_.programFolder + "/kons_lst.dbf");
    ASSERT_TRUE(constants.locate("id == " + std::to_string(kNewUserPasswordConstant)));
    EXPECT_EQ(std::string(text::trim(constants.value("defvalue").text())),
              "\"" + passwordChecksum("секрет") + "\"");
    // The password itself is nowhere in the installation.
    auto needle = values::encode("секрет", values::CodePage::Windows1251).bytes;
    for (const auto& [path, bytes] : snapshot())
        EXPECT_EQ(bytes.find(needle), std::string::npos) << path;
}

TEST_F(Installation, ASecondRunChangesNothing) {
    setUp(delivered(), options_);
    auto before = snapshot();
    SetupResult again = setUp(delivered(), options_);
    EXPECT_TRUE(again.created.empty());
    EXPECT_EQ(again.kept.size(), madeTables().size());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Installation, LeavesNoScratchFileBehind) {
    setUp(delivered(), options_);
    for (const auto& [path, bytes] : snapshot())
        EXPECT_EQ(fs::path(path).filename().string().rfind("_setup_", 0), std::string::npos)
            << path;
}

TEST_F(Installation, AnExistingTableIsKeptWhateverTheCaseOfItsName) {
    fs::create_directories(options_.programFolder);
    {
        tables::DataSession session;
        tables::CreateOptions create;
        create.fields = {{"NAME", tables::dbf::FieldType::Character, 20, 0, false}};
        tables::Table& t = session.create(options_.programFolder + "/USERN.DBF", create);
        tables::Assignment name{"NAME", values::Value("office")};
        t.append({&name, 1});
    }
    auto before = snapshot();
    SetupResult result = setUp(delivered(), options_);
    EXPECT_FALSE(fs::exists(options_.programFolder + "/usern.dbf"));
    for (const auto& [path, bytes] : before) EXPECT_EQ(snapshot()[path], bytes) << path;
    EXPECT_EQ(result.kept, std::vector<std::string>{options_.programFolder + "/USERN.DBF"});
}

TEST_F(Installation, LeftoversOfAnInterruptedRunAreReplaced) {
    fs::create_directories(options_.profileFolder);
    for (const char* name : {"_setup_postav.dbf", "_setup_postav.cdx", "postav.cdx", "lock.cdx"}) {
        std::ofstream(options_.profileFolder + "/" + name) << "half written";
    }
    setUp(delivered(), options_);
    tables::DataSession session;
    tables::Table& partners = session.open(options_.profileFolder + "/postav.dbf");
    EXPECT_EQ(partners.tags().size(), delivered().table("postav")->tags.size());
    EXPECT_FALSE(fs::exists(options_.profileFolder + "/lock.cdx"));  // lock has no tags
    EXPECT_FALSE(fs::exists(options_.profileFolder + "/_setup_postav.dbf"));
    EXPECT_NO_THROW(session.open(options_.profileFolder + "/lock.dbf"));
}

}  // namespace
}  // namespace plat::core::dictionary
