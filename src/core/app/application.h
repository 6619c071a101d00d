#pragma once
// aplication: the application object, one per running program.  It holds
// the session's state (user, denied rights, current profile, own record of
// the session registry), the main data session, the places of the
// installation and the screen properties, and offers the services that
// every screen calls.  The shell owns the main window and runs the start
// road; every step of it that needs no window is a method here.
//
// Places: the program folder holds the program, the profile list, the
// dictionary, the users and the session registry; the working folder is
// this workstation's own and never the program folder.  Both are given
// with the options (the shell finds them), always without a trailing
// slash.
//
// Locks: the one-copy lock of the working folder lives in a data session of
// its own, so that closing the main session's tables never drops it; the
// session's own record of `reset` is locked in the main session.  Every
// lock is tried once; a wait that repeats goes through lock_wait.h.
//
// The object owns its sessions; the Vfs it is given must outlive it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/rights.h"
#include "core/app/screen_properties.h"
#include "platform/os/file.h"
#include "platform/tables/data_session.h"
#include "platform/values/value.h"

namespace plat::core {

struct UpkeepContext;

struct ApplicationOptions {
    /// Base name of the settings file, the main menu and the help file.
    std::string cappname;
    /// Caption of the main window; a second copy names the first by it.
    std::string cmainwindcaption;
    /// The main window's icon file; empty: the default icon.
    std::string icon;
    /// Folder of the running program file.
    std::string programFolder;
    /// The folder the program was started in.
    std::string workingFolder;
    /// Every file is reached through it; nullptr: the real file system.
    os::Vfs* vfs = nullptr;
    /// Machine name and network user name; empty: the system's.
    std::string machineName;
    std::string networkUser;
};

/// What isinstance found.
enum class InstanceResult {
    /// This copy now holds the one-copy lock of its working folder.
    Holding,
    /// Another copy runs in this working folder; it was asked to come to
    /// the front.
    OtherRunning,
};

class aplication {
public:
    /// Init: the object of class `App` (aplication or a class derived from
    /// it), or nullptr after "Нельзя запускать программу в каталоге " when
    /// the working folder is the program folder.
    template <class App = aplication>
    static std::unique_ptr<App> create(ApplicationOptions options) {
        if (!mayStartIn(options)) return nullptr;
        return std::make_unique<App>(std::move(options));
    }
    /// False, after the refusal, when the two folders are one.
    static bool mayStartIn(const ApplicationOptions& options);
    /// Construct through create(), which checks the folders first.
    explicit aplication(ApplicationOptions options);
    /// Destroy: closes the session's own record (close_reset).
    virtual ~aplication();
    aplication(const aplication&) = delete;
    aplication& operator=(const aplication&) = delete;

    // --- properties ---
    std::string cappname;
    std::string cmainwindcaption;
    std::string icon;
    /// Open framework forms; services that need every window closed test 0.
    int ndscount = 0;
    std::string user_name;
    int user_id = 0;
    /// The users-table row whose rights and allowed profiles apply.
    int usergroup_id = 0;
    /// The denied right codes between commas (",0,200,,"); set at login.
    std::string cright;
    /// The checksum of the password the session's user logged in with (or
    /// last set), never the password: the program lock asks for it when the
    /// user's row has gone.  Empty before a login.
    std::string login_checksum;
    /// Record of this session's row in `reset`; 0 for none.
    uint32_t res_rn = 0;
    bool nouser = false;
    bool ismakepath = false;

    const std::string& profilname() const { return profilname_; }
    /// Every assignment runs profilname_assign, also of the same name.
    void setProfilname(std::string_view value) { profilname_assign(std::string(value)); }

