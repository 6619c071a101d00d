#include "framework/controls/service_button.h"

#include <QEventLoop>
#include <QPointer>

#include "core/shell/workplace.h"
#include "core/ui/interaction.h"

namespace plat::framework {

values::Value runModal(const core::FormCall& call) {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return false;
    if (!forms->knows(call.formName)) {
        core::interaction().status("Форма «" + call.formName + "» в программе отсутствует");
        return false;
    }
    QPointer<core::OpenableForm> form = forms->CallMetod(call);
    if (!form) return false;
    values::Value result = false;
    bool done = false;
    QEventLoop loop;
    QObject::connect(form, &core::OpenableForm::finished, &loop, [&](const values::Value& handed) {
        result = handed;
        done = true;
        loop.quit();
    });
    QObject::connect(form, &QObject::destroyed, &loop, [&] {
        done = true;
        loop.quit();
    });
    if (!done && form && form->isVisible()) loop.exec();
    return result;
}

srvbut::srvbut(QWidget& container, BoundControl* source, BoundControl* target)
    : _hidebutton(QStringLiteral("..."), &container), cdataget(source), cdataput(target) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &srvbut::choose);
}

bool srvbut::allowed() const {
    return is_enabled && parentWidget() && parentWidget()->isEnabled();
}

void srvbut::choose() {
    if (!allowed()) return;
    if (onClick) {
        onClick();
        return;
    }
    if (!cdataget || !cdataput) return;
    const bool date = cdataput->holdsDate();
    core::FormCall call;
    call.formName = date ? "calendar" : "calcul";
    call.values = {cdataget->value(), true};
    const values::Value result = runModal(call);
    const bool fits = date ? (result.isDate() || result.isDateTime()) : result.isNumber();
    // setValue shows the value, or refuses with its reason what the field
    // cannot hold; a cancelled picker leaves even unsaved typing alone.
    if (fits) cdataput->setValue(result);
    cdataput->widget().setFocus(Qt::OtherFocusReason);
}

}  // namespace plat::framework
