#include "core/reports/data_set.h"

#include "core/app/working_environment.h"
#include "core/reports/report_objects.h"

namespace plat::core {

namespace {
constexpr const char* kAlias = "recordset";
}

DataSet::DataSet(std::string folder)
    : folder_(folder.empty() ? reportDataFolder() : std::move(folder)),
      session_(std::make_unique<tables::DataSession>()) {
    setenvir(*session_);
    session_->setDefaultFolder(folder_);
    session_->setSearchPath("");
}

DataSet::~DataSet() = default;

void DataSet::Open(std::string_view sql, const tables::sql::Params& params) {
    if (recordset_) {
        session_->close(*recordset_);
        recordset_ = nullptr;
    }
    recordset_ = &tables::sql::query(*session_, sql, params, {.alias = kAlias});
}

}  // namespace plat::core
