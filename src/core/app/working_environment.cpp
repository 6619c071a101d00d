#include "core/app/working_environment.h"

#include "platform/tables/data_session.h"

namespace plat::core {

void setenvir(tables::DataSession& session) {
    tables::SessionSettings& s = session.settings();
    s.deletedHidden = true;
    s.exclusiveByDefault = false;
    s.exactCompare = false;
    s.nearSeek = true;
    s.multipleLocks = true;
    s.uniqueTags = false;
    s.validation = tables::dbf::Validation::Structure;
}

}  // namespace plat::core
