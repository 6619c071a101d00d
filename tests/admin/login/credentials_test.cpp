/*
 * Drives the login, lock and password-change functions against a real user table, with no form in
 * between. The base fixture starts the program, opens "usern" through its session and appends rows
 * that each set up one case. The tests then call the functions and check three places: the user
 * fields of the application, the stored rows and the alerts. The derived fixture logs a user in
 * first, because a password change works on the current user. Alerts pile up from call to call, so
 * the loops empty the list before each attempt.
 */
#include "admin/login/credentials.h"

#include <array>
#include <optional>

#include "../../core/app/app_fixture.h"
#include "core/dictionary/password_checksum.h"
#include "core/services/data_utilities.h"
#include "core/settings/settings_file.h"

namespace plat::admin {
namespace {

using core::passwordChecksum;
using values::Value;

/// The delivered administrator (password "1"), a group with a member, a
/// per-profile row with an empty name and the checksum of an empty password,
/// a user switched off and one whose group has gone.
class CredentialsTest : public core::testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app_ = start();
        // The table is reached through the session inside app_, so the program must be started
        // first, and app_ must live as long as usern_ is used.
        usern_ = &app_->session().open("usern");
        add({.id = 50, .name = "бухгалтерия", .password = "группа", .group = true});
        add({.id = 60, .name = "Кассир", .password = "секрет", .groupId = "50"});
        // Shares id 60 with the named row above. A lookup by id alone could land here, where the
        // empty password matches; several tests below try exactly that.
        add({.id = 60, .name = "", .password = "", .profil = "main"});
        add({.id = 61, .name = "выключен", .password = "пароль", .off = true});
        add({.id = 62, .name = "сирота", .password = "пароль", .groupId = "404"});
    }
    struct Row {
        int id;
        std::string name, password;
        bool group = false;
        std::string groupId, profil;
        bool off = false;
    };
    // Stores the checksum, never the plain password, and gives the same rights text to users and
    // groups alike.
    void add(const Row& r) {
        usern_->append(std::array{
            tables::Assignment{"id", Value(r.id)}, tables::Assignment{"name", Value(r.name)},
            tables::Assignment{"password", Value(passwordChecksum(r.password))},
            tables::Assignment{"isgroup", Value(r.group)},
            tables::Assignment{"group_id", Value(r.groupId)},
            tables::Assignment{"profil", Value(r.profil)},
            tables::Assignment{"user_right", Value(",0,7,")},
            tables::Assignment{"us_off", Value(r.off)}});
    }
    void removeUser(const std::string& name) {
        // The mark falls on the current row, so the move has to come first.
        usern_->go(findUserRow(*usern_, name));
        usern_->markDeleted();
    }
    // Scans from the top and skips rows with an empty name: for id 60 the nameless row would
    // otherwise answer with the checksum of an empty password. "(none)" makes a missing row
    // visible in a failed comparison. The scan moves the table's current row.
    std::string storedPassword(int id) {
        for (usern_->goTop(); !usern_->eof(); usern_->skip())
            if (usern_->value("id") == Value(id) &&
                !values::trimmedText(usern_->value("name")).empty())
                return values::trimmedText(usern_->value("password"));
        return "(none)";
    }

    std::unique_ptr<core::aplication> app_;
    tables::Table* usern_ = nullptr;
};

