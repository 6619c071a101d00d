#pragma once
// The program's forms by name: the one place that binds the names that
// menus, toolbars and forms open to the classes of every layer.

namespace plat::core {
class FormRegistry;
}

namespace plat::app {

/// Lists every form of the program in `forms`.
void listForms(core::FormRegistry& forms);

}  // namespace plat::app
