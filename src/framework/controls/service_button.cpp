#include "framework/controls/service_button.h"

#include <QEventLoop>
#include <QPointer>

#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/controls/key_trigger.h"

namespace plat::framework {

values::Value runModal(const core::FormCall& call) {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return false;
    if (!forms->knows(call.formName)) {
        core::interaction().status("Форма «" + call.formName + "» в программе отсутствует");
        return false;
    }
    // A picker already open (the calculator from the menu) holds the user's
    // own sums: it is neither taken over nor written into the field.
    if (forms->GetWindow(call.formName)) {
        core::alert("Форма уже открыта !!!");
        return false;
    }
    QPointer<core::OpenableForm> form = forms->CallMetod(call);
    if (!form) return false;
    if (form->isWindow() && form->isVisible() && form->windowModality() != Qt::ApplicationModal) {
        // Nothing else is reached while it is open: Qt takes the modality of
        // a window only as it is shown.
        form->hide();
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    }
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
    setFocusPolicy(Qt::NoFocus);  // the keyboard presses it from its field
    connect(this, &QPushButton::clicked, this, &srvbut::choose);
    if (source) pressedFrom(source->widget());
}

void srvbut::pressedFrom(QWidget& control) {
    onKey(control, QKeyCombination(Qt::ShiftModifier, Qt::Key_Down),
          [button = QPointer<srvbut>(this)] {
              if (!button || !button->allowed()) return false;
              button->choose();
              return true;
          });
    QString tip = toolTip();
    if (tip.isEmpty() && cdataput)
        tip = cdataput->holdsDate() ? QStringLiteral("Календарь") : QStringLiteral("Калькулятор");
    setToolTip(tip.isEmpty() ? QStringLiteral("Shift+Down")
                             : tip + QStringLiteral(" (Shift+Down)"));
    if (statusTip().isEmpty()) setStatusTip(tip);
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
    // The form under the button may close while the picker is open (the
    // program's exit closes every form): then nothing is written.
    const QPointer<srvbut> self(this);
    const QPointer<QWidget> field(&cdataput->widget());
    const values::Value result = runModal(call);
    if (!self || !field) return;
    const bool fits = date ? (result.isDate() || result.isDateTime()) : result.isNumber();
    // setValue shows the value, or refuses with its reason what the field
    // cannot hold; a cancelled picker leaves even unsaved typing alone.
    if (fits) cdataput->setValue(result);
    cdataput->widget().setFocus(Qt::OtherFocusReason);
}

}  // namespace plat::framework
