#pragma once
// Objects made by class name: the report generator's own, and those of the
// component servers registered for the user (platform/os/components.h); and
// the report data folder that outside readers of the program's report data
// look in.
//
// Contract:
// - `Create_obj` never throws: nullptr is its failure.  The generator's two
//   classes, "frwrapper.report" and "frwrapper.CompositeReport" (any letter
//   case), are the program's own; any other class comes from the server
//   that the user's registry names for it.
// - `createReport` makes only the generator's objects, as the reports they
//   are.
// - Tests replace the maker with `setReportMaker` (an empty one restores the
//   generator's own), to see how callers behave without a generator.
// - The report data folder lies in the user's data folder, never on a drive
//   of its own: <user data folder>/plat_por/rdata.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/os/components.h"
#include "platform/printing/report_object.h"

namespace plat::core {

/// Makes one object of the generator by class name; nullptr when it cannot.
using ReportMaker = std::function<std::unique_ptr<printing::Report>(std::string_view className)>;
void setReportMaker(ReportMaker maker);

/// The generator's object as Create_obj hands it out.
class ReportComObject final : public os::ComObject {
public:
    ReportComObject(std::string className, std::unique_ptr<printing::Report> report)
        : className_(std::move(className)), report_(std::move(report)) {}
    std::string className() const override { return className_; }
    printing::Report& report() const { return *report_; }

private:
    std::string className_;
    std::unique_ptr<printing::Report> report_;
};

/// Create_obj: a new object of the class, or nullptr.
os::ComRef Create_obj(std::string_view className);
/// The generator's object of that class, or nullptr.
std::unique_ptr<printing::Report> createReport(std::string_view className);
/// Create_obj of "frwrapper.report", as the template it is; nullptr when none.
std::unique_ptr<printing::ReportObject> createTemplateObject();

/// The report data folder (without a trailing slash); not created.
std::string reportDataFolder();

/// Create_fr: makes sure the report data folder exists, then a template
/// object; nullptr when the generator cannot be started.  A folder that
/// cannot be made does not stop it.
std::unique_ptr<printing::ReportObject> Create_fr();

}  // namespace plat::core
