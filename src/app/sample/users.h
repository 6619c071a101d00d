#pragma once
// The people of a sample installation: a second data profile "filial"
// (its own folder beside the first, laid out as the first profile is while
// it is still empty), a group of users with rights denied to all its
// members, a member of it, and a user of its own whose rights are partly
// denied, with a stricter list for the second profile.  Every sample user
// has the password that new users get, as the administrator has it at the
// first start.
//
// Nothing is written when the users table already holds a name the sample
// uses, nor a profile of that name.

#include <cstdint>
#include <string>

namespace plat::app::sample {

struct SamplePeople {
    std::string secondProfile;  // the name of the second profile; empty: none added
    int64_t users = 0;          // rows added to usern (users, groups, per-profile rows)
};

/// The second profile's name and the sample's user names, as the tests and
/// the README name them.
inline constexpr const char* kSecondProfile = "filial";
inline constexpr const char* kSampleGroup = "Бухгалтерия";
inline constexpr const char* kGroupMember = "buh";
inline constexpr const char* kRestrictedUser = "kassir";

/// Copies the empty first profile `mainFolder` into the second one, lists
/// it in setuplst and adds the users; `program` is the program folder.
/// Call it before the first profile is filled.
SamplePeople addPeople(const std::string& program, const std::string& mainFolder);

}  // namespace plat::app::sample
