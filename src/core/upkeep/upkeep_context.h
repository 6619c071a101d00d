#pragma once
// What the data-dictionary upkeep needs of the running program, handed in by
// the application object: its places, the data session whose search path
// holds the current profile, and its switches.
//
// The sessions are borrowed: they must outlive every call that is given the
// context.  `mainSession`, when set, is the session that keeps the system
// tables open while pack and reindex run in a private one.  A table that
// either session holds for exclusive use (the session registry, which the
// callers hold so that nobody else works meanwhile) is worked on through
// that opening; a rebuild closes it only while its files are swapped.

#include <functional>
#include <string>

#include "platform/values/codepage.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

struct UpkeepContext {
    /// Folder of the running program file.
    std::string programFolder;
    /// This workstation's working folder.
    std::string workingFolder;
    /// The data session the routines work in.
    tables::DataSession& session;
    /// The session of the main window, when the routines run in a private one.
    tables::DataSession* mainSession = nullptr;
    /// The application object's switch: "$" stands for the parent of the
    /// program folder, and the fixed network search path may be built.
    bool ismakepath = false;
    /// The code page every table of the data set is kept in.
    values::CodePage codePage = values::CodePage::Windows1251;
    /// Ends the program at once after a table that cannot be opened even
    /// after its repair has been reported.  Empty: std::exit(1).
    std::function<void()> endProgram;
};

}  // namespace plat::core
