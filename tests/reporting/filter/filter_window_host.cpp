// The filter form in real windows, for the window test: a list of eight
// payment orders over a fresh installation, with the filter form, the saved
// filters and their edit form listed as the program lists them.  The list
// opens three times in turn; each time it closes, the host prints a line
//
//     round=1 shown=3 current=3 status=отобранно 1 документов ...
//
// with the orders the list shows (in its order), the one it stands on and
// the last status text, and a line "alert=..." for every message box of
// that round.  After the third round it prints each saved filter as
// "saved=name|default|rows text" and ends.
#include <QApplication>
#include <cstdio>

#include "core/app/working_environment.h"
#include "core/services/data_utilities.h"
#include "framework/lists/datagrid.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "order_list.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/filter/filter_form.h"
#include "reporting/saved_filters/saved_filters.h"

namespace {

using namespace plat;
using values::Value;

using reporting::filter_test::orders;

std::string number(const Value& v) {
    return v.isNumber() ? v.number().toString() : "-";
}

std::string text(const Value& v) {
    return v.isText() ? values::trimBlanks(v.text()) : std::string();
}

/// The rows text on one line.
std::string oneLine(std::string s) {
    for (size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', at))
        s.replace(at, 1, "\\n");
    return s;
}

}  // namespace

int main() {
    QApplication& qt = fwtest::qtApp();
    fwtest::TestInstallation place;
    tables::DataSession data;
    core::setenvir(data);
    data.setDefaultFolder(place.work());
    data.setSearchPath(place.app().session().searchPath());
    core::open_sysdata(data);
    {
        tables::Table& saved = data.open("datasort");
        for (saved.goTop(); !saved.eof(); saved.skip()) saved.markDeleted();
        tables::Table& t = data.open("plat_por");
        const char* names[] = {"ООО \"Ромашка\"", "Лютик", "\"Ромашка\"-Юг", "Василек {1}"};
        for (int id = 1; id <= 8; ++id)
            t.append(std::vector<tables::Assignment>{
                {"id", Value(id)},
                {"nomd", Value(id)},
                {"data", Value(*values::Date::fromYmd(2026, 4, id))},
                {"pol", Value(names[(id - 1) % 4])},
                {"summa", Value(id * 100)}});
        core::Data_Flush(data);
    }
    core::FormRegistry& forms = place.forms();
    forms.add("orders", [] { return std::make_unique<orders>(); });
    forms.add("sort", [] { return std::make_unique<reporting::filter>(); });
    forms.add("datasort", [] { return std::make_unique<reporting::datasort>(); });
    forms.add("dsor_new", [] { return std::make_unique<reporting::dsor_new>(); });

    int round = 0;
    size_t alertsTold = 0;
    std::function<void()> show = [&] {
        ++round;
        place.ui().statusText.clear();
        auto* list = dynamic_cast<orders*>(forms.ShowForm("orders"));
        if (!list) return qt.quit();
        list->move(40, 40);
        list->resize(700, 400);
        list->activateWindow();
        list->onClose = [&, list] {
            tables::Table& t = list->mainTable();
            const std::string current = t.eof() ? "-" : number(t.value("id"));
            std::string shown;
            for (t.goTop(); !t.eof(); t.skip())
                shown += (shown.empty() ? "" : ",") + number(t.value("id"));
            std::printf("round=%d shown=%s current=%s status=%s\n", round, shown.c_str(),
                        current.c_str(), place.ui().statusText.c_str());
            for (; alertsTold < place.ui().alerts.size(); ++alertsTold)
                std::printf("alert=%s\n", oneLine(place.ui().alerts[alertsTold]).c_str());
            std::fflush(stdout);
        };
        QObject::connect(list, &QObject::destroyed, &qt, [&] {
            if (round < 3) {
                QMetaObject::invokeMethod(&qt, show, Qt::QueuedConnection);
                return;
            }
            tables::Table& saved = data.table("datasort");
            for (saved.goTop(); !saved.eof(); saved.skip()) {
                const Value& flag = saved.value("d_default");
                std::printf(
                    "saved=%s|%d|%s\n", text(saved.value("recordname")).c_str(),
                    flag.isLogical() && flag.logical() ? 1 : 0,
                    oneLine(saved.value("objectdata").isText() ? saved.value("objectdata").text()
                                                               : std::string())
                        .c_str());
            }
            std::fflush(stdout);
            QMetaObject::invokeMethod(&qt, &QApplication::quit, Qt::QueuedConnection);
        });
    };
    qt.setQuitOnLastWindowClosed(false);
    show();
    return qt.exec();
}
