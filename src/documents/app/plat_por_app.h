#pragma once
// plat_por: the application object of this program, the one class derived
// from the core's aplication that is ever made.  It gives the program its
// names (the settings file plat_por.ini, the caption by which a second copy
// finds the first) and its icon, and makes every assignment of the profile
// name reload the constants mirrored on the main window: choosing a profile,
// the start, and assigning the current name to itself after the constants
// were edited.  The menu bar that it adds to the core's is main_menu.h.

#include <memory>

#include "core/app/application.h"

namespace plat::documents {

/// The application object's class (given name).
class plat_por final : public core::aplication {
public:
    /// The names and icon of this program over the places in `options`.
    static core::ApplicationOptions identity(core::ApplicationOptions options);
    /// Init: nullptr after the refusal when the working folder is the
    /// program folder.
    static std::unique_ptr<core::aplication> create(core::ApplicationOptions options);

    explicit plat_por(core::ApplicationOptions options);

    /// The base assignment, then the constants again.
    void profilname_assign(std::string value) override;
};

}  // namespace plat::documents
