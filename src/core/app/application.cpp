/*
 * Builds the application object and keeps its basic state: places, workstation identity, screen
 * properties, denied rights and log entries. Construction fixes the folders and the file system,
 * then opens the main data session that the other methods work through. The create...Properties
 * methods publish start values into the screen store, and a later profile assignment refreshes the
 * search path there. Ending goes through close_reset, both from exit and from the destructor.
 */
#include "core/app/application.h"

#include "core/app/working_environment.h"
#include "core/errors/process_facts.h"
#include "core/services/event_log.h"
#include "core/ui/interaction.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

// For comparison only: two spellings of a folder that differ in case or slash style give the same
// key.
std::string folderKey(std::string_view folder) {
    return values::toLower(os::normalizeSlashes(folder));
}

}  // namespace

bool aplication::mayStartIn(const ApplicationOptions& options) {
    if (folderKey(options.programFolder) != folderKey(options.workingFolder)) return true;
    alert("Нельзя запускать программу в каталоге \n" +
          values::toLower(os::normalizeSlashes(options.workingFolder)));
    return false;
}

// The session is built over vfs_, which the class declares before session_ and so initialises
// first; swapping those members would hand the session an unbound reference.
aplication::aplication(ApplicationOptions options)
    : cappname(std::move(options.cappname)),
      cmainwindcaption(std::move(options.cmainwindcaption)),
      icon(std::move(options.icon)),
      programFolder_(os::normalizeSlashes(options.programFolder)),
      workingFolder_(os::normalizeSlashes(options.workingFolder)),
      vfs_(options.vfs ? *options.vfs : os::realVfs()),
      session_(std::make_unique<tables::DataSession>(vfs_)) {
    std::string identity = workstationIdentity();
    const size_t hash = identity.find('#');
    // The identity is split at the first '#': "PC1#anna" gives machine "PC1" and user "anna".
    // Without a '#' the whole text is the machine name and the user stays as the options gave it.
    // A name given in the options wins over its half.
    machine_ = options.machineName.empty() ? identity.substr(0, hash) : options.machineName;
    networkUser_ = options.networkUser.empty() && hash != std::string::npos
                       ? identity.substr(hash + 1)
                       : options.networkUser;
    screen_.store("is_alert", false);
    screen_.store("is_error", false);
    session_->setDefaultFolder(workingFolder_);
    setenvir(*session_);
}

aplication::~aplication() {
    // An exception leaving a destructor would end the process through std::terminate, so it stops
    // here.
    try {
        close_reset();
    } catch (...) {
        // The row stays as a dead session's; the next lone start clears it.
    }
}

std::string aplication::workstation() const {
    return machine_ + "#" + networkUser_;
}

std::string aplication::computerForLog() const {
    return machine_ + " # " + networkUser_;
}

// mainSession is filled only when the work runs in another session; nullptr tells that the chosen
// session is the main one. The context holds references and pointers to this object's sessions, so
// it must not outlive them.
UpkeepContext aplication::upkeepContext(tables::DataSession* session) {
    tables::DataSession& chosen = session ? *session : *session_;
    return UpkeepContext{.programFolder = programFolder_,
                         .workingFolder = workingFolder_,
                         .session = chosen,
                         .mainSession = &chosen == session_.get() ? nullptr : session_.get(),
                         .ismakepath = ismakepath};
}

// These are starting values: set_path is empty here and gets the real search path from
// profilname_assign.
void aplication::createStartProperties() {
    store_var("Work_data", values::Date());
    store_var("win95", false);
    store_var("Modal_Levell", 0);
    store_var("set_path", std::string());
    store_var("tmp_set_path", std::string());
    store_var("DefFontSize", 0);
    store_var("DefFontBold", 1);
    ismakepath = false;
    store_var("Default_Dir", workingFolder_);
    store_var("lAppInTray", false);
}

// At most one property is added per call: Scan_start is looked at only when ScanEnabled already
// exists.
void aplication::createScanProperties() {
    if (!screen_.has("ScanEnabled"))
        store_var("ScanEnabled", false);
    else if (!screen_.has("Scan_start"))
        store_var("Scan_start", -100);
}

void aplication::createSortProperties() {
    store_var("Sort_db", std::string());
    store_var("Sort_spr", std::string());
    store_var("sort_nodef", false);
}

// The commas on both sides make the match exact: with ",0,200,," code 200 is found, while 20 is
// not, because ",20," does not occur. Code 0 is answered first, since the list itself may contain
// a 0.
bool aplication::isright(int code) const {
    if (code == 0) return false;
    std::string needle(1, ',');
    needle += std::to_string(code);
    needle += ',';
    return cright.find(needle) != std::string::npos;
}

// Publishes the search path as it stands now, so the path must be set before the name is assigned,
// as OpenProfile does.
void aplication::profilname_assign(std::string value) {
    profilname_ = std::move(value);
    store_var("set_path", session_->searchPath());
}

void aplication::add_log(int event, std::string_view mark) {
    Add_Log(*session_, {.event = event, .mark = std::string(mark)},
            {.user_id = user_id, .user_name = user_name, .computer = computerForLog()});
}

void aplication::exit() {
    close_reset();
    add_log(2);
}

}  // namespace plat::core