// The wrong-looking cases mostly carry the right password, so the name or the row is what refuses
// them. "Admin" with "1" fails on the capital letter, the group cannot log in as a user, and an
// empty name with an empty password must not match the nameless row. "СЕКРЕТ" shows that case
// counts in passwords too.
TEST_F(CredentialsTest, TheLoginTakesOnlyAUserRowWithItsOwnPassword) {
    struct Case {
        const char* name;
        const char* password;
        LoginResult result;
        const char* message;  // nullptr: none
    } cases[] = {
        {"admin", "2", LoginResult::WrongPassword, "Ошибка при вводе пароля ..."},
        {"Admin", "1", LoginResult::NoSuchUser, "Нет пользователя с таким именем ..."},
        {"", "", LoginResult::NoSuchUser, "Нет пользователя с таким именем ..."},
        {"бухгалтерия", "группа", LoginResult::NoSuchUser, "Нет пользователя с таким именем ..."},
        {"выключен", "пароль", LoginResult::Disabled, "Пользователь отключен ..."},
        {"сирота", "пароль", LoginResult::Refused,
         "Осутствует группа ,присвоенная пользователю !!!"},
        {"Кассир", "СЕКРЕТ", LoginResult::WrongPassword, "Ошибка при вводе пароля ..."},
    };
    for (const Case& c : cases) {
        messages_.alerts.clear();
        EXPECT_EQ(logIn(*app_, *usern_, c.name, c.password, nullptr), c.result) << c.name;
        // Comparing the whole list proves that one alert came, not just that the expected one is
        // among them.
        EXPECT_EQ(messages_.alerts, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(app_->user_id, 0) << c.name << ": no attempt but a good one sets the user";
        EXPECT_TRUE(app_->user_name.empty()) << c.name;
    }
}

TEST_F(CredentialsTest, AGoodLoginSetsTheUserAndRemembersTheName) {
    os::IniFile settings = core::settingsFile(work() + "/plat_por.ini");
    // Spaces around both entries are dropped: "  Кассир " becomes "Кассир", and the checksum
    // checked below is that of "секрет" without them.
    EXPECT_EQ(logIn(*app_, *usern_, "  Кассир ", " секрет ", &settings), LoginResult::LoggedIn);
    EXPECT_EQ(app_->user_id, 60);
    EXPECT_EQ(app_->user_name, "Кассир");
    EXPECT_EQ(app_->usergroup_id, 50) << "the group's rights apply";
    EXPECT_EQ(core::readUserDefault(settings), "Кассир");
    EXPECT_EQ(loginChecksum(*app_), passwordChecksum("секрет"));
    EXPECT_TRUE(messages_.alerts.empty());

    // A failed change of user leaves the one before in place.
    EXPECT_EQ(logIn(*app_, *usern_, "admin", "нет", &settings), LoginResult::WrongPassword);
    EXPECT_EQ(app_->user_name, "Кассир");
    EXPECT_EQ(app_->cright, ",0,7,,");
    EXPECT_EQ(core::readUserDefault(settings), "Кассир");
}

TEST_F(CredentialsTest, TheLockOpensOnlyToTheUsersPassword) {
    ASSERT_EQ(logIn(*app_, *usern_, "Кассир", "секрет", nullptr), LoginResult::LoggedIn);
    // "группа" is the password of the user's group, and the empty one belongs to the nameless row
    // with the same id. Neither may open the lock.
    EXPECT_FALSE(unlocks(*app_, *usern_, "группа"));
    EXPECT_FALSE(unlocks(*app_, *usern_, ""));
    EXPECT_TRUE(unlocks(*app_, *usern_, " секрет"));
    EXPECT_TRUE(messages_.alerts.empty());
}

// With the row gone, unlocks() falls back on the checksum kept from the login. The nameless row 60
// is still there, so the empty password is tried again.
TEST_F(CredentialsTest, ADeletedRowLeavesTheLockToThePasswordOfTheLogin) {
    ASSERT_EQ(logIn(*app_, *usern_, "Кассир", "секрет", nullptr), LoginResult::LoggedIn);
    removeUser("Кассир");
    EXPECT_FALSE(unlocks(*app_, *usern_, ""));
    EXPECT_FALSE(unlocks(*app_, *usern_, "1"));
    EXPECT_TRUE(unlocks(*app_, *usern_, "секрет"));
    forgetLogin(*app_);
    EXPECT_FALSE(unlocks(*app_, *usern_, "секрет")) << "without a login nothing opens it";
}

TEST_F(CredentialsTest, TheLoginIsRememberedByItsOwnSessionOnly) {
    // A session that ends takes what its login remembered along: the next
    // one knows nothing of it, even where it takes the first one's place.
    std::optional<core::aplication> session;
    // Builds each session in the same optional, hence at the same address. Anything remembered by
    // address would pass to the second session and fail the test.
    const auto begin = [&]() -> tables::Table& {
        session.emplace(options(work()));
        session->createStartProperties();
        core::OpenProfile(*session);
        return session->session().open("usern");
    };
    ASSERT_EQ(logIn(*session, begin(), "Кассир", "секрет", nullptr), LoginResult::LoggedIn);
    session.reset();
    tables::Table& usern = begin();
    EXPECT_TRUE(loginChecksum(*session).empty());
    // Set by hand, without logIn(), so there is a current user but neither a row nor a remembered
    // checksum to compare with.
    session->user_name = "ушедший";  // a user whose row is gone
    EXPECT_FALSE(unlocks(*session, usern, "секрет"));
}

class PasswordChangeTest : public CredentialsTest {
protected:
    void SetUp() override {
        CredentialsTest::SetUp();
        ASSERT_EQ(logIn(*app_, *usern_, "Кассир", "секрет", nullptr), LoginResult::LoggedIn);
        // logRows() asks the session for "log" by name, so that table must be open before a test
        // counts its rows.
        core::open_sysdata(app_->session());
        messages_.alerts.clear();
    }
    size_t logRows(int event) {
        tables::Table& log = app_->session().table("log");
        size_t count = 0;
        // The comparison adds 1 for a matching row and 0 for the others.
        for (log.goTop(); !log.eof(); log.skip()) count += log.value("event_id") == Value(event);
        return count;
    }
};

// " abc " has five characters but three once trimmed, so it is too short. "пароль" and "пароль "
// differ only by a space at the end and still mismatch: the two entries are compared before
// trimming.
TEST_F(PasswordChangeTest, RefusalsKeepThePassword) {
    struct Case {
        const char* first;
        const char* second;
        PasswordChange result;
        const char* message;
    } cases[] = {
        {" abc ", " abc ", PasswordChange::TooShort,
         "Длина пароля должна быть более 3 символов ..."},
        {"Пароль", "пароль", PasswordChange::Mismatch, "Ошибка при вводе пароля ..."},
        {"пароль", "пароль ", PasswordChange::Mismatch, "Ошибка при вводе пароля ..."},
    };
    for (const Case& c : cases) {
        messages_.alerts.clear();
        EXPECT_EQ(changePassword(*app_, app_->session(), *usern_, c.first, c.second), c.result)
            << c.first;
        EXPECT_EQ(messages_.alerts, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(storedPassword(60), passwordChecksum("секрет"));
    EXPECT_EQ(logRows(4), 0u);
}

// Four characters after trimming is the shortest password accepted. It is stored without the
// leading space, as the login with "ключ" confirms.
TEST_F(PasswordChangeTest, FourLettersAreStoredAsTheirChecksumAndLogged) {
    EXPECT_EQ(changePassword(*app_, app_->session(), *usern_, " ключ", " ключ"),
              PasswordChange::Saved);
    EXPECT_EQ(storedPassword(60), passwordChecksum("ключ"));
    EXPECT_EQ(logRows(4), 1u);
    EXPECT_TRUE(messages_.alerts.empty());
    EXPECT_EQ(logIn(*app_, *usern_, "Кассир", "ключ", nullptr), LoginResult::LoggedIn);
}

// The application still holds the user's name after the row is deleted, and the alert takes the
// name from there.
TEST_F(PasswordChangeTest, AGoneRowIsNamed) {
    removeUser("Кассир");
    EXPECT_EQ(changePassword(*app_, app_->session(), *usern_, "новый", "новый"),
              PasswordChange::NoUser);
    EXPECT_EQ(messages_.alerts, std::vector<std::string>{"Нет пользователя Кассир"});
}

TEST_F(PasswordChangeTest, AFailedLogWritesNoPassword) {
    // The log can be read but not written: the password must not be kept
    // without its event.
    app_->session().close("log");
    app_->session().open("log", {.readOnly = true});
    EXPECT_ANY_THROW(changePassword(*app_, app_->session(), *usern_, "новый", "новый"));
    EXPECT_EQ(storedPassword(60), passwordChecksum("секрет"));
    // The lock still takes the old password, so the failed change has left the user able to get
    // back in.
    EXPECT_TRUE(unlocks(*app_, *usern_, "секрет"));
}

}  // namespace
}  // namespace plat::admin
