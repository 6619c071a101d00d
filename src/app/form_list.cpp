#include "app/form_list.h"

#include "core/shell/form_registry.h"

namespace plat::app {

// One line per form: forms.add("name", [] { return std::make_unique<FormClass>(); });
// The core has no screens of its own; the framework, the documents and the
// administration add theirs here.
void listForms(core::FormRegistry& /*forms*/) {}

}  // namespace plat::app
