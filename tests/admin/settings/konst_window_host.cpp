// The buffered constants form in a real window, for the window test: the
// second pair of constants tables filled with three constants over a fresh
// installation, and the form opened over them (nothing in the program opens
// it).  It ends when the form is closed, printing the values konstw holds
// then.
#include <QApplication>
#include <cstdio>

#include "admin/settings/buffered_constants_form.h"
#include "core/app/working_environment.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

int main() {
    using namespace plat;
    using values::Value;
    QApplication& qt = fwtest::qtApp();
    qt.setQuitOnLastWindowClosed(false);
    fwtest::TestInstallation place;
    tables::DataSession data;
    core::setenvir(data);
    data.setSearchPath(place.app().session().searchPath());
    tables::Table& names = data.open("konsw_lst");
    tables::Table& values = data.open("konstw");
    const std::vector<std::vector<tables::Assignment>> catalogue = {
        {{"id", 1}, {"name", "Ставка налога, %"}},
        {{"id", 2}, {"name", "Каталог выгрузки"}},
        {{"id", 3}, {"name", "Печатать подписи"}}};
    for (const auto& row : catalogue) names.append(row);
    const std::vector<std::vector<tables::Assignment>> rows = {
        {{"id", 1}, {"vtype", "N"}, {"nvalue", 20}},
        {{"id", 2}, {"vtype", "C"}, {"cvalue", "/srv/export"}},
        {{"id", 3}, {"vtype", "L"}, {"lvalue", false}}};
    for (const auto& row : rows) values.append(row);

    core::FormRegistry& forms = place.forms();
    forms.add("konst", [] { return std::make_unique<admin::konst>(); });
    QWidget* form = forms.ShowForm("konst");
    if (!form) return 1;
    form->move(100, 100);
    form->activateWindow();
    QObject::connect(form, &QObject::destroyed, &qt, [&] {
        for (values.goTop(); !values.eof(); values.skip())
            std::printf("%s %s %s %s\n", values.value("id").toDisplay().c_str(),
                        values.value("nvalue").toDisplay().c_str(),
                        values::trimmedText(values.value("cvalue")).c_str(),
                        values.value("lvalue").toDisplay().c_str());
        std::fflush(stdout);
        QMetaObject::invokeMethod(&qt, &QApplication::quit, Qt::QueuedConnection);
    });
    return qt.exec();
}
