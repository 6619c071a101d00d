// The form base: the opening (Load, the members, Init).
#include "core/app/application.h"
#include "core/app/system_paths.h"
#include "core/app/working_environment.h"
#include "core/errors/error_handler.h"
#include "core/shell/form_registry.h"
#include "framework/forms/form_impl.h"
#include "framework/layout/splitter.h"
#include "framework/layout/tag_resizer.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

bool myform::load() {
    impl_->loaded = true;
    core::aplication* app = core::workplace().app;
    if (app) {
        core::SetDefDir(*app);
        const std::string folders = app->screen().text("tmp_set_path");
        if (!folders.empty())
            core::SetNewPath(*app, folders);
        else
            core::RestorePath(*app);
        // Once per form: a Retry of the opening runs this again.
        if (!impl_->counted) app->ndscount += 1;
        impl_->counted = true;
    }
    if (options_.privateSession) {
        // A Retry of the opening keeps the session and closes its tables:
        // whatever holds the session keeps a live one.
        if (ownSession_)
            ownSession_->closeAll();
        else
            ownSession_ = std::make_unique<tables::DataSession>(app ? app->vfs() : os::realVfs());
        core::setenvir(*ownSession_);
        if (app) {
            ownSession_->setDefaultFolder(app->session().defaultFolder());
            ownSession_->setSearchPath(app->session().searchPath());
        }
    }
    if (options_.modal && core::workplace().forms)
        if (QWidget* bar = core::workplace().forms->GetWindow("windowsbar")) bar->setEnabled(false);
    return opensysdata() && opendata();
}

bool myform::open(const core::OpenArguments& arguments) {
    // A table that cannot be opened ends the opening at the error handler.
    bool opened = false;
    const core::CommandOutcome outcome =
        core::runCommand(options_.name, [&] { opened = openSteps(arguments); });
    if (outcome != core::CommandOutcome::Done || !opened) {
        // Refused: nothing is shown, no geometry kept, the load undone.
        resizer_->savedata = false;
        hide();
        unload();
        return false;
    }
    return true;
}

bool myform::openSteps(const core::OpenArguments& arguments) {
    bool opened = load();
    if (opened) {
        // the members: the designed size, the commands, the splitters; a
        // Retry of the opening finds them started and registers nothing twice
        if (!impl_->membersStarted) {
            resizer_->start();
            commands(*dogroup_);
            for (SplitterBar* bar : findChildren<SplitterBar*>()) bar->start();
            impl_->membersStarted = true;
        }
        opened = befor_init();
    }
    noshow = arguments.noShow;
    if (opened && db_lock && !app().data_lock()) opened = false;
    if (opened) {
        coname.clear();
        if (!arguments.windowName.empty()) {
            coldname = options_.name;
            setWindowName(arguments.windowName);
        }
        if (!arguments.caption.empty()) setWindowTitle(QString::fromStdString(arguments.caption));
        cinmetod = arguments.inMethod;
        coutmetod = arguments.outMethod;
        if (!arguments.caller.empty()) coname = arguments.caller;
    }
    if (opened && !arguments.inMethod.empty()) {
        const auto& given = arguments.values;
        const bool none = given.empty() || given.front().isLogical();
        const values::Value outcome =
            callMethod(arguments.inMethod, none ? std::vector<values::Value>{} : given);
        opened = !(outcome.isLogical() && !outcome.logical());
    } else if (opened && defmetod) {
        opened = defmetod();
    }
    if (opened) opened = init_resize(arguments.noShow) && init2();
    return opened;
}

}  // namespace plat::framework
