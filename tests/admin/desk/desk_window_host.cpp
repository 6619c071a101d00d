// The desk dialogs in a real window, for the window test: a screen with an
// amount, a date and a period over a fresh installation, and the desk forms
// listed as the program lists them.  It ends when that screen is closed.
#include <QApplication>
#include <cstdio>

#include "admin/desk/calculator_form.h"
#include "admin/desk/calendar_form.h"
#include "admin/desk/fields_form.h"
#include "admin/desk/period_form.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"

int main() {
    using namespace plat;
    QApplication& qt = fwtest::qtApp();
    fwtest::TestInstallation place;
    core::FormRegistry& forms = place.forms();
    forms.add("fields", [] { return std::make_unique<fwtest::Fields>(); });
    forms.add("calcul", [] { return std::make_unique<admin::calcul>(); });
    forms.add("calendar", [] { return std::make_unique<admin::calendar>(); });
    forms.add("get_dper", [] { return std::make_unique<admin::get_dper>(); });
    auto* fields = dynamic_cast<fwtest::Fields*>(forms.ShowForm("fields"));
    if (!fields) return 1;
    fields->range.set_start_date(values::Value(*values::Date::fromYmd(2024, 4, 1)));
    fields->range.set_end_date(values::Value(*values::Date::fromYmd(2024, 6, 30)));
    fields->range.refresh();
    fields->move(100, 100);
    fields->activateWindow();
    // What the fields hold at the end, for the test to read.
    fields->onClose = [fields] {
        std::printf("summa=%s\nstart=%s\nend=%s\n", fields->summa.text().toUtf8().constData(),
                    fields->range.start_date().toDisplay().c_str(),
                    fields->range.end_date().toDisplay().c_str());
        std::fflush(stdout);
    };
    QObject::connect(fields, &QObject::destroyed, &qt, &QApplication::quit);
    return qt.exec();
}
