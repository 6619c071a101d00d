#pragma once
// The error log `errinfo`: one row per unexpected error, in the program
// folder, shared by every workstation.
//
// The log is shipped with the program and never created here: when
// errinfo.dbf is missing, or cannot be opened or written (held for sole use
// elsewhere, a damaged file), no row is written and nothing says so.  It is
// opened shared for each error under an alias of its own in a data session
// of its own, one row is appended in one transaction (memos included), and
// it is closed again.
//
// Each listing (variables, active form and control, environment status)
// passes through the scratch file tmp.err in the working folder on its way
// to its memo; tmp.err is erased at the end, also when nothing was logged.
//
// Texts are cut to their column's width; a character that the table's code
// page cannot hold is written as <U+XXXX>, so that a row is never refused.

#include <string>

#include "platform/os/file.h"
#include "platform/values/date.h"

namespace plat::core {

struct ErrorEntry {
    values::DateTime time;
    /// Of the application object; empty and 0 before it exists or before login.
    std::string profile;
    int userId = 0;
    std::string userName;
    /// "machine#user".
    std::string workstation;
    int number = 0;
    std::string message;
    std::string statement;
    std::string program;
    int line = 0;
    int lineInFunction = 0;
    /// The stack in the log's seven-line layout (stackText).
    std::string stack;
};

struct LogPlaces {
    /// Folder of the running program; the log lives there.
    std::string programFolder;
    /// This workstation's working folder, home of tmp.err; empty: the
    /// current folder.
    std::string workingFolder;
    os::Vfs* vfs = &os::realVfs();
};

/// The name of the scratch file, and of the log.
constexpr const char* kErrorScratch = "tmp.err";
constexpr const char* kErrorLog = "errinfo.dbf";

/// Lists the program's state (listings.h) and appends the row.  True when a
/// row was written.  Never throws.
bool appendErrorLog(const LogPlaces& places, const ErrorEntry& entry);

}  // namespace plat::core
