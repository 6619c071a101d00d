// Definitions exchanged as one-record tables: the template copied only to
// another volume, an import's template name kept as a bare name, and the
// files that are refused with nothing changed.

#include "reporting/user_reports/definition_exchange.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::reporting {
namespace {

namespace fs = std::filesystem;
using tables::dbf::FieldType;
using values::Value;

// Two folders stand for the two sides of an exchange: data holds the definitions table and a
// template, and out receives the files that travel.
class DefinitionExchange : public ::testing::Test {
protected:
    DefinitionExchange()
        : dir_(fs::temp_directory_path() / ("rep_exch_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "out");
        s_.setDefaultFolder((dir_ / "data").string());
        // The table is opened shared, because a test opens it a second time from another session
        // to see what is stored in the file.
        defs_ = &s_.create("out_rep", {.fields = fields(), .open = {.exclusive = false}});
        // The ids 4 and 9 leave a gap, so the next id, 10, can be told from the number of records
        // plus one and from the first free number.
        add(*defs_, 4, "Остатки", "ostatki.frf");
        add(*defs_, 9, "Продажи", "prodazhi.frf");
        std::ofstream((dir_ / "data" / "ostatki.frf").string()) << "frf 1\n";
    }
    ~DefinitionExchange() override {
        // The session lets go of its tables before their folder is deleted.
        s_.closeAll();
        fs::remove_all(dir_);
    }

    // The same structure is used for the definitions table and for the file to be imported, so
    // that file has the full shape of an export.
    static std::vector<tables::dbf::FieldDef> fields() {
        return {{"ID", FieldType::Numeric, 6, 0},
                {"RNAME", FieldType::Character, 60, 0},
                {"RPTNAME", FieldType::Character, 60, 0},
                {"PRG_KOD", FieldType::Memo, 4, 0},
                {"IS_SEL", FieldType::Logical, 1, 0}};
    }
    static void add(tables::Table& t, int id, const char* name, const char* file) {
        t.append(std::vector<tables::Assignment>{{"id", Value(id)},
                                                 {"rname", Value(name)},
                                                 {"rptname", Value(file)},
                                                 {"prg_kod", Value("itogo = summa")},
                                                 {"is_sel", Value(true)}});
    }
    std::string path(const char* name) { return (dir_ / name).string(); }

    fs::path dir_;
    tables::DataSession s_;
    tables::Table* defs_ = nullptr;
};

TEST_F(DefinitionExchange, TheTemplateTravelsOnlyToAnotherVolume) {
    // The export takes the current record. After the two appends that is not the first one, so the
    // cursor is moved to the definition whose template exists on disk.
    defs_->goTop();
    const std::string templ = path("data/ostatki.frf");
    for (bool sameVolume : {true, false}) {
        // The folder starts empty in both passes, so the template found in the second one was
        // copied by that export.
        fs::remove_all(dir_ / "out");
        fs::create_directories(dir_ / "out");
        // Both folders lie in one temporary directory, so the question whether two paths share a
        // volume is answered by the test instead of the file system.
        const ExportResult r =
            exportDefinition(s_, *defs_, path("out/ostatki.dbf"), templ,
                             [&](const std::string&, const std::string&) { return sameVolume; });
        ASSERT_TRUE(r.written) << r.error;
        EXPECT_EQ(fs::exists(dir_ / "out" / "ostatki.frf"), !sameVolume);
        EXPECT_EQ(r.copiedTemplate.empty(), sameVolume);
        // Another session reads the written table back, so what is checked is the content of the
        // file and not a cursor still held by the exporting one.
        tables::DataSession other;
        tables::Table& written = other.open(path("out/ostatki.dbf"), {.readOnly = true});
        EXPECT_EQ(written.recordCount(), 1u);
        // A character field is padded with blanks to its 60 places, so it is trimmed before
        // comparing. The memo below has no padding and is compared as it is.
        EXPECT_EQ(values::trimBlanks(written.value("rname").text()), "Остатки");
        EXPECT_EQ(written.value("prg_kod").text(), "itogo = summa");
    }
}

TEST_F(DefinitionExchange, AnExportOntoTheDefinitionsTableItselfIsRefused) {
    defs_->goTop();
    // The target is the path of the very table being exported from. Writing there would replace
    // all definitions with a single record, so the call must refuse and name the table in its
    // error.
    const ExportResult r = exportDefinition(s_, *defs_, defs_->path(), {});
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find("out_rep"), std::string::npos) << r.error;
    EXPECT_EQ(defs_->recordCount(), 2u);
    // The count is taken again through a second session, since the open cursor alone would not
    // show that the file on disk was replaced.
    tables::DataSession other;
    other.setDefaultFolder((dir_ / "data").string());
    EXPECT_EQ(other.open("out_rep", {.readOnly = true}).recordCount(), 2u);
}

TEST_F(DefinitionExchange, AnImportTakesTheNextIdAndABareTemplateName) {
    {
        // The block ends the session that makes the file, so the table is closed before the import
        // opens it.
        tables::DataSession other;
        tables::Table& file = other.create(path("out/in.dbf"), {.fields = fields()});
        // The id 4 is already taken in the definitions table, and the template name carries
        // folders written with backslashes. Neither may be taken over as it stands.
        add(file, 4, "Чужой отчет", "..\\..\\..\\etc\\passwd");
    }
    std::string error;
    const std::optional<int64_t> id = importDefinition(s_, *defs_, path("out/in.dbf"), error);
    ASSERT_TRUE(id.has_value()) << error;
    // The highest id present is 9, so the import gets 10 and the file's own 4 is dropped.
    EXPECT_EQ(*id, 10);
    ASSERT_TRUE(defs_->locate("id = 10"));
    EXPECT_EQ(values::trimBlanks(defs_->value("rname").text()), "Чужой отчет");
    // Of the whole path the last part is kept, so the stored name points into no other folder.
    EXPECT_EQ(values::trimBlanks(defs_->value("rptname").text()), "passwd");
    EXPECT_EQ(defs_->value("prg_kod").text(), "itogo = summa");
}

TEST_F(DefinitionExchange, AFileOfAnotherShapeChangesNothing) {
    {
        tables::DataSession other;
        // Here RNAME is the third field, one place further back than in the table below that is
        // accepted.
        other.create(path("out/third.dbf"), {.fields = {{"ID", FieldType::Numeric, 6, 0},
                                                        {"RPTNAME", FieldType::Character, 60, 0},
                                                        {"RNAME", FieldType::Character, 60, 0}}});
        tables::Table& second = other.create(
            path("out/second.dbf"),
            {.fields = {{"ID", FieldType::Numeric, 6, 0}, {"RNAME", FieldType::Character, 60, 0}}});
        second.append(std::vector<tables::Assignment>{{"rname", Value("Второе поле")}});
        // The right names, but a mark that is text.
        tables::Table& types = other.create(path("out/types.dbf"),
                                            {.fields = {{"RNAME", FieldType::Character, 60, 0},
                                                        {"IS_SEL", FieldType::Character, 3, 0}}});
        types.append(
            std::vector<tables::Assignment>{{"rname", Value("Типы")}, {"is_sel", Value("да")}});
    }
    // The extension is right but the content is no table, so the refusal has to come from reading
    // the file and not from its name.
    std::ofstream(path("out/text.dbf")) << "не таблица, а текст";
    // All four kinds of failure, the missing file included, give the same message, and the count
    // shows that no half-made record stays behind.
    for (const char* file : {"out/third.dbf", "out/text.dbf", "out/missing.dbf", "out/types.dbf"}) {
        std::string error;
        EXPECT_FALSE(importDefinition(s_, *defs_, path(file), error).has_value()) << file;
        EXPECT_EQ(error, "Несоответствие формата файла ...") << file;
        EXPECT_EQ(defs_->recordCount(), 2u) << file;
    }
    std::string error;
    // This comes after the loop because it adds a record, which would upset the count of 2. The
    // file lacks the template name, the program and the mark, and is still taken.
    EXPECT_TRUE(importDefinition(s_, *defs_, path("out/second.dbf"), error).has_value())
        << "rname as the second field is accepted: " << error;
}

}  // namespace
}  // namespace plat::reporting
