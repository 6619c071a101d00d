#pragma once
// The journal program (plat_gur, dov_gur, dog_gur): one run of a journal
// dialog, and the double click that leads from its workbook back to a
// document.
//
// A run queries the period and the selections into the result table
// (journal_query.h).  No row: "пустая выборка !!!", and every earlier output
// stays as it was.  Otherwise the dialog first forgets (and closes) the
// workbook it keeps under the journal's report name, whatever the output
// chosen now, then:
// - output 1: the result table is closed and the report generator shows the
//   variant's first file over it, reading it from the working folder, with
//   the journal's title and progress display; a generator that cannot be
//   started gives "не установлен fastreport !!!";
// - output 2: the workbook engine reads the variant's second file as its
//   template, over the result table, which stays open; the auto-filter
//   starts at the journal's number column on the heading row; the report is
//   kept by the dialog under the journal's report name, its double click
//   bound to openDocument, and then built and shown.
// Templates see `start_date`, `end_date` and `cinfo` (the names of the
// marked items, as selectionText gives them).  A missing template is told by the engine or the
// generator, and the run ends without output.
//
// A workbook's double click opens the document of the clicked row in the
// journal's list form (through the call protocol with show_id), which comes
// forward positioned on it.  Each workbook keeps the keys of the rows it
// shows, so that one left open by an earlier run opens its own document
// however the result table has been replaced since; a row without a key
// opens nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/journals/journal_query.h"

namespace plat::core {
class aplication;
class FormRegistry;
}  // namespace plat::core
namespace plat::reporting::workbook {
class ReportForm;
}

namespace plat::documents::journals {

/// The marks of the dialog's selection pages as the query needs them.
struct JournalSelection {
    SelectionJoins joins;
    std::string cinfo;  // the names of the marked items, comma-separated
};

/// What the program needs of the dialog that runs it.
class JournalHost {
public:
    virtual ~JournalHost() = default;
    /// The dialog's data session: the selection tables are open in it; its
    /// default folder is the working folder.
    virtual tables::DataSession& journalSession() = 0;
    virtual core::aplication& journalApp() = 0;
    /// report1 (slot 1) or report2 (slot 2) of the chosen variant.
    virtual std::string journalFile(int slot) = 0;
    /// make_macro with the pages' fields set for the journal.
    virtual JournalSelection journalSelection(const JournalKind& kind) = 0;
    /// ers_clear.
    virtual void forgetReport(const std::string& reportName) = 0;
    /// The form the workbook is bound to (ErToForm).
    virtual reporting::workbook::ReportForm& journalForm() = 0;
    /// The forms by name, for the double click; nullptr: none.
    virtual core::FormRegistry* journalForms() = 0;
};

enum class JournalOutput { Generator = 1, Workbook = 2 };

struct JournalRunArgs {
    JournalId journal = JournalId::Orders;
    JournalOutput output = JournalOutput::Generator;
    values::Date start, end;
};

enum class JournalOutcome {
    Shown,        // the generator's preview closed, or the workbook is shown
    Empty,        // "пустая выборка !!!"
    NoGenerator,  // "не установлен fastreport !!!"
    Failed,       // a template missing or damaged: told by whoever read it
};

/// The message of an empty result.
inline constexpr const char* kEmptyResult = "пустая выборка !!!";

JournalOutcome runJournal(JournalHost& host, const JournalRunArgs& args);

/// The marked names as a heading shows them: "Опт, Партнер 12" for the
/// page frame's ",Опт,Партнер 12,"; empty without marks.
std::string selectionText(const std::string& cinfo);

/// OnClick: opens the document of key `key` in the journal's list form;
/// nothing for an empty key.  False when nothing was opened.
bool openDocument(core::FormRegistry& forms, JournalId journal, int64_t key);

}  // namespace plat::documents::journals
