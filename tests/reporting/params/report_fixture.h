#pragma once
// A small report dialog for the tests: the pages it is given, a settings
// box with one check box, and a run that hands the dialog to the test's
// program.

#include <functional>
#include <string>

#include "framework/controls/choice_controls.h"
#include "reporting/params/report_dialog.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting::params::testing {

class test_rep final : public report {
public:
    test_rep(std::string name, std::string pages)
        : report({.name = std::move(name),
                  .caption = "Тестовый отчет",
                  .r_id = 21,
                  .def_report = "test.frf",
                  .def_report2 = "test.xls",
                  .remove_list = std::move(pages)}) {
        excel_.setText("В Excel");
        excel_.setObjectName("excel");
        arrangeSettings(framework::Column{"Параметры отчета", excel_});
    }

    /// The report program of the next runs; none: the base's run.
    std::function<void(report&)> program;
    int runs = 0;

    void do_report() override {
        ++runs;
        if (!program) return report::do_report();
        run(program);
    }

private:
    framework::_check excel_{&settingsBox()};
};

}  // namespace plat::reporting::params::testing
