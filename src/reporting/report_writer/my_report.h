#pragma once
// my_report: prints a report or a label definition of the report writer
// (definition_file.h) to the printer, to a preview or through the printer
// dialog, after writing the current printer's settings into the definition.
//
// A my_report object serves one definition.  It is made while the form that
// prints is active; `in_grid` tells whether that form's focused control was
// then a list grid (over a table or a cursor alike), whose focus is
// parked on the form's hidden button `rep_focus` while the report prints, so
// that the grid never stands as the active control meanwhile.
//
// While the report runs the screen property is_alert is set.  A preview of a
// report opens in the window "repprev", enlarged to the full screen, with the
// bars of the "ДЕЙСТВИЯ" pad removed and the exit button of the editing
// toolbar disabled until it closes; a label's preview is the viewer's own
// window.  A name that holds "excel" runs the definition with no output.
//
// The printers come from the printer list (the system's, or one a test
// installs); the output goes to the system's printer and windows unless a
// test installs its own.

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "reporting/report_writer/definition_file.h"

class QDialog;
class QWidget;

namespace plat::printing {
struct Document;
}

namespace plat::reporting {

/// Where rpt_print sends the report.
enum class ReportDestination { None = 0, Printer = 1, Preview = 2, PrinterDialog = 3 };

/// One run of a definition, as the output sees it.
struct DefinitionRun {
    ReportDestination destination = ReportDestination::None;
    printing::Document* document = nullptr;
    /// The window of a report's preview, shown by the output; nullptr else.
    QDialog* preview = nullptr;
    bool label = false;
    bool noeject = false;
    /// The definition's header settings as written for this run.
    std::string settings;
};
/// Sends a run to its destination; the default prints and shows for real.
using DefinitionOutput = std::function<void(const DefinitionRun&)>;
void setDefinitionOutput(DefinitionOutput output);

/// The installed printers; the default asks the system.
using PrinterList = std::function<std::vector<PrinterSetup>()>;
void setPrinterList(PrinterList list);
std::vector<PrinterSetup> installedPrinters();

/// The report printing class (given name).
class my_report {
public:
    my_report(std::string cName, bool lIsLock = false, bool lLabel = false);

    std::string rpt_name;  // the definition's name, without extension
    bool is_label = false;
    bool is_lock = false;  // given at creation; nothing reads it
    bool in_grid = false;
    bool noeject = false;  // no page eject before the report

    /// Prints: 1 the printer, 2 a preview, 3 the printer after its dialog.
    void rpt_print(int nDestin);
    /// Writes the settings of printer `cPrtName` (the default one when
    /// empty) into the definition; true when written.
    bool setrepprint(const std::string& cPrtName = {});

private:
    /// The definition file, found like any table of the session.
    std::string definitionPath() const;
    void run(ReportDestination destination, QDialog* preview);

    QPointer<QWidget> form_;  // the active form at creation
};

}  // namespace plat::reporting
