/*
 * Marks the button group so that myform calls its showkey() on activation, and opens the system
 * tables, with `reports` in the order r_id.
 */
#include "framework/forms/dataform.h"

#include "core/services/data_utilities.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

dataform::dataform(FormOptions options) : myform(std::move(options)) {
    Dogroup().isnew = true;
}

bool dataform::opensysdata() {
    tables::DataSession& own = session();
    own.open("subst_n");
    own.open("reports").setOrder("r_id");
    core::open_sysdata(own);
    own.open("nom_doc");
    return true;
}

}  // namespace plat::framework
