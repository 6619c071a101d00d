/*
 * Adds a second profile and the sample's users to an installation, or no rows at all. addPeople
 * first scans the users and the profiles for the names it would use and returns an empty result on
 * a match, then copies the profile's folder, and only then writes its rows in one transaction. It
 * works in a data session of its own, apart from the caller's. The copy takes the tables with
 * whatever they hold, which is why it must run before the first profile is filled.
 */
#include "app/sample/users.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/dictionary/password_checksum.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::app::sample {

namespace {

using values::Value;

/// The rights text of the denied codes.
std::string denying(std::initializer_list<int> codes) {
    // Each code stands between commas, so that ",30," cannot be found inside 230: the codes 230
    // and 240 give ",0,230,240,".
    std::string text = ",0,";
    for (int code : codes) text += std::to_string(code) + ",";
    return text;
}

struct Person {
    std::string name;
    std::string fullName;
    bool group = false;
    int64_t groupId = 0;
    std::string profile;  // default profile; on a per-profile row the one it applies to
    std::string rights;
};

std::string groupIdText(int64_t id) {
    if (id == 0) return {};
    // Right-aligned to five places: 7 becomes four spaces and "7". The min keeps the unsigned
    // subtraction from wrapping when there are more than five digits, which are then kept whole.
    const std::string digits = std::to_string(id);
    return std::string(5 - std::min<size_t>(5, digits.size()), ' ') + digits;
}

bool copyProfile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // An existing folder is left alone, and the false answer makes addPeople write no rows either.
    if (std::filesystem::exists(to)) return false;
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        // Lower-cased for the comparison only: a POSTAV.DBF is copied too, under its name as it
        // stands.
        const std::string extension = values::toLower(entry.path().extension().string());
        if (extension == ".dbf" || extension == ".cdx" || extension == ".fpt")
            std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    }
    return true;
}

}  // namespace

SamplePeople addPeople(const std::string& program, const std::string& mainFolder) {
    SamplePeople added;
    tables::DataSession session;
    tables::Table& users = session.open(program + "/usern.dbf");
    tables::Table& profiles = session.open(program + "/setuplst.dbf");

    int64_t largest = 0;
    std::string password;
    for (users.goTop(); !users.eof(); users.skip()) {
        const std::string name = values::trimmedText(users.value("name"));
        if (name == kSampleGroup || name == kGroupMember || name == kRestrictedUser) return added;
        largest = std::max(largest, users.value("id").number().toInt64());
        if (password.empty()) password = values::trimmedText(users.value("password"));
    }
    for (profiles.goTop(); !profiles.eof(); profiles.skip())
        if (values::trimmedText(profiles.value("setupname")) == kSecondProfile) return added;

    const std::filesystem::path second = std::filesystem::path(program) / kSecondProfile;
    if (!copyProfile(mainFolder, second)) return added;

    // With 5 as the largest id in use the group gets 6, the member 7 and the restricted user 8.
    // Two rows carry that last id, told apart by their profile; the second has no name and is
    // therefore given an empty password field.
    const int64_t groupId = largest + 1;
    const int64_t member = largest + 2;
    const int64_t restricted = largest + 3;
    struct Row {
        int64_t id;
        Person person;
    };
    const std::vector<Row> rows = {
        {groupId,
         {.name = kSampleGroup,
          .fullName = "Бухгалтерия: без администрирования",
          .group = true,
          .profile = "main",
          .rights = denying({230, 240, 320, 330, 340})}},
        // A member keeps no default profile of its own ("?"): its group's applies.
        {member,
         {.name = kGroupMember,
          .fullName = "Смирнова Анна Петровна",
          .groupId = groupId,
          .profile = "?"}},
        {restricted,
         {.name = kRestrictedUser,
          .fullName = "Кузнецов Игорь Олегович",
          .profile = "main",
          .rights = denying({500, 601, 602, 610, 618, 622, 625, 320, 683, 720})}},
        // In the second profile the cashier does not touch contracts and powers.
        {restricted,
         {.profile = kSecondProfile,
          .rights = denying({401, 402, 500, 601, 602, 610, 618, 320, 683, 720})}},
    };

    tables::Transaction transaction;
    profiles.append(std::vector<tables::Assignment>{
        {"setupname", Value(std::string(kSecondProfile))},
        {"pathstr", Value("$" + std::string(kSecondProfile) + "/;$")}});
    for (const Row& row : rows) {
        const Person& p = row.person;
        // The checksum below is made from this text, after the replacement: rights, name and id
        // must go into crc exactly as the row stores them.
        const std::string rights = p.rights.empty() ? ",0," : p.rights;
        users.append(std::vector<tables::Assignment>{
            {"id", Value(row.id)},
            {"name", Value(p.name)},
            {"full_name", Value(p.fullName)},
            {"password", Value(p.name.empty() ? std::string() : password)},
            {"isgroup", Value(p.group)},
            {"group_id", Value(groupIdText(p.groupId))},
            {"profil", Value(p.profile)},
            {"user_right", Value(rights)},
            {"crc", Value(core::userRowChecksum(rights, p.name, static_cast<long>(row.id)))},
            {"us_off", Value(false)}});
        ++added.users;
    }
    transaction.commit();
    // Set only after the commit, so a name here means that the rows are stored.
    added.secondProfile = kSecondProfile;
    return added;
}

}  // namespace plat::app::sample