    // --- places and sessions ---
    const std::string& programFolder() const { return programFolder_; }
    const std::string& workingFolder() const { return workingFolder_; }
    os::Vfs& vfs() { return vfs_; }
    /// The main data session.
    tables::DataSession& session() { return *session_; }
    ScreenProperties& screen() { return screen_; }
    const ScreenProperties& screen() const { return screen_; }
    /// "machine#user": the workstation as the session registry records it.
    std::string workstation() const;
    /// "machine # user": as the event log records it.
    std::string computerForLog() const;
    /// The context the data-dictionary upkeep works in, over `session`
    /// (the main session when nullptr).
    UpkeepContext upkeepContext(tables::DataSession* session = nullptr);
    /// The sessions that keep tables open for the whole session: the main
    /// one and, once the entry lock was used, the administrator's.  The
    /// start's upgrade and recovery set their shared openings aside.
    std::vector<tables::DataSession*> dataSessions();

    // --- the start road's steps without a window ---
    /// The one-copy lock (linstan in the working folder).
    InstanceResult isinstance();
    /// True once another copy of this working folder has asked this one to
    /// come to the front; the request is consumed.  The shell polls it.
    bool raiseRequested();
    /// Step 1: the screen properties of the start.
    void createStartProperties();
    /// Step 8: erases the scratch files that earlier runs left in the
    /// working folder and in this folder's private scratch folder.
    void clearScratchFiles();
    /// The folder for this working folder's temporary files (created).
    std::string scratchFolder();
    /// Step 13: opens data_dict, Event (order Id, read-only) and Log.
    void openSystemTables();
    /// Step 15: ScanEnabled (false) when the constants gave none, else
    /// Scan_start (-100) when they gave none.
    void createScanProperties();
    /// Step 22: appends this session's row to `reset` already locked.
    void registerSession();
    /// Step 23: Sort_db, Sort_spr and sort_nodef.
    void createSortProperties();

    // --- services ---
    /// True when the right is DENIED; false for the code 0.
    bool isright(int code) const;
    bool isright(Right code) const { return isright(static_cast<int>(code)); }
    /// Add_Log with the event id and the mark.
    void add_log(int event, std::string_view mark = {});
    /// Session end bookkeeping: close_reset, then event 2.
    void exit();
    /// Pack of the shared tables; false when refused.
    bool packfile();
    /// Reindex of the current profile; false when refused or failed.
    bool indfile();
    /// Runs `operation` while `alias` (open in the main session) is held
    /// exclusively; false with "В программе работают другие пользователи"
    /// when it cannot be taken.  Sole use is taken in place, so the table's
    /// locks (this session's own row of `reset` among them) hold throughout;
    /// it comes back shared, on its record.
    bool do_exclusiv(const std::function<void()>& operation, std::string_view alias = "reset");
    bool exclusive_do(const std::function<void()>& operation) {
        return do_exclusiv(operation, "reset");
    }
    /// Holds `reset` exclusively; false (registry closed) with the message.
    bool data_lock();
    /// `reset` shared again, own record locked.
    void data_unlock();
    /// Writes profilname into this session's row of `reset`.
    void openprof();
    /// A value of the table's row of data_dict; false (a logical) when the
    /// dictionary has no row for the alias.  Texts come trimmed.  Throws
    /// std::out_of_range for a key that names no column.
    values::Value get_dict(std::string_view alias, std::string_view key);
    /// Creates the screen property or assigns it.
    void store_var(std::string_view name, values::Value value) {
        screen_.store(name, std::move(value));
    }
    /// Closes this session's row of `reset` (stamped and deleted).
    void close_reset();
    /// Loads every constant mirrored on the main window.
    void read_konst();
    /// The administrator's entry lock.
    bool admin_lock();
    void admin_unlock();

    // --- hooks, true by default ---
    virtual void profilname_assign(std::string value);
    virtual bool afte_reset() { return true; }
    virtual bool aftepath() { return true; }
    virtual bool open_gurnal() { return true; }
    virtual bool setkonst(int /*id*/, const values::Value& /*value*/) { return true; }

private:
    std::string profilname_;
    std::string programFolder_;
    std::string workingFolder_;
    std::string machine_;
    std::string networkUser_;
    os::Vfs& vfs_;
    std::unique_ptr<tables::DataSession> session_;
    /// Holds linstan only.
    std::unique_ptr<tables::DataSession> instanceSession_;
    /// Holds App_lock only.
    std::unique_ptr<tables::DataSession> adminSession_;
    ScreenProperties screen_;
};

}  // namespace plat::core
