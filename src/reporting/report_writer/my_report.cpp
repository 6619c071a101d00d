// my_report: the run of a definition and what it changes on the screen
// around it.
#include "reporting/report_writer/my_report.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/application.h"
#include "core/reports/preview_window.h"
#include "core/shell/form_registry.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/os/paths.h"
#include "platform/printing/folder_connection.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/printing/painter.h"
#include "platform/printing/qt_text_measure.h"
#include "platform/printing/report_viewer.h"
#include "platform/tables/data_session.h"

namespace plat::reporting {

namespace {

// The static is made at the first call, so a hook can be set at any point of start-up. An empty
// function means the default output, realOutput.
DefinitionOutput& outputHook() {
    static DefinitionOutput hook;
    return hook;
}

// An empty function makes installedPrinters ask Qt.
PrinterList& printerHook() {
    static PrinterList hook;
    return hook;
}

// The codes are those of PrinterSetup::paperSize, and pageOf turns them back. Sizes outside the
// five listed all become 256, which pageOf reads as A4, so such a size does not survive the round
// trip.
int paperCode(QPageSize::PageSizeId id) {
    switch (id) {
        case QPageSize::A4:
            return 9;
        case QPageSize::A3:
            return 8;
        case QPageSize::A5:
            return 11;
        case QPageSize::Letter:
            return 1;
        case QPageSize::Legal:
            return 5;
        default:
            return 256;
    }
}

QPageSize pageOf(int code) {
    switch (code) {
        case 8:
            return QPageSize(QPageSize::A3);
        case 11:
            return QPageSize(QPageSize::A5);
        case 1:
            return QPageSize(QPageSize::Letter);
        case 5:
            return QPageSize(QPageSize::Legal);
        default:
            return QPageSize(QPageSize::A4);
    }
}

/// The value of "KEY=value" in the settings text; empty when absent.
std::string entry(const std::string& settings, const std::string& key) {
    // A match counts only at the start of a line. Looking for "SOURCE" passes over
    // "DEFAULTSOURCE=7", because the character before the match is neither a line feed nor the
    // start of the text. The key must be followed directly by "=", and its case matters.
    size_t at = 0;
    while ((at = settings.find(key + "=", at)) != std::string::npos) {
        if (at == 0 || settings[at - 1] == '\n') {
            const size_t start = at + key.size() + 1;
            const size_t end = settings.find_first_of("\r\n", start);
            return settings.substr(start, end == std::string::npos ? end : end - start);
        }
        // Steps past the rejected match so that the search moves on; this needs a key that is not
        // empty.
        at += key.size();
    }
    return {};
}

int entryNumber(const std::string& settings, const std::string& key, int fallback) {
    try {
        // An absent entry gives an empty string, on which stoi throws, as it does on text without
        // a leading number or on one too large for int. All of these end in the fallback.
        return std::stoi(entry(settings, key));
    } catch (const std::exception&) {
        return fallback;
    }
}

/// The printer of the settings text: its device, orientation, paper, copies.
void applySettings(QPrinter& printer, const std::string& settings) {
    // Without a DEVICE entry the QPrinter keeps the printer it was constructed with.
    if (const std::string device = entry(settings, "DEVICE"); !device.empty())
        printer.setPrinterName(QString::fromStdString(device));
    // Only 2 means landscape; a missing or different number prints in portrait.
    printer.setPageOrientation(entryNumber(settings, "ORIENTATION", 1) == 2
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setPageSize(pageOf(entryNumber(settings, "PAPERSIZE", 9)));
    // A stored count of zero or less still prints one copy.
    printer.setCopyCount(std::max(1, entryNumber(settings, "COPIES", 1)));
}

void sendToPrinter(const DefinitionRun& run, bool ask) {
    QPrinter printer(QPrinter::HighResolution);
    // The settings are applied before the dialog, so it opens with them, and what the user changes
    // there is what gets printed. Cancelling ends the run without a message.
    applySettings(printer, run.settings);
    if (ask) {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return;
    }
    std::string error;
    if (!printing::printDocument(*run.document, printer, error)) core::alert(error);
}

void realOutput(const DefinitionRun& run) {
    switch (run.destination) {
        case ReportDestination::None:
            return;
        case ReportDestination::Printer:
            return sendToPrinter(run, false);
        case ReportDestination::PrinterDialog:
            return sendToPrinter(run, true);
        case ReportDestination::Preview:
            break;
    }
    auto* viewer = new printing::ReportViewer(std::move(*run.document));
    // rpt_print supplies this window for a report and still owns it afterwards. exec holds the run
    // until the user closes the preview, so the clean-up in rpt_print starts only then.
    if (run.preview) {
        core::setPreviewContent(*run.preview, viewer);
        run.preview->showMaximized();
        run.preview->exec();
        return;
    }
    // A label's preview: the viewer in a window of its own.
    QDialog window(QApplication::activeWindow());
    window.setWindowTitle(QString::fromStdString(run.document->title));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the viewer a child of the window, so it is destroyed together with the
    // local dialog.
    layout->addWidget(viewer);
    window.resize(900, 700);
    window.exec();
}

framework::myform* activeForm() {
    // Null when there is no form registry or when the active form is not a myform.
    const core::Workplace& place = core::workplace();
    return place.forms ? dynamic_cast<framework::myform*>(place.forms->activeForm()) : nullptr;
}

tables::DataSession* definitionSession() {
    // The session is looked up at each call rather than stored, and the active form's session goes
    // before the application's.
    if (framework::myform* form = activeForm()) return &form->session();
    const core::Workplace& place = core::workplace();
    return place.app ? &place.app->session() : nullptr;
}

/// The exit button of the editing toolbar, when it is open.
QToolButton* editExitButton() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The toolbar may be a top-level window itself, when floating, or sit inside one. Hidden
        // bars are passed over, so a null result also covers a toolbar that exists but is not
        // shown.
        auto* bar = top->objectName() == "tbedit" ? qobject_cast<QToolBar*>(top)
                                                  : top->findChild<QToolBar*>("tbedit");
        if (!bar || !bar->isVisible()) continue;
        if (auto* exit = bar->findChild<QToolButton*>("cmdExit")) return exit;
    }
    return nullptr;
}

void setAlert(bool on) {
    if (core::aplication* app = core::workplace().app) app->store_var("is_alert", on);
}

}  // namespace

