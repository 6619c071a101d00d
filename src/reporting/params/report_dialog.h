#pragma once
// report: the report parameter dialog.  Its page frame Sprlist holds the
// settings page "Настройка" (a framed box in which a subclass places its
// settings controls) and then the selection pages that the subclass names;
// above the frame stand the preset picker "Настройки", the report-variant
// picker "Формы" of the dialog's report kind, the copy button of the marks
// and the run and close buttons.
//
//     class plat_gur final : public report {
//     public:
//         plat_gur() : report({.name = "plat_gur", .caption = "Журнал платежных поручений",
//                              .r_id = 16, .def_report = "pp_gurn.frf",
//                              .def_report2 = "pp_gurn.xls", .remove_list = "par,fir,pgrp,"}) {
//             arrangeSettings(framework::Column{period_, excel_});
//         }
//         void do_report() override {
//             run([this](report& dialog) { journalProgram(dialog, ...); });
//         }
//     private:
//         framework::period period_{settingsBox(), ...};
//     };
//
// Commands, in this order: "Отчет" (Ctrl+Enter), "Закрыть" (Esc), "(-) Все"
// (F4), "(-) Текущий" (F5), "Сохранить колонки" (Ctrl+K), "Колонки по
// умолчанию" (Ctrl+R), then the "Справочники" submenu of the pages.  The
// "..." button of the variant picker is for users not denied right 161, the
// one of the preset picker for users not denied right 162; everybody may
// choose among the existing variants and presets.
//
// A report program runs inside do_report with the dialog (run()): it reads
// report1 (the report generator's template) and report2 (the workbook
// template), asks Sprlist().make_macro for its joins, calls ers_clear with
// its report's name once its query has rows, and binds a workbook with
// ErToForm.  The dialog stays open after a run.

#include <functional>
#include <memory>
#include <string>

#include "framework/layout/arrange.h"
#include "reporting/params/report_form.h"

namespace plat::framework {
class repsel;
class defsel;
class printb;
class exitb;
class _container;
}  // namespace plat::framework

namespace plat::reporting::selection {
class sprpage;
class rdragsprav;
}  // namespace plat::reporting::selection

namespace plat::reporting::params {

/// How a report dialog is set up.
struct ReportOptions {
    std::string name;     // the form's name, by which it is opened
    std::string caption;  // the window's caption
    int r_id = 1;         // the report kind of the variant picker
    /// The files of the kind's default variant, made when the kind has none.
    std::string def_report, def_report2, def_report3;
    /// The selection pages, page class names separated by commas.
    std::string remove_list;
    std::string settingsCaption = "Настройка";
};

class report : public report_form {
    Q_OBJECT
public:
    explicit report(ReportOptions options);
    ~report() override;

    selection::sprpage& Sprlist() { return *pages_; }
    framework::repsel& Repsel1() { return *variants_; }
    framework::defsel& Defsel1() { return *presets_; }
    selection::rdragsprav& Rdragsprav1() { return *copy_; }
    framework::printb& Printb1() { return *run_; }
    framework::exitb& Exitb1() { return *close_; }

    /// The chosen variant's files.
    std::string report1() const;
    std::string report2() const;
    std::string report3() const;

    void fix_page_focus() override;

protected:
    /// The framed box of the settings page; settings controls are made in
    /// it and laid out by arrangeSettings.
    QWidget& settingsBox();
    /// Lays the settings controls out inside the box (from the subclass's
    /// constructor).
    void arrangeSettings(const framework::Item& root);
    /// The run as report dialogs make it: _hide(), the program with this
    /// dialog, fix_page_focus(), _show().
    void run(const std::function<void(report&)>& program);

    bool opensysdata() override;
    bool load() override;
    void commands(framework::dogr& registry) override;
    bool befor_init() override;

private:
    ReportOptions reportOptions_;
    selection::sprpage* pages_ = nullptr;  // children of the form
    framework::_container* box_ = nullptr;
    std::unique_ptr<framework::repsel> variants_;
    std::unique_ptr<framework::defsel> presets_;
    selection::rdragsprav* copy_ = nullptr;
    framework::printb* run_ = nullptr;
    framework::exitb* close_ = nullptr;
};

}  // namespace plat::reporting::params
