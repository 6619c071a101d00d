#pragma once
// The start gates: before a session may begin, the administrator's entry
// lock, the data profile (which sets the search path), the data-dictionary
// version (an upgrade of every profile ends the start), the recovery after
// sessions that ended abnormally (which ends the start too, and runs only
// while no other copy runs), and the presence of every data file.  Each
// gate tells the user why it fails through core/ui/interaction.h.

#include <optional>
#include <string>
#include <vector>

#include "core/upkeep/set_aside.h"

namespace plat::core {

class aplication;

/// start_prog: the five gates in order; true when every one passed.
bool start_prog(aplication& app);

/// TestAdminLock: true when no administrator holds the entry lock and
/// `lock_flag` is not set.  It only tests the lock, never takes it, so
/// starts at the same moment never see each other's test.
bool TestAdminLock(aplication& app);

struct ProfileChoice {
    /// Leave profilname as it is.
    bool keepName = false;
    /// Allowed profile names, each in double quotes; empty: all.
    std::string allowed;
    /// The profile to prefer; empty: the current one.
    std::string preferred;
};

/// OpenProfile: sets the search path to the chosen profile's folders and
/// (unless keepName) assigns its name.  False, with the message, when the
/// profile list is missing or no allowed profile exists.
bool OpenProfile(aplication& app, const ProfileChoice& choice = {});

/// The row OpenProfile would choose, without changing anything: its name,
/// or nullopt when the list is missing or no allowed profile exists.
std::optional<std::string> chosenProfile(aplication& app, const ProfileChoice& choice);

/// A row of the profile list: its name and its folder list, trimmed.
struct ProfileEntry {
    std::string name;
    std::string folders;
};

/// The profile list in table order, read through the search path and
/// closed again (so that an upgrade may rebuild it); empty without one.
std::vector<ProfileEntry> profileList(aplication& app);

/// The frame of an upgrade of the profiles (the version gate's and the
/// recovery's), made while the session registry is held exclusively: the
/// shared openings of the program's sessions are set aside and the
/// done-list is made.  At the end the done-list goes, exclusive opening
/// stops being the default and the search path is put back; finish() then
/// opens the set-aside tables again and reports what could not be opened,
/// the destructor does all of it silently.
class UpgradeScope {
public:
    explicit UpgradeScope(aplication& app);
    ~UpgradeScope();
    UpgradeScope(const UpgradeScope&) = delete;
    UpgradeScope& operator=(const UpgradeScope&) = delete;
    void finish();

private:
    aplication& app_;
    std::string searchPath_;
    SetAside aside_;
};

/// Test_Version: true when the dictionary's stamp matches; otherwise runs
/// the upgrade of the profiles (when nobody else runs) and fails.  The
/// stamp is written, and `updonly` erased, only when every profile it
/// covered was upgraded.
bool Test_Version(aplication& app);

/// Test_Exit: true when the session may go on; runs the recovery (and fails)
/// when a dead session is found and nobody else runs.
bool Test_Exit(aplication& app);

/// restore_index: with `reset` open exclusively, rebuilds the profile of
/// every dead session and deletes its row; moves the run time's crash log
/// into the program's own.  True when no rebuild failed.
bool restore_index(aplication& app, const std::string& runtimeLog, const std::string& ownLog);

}  // namespace plat::core