void setDefinitionOutput(DefinitionOutput output) {
    outputHook() = std::move(output);
}

void setPrinterList(PrinterList list) {
    printerHook() = std::move(list);
}

std::vector<PrinterSetup> installedPrinters() {
    if (printerHook()) return printerHook()();
    std::vector<PrinterSetup> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // A QPrinter is built for each device because orientation, copies and resolution are read
        // from it, while name, location and default paper come from QPrinterInfo. The default
        // source is not queried and keeps the value of PrinterSetup.
        QPrinter printer(info, QPrinter::HighResolution);
        printers.push_back(
            {.name = info.printerName().toStdString(),
             .port =
                 (info.location().isEmpty() ? info.printerName() : info.location()).toStdString(),
             .isDefault = info.isDefault(),
             .orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1,
             .paperSize = paperCode(info.defaultPageSize().id()),
             .copies = std::max(1, printer.copyCount()),
             .printQuality = printer.resolution()});
    }
    return printers;
}

// The form is fixed here, from whatever is active at this moment; a form activated later does not
// change form_ or in_grid. With no active form in_grid stays false and rpt_print skips the steps
// around the form.
my_report::my_report(std::string cName, bool lIsLock, bool lLabel)
    : rpt_name(std::move(cName)), is_label(lLabel), is_lock(lIsLock), form_(activeForm()) {
    if (!form_) return;
    // Every list grid shows a table or a cursor by its alias, so the grid
    // counts whatever it shows; the focus may also stand in one of its
    // cells' editors.
    for (QWidget* at = form_->focusWidget(); at && at != form_; at = at->parentWidget())
        if (dynamic_cast<framework::qfgrid*>(at)) {
            in_grid = true;
            break;
        }
}

std::string my_report::definitionPath() const {
    tables::DataSession* session = definitionSession();
    const std::string file = definitionFile(rpt_name, is_label);
    if (!session) return file;
    // A file that the session cannot find comes back under its plain name, which run then shows in
    // its message.
    const std::optional<std::string> found = session->findFile(file, "");
    return found ? *found : file;
}

bool my_report::setrepprint(const std::string& cPrtName) {
    tables::DataSession* session = definitionSession();
    if (!session) return false;
    return writePrinterSettings(*session, definitionPath(), installedPrinters(), cPrtName);
}

