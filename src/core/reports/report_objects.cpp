#include "core/reports/report_objects.h"

#include <filesystem>
#include <system_error>

#include "platform/os/user_registry.h"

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

std::unique_ptr<printing::Report> Create_obj(std::string_view className) {
    try {
        if (maker()) return maker()(className);
        return printing::createReportObject(className);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<printing::ReportObject> createTemplateObject() {
    std::unique_ptr<printing::Report> made = Create_obj("frwrapper.report");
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
