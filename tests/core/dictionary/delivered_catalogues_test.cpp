// The delivered catalogues hold what the code expects: the rights tree, the
// administrator, the constants, report and document kinds, toolbars and the
// fields of the filter dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "delivered_fixture.h"
#include "platform/expr/expression.h"

namespace plat::core::dictionary {
namespace {

using namespace fixture;
using tables::dbf::FieldType;

TEST(DeliveredData, RightsCatalogueIsATreeHoldingEveryTestedCode) {
    const int tested[] = {100, 400, 500, 200, 300, 210, 220, 230, 240, 320, 330, 340, 720, 401,
                          402, 616, 600, 601, 610, 602, 614, 615, 617, 619, 618, 620, 621, 622,
                          623, 624, 625, 684, 685, 687, 686, 722, 725, 161, 162, 683, 637};
    std::map<int64_t, int64_t> parent;
    for (const auto& id : column("right", "id")) {
        auto row = rowWhere("right", "id", id);
        EXPECT_TRUE(parent.emplace(whole(id), whole(row["pid"])).second) << whole(id);
        EXPECT_FALSE(trimmed(row["name"]).empty()) << whole(id);
    }
    for (int code : tested) EXPECT_TRUE(parent.count(code)) << code;
    for (const auto& [id, pid] : parent) {
        int64_t at = pid;
        for (size_t steps = 0; at != 0; ++steps) {
            ASSERT_TRUE(parent.count(at)) << id << " has a missing parent " << at;
            ASSERT_LT(steps, parent.size()) << id << " lies on a cycle";
            at = parent[at];
        }
    }
}

TEST(DeliveredData, OneAdministratorWithNothingDeniedAndOneProfile) {
    auto users = column("usern", "name");
    ASSERT_EQ(users.size(), 1u);
    auto admin = rowWhere("usern", "name", users[0]);
    EXPECT_EQ(trimmed(admin["name"]), "admin");
    EXPECT_EQ(trimmed(admin["user_right"]), ",0,");
    EXPECT_FALSE(admin["us_off"].logical());
    EXPECT_FALSE(admin["isgroup"].logical());
    EXPECT_TRUE(trimmed(admin["group_id"]).empty());
    // No password in the clear: the set-up stores the checksum of the setting.
    EXPECT_TRUE(trimmed(admin["password"]).empty());
    EXPECT_FALSE(delivered().setting("default_user_password").empty());
    auto profiles = column("setuplst", "setupname");
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(trimmed(profiles[0]), trimmed(admin["profil"]));
}

TEST(DeliveredData, ConstantsTheCodeMirrorsAndNamesHaveTypedDefaults) {
    struct Constant {
        int id;
        values::Type type;
        const char* property;  // "" when none
    };
    const Constant constants[] = {{2, values::Type::Date, ""},
                                  {48, values::Type::Logical, ""},
                                  {82, values::Type::Logical, "isnumrazd"},
                                  {141, values::Type::Text, ""},
                                  {143, values::Type::Text, ""},
                                  {158, values::Type::Logical, "inc_set"},
                                  {168, values::Type::Logical, ""},
                                  {179, values::Type::Date, "stop_data"},
                                  {180, values::Type::Logical, "use_ole_db"},
                                  {184, values::Type::Text, ""}};
    for (const auto& c : constants) {
        auto row = rowWhere("kons_lst", "id", values::Value(c.id));
        ASSERT_FALSE(row.empty()) << c.id;
        if (*c.property) {
            EXPECT_EQ(trimmed(row["scr_prop"]), c.property) << c.id;
        }
        auto program = expr::compile(trimmed(row["defvalue"]), expr::NoNames());
        EXPECT_EQ(program.evaluate().type(), c.type) << c.id;
    }
    std::set<std::string> mirrored;
    for (const auto& v : column("kons_lst", "scr_prop")) mirrored.insert(trimmed(v));
    for (const char* p : {"stop_data", "firmdef", "isnumrazd", "inc_set", "use_ole_db",
                          "dup_report", "scan_end", "ScanEnabled", "Scan_start"})
        EXPECT_TRUE(mirrored.count(p)) << p;
    for (const auto& id : column("kons_lst", "id")) {
        auto row = rowWhere("kons_lst", "id", id);
        EXPECT_NO_THROW(expr::compile(trimmed(row["defvalue"]), expr::NoNames())) << whole(id);
    }
}

TEST(DeliveredData, KindsToolbarsAndFilterFields) {
    std::set<int64_t> kinds;
    for (const auto& v : column("rpt_id", "r_id")) kinds.insert(whole(v));
    for (int kind : {1, 2, 15, 16, 17, 18, 27}) EXPECT_TRUE(kinds.count(kind)) << kind;
    std::set<std::string> documents;
    for (const auto& v : column("doclst", "kod")) documents.insert(trimmed(v));
    EXPECT_EQ(documents, (std::set<std::string>{"30", "31"}));
    EXPECT_EQ(trimmed(rowWhere("tblist", "tbname", values::Value("tbedit"))["tbvar"]), "oEdit");
    EXPECT_EQ(trimmed(rowWhere("tblist", "tbname", values::Value("tblocate"))["tbvar"]), "olocate");
    EXPECT_FALSE(rowWhere("tblist", "tbname", values::Value("windowsbar")).empty());

    const std::map<int64_t, FieldType> types = {{1, FieldType::Character},
                                                {2, FieldType::Numeric},
                                                {3, FieldType::Logical},
                                                {4, FieldType::Date}};
    std::set<std::string> ids;
    for (const auto& id : column("filtdict", "id")) {
        auto row = rowWhere("filtdict", "id", id);
        EXPECT_TRUE(ids.insert(trimmed(id)).second) << trimmed(id);
        const TableDef* t = delivered().table(trimmed(row["dbf_name"]));
        ASSERT_NE(t, nullptr) << trimmed(id);
        const auto* f = t->field(trimmed(row["fld_name"]));
        ASSERT_NE(f, nullptr) << trimmed(id);
        EXPECT_EQ(f->type, types.at(whole(row["fld_type"]))) << trimmed(id);
        auto count = [](const std::string& s) {
            return s.empty() ? 0 : std::count(s.begin(), s.end(), ',') + 1;
        };
        std::string exps = trimmed(row["list_exp"]);
        if (!exps.empty()) {
            EXPECT_EQ(count(exps), count(trimmed(row["list_value"]))) << trimmed(id);
        }
    }
}

}  // namespace
}  // namespace plat::core::dictionary
