#include "core/reports/report_objects.h"

#include <filesystem>
#include <system_error>

#include "core/settings/file_types.h"
#include "platform/os/user_registry.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

ReportMaker& maker() {
    static ReportMaker installed;
    return installed;
}

}  // namespace

void setReportMaker(ReportMaker m) {
    maker() = std::move(m);
}

std::unique_ptr<printing::Report> createReport(std::string_view className) {
    try {
        if (maker()) return maker()(className);
        return printing::createReportObject(className);
    } catch (...) {
        return nullptr;
    }
}

os::ComRef Create_obj(std::string_view className) {
    const std::string lower = values::toLower(className);
    if (lower == "frwrapper.report" || lower == "frwrapper.compositereport") {
        std::unique_ptr<printing::Report> report = createReport(className);
        if (!report) return nullptr;
        return std::make_shared<ReportComObject>(std::string(className), std::move(report));
    }
    try {
        os::UserRegistry registry = userRegistry();
        return os::createObject(os::ComponentRegistry(registry), className);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<printing::ReportObject> createTemplateObject() {
    std::unique_ptr<printing::Report> made = createReport("frwrapper.report");
    if (!made || made->kind() != printing::Report::Kind::Template) return nullptr;
    return std::unique_ptr<printing::ReportObject>(
        static_cast<printing::ReportObject*>(made.release()));
}

std::string reportDataFolder() {
    return os::userDataFolder() + "/plat_por/rdata";
}

std::unique_ptr<printing::ReportObject> Create_fr() {
    try {
        std::error_code ignored;
        std::filesystem::create_directories(reportDataFolder(), ignored);
    } catch (...) {
        // No home folder known: the template object is still of use.
    }
    return createTemplateObject();
}

}  // namespace plat::core
