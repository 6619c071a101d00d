#pragma once
// dataform: the base of the data screens (the edit form dataedit, the list
// form datagrid and its tree variants).  In its private data session it
// opens the system tables through which the shared services work by alias:
// subst_n and nom_doc (numbering), reports in the order r_id (the report
// picker), lock (new keys), konst (constants), log and event (the event
// log).  A data form stands on its own beside the main window unless a
// subclass sets childWindow (lists do).

#include "framework/forms/myform.h"

namespace plat::framework {

class dataform : public myform {
    Q_OBJECT
public:
    explicit dataform(FormOptions options);

    /// The key field's name; the edit form takes it from the dictionary.
    std::string id_field = "id";

protected:
    bool opensysdata() override;
};

}  // namespace plat::framework