void my_report::rpt_print(int nDestin) {
    // form_ is filled only from activeForm, which returns a myform, so the static cast holds. The
    // QPointer gives null once the form is destroyed.
    auto* form = static_cast<framework::myform*>(form_.data());
    const Qt::WindowStates state = form ? form->windowState() : Qt::WindowNoState;

    // The test covers the whole of rpt_name in any case: "Excel_stock" with nDestin 2 ends as
    // None, so no preview window is made and the menu is left alone.
    std::string lower = rpt_name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ReportDestination destination = ReportDestination::None;
    if (lower.find("excel") == std::string::npos)
        destination = nDestin == 2   ? ReportDestination::Preview
                      : nDestin == 3 ? ReportDestination::PrinterDialog
                                     : ReportDestination::Printer;

    std::unique_ptr<QDialog> preview;
    if (destination == ReportDestination::Preview) {
        if (core::ServiceMenu* menu = core::workplace().menu)
            if (QMenu* actions = menu->actionsMenu()) actions->clear();
        // A label passes null to the output, which is how realOutput knows to make a window of its
        // own.
        if (!is_label) preview = core::RepPrev(form ? form->window() : nullptr);
    }

    QPointer<QWidget> parked;
    if (in_grid && form) {
        // The focused widget may be a cell editor that vanishes during the run, hence the
        // QPointer. The button is enabled first, since Qt gives no focus to a disabled widget.
        parked = form->focusWidget();
        form->rep_focus().setEnabled(true);
        form->rep_focus().setFocus(Qt::OtherFocusReason);
    }

    // This must come before run, which reads the settings back from the definition. The result is
    // not checked: when nothing could be written, the run goes on with the settings already
    // stored.
    setrepprint();

    QPointer<QToolButton> exit;
    if (destination == ReportDestination::Preview) {
        exit = editExitButton();
        if (exit) exit->setEnabled(false);
    }

    setAlert(true);
    run(destination, preview.get());
    setAlert(false);

    // The form is fetched again because a preview or dialog runs its own event loop, in which the
    // form can be closed and destroyed. The pointer from the start of the method may not be used
    // after run.
    if ((form = static_cast<framework::myform*>(form_.data()))) {
        if (form->windowState() != state) form->setWindowState(state);
        if (exit) exit->setEnabled(true);
        if (in_grid) {
            // The focus goes back before the button is disabled; in the other order Qt would move
            // the focus on from the disabled button by itself.
            if (parked) parked->setFocus(Qt::OtherFocusReason);
            form->rep_focus().setEnabled(false);
        }
    }
    preview.reset();

    const core::Workplace& place = core::workplace();
    if (place.app && place.menu && place.app->screen().logical("win95")) place.menu->rebuild();
}

void my_report::run(ReportDestination destination, QDialog* preview) {
    tables::DataSession* session = definitionSession();
    const std::string path = definitionPath();
    // A layout can exist only when there was a session, so the later use of *session needs no test
    // of its own.
    const std::optional<std::string> layout =
        session ? definitionLayout(*session, path) : std::nullopt;
    if (!layout) {
        core::alert("Не найдено описание отчета " + os::fileNameOf(path) + " !!!");
        return;
    }
    try {
        const printing::ReportTemplate report = printing::parseTemplate(*layout, path);
        // The report's table sources are opened from the folder of the definition. The connection,
        // the template and the text measure are locals that input refers to, so they must stay
        // alive until layoutReport is done.
        printing::FolderConnection connection(os::parentOf(path));
        printing::LayoutInput input{.report = &report};
        connection.open(report, input.sources);
        const printing::QtTextMeasure measure;
        input.measure = &measure;
        printing::Document document = printing::layoutReport(input);

        // The run points to the local document and the caller's window, so an output hook must
        // finish with both before it returns. When the definition has no header, settings stays
        // empty and applySettings falls back to portrait, A4 and one copy.
        DefinitionRun run{.destination = destination,
                          .document = &document,
                          .preview = preview,
                          .label = is_label,
                          .noeject = noeject};
        // The settings as setrepprint left them steer the printer.
        if (std::optional<std::string> settings = definitionSettings(*session, path))
            run.settings = *settings;
        (outputHook() ? outputHook() : realOutput)(run);
    } catch (const printing::TemplateError& error) {
        core::alert(error.what());
    }
}

}  // namespace plat::reporting
