/*
 * Carries out one journal run: it takes the selection from the host, fills the result table, and
 * sends the rows to the report generator or to a workbook. Both outputs get the same published
 * variables and find their template through registeredFilePath. They treat the result table
 * differently: the generator path closes it and lets the report read the folder, while the
 * workbook path reads it open. The workbook also takes a list of document keys, through which a
 * later double click reaches openDocument.
 */
#include "documents/journals/journal_run.h"

#include "documents/journals/journal_workbook.h"

#include <map>

#include "core/app/application.h"
#include "core/reports/template_functions.h"
#include "core/services/memory_release.h"
#include "core/shell/form_registry.h"
#include "core/ui/interaction.h"
#include "platform/printing/report_object.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/frwrap/frwrap.h"
#include "reporting/registry/report_files.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/er_to_form.h"

namespace plat::documents::journals {

namespace {

using values::Value;

std::map<std::string, Value> published(const JournalRunArgs& args, const std::string& cinfo) {
    return {{"start_date", Value(args.start)},
            {"end_date", Value(args.end)},
            {"cinfo", Value(selectionText(cinfo))}};
}

/// The document keys of the result table, by record number (from 1).
std::vector<int64_t> documentKeys(tables::Table& result) {
    // Position r - 1 holds the key of record r, the numbering the click handler relies on. Without
    // an `id` field the list stays empty, and then no click passes the handler's range check.
    std::vector<int64_t> keys;
    const std::optional<size_t> id = result.fieldIndex("id");
    if (!id) return keys;
    keys.reserve(result.recordCount());
    for (uint32_t r = 1; r <= result.recordCount(); ++r) {
        result.go(r);
        const Value& key = result.value(*id);
        // A key that is not a number is stored as 0 and not left out, so later positions do not
        // shift; openDocument refuses 0.
        keys.push_back(key.isNumber() ? key.number().toInt64() : 0);
    }
    // The walk leaves the table on its last record, so it is put back on the first before the
    // workbook is built from it.
    result.goTop();
    return keys;
}

JournalOutcome toGenerator(JournalHost& host, const JournalRunArgs& args,
                           const std::string& cinfo) {
    const JournalKind& kind = journalKind(args.journal);
    tables::DataSession& session = host.journalSession();
    core::aplication& app = host.journalApp();
    // runJournalQuery left this table open in the session; it is closed before the generator is
    // created, which is given only the folder to read from.
    closeResultTable(session, args.journal);
    const std::string file = host.journalFile(1);
    const std::string path = reporting::registeredFilePath(session, app.programFolder(), file);
    if (path.empty()) {
        core::alert("Не найден файл отчета «" + file + "»");
        return JournalOutcome::Failed;
    }
    std::unique_ptr<reporting::frwrap> wrapper =
        reporting::frwrap::create(app, {.report = path, .dataDir = session.defaultFolder()});
    if (!wrapper) {
        core::alert("не установлен fastreport !!!");
        return JournalOutcome::NoGenerator;
    }
    for (auto& [name, value] : published(args, cinfo)) wrapper->setVariable(name, value);
    // The title and progress setting belong to the report object, so they are set on it before
    // show(); without that object the run ends as Failed.
    printing::Report* shown = wrapper->frapp();
    if (!shown) return JournalOutcome::Failed;
    shown->setShowProgress(kind.generatorProgress);
    shown->setTitle(kind.generatorTitle);
    return wrapper->show() ? JournalOutcome::Shown : JournalOutcome::Failed;
}

JournalOutcome toWorkbook(JournalHost& host, const JournalRunArgs& args, tables::Table& result,
                          const std::string& cinfo) {
    namespace wb = reporting::workbook;
    const JournalKind& kind = journalKind(args.journal);
    tables::DataSession& session = host.journalSession();
    core::aplication& app = host.journalApp();
    const std::string file = host.journalFile(2);
    const std::string path = reporting::registeredFilePath(session, app.programFolder(), file);
    if (path.empty()) {
        core::alert(std::string(wb::report_messages::kNoTemplate) + file);
        return JournalOutcome::Failed;
    }
    std::shared_ptr<wb::e_report> report =
        journalWorkbook({.journal = args.journal,
                         .result = &result,
                         .templatePath = path,
                         .functions = core::templateFunctions(app),
                         .published = published(args, cinfo)});
    if (!report) return JournalOutcome::Failed;

    // The keys are shared with the click handler, which keeps them alive for as long as it exists,
    // after this function has returned.
    auto keys = std::make_shared<const std::vector<int64_t>>(documentKeys(result));
    core::FormRegistry* forms = host.journalForms();
    const JournalId journal = args.journal;
    // The handler captures copies and no reference to host, args or result, since it may run long
    // after this call. The form registry is held as a plain pointer and must outlive the workbook.
    wb::ErToForm(report, kind.reportName, host.journalForm(),
                 [keys, forms, journal](const std::string&, int, int record,
                                        std::optional<wb::ClickedCell>) {
                     // Records count from 1: in a list of five, record 3 opens keys[2], while 0
                     // and 6 open nothing.
                     if (!forms || record < 1 || record > static_cast<int>(keys->size())) return;
                     openDocument(*forms, journal, (*keys)[static_cast<size_t>(record - 1)]);
                 });
    if (!buildJournalWorkbook(*report)) return JournalOutcome::Failed;
    report->show_report();
    return JournalOutcome::Shown;
}

}  // namespace

// The selection is read before the query because its joins are part of the SQL, and its cinfo is
// kept for the templates. The query comes before forgetReport, so a query that throws leaves the
// kept workbook alone.
JournalOutcome runJournal(JournalHost& host, const JournalRunArgs& args) {
    core::ClearMemory();
    const JournalKind& kind = journalKind(args.journal);
    tables::DataSession& session = host.journalSession();
    const JournalSelection selection = host.journalSelection(kind);

    core::Interaction& ui = core::interaction();
    ui.progressStart(0, "Выборка документов ...");
    tables::Table* result = nullptr;
    try {
        result = &runJournalQuery(session, {.journal = args.journal,
                                            .start = args.start,
                                            .end = args.end,
                                            .joins = selection.joins});
    } catch (...) {
        // The progress display is ended on this path too, as the exception would otherwise leave
        // it standing; the error then goes on to the caller.
        ui.progressEnd();
        throw;
    }
    ui.progressEnd();

    // By now the result table has already been replaced and stays open with no rows; only the
    // dialog's kept workbook is untouched.
    if (result->recordCount() == 0) {
        core::alert(kEmptyResult);
        return JournalOutcome::Empty;
    }
    host.forgetReport(kind.reportName);
    if (args.output == JournalOutput::Generator) return toGenerator(host, args, selection.cinfo);
    return toWorkbook(host, args, *result, selection.cinfo);
}

// Splits at commas and line breaks, trims each piece and drops the empty ones. For ",Опт,Партнер
// 12," the pieces are empty, "Опт", "Партнер 12" and empty, so two names remain and one ", " is
// put between them.
std::string selectionText(const std::string& cinfo) {
    std::string out, name;
    auto flush = [&] {
        const std::string trimmed = values::trimBlanks(name);
        if (!trimmed.empty()) out += (out.empty() ? "" : ", ") + trimmed;
        name.clear();
    };
    for (const char c : cinfo) {
        if (c == ',' || c == '\n' || c == '\r')
            flush();
        else
            name += c;
    }
    // The last name may have no separator after it, so it is flushed once more here.
    flush();
    return out;
}

// The key travels as the single value of a show_id call to the journal's list form; a null answer
// from CallMetod counts as not opened.
bool openDocument(core::FormRegistry& forms, JournalId journal, int64_t key) {
    if (key == 0) return false;
    core::FormCall call;
    call.inMethod = "show_id";
    call.formName = journalKind(journal).listForm;
    call.values = {Value(values::Decimal(key))};
    return forms.CallMetod(call) != nullptr;
}

}  // namespace plat::documents::journals
