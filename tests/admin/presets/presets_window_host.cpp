// The presets in a real window, for the window test: a report dialog with
// its presets picker and one marked control (the report type "Excel") over
// a fresh installation, with the presets list and form listed as the
// program lists them.  It ends when the dialog is closed, printing whether
// the report type is chosen then.
#include <QApplication>
#include <cstdio>

#include "admin/presets/preset_form.h"
#include "admin/presets/preset_list.h"
#include "framework/controls/choice_controls.h"
#include "framework/forms/dataform.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/pickers.h"

namespace {

using namespace plat;

class journal final : public framework::dataform {
public:
    journal() : dataform({.name = "journal", .caption = "Журнал документов"}), picker(*this) {
        excel.setProperty("restored", true);
        arrange(framework::Column{framework::Row{"Настройка", picker}, excel});
        start_control = &excel;
    }
    std::function<void()> onClose;
    framework::defsel picker;
    framework::CheckBox excel{*this, {}, "Форма отчета Excel", {.name = "excel"}};

protected:
    void closeEvent(QCloseEvent* event) override {
        if (onClose) onClose();
        dataform::closeEvent(event);
    }
};

}  // namespace

int main(int argc, char** /*argv*/) {
    QApplication& qt = fwtest::qtApp();
    fwtest::TestInstallation place;
    core::FormRegistry& forms = place.forms();
    forms.add("journal", [] { return std::make_unique<journal>(); });
    forms.add("defaults", [] { return std::make_unique<admin::defaults>(); });
    forms.add("defs_new", [] { return std::make_unique<admin::defs_new>(); });
    // Opened twice: once to save a preset, once to see it applied.
    int rounds = argc > 1 ? 2 : 1;
    std::function<void()> show = [&] {
        auto* dialog = dynamic_cast<journal*>(forms.ShowForm("journal"));
        if (!dialog) return qt.quit();
        dialog->move(100, 100);
        dialog->activateWindow();
        dialog->onClose = [dialog] {
            std::printf("excel=%d\n", dialog->excel.isChecked() ? 1 : 0);
            std::fflush(stdout);
        };
        // Once it is gone, the next round opens it afresh.
        QObject::connect(dialog, &QObject::destroyed, &qt, [&] {
            if (--rounds > 0)
                QMetaObject::invokeMethod(&qt, show, Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(&qt, &QApplication::quit, Qt::QueuedConnection);
        });
    };
    qt.setQuitOnLastWindowClosed(false);
    show();
    return qt.exec();
}
