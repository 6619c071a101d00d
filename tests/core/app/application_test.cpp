/*
 * Checks how the application object starts, answers lookups and mirrors constants, against an
 * installation on disk. Tests of rights and screen properties need only create(), while those that
 * read tables go through start(), which sets the start properties and passes the profile gate
 * first. Lookups are checked for letter case and padding, and for what comes back when nothing
 * matches: some throw, others return a value.
 */
#include "core/app/application.h"

#include <array>

#include "app_fixture.h"
#include "platform/values/codepage.h"

namespace plat::core::testing {
namespace {

using values::Decimal;
using values::Value;

TEST_F(AppTest, RefusesToStartInTheProgramFolder) {
    ApplicationOptions o = options(program() + "/");
    // Counting the added slash, this is the eighth character from the end, so the offset depends
    // on the length of the program folder's name. The path still has to be recognised as the
    // program folder.
    o.workingFolder[o.workingFolder.size() - 8] = 'P';  // another letter case
    EXPECT_EQ(aplication::create(o), nullptr);
    ASSERT_EQ(messages_.alerts.size(), 1u);
    EXPECT_EQ(messages_.alerts[0],
              "Нельзя запускать программу в каталоге \n" + values::toLower(program()));
    EXPECT_NE(aplication::create(options(work())), nullptr);
}

TEST_F(AppTest, RightIsDeniedOnlyWhenItsCodeStandsBetweenCommas) {
    auto app = aplication::create(options(work()));
    // A code matches only as a whole item: 200 is found as ",200,", while 20 is not, although its
    // digits occur inside 200. Zero gives false even though ",0," is in the string.
    app->cright = ",0,200,,";
    EXPECT_TRUE(app->isright(200));
    EXPECT_FALSE(app->isright(20));
    EXPECT_FALSE(app->isright(0));
    EXPECT_FALSE(app->isright(Right::ReportVariants));
    app->cright = ",161,";
    EXPECT_TRUE(app->isright(Right::ReportVariants));
}

TEST_F(AppTest, ScreenPropertiesAreCreatedOnceWhateverTheCase) {
    auto app = aplication::create(options(work()));
    app->createStartProperties();
    EXPECT_EQ(app->screen().get("default_dir"), Value(work()));
    app->store_var("FIRMDEF", 5);
    app->store_var("firmdef", 6);
    EXPECT_EQ(app->screen().get("FirmDef"), Value(6));
    EXPECT_THROW(app->screen().get("nothing"), std::out_of_range);

    app->createScanProperties();
    EXPECT_EQ(app->screen().get("ScanEnabled"), Value(false));
    EXPECT_FALSE(app->screen().has("Scan_start"));
    // The first call found no ScanEnabled and created it as false, without Scan_start. Now that
    // the property exists, the second call takes the other path and adds Scan_start.
    app->createScanProperties();
    EXPECT_EQ(app->screen().get("Scan_start"), Value(-100)) << "the constants gave ScanEnabled";
}

TEST_F(AppTest, TableMetadataByAliasInAnyCase) {
    auto app = start();
    app->openSystemTables();
    tables::Table& dict = app->session().table("data_dict");
    // The padding and capital letter are deliberate: get_dict has to trim and ignore case both in
    // the stored alias and in the one asked for.
    dict.append(std::array{tables::Assignment{"f_name", Value(" Probe ")},
                           tables::Assignment{"id_field", Value("  kod ")},
                           tables::Assignment{"lock_num", Value(7)}});
    dict.append(std::array{tables::Assignment{"f_name", Value("probe")},
                           tables::Assignment{"id_field", Value("second")}});
    EXPECT_EQ(app->get_dict("PROBE  ", "ID_FIELD"), Value("kod")) << "the first row wins";
    EXPECT_EQ(app->get_dict("probe", "f2_name"), Value(""));
    EXPECT_EQ(app->get_dict("probe", "lock_num"), Value(Decimal(7)));
    // An unknown alias yields false, but an unknown column of a known alias throws.
    EXPECT_EQ(app->get_dict("nowhere", "id_field"), Value(false));
    EXPECT_THROW(app->get_dict("probe", "no_such"), std::out_of_range);
    dict.goTop();
    while (dict.value("f_name").text().find("Probe") == std::string::npos) dict.skip();
    dict.markDeleted();
    EXPECT_EQ(app->get_dict("probe", "id_field"), Value("second")) << "deleted rows are skipped";
}

TEST_F(AppTest, MirroredConstantIsRoundedWhileTheTableKeepsItsValue) {
    auto app = start();
    {
        // A session of its own, ended with the block, adds the row before read_konst() reads the
        // list.
        tables::DataSession s;
        tables::Table& list = s.open(program() + "/kons_lst.dbf");
        list.append(std::array{tables::Assignment{"id", Value(990)},
                               tables::Assignment{"scr_prop", Value("probe_n")},
                               tables::Assignment{"defvalue", Value("1.2345")},
                               tables::Assignment{"defround", Value("2")}});
    }
    app->read_konst();
    EXPECT_EQ(app->screen().get("probe_n"), Value(*Decimal::parse("1.23")));
    EXPECT_FALSE(app->session().find("konst")) << "the reload leaves konst closed";
    EXPECT_TRUE(app->screen().has("stop_data"));
    EXPECT_TRUE(app->screen().has("isnumrazd"));
    tables::Table& konst = app->session().open("konst");
    konst.setOrder("id");
    ASSERT_TRUE(konst.seek(Value(990)));
    EXPECT_EQ(konst.value("nvalue"), Value(*Decimal::parse("1.2345")));
    // Rounded to two places, 2.499 becomes 2.50, so the mirrored value shows whether a reload has
    // taken place.
    konst.replace("nvalue", Value(*Decimal::parse("2.499")));
    app->session().close("konst");
    app->setProfilname(app->profilname());
    EXPECT_EQ(app->screen().get("probe_n"), Value(*Decimal::parse("1.23")))
        << "the base class does not reload; plat_por's assignment hook does";
    app->read_konst();
    EXPECT_EQ(app->screen().get("probe_n"), Value(*Decimal::parse("2.50")));
}

}  // namespace
}  // namespace plat::core::testing
