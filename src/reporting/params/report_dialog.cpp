/*
 * Assembles the report parameter dialog and drives a run of its report. The constructor builds the
 * page frame, the settings box, the pickers and the buttons; after that the form opens its tables,
 * loads, registers its commands and lays itself out through the overridden hooks. The button, the
 * key command and the named method all end in the virtual do_report, so a subclass's override
 * serves all three. An override can pass its program to run, which hides the dialog for the
 * duration and then restores focus and visibility.
 */
#include "reporting/params/report_dialog.h"

#include <QPointer>

#include "core/app/application.h"
#include "core/app/rights.h"
#include "core/shell/pictures.h"
#include "framework/commands/dogr.h"
#include "framework/controls/base_controls.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/selection/copy_button.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting::params {

namespace {

using framework::Column;
using framework::Command;
using framework::Row;
using framework::Stretch;
using values::Value;

/// A text property of the form that the variant picker writes.
std::string textProperty(const QObject& form, const char* name) {
    // A property that was never set reads as an empty string, because an invalid QVariant converts
    // to one.
    return form.property(name).toString().toStdString();
}

// Reuses a table already open under the alias, so asking again does not open it a second time.
tables::Table& opened(tables::DataSession& session, const char* alias) {
    if (tables::Table* open = session.find(alias)) return *open;
    return session.open(alias);
}

}  // namespace

// The base is initialised before the members, so it copies name and caption while options is still
// whole; only then is options moved into reportOptions_. The body must therefore read
// reportOptions_, not options.
report::report(ReportOptions options)
    : report_form({.name = options.name, .caption = options.caption}),
      reportOptions_(std::move(options)) {
    setWindowIcon(core::picture("print.bmp"));
    pages_ =
        new selection::sprpage(*this, reportOptions_.settingsCaption, reportOptions_.remove_list);
    // Frame pages are numbered from 1 here, while the frame's current index counts from 0: page(1)
    // is the one shown by setCurrentIndex(0).
    box_ = new framework::_container(&pages_->page(1));
    box_->setObjectName(QStringLiteral("settings"));
    box_->setFrameShape(QFrame::StyledPanel);
    variants_ = std::make_unique<framework::repsel>(
        *this, framework::ReportPickerOptions{.r_id = reportOptions_.r_id,
                                              .def_report = reportOptions_.def_report,
                                              .def_report2 = reportOptions_.def_report2,
                                              .def_report3 = reportOptions_.def_report3});
    variants_->setObjectName(QStringLiteral("Repsel1"));
    presets_ = std::make_unique<framework::defsel>(*this);
    presets_->setObjectName(QStringLiteral("Defsel1"));
    copy_ = new selection::rdragsprav(*this);
    run_ = new framework::printb(*this);
    run_->setObjectName(QStringLiteral("Printb1"));
    run_->setClick(Command("do_report()", [this] { do_report(); }));
    close_ = new framework::exitb(*this);
    close_->setObjectName(QStringLiteral("Exitb1"));
    methods({{"do_report",
              [this](const std::vector<Value>&) {
                  do_report();
                  return Value(true);
              }},
             {"fix_page_focus", [this](const std::vector<Value>&) {
                  fix_page_focus();
                  return Value(true);
              }}});
}

// Defined here because the header only forward-declares the picker types, and a unique_ptr needs
// the complete type to delete its object.
report::~report() = default;

std::string report::report1() const {
    return textProperty(*this, "report1");
}
std::string report::report2() const {
    return textProperty(*this, "report2");
}
std::string report::report3() const {
    return textProperty(*this, "report3");
}

QWidget& report::settingsBox() {
    return *box_;
}

// The box's size is read after arrange has laid out its controls. The page then keeps 8 pixels
// free on each side: a box of 300 by 200 gives a minimum of 316 by 216.
void report::arrangeSettings(const framework::Item& root) {
    framework::arrange(*box_, root);
    framework::_mypage& page = pages_->page(1);
    box_->move(8, 8);
    page.setMinimumSize(box_->width() + 16, box_->height() + 16);
}

// The reports table is put in r_id order even when it was already open in the session with another
// order.
bool report::opensysdata() {
    tables::DataSession& s = session();
    opened(s, "defaults");
    opened(s, "reports").setOrder("r_id");
    return report_form::opensysdata();
}

bool report::load() {
    if (!report_form::load()) return false;
    // The tables are open: the selection pages can read their sources
    // before the commands list them.
    pages_->build();
    return true;
}

void report::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Отчет",
                     .key = "Ctrl+Enter",
                     .keyInfo = "Ctrl+Enter",
                     .message = "Выполнить отчет",
                     .command = Command("do_report()", [this] { do_report(); }),
                     .button = true,
                     .icon = "print.bmp"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть форму",
                     .command = Command("release()", [this] { release(); }),
                     .button = true,
                     .icon = "exit1.bmp"});
    registry.setkey({.pad = "-", .keyInfo = "30"});
    pages_->clear_keys(registry);
    registry.setkey({.pad = "-"});
    registry.setstdkey(framework::StdKey::SaveColumn);
    registry.setstdkey(framework::StdKey::DefColumn);
    pages_->make_gosh(registry);
}

// isright answers true when the right is denied, hence the negations below. Only the list buttons
// are switched off; the pickers themselves stay usable.
bool report::befor_init() {
    if (!report_form::befor_init()) return false;
    // Users denied the right see the variants and presets but cannot open
    // their lists.
    variants_->_button1.is_enabled = !app().isright(core::Right::ReportVariants);
    presets_->_button1.is_enabled = !app().isright(core::Right::ReportPresets);
    framework::setComment(*variants_, "");
    framework::setComment(*presets_, "");
    framework::setComment(*run_, "h+");
    framework::setComment(*close_, "h+");
    pages_->setMinimumSize(560, 340);
    arrange(
        Column{Row{"Настройки", *presets_, "Формы", *variants_, *copy_, Stretch{}, *run_, *close_},
               *pages_});
    if (pages_->count() >= 1) pages_->setCurrentIndex(0);
    return true;
}

// Pages before begin_page have no marks to show, so they are left alone: with begin_page 2, index
// 0 gives number 1 and returns. The cast also yields null when there is no current page, which
// ends the call the same way.
void report::fix_page_focus() {
    const int number = pages_->currentIndex() + 1;
    if (number < pages_->begin_page()) return;
    auto* page = qobject_cast<selection::s_page*>(pages_->currentWidget());
    if (!page) return;
    pages_->set_caption(*page);
    // The command fires later from the timer, when the page may already be destroyed; the QPointer
    // is null by then and the focus call is skipped.
    QPointer<selection::s_page> target(page);
    setTimerCommand(Command("Sprlist.page.datalist.my_setfocus()", [target] {
        if (target) target->datalist().my_setfocus();
    }));
}

void report::run(const std::function<void(report&)>& program) {
    _hide();
    // The program may wait in a window of its own, and the dialog may be
    // closed meanwhile: it is shown again only while it stands.
    QPointer<report> self(this);
    program(*this);
    // Once the dialog is gone, no member may be touched, so this test has to come before the focus
    // and show calls.
    if (!self) return;
    fix_page_focus();
    _show();
}

}  // namespace plat::reporting::params
