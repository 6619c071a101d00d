#pragma once
// The report generator's objects, made by class name, and the report data
// folder that outside readers of the program's report data look in.
//
// Contract:
// - `Create_obj` knows the generator's two classes, "frwrapper.report" and
//   "frwrapper.CompositeReport" (any letter case); it never throws and gives
//   nullptr for any other name or when the generator cannot be started.
// - Tests replace the maker with `setReportMaker` (an empty one restores the
//   generator's own), to see how callers behave without a generator.
// - The report data folder lies in the user's data folder, never on a drive
//   of its own: <user data folder>/plat_por/rdata.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printing/report_object.h"

namespace plat::core {

/// Makes one object of the generator by class name; nullptr when it cannot.
using ReportMaker = std::function<std::unique_ptr<printing::Report>(std::string_view className)>;
void setReportMaker(ReportMaker maker);

/// Create_obj: the generator's object of that class, or nullptr.
std::unique_ptr<printing::Report> Create_obj(std::string_view className);
/// Create_obj of "frwrapper.report", as the template it is; nullptr when none.
std::unique_ptr<printing::ReportObject> createTemplateObject();

/// The report data folder (without a trailing slash); not created.
std::string reportDataFolder();

/// Create_fr: makes sure the report data folder exists, then a template
/// object; nullptr when the generator cannot be started.  A folder that
/// cannot be made does not stop it.
std::unique_ptr<printing::ReportObject> Create_fr();

}  // namespace plat::core
