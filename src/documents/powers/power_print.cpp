/*
 * Prints one document, or tells the user why it cannot be printed. printPower first collects the
 * header row and then resolves the template, and a refusal at either stage returns before anything
 * is written to the working folder. After that it writes the lines, creates the wrapper over that
 * folder and hands it the header row and the line count before showing the report.
 */
#include "documents/powers/power_print.h"

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "documents/powers/power_print_data.h"
#include "platform/tables/data_session.h"
#include "reporting/frwrap/frwrap.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::powers {

namespace {

PowerPrintOutcome refuse(PowerPrintOutcome outcome, const std::string& message) {
    core::alert(message);
    return outcome;
}

std::string keyText(const values::Value& key) {
    // A key that is not a number, such as an empty one, appears as 0 in the message.
    return key.isNumber() ? key.number().toFixed(0) : std::string("0");
}

const char* whoIsMissing(PowerGap gap) {
    switch (gap) {
        case PowerGap::NoPayer:
            return "его плательщик";
        case PowerGap::NoFirm:
            return "его фирма";
        // Stands for a missing employee; printPower deals with None and NoDocument before it asks
        // for this text.
        default:
            return "его сотрудник";
    }
}

}  // namespace

PowerPrintOutcome printPower(const PowerPrintRequest& request) {
    if (!request.documentId)
        return refuse(PowerPrintOutcome::NoDocument, "Нет доверенности для печати");
    PowerPrint print = powerPrintRows(request.session, *request.documentId);
    if (print.gap == PowerGap::NoDocument)
        return refuse(PowerPrintOutcome::NoDocument, "Доверенность для печати не найдена");
    if (print.gap != PowerGap::None) {
        // The Russian verb must agree with the noun: for document 15 and firm key 7 the text ends
        // "его фирма (код 7) не найдена среди партнеров", while payer and employee take "не
        // найден".
        const bool feminine = print.gap == PowerGap::NoFirm;
        return refuse(PowerPrintOutcome::NoParty,
                      "Доверенность N " + keyText(print.number) + " не напечатана: " +
                          whoIsMissing(print.gap) + " (код " + keyText(print.missingKey) + ") " +
                          (feminine ? "не найдена" : "не найден") + " среди партнеров");
    }
    const std::string& file = request.reportFile;
    if (reporting::reportFileType(file) == reporting::ReportFileType::None)
        return refuse(PowerPrintOutcome::NoFile, "Для печати доверенности не выбран файл отчета");
    const std::string path =
        reporting::registeredFilePath(request.session, request.app.programFolder(), file);
    if (path.empty())
        return refuse(PowerPrintOutcome::Missing, "Не найден файл отчета «" + file + "»");

    const std::string folder = request.session.defaultFolder();
    // The lines must be in the folder before the report is shown, since the wrapper gets that
    // folder as its data folder.
    const int64_t lines = writePowerLines(request.session, *request.documentId, folder);
    std::unique_ptr<reporting::frwrap> wrapper =
        reporting::frwrap::create(request.app, {.report = path, .dataDir = folder});
    if (!wrapper) return refuse(PowerPrintOutcome::NoGenerator, "не установлен fastreport !!!");
    // The header row can be dereferenced here because powerPrintRows fills it whenever it reports
    // no gap.
    wrapper->handOver(kPowerCursor, *print.head);
    wrapper->setVariable("recordcount", values::Value(lines));
    printing::Report* shown = wrapper->frapp();
    // Unlike the refusals above, the two Failed results raise no message in this function.
    if (!shown) return PowerPrintOutcome::Failed;
    shown->setShowProgress(false);
    shown->setTitle(kPowerPrintTitle);
    return wrapper->show() ? PowerPrintOutcome::Shown : PowerPrintOutcome::Failed;
}

}  // namespace plat::documents::powers
