// The delivered tables: every table and reference that the program relies on,
// fields wide enough for what banks accept, and form dictionary rows that lead
// to real fields, tags and events.

#include <gtest/gtest.h>

#include <set>

#include "delivered_fixture.h"

namespace plat::core::dictionary {
namespace {

using namespace fixture;
using tables::dbf::FieldType;

TEST(DeliveredData, NamesEveryTableThatTheProgramUses) {
    const char* named[] = {"plat_por", "dogovor", "dover",     "dov_sod", "postav",   "partn",
                           "usern",    "right",   "setuplst",  "reset",   "app_lock", "errinfo",
                           "tetris",   "ax_data", "data_dict", "db_list", "dbfdict",  "cdxdict",
                           "updonly",  "linstan", "event",     "log",     "logw",     "konst",
                           "kons_lst", "konstw",  "konsw_lst", "nom_doc", "subst_n",  "doclst",
                           "lock",     "tblist",  "rpt_id",    "reports", "datasort", "defaults",
                           "grd_data", "filter",  "filtdict",  "out_rep"};
    for (const char* name : named) EXPECT_NE(delivered().table(name), nullptr) << name;
    // The tables shared by every profile lie in the program folder.
    for (const char* name : {"setuplst", "reset", "usern", "errinfo", "app_lock", "tetris"})
        EXPECT_EQ(tableOf(name).place, Place::Program) << name;
    for (const char* name : {"plat_por", "postav", "konst", "nom_doc", "log", "lock"})
        EXPECT_EQ(tableOf(name).place, Place::Profile) << name;
}

TEST(DeliveredData, EveryReferenceHasATagNamedLikeItsField) {
    const char* references[] = {
        "plat_por.fr_id",   "plat_por.p_id", "dogovor.p_id",   "dogovor.f_id",    "dover.firm_kod",
        "dover.plat_kod",   "dover.sot_kod", "dover.pos_kod",  "nom_doc.kodf",    "dov_sod.id",
        "partn.parent_kod", "reports.r_id",  "log.event_id",   "log.user_id",     "logw.event_id",
        "logw.user_id",     "right.pid",     "usern.group_id", "errinfo.user_id", "postav.cen_id",
        "konst.id",         "kons_lst.id",   "rpt_id.r_id",    "event.id",        "log.event_date"};
    for (std::string ref : references) {
        size_t dot = ref.find('.');
        const TableDef& t = tableOf(ref.substr(0, dot));
        std::string field = ref.substr(dot + 1);
        ASSERT_NE(t.field(field), nullptr) << ref;
        const tables::TagRequest* tag = tagOf(t, field);
        ASSERT_NE(tag, nullptr) << ref;
        EXPECT_EQ(text::lower(tag->key), field) << ref;
        EXPECT_TRUE(tag->filter.empty()) << ref;
    }
}

TEST(DeliveredData, FieldsHoldTheLongestValuesThatBanksAccept) {
    const std::pair<const char*, int> widths[] = {
        {"plat_por.plat_b", 160},   {"plat_por.pol_b", 160},  {"plat_por.plat_inn", 12},
        {"plat_por.pol_inn", 12},   {"plat_por.plat_kpp", 9}, {"plat_por.pol_kpp", 9},
        {"plat_por.plat_s", 20},    {"plat_por.pol_ks", 20},  {"plat_por.plat_bik", 9},
        {"plat_por.sod_plat", 210}, {"plat_por.kodd", 25},    {"plat_por.rez", 35},
        {"plat_por.kbk", 20},       {"plat_por.okato", 11},   {"plat_por.op", 2},
        {"plat_por.nper", 10},      {"plat_por.pnd", 15},     {"plat_por.tpl", 2},
        {"postav.name", 160},       {"postav.inn", 12},       {"postav.kpp", 9},
        {"postav.s_r_sch_21", 20},  {"postav.s_mfo2", 9}};
    for (const auto& [ref, width] : widths) {
        std::string s = ref;
        const auto* f = tableOf(s.substr(0, s.find('.'))).field(s.substr(s.find('.') + 1));
        ASSERT_NE(f, nullptr) << ref;
        EXPECT_GE(f->width, width) << ref;
    }
    // A partner's form of ownership and name, joined by a blank, fits the
    // documents' name fields whole.
    int joined =
        tableOf("postav").field("fsname")->width + 1 + tableOf("postav").field("name")->width;
    for (const char* f : {"plat", "pol"}) EXPECT_GE(tableOf("plat_por").field(f)->width, joined);
    for (const char* f : {"firma", "platel", "sotrud", "postav"})
        EXPECT_GE(tableOf("dover").field(f)->width, joined);
    const auto* sum = tableOf("plat_por").field("summa");
    EXPECT_EQ(sum->decimals, 2);
    EXPECT_GE(sum->width - 1, 18);  // 18 digits besides the point
}

TEST(DeliveredData, FormDictionaryRowsLeadToRealFieldsTagsAndEvents) {
    std::set<int64_t> events;
    for (const auto& v : column("event", "id")) events.insert(whole(v));
    int64_t locks = static_cast<int64_t>(delivered().rowsOf("lock")->rows.size());
    const Rows* rows = delivered().rowsOf("data_dict");
    ASSERT_NE(rows, nullptr);
    for (const auto& alias : column("data_dict", "f_name")) {
        auto row = rowWhere("data_dict", "f_name", alias);
        std::string name = trimmed(alias);
        const TableDef& t = tableOf(name);
        auto taggedField = [&](const std::string& table, const values::Value& field) {
            std::string f = trimmed(field);
            if (f.empty()) return;
            EXPECT_NE(tableOf(table).field(f), nullptr) << name << ": " << table << "." << f;
            EXPECT_NE(tagOf(tableOf(table), f), nullptr) << name << ": " << table << "." << f;
        };
        taggedField(name, row["id_field"]);
        taggedField(name, row["parent_id"]);
        if (!trimmed(row["f2_name"]).empty())
            taggedField(trimmed(row["f2_name"]), row["id2_field"]);
        if (!trimmed(row["f3_name"]).empty())
            taggedField(trimmed(row["f3_name"]), row["id3_field"]);
        for (const char* key : {"event_new", "event_edit", "event_del"}) {
            int64_t id = whole(row[key]);
            if (id != 0) {
                EXPECT_TRUE(events.count(id)) << name << " " << key << " " << id;
            }
        }
        EXPECT_LE(whole(row["lock_num"]), locks) << name;
        if (row["is_sdata"].logical()) {
            const auto* date = t.field(trimmed(row["sdataname"]));
            ASSERT_NE(date, nullptr) << name;
            EXPECT_EQ(date->type, FieldType::Date) << name;
        }
        std::string relations = trimmed(row["relation"]);
        size_t start = 0;
        while (!relations.empty() && start <= relations.size()) {
            size_t comma = relations.find(',', start);
            std::string entry = relations.substr(start, comma - start);
            size_t dot = entry.find('.');
            ASSERT_NE(dot, std::string::npos) << entry;
            ASSERT_NE(delivered().table(entry.substr(0, dot)), nullptr) << entry;
            EXPECT_NE(tagOf(tableOf(entry.substr(0, dot)), entry.substr(dot + 1)), nullptr)
                << entry;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
}

TEST(DeliveredData, DocumentsObeyThePeriodAndPartnersAreGuardedByTheirReferences) {
    for (auto [table, date] :
         {std::pair{"plat_por", "data"}, {"dogovor", "d_data"}, {"dover", "data"}}) {
        auto row = rowWhere("data_dict", "f_name", values::Value(table));
        ASSERT_FALSE(row.empty()) << table;
        EXPECT_TRUE(row["is_sdata"].logical()) << table;
        EXPECT_EQ(trimmed(row["sdataname"]), date) << table;
        EXPECT_NE(whole(row["event_new"]), 0) << table;
        EXPECT_NE(whole(row["event_edit"]), 0) << table;
        EXPECT_NE(whole(row["event_del"]), 0) << table;
    }
    auto partner = rowWhere("data_dict", "f_name", values::Value("postav"));
    std::string relation = trimmed(partner["relation"]);
    std::set<std::string> listed;
    for (size_t start = 0;;) {
        size_t comma = relation.find(',', start);
        listed.insert(relation.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const std::set<std::string> referring = {"plat_por.p_id", "plat_por.fr_id", "dogovor.p_id",
                                             "dogovor.f_id",  "dover.firm_kod", "dover.plat_kod",
                                             "dover.sot_kod", "dover.pos_kod",  "nom_doc.kodf"};
    EXPECT_EQ(listed, referring);
    auto detail = rowWhere("data_dict", "f_name", values::Value("dover"));
    EXPECT_EQ(trimmed(detail["f3_name"]), "dov_sod");
    EXPECT_EQ(trimmed(detail["id3_field"]), "id");
    auto groups = rowWhere("data_dict", "f_name", values::Value("partn"));
    EXPECT_EQ(trimmed(groups["parent_id"]), "parent_kod");
    for (const char* t : {"postav", "partn", "usern", "reports", "datasort", "defaults"})
        EXPECT_FALSE(rowWhere("data_dict", "f_name", values::Value(t)).empty()) << t;
}

}  // namespace
}  // namespace plat::core::dictionary
