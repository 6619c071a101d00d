// The registered report files: their kinds, their types and where they lie.
#include "reporting/registry/report_files.h"

#include <QObject>
#include <QVariant>

#include "core/app/application.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting {

// Ties report kinds to their delivered templates, judges a file's type by its name and turns a
// registered name into a full path. A lookup first reduces the name with bareReportName, then asks
// the data session, and only then tries the delivered templates. The overload taking the
// application merely supplies its session and program folder. chosenReportFile yields a name from
// a form's property, which can then be passed to that lookup.
DeliveredFiles deliveredFiles(ReportKind kind) {
    switch (kind) {
        case ReportKind::ContractList:
            return {"dogrea.frf", "", ""};
        case ReportKind::PowerOfAttorneyList:
            return {"dover.frf", "", ""};
        case ReportKind::PaymentOrder:
            return {"pl_por.frf", "", ""};
        case ReportKind::PaymentOrderJournal:
            return {"pp_gurn.frf", "pp_gurn.xls", ""};
        case ReportKind::PowerOfAttorneyJournal:
            return {"dov_gurn.frf", "dov_gurn.xls", ""};
        case ReportKind::ContractJournal:
            return {"dog_gurn.frf", "dog_gurn.xls", ""};
        case ReportKind::AuditReport:
            return {"loginf.xls", "", ""};
    }
    // Reached when a number without a case was cast to ReportKind.
    return {};
}

ReportFileType reportFileType(std::string_view name) {
    const std::string lower = values::toLower(values::trimBlanks(name));
    if (lower.empty()) return ReportFileType::None;
    // The first match wins, wherever it stands in the name: "list.xlsx" counts as Excel, and so
    // does "a.xls.frf".
    if (lower.find(".xls") != std::string::npos) return ReportFileType::Excel;
    if (lower.find(".frf") != std::string::npos) return ReportFileType::Generator;
    if (lower.find(".rtf") != std::string::npos) return ReportFileType::Word;
    return ReportFileType::Other;
}

std::string bareReportName(std::string_view chosenPath) {
    const std::string path = os::normalizeSlashes(values::trimBlanks(chosenPath));
    // A lone slash names no file, so it gives the same empty result as a blank name.
    if (path == "/") return {};
    return values::toLower(values::trimBlanks(os::fileNameOf(path)));
}

std::string registeredFilePath(tables::DataSession& session, std::string_view programFolder,
                               std::string_view bareName) {
    const std::string name = bareReportName(bareName);
    // "." and ".." come through the reduction unchanged but name folders, so they are turned away
    // before any path is built from them.
    if (name.empty() || name == "." || name == "..") return {};
    // A name without an extension is taken as it stands, never as a table.
    if (auto found = session.findFile(name, "")) return *found;
    if (programFolder.empty()) return {};
    const std::string delivered = os::joinPath(os::joinPath(programFolder, "report"), name);
    // The reduced name is in lower case while the file on disk may not be, hence the search that
    // ignores case. A folder bearing the name counts as not found.
    if (auto found = os::resolveCaseInsensitive(session.vfs(), delivered))
        if (!session.vfs().isDirectory(*found)) return *found;
    return {};
}

std::string registeredFilePath(core::aplication& app, std::string_view bareName) {
    return registeredFilePath(app.session(), app.programFolder(), bareName);
}

std::string chosenReportFile(const QObject& form, int slot) {
    if (slot < 1 || slot > 3) return {};
    const QByteArray property = "report" + QByteArray::number(slot);
    const QVariant value = form.property(property.constData());
    // Qt answers with an invalid variant when the form has no property of that name.
    if (!value.isValid()) return {};
    return values::trimBlanks(value.toString().toStdString());
}

}  // namespace plat::reporting
