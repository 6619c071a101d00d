#include "app/program.h"

#include <QApplication>
#include <cstdlib>

#include "app/form_list.h"
#include "core/shell/main_window.h"
#include "core/shell/toolbars.h"
#include "core/shell/windows_bar.h"
#include "core/shell/workplace.h"
#include "documents/app/main_menu.h"
#include "documents/app/plat_por_app.h"
#include "framework/commands/layout_keys.h"
#include "framework/grids/selection_menu.h"
#include "framework/toolbars/edit_toolbar.h"
#include "framework/toolbars/find_toolbar.h"
#include "platform/os/user_registry.h"
#include "platform/sheets/sheets.h"
#include "reporting/grid_export/print_grid.h"

namespace plat::app {

core::StartOptions programOptions(std::string programFolder, std::string workingFolder) {
    core::StartOptions options;
    core::ApplicationOptions places;
    places.programFolder = std::move(programFolder);
    places.workingFolder = std::move(workingFolder);
    options.application = documents::plat_por::identity(std::move(places));
    options.makeApplication = [](core::ApplicationOptions application) {
        return documents::plat_por::create(std::move(application));
    };
    options.listForms = listForms;
    options.mainMenu = documents::showMenu;
    // Where the core meets the framework: the keyboard filter and the
    // "Подбор" pad's grid.
    options.installKeys = [] {
        if (auto* qt = qobject_cast<QApplication*>(QCoreApplication::instance()))
            framework::installLayoutKeys(*qt);
    };
    options.selection = [](int code, const values::Value& argument) {
        framework::Podbor_proc(code, argument);
    };
    options.selectionDisabled = framework::Podbor_enabled;
    // The toolbar classes that rows of tblist name.
    options.toolbars = [](core::Toolbars& toolbars) {
        toolbars.addClass("tblocate", [] { return new framework::tblocate; });
        toolbars.addClass("tbedit", [] { return new framework::tbedit; });
        toolbars.addClass("windowsbar",
                          [] { return new core::WindowsBar(core::workplace().window->area()); });
    };
    // Where the list forms meet the workbooks: "В Excel" of every list.
    static reporting::grid_export::WorkbookGridExport gridExport;
    framework::setGridExport(&gridExport);
    // The private office keeps its profile beside the program's other data of
    // this user; the environment still names another one for tests.
    if (std::getenv("PLAT_OFFICE_PROFILE") == nullptr)
        sheets::setProfileFolder(os::userDataFolder() + "/plat_por/office");
    return options;
}

}  // namespace plat::app
