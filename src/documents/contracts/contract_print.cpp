/*
 * Takes a contract's id through a chain of checks to the report preview. The data is gathered and
 * tested first, then the template file, and the generator is started last, so a refusal for
 * missing data or a missing file costs no start of it. Each early refusal shows a message and
 * returns the outcome that names its cause.
 */
#include "documents/contracts/contract_print.h"

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "documents/contracts/contract_rules.h"
#include "reporting/frwrap/frwrap.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::contracts {

namespace {

ContractPrintOutcome refuse(ContractPrintOutcome outcome, const std::string& message) {
    core::alert(message);
    return outcome;
}

// A key of 15 gives "15" without decimals; a key that is not a number gives "0", so the message
// still has something to show.
std::string keyText(const values::Value& key) {
    return key.isNumber() ? key.number().toFixed(0) : std::string("0");
}

}  // namespace

ContractPrintOutcome printContract(const ContractPrintRequest& request) {
    if (!request.contractId)
        return refuse(ContractPrintOutcome::NoContract, "Нет договора для печати");
    ContractPrint print = contractPrintRows(request.session, *request.contractId);
    const std::string number = "Договор N " + keyText(print.number);
    // Rows are used further down just for ContractGap::None; the other cases return here, and
    // missingKey tells the user which partner code to look for.
    switch (print.gap) {
        case ContractGap::None:
            break;
        case ContractGap::NoContract:
            return refuse(ContractPrintOutcome::NoContract, "Договор для печати не найден");
        case ContractGap::NoFirm:
            return refuse(ContractPrintOutcome::NoFirm, number + " не напечатан: его фирма (код " +
                                                            keyText(print.missingKey) +
                                                            ") не найдена среди партнеров");
        case ContractGap::NoPartner:
            return refuse(ContractPrintOutcome::NoPartner,
                          number + " не напечатан: его партнер (код " + keyText(print.missingKey) +
                              ") не найден среди партнеров");
    }
    const std::string& file = request.reportFile;
    // Tested before the search for the path, so that no choice of file and a file that cannot be
    // found get different messages.
    if (reporting::reportFileType(file) == reporting::ReportFileType::None)
        return refuse(ContractPrintOutcome::NoFile, "Для печати договора не выбран файл отчета");
    const std::string path =
        reporting::registeredFilePath(request.session, request.app.programFolder(), file);
    if (path.empty())
        return refuse(ContractPrintOutcome::Missing, "Не найден файл отчета «" + file + "»");

    std::unique_ptr<reporting::frwrap> wrapper =
        reporting::frwrap::create(request.app, {.report = path});
    if (!wrapper) return refuse(ContractPrintOutcome::NoGenerator, "не установлен fastreport !!!");
    // The rows are handed over before the report is asked for and shown, under the cursor name
    // that the template reads.
    wrapper->handOver(kContractCursor, *print.rows);
    printing::Report* shown = wrapper->frapp();
    // No message is added here or for a failed show(); the caller learns of it from the outcome.
    if (!shown) return ContractPrintOutcome::Failed;
    // Title and progress display are set before show(), which opens the preview.
    shown->setShowProgress(false);
    shown->setTitle(kContractPrintTitle);
    return wrapper->show() ? ContractPrintOutcome::Shown : ContractPrintOutcome::Failed;
}

}  // namespace plat::documents::contracts
