/*
 * Logs users in through Store_User_dat and checks which rights, group and profile the application
 * ends up with. The rows of usern play three parts: a user, a group that users name by its id, and
 * a per-profile row that shares an id and replaces the rights within one profile. SetUp writes
 * these rows, login() finds a user by name and activates that record, and the tests read the
 * outcome from app_. The profile open before the login matters, because it decides which
 * per-profile row applies.
 */
#include "core/app/user_activation.h"

#include <array>

#include "app_fixture.h"

namespace plat::core::testing {
namespace {

using values::Value;

/// Users, a group and per-profile rows over two profiles, "main" and
/// "second" (the same folders).
class ActivationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        {
            tables::DataSession s;
            // Both profiles lead to the folder main, so a change of profile shows in the name and
            // the rights while the tables stay the same.
            s.open(program() + "/setuplst.dbf")
                .append(std::array{tables::Assignment{"setupname", Value("second")},
                                   tables::Assignment{"pathstr", Value("$main/;$")}});
        }
        app_ = start();
        usern_ = &app_->session().open("usern");
        // A per-profile row with the group's id comes before the group itself.
        add(50, "", {.right = ",0,7,", .profil = "second"});
        // The profile field lists the allowed profiles, one quoted name a line; profil instead
        // ties a row to a single profile.
        add(50, "бухгалтерия", {.right = ",0,5,", .profile = "\"main\"\r\n\"second\""});
        add(60, "кассир", {.group = "50", .right = ",0,9,"});
        add(61, "одиночка", {.right = ",0,3,", .profile = "\"second\"", .profil = "second"});
        // Group 999 does not exist, so the result Disabled shows that the off mark is tested
        // before the group.
        add(62, "выключен", {.group = "999", .off = true});
        add(63, "сирота", {.group = "404"});
        add(64, "чужой", {.right = ",0,", .profile = "\"третий\""});
    }
    struct Row {
        std::string group, right, profile, profil;
        bool off = false;
    };
    void add(int id, const std::string& name, const Row& r) {
        usern_->append(std::array{tables::Assignment{"id", Value(id)},
                                  tables::Assignment{"name", Value(name)},
                                  tables::Assignment{"group_id", Value(r.group)},
                                  tables::Assignment{"user_right", Value(r.right)},
                                  tables::Assignment{"profile", Value(r.profile)},
                                  tables::Assignment{"profil", Value(r.profil)},
                                  tables::Assignment{"us_off", Value(r.off)}});
    }
    // Activates the first row in table order with this name, the table standing on it during the
    // call. The added blank meets the field's padding, so a longer name that begins alike does not
    // match. Alerts stay on, and an unknown name throws.
    Activation login(const std::string& name, bool lnogroup = false) {
        for (usern_->goTop(); !usern_->eof(); usern_->skip())
            if (usern_->value("name").text().rfind(name + " ", 0) == 0)
                return Store_User_dat(*app_, *usern_, false, lnogroup);
        throw std::runtime_error("no user " + name);
    }
    std::unique_ptr<aplication> app_;
    // Not owned: the table belongs to the session of app_ and can be used only while app_ lives.
    tables::Table* usern_ = nullptr;
};

TEST_F(ActivationTest, GroupMemberGetsTheGroupsRightsAndProfile) {
    EXPECT_EQ(login("кассир"), Activation::Done);
    EXPECT_EQ(app_->usergroup_id, 50);
    // Group 50 gives right 5 in place of the user's own 9. The stored list has one more comma at
    // its end than the field.
    EXPECT_EQ(app_->cright, ",0,5,,") << "the group's row, never its per-profile row";
    EXPECT_EQ(app_->profilname(), "main");
    EXPECT_TRUE(app_->isright(5));
    EXPECT_FALSE(app_->isright(9));
}

TEST_F(ActivationTest, PerProfileRowAppliesInTheProfileEnteredAtLogin) {
    app_->setProfilname("second");
    EXPECT_EQ(login("кассир"), Activation::Done);
    EXPECT_EQ(app_->profilname(), "second");
    // With second open beforehand, the row with id 50 and profil second supplies right 7 instead
    // of the group's 5.
    EXPECT_EQ(app_->cright, ",0,7,,");
}

// A per-profile row may replace the rights of one member of a group: it is
// found by the member's own id before the group's, and its own allowed
// profiles apply as the profile choice would apply them.
TEST_F(ActivationTest, MembersOwnPerProfileRowComesBeforeTheGroups) {
    add(60, "", {.right = ",0,8,", .profile = "\"second\"", .profil = "second"});
    app_->setProfilname("second");
    EXPECT_EQ(login("кассир"), Activation::Done);
    EXPECT_EQ(app_->cright, ",0,8,,");
    EXPECT_EQ(app_->usergroup_id, 50) << "still the group's named row";
    EXPECT_EQ(app_->profilname(), "second");

    // The row is chosen while second is open and supplies right 4; its own list then allows only
    // main, so the login ends in that profile with those rights.
    add(61, "", {.right = ",0,4,", .profile = "\"main\"", .profil = "second"});
    EXPECT_EQ(login("одиночка"), Activation::Done);
    EXPECT_EQ(app_->cright, ",0,4,,");
    EXPECT_EQ(app_->profilname(), "main") << "the row allows only main";
}

TEST_F(ActivationTest, OwnRightsWithoutTheGroupLookup) {
    // With lnogroup set, the user's own row counts: its id 60 becomes the group id and its right 9
    // applies.
    EXPECT_EQ(login("кассир", true), Activation::Done);
    EXPECT_EQ(app_->usergroup_id, 60);
    EXPECT_EQ(app_->cright, ",0,9,,");
    EXPECT_EQ(login("одиночка"), Activation::Done);
    // The login moves the application out of main, since this user may enter only second.
    EXPECT_EQ(app_->profilname(), "second");
    EXPECT_EQ(app_->cright, ",0,3,,");
}

TEST_F(ActivationTest, RefusalsChangeNothing) {
    // Known values set beforehand make visible whether a refused login has written rights or
    // group.
    app_->cright = ",0,1,";
    app_->usergroup_id = 1;
    EXPECT_EQ(login("выключен"), Activation::Disabled) << "before the group is looked up";
    EXPECT_EQ(login("сирота"), Activation::Refused);
    const std::string path = app_->session().searchPath();
    EXPECT_EQ(login("чужой"), Activation::Refused);
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{"Пользователь отключен ...",
                                        "Осутствует группа ,присвоенная пользователю !!!",
                                        "У вас нет прав для работы с каким либо профилем !!!"}));
    EXPECT_EQ(app_->cright, ",0,1,");
    EXPECT_EQ(app_->usergroup_id, 1);
    EXPECT_EQ(app_->profilname(), "main");
    EXPECT_EQ(app_->session().searchPath(), path);
    messages_.alerts.clear();
    // Walks to the user by hand because login() always passes false for the argument that silences
    // the alerts. The loop has no test for the end of the table and relies on the row 63 that
    // SetUp adds.
    for (usern_->goTop(); usern_->value("id") != Value(63); usern_->skip()) {
    }
    EXPECT_EQ(Store_User_dat(*app_, *usern_, true), Activation::Refused);
    EXPECT_TRUE(messages_.alerts.empty()) << "silenced";
}

}  // namespace
}  // namespace plat::core::testing
