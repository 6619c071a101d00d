#include "app/program.h"

#include "app/form_list.h"
#include "documents/app/main_menu.h"
#include "documents/app/plat_por_app.h"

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
    return options;
}

}  // namespace plat::app
