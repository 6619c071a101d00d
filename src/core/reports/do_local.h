#pragma once
// do_local: runs one operation in a fresh private data session.
//
// The session has the working environment of every data session (setenvir),
// looks for bare names in the working folder first and then along the
// current profile's search path, as the main session does.  The operation
// receives the session; when it returns or throws, the session closes and
// with it every table the operation opened there.  The main session is not
// touched.

#include <functional>

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "platform/tables/data_session.h"

namespace plat::core {

inline void do_local(aplication& app, const std::function<void(tables::DataSession&)>& operation) {
    tables::DataSession local(app.vfs());
    setenvir(local);
    local.setDefaultFolder(app.workingFolder());
    local.setSearchPath(app.session().searchPath());
    operation(local);
}

}  // namespace plat::core
