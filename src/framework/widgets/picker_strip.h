#pragma once
// What the two pickers share: their strip, the tables they read in their
// form's session, the lists they open by name and their first loading.
// Not part of the interface.

#include <exception>
#include <string>

#include "core/shell/form_registry.h"
#include "core/ui/interaction.h"
#include "framework/widgets/pickers.h"

namespace plat::tables {
class Table;
}

namespace plat::framework::picker {

/// Lays the strip out: no border, the list stretching, "..." beside.
void lineUp(_container& strip, HoverCombo& list, srvbut& button);
/// A table of the form's session, opened there when the form has not.
tables::Table& tableOf(myform& form, const char* alias);
/// A field's text without its padding.
std::string text(tables::Table& table, const char* field);
/// Opens a list of the registry without waiting for it; a list the
/// program lacks is named in the status bar.
void openByName(const core::FormCall& call);

/// Loads a picker once, when it is first shown; a table that cannot be
/// read is named in the status bar and leaves the picker empty.
template <class Picker>
void loadOnce(Picker& picker, bool& loaded) {
    if (loaded) return;
    loaded = true;
    try {
        picker.refresh_();
    } catch (const std::exception& error) {
        core::interaction().status(error.what());
    }
}

}  // namespace plat::framework::picker
