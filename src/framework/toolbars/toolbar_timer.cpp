// The timer of the toolbars' enabled states.
#include "framework/toolbars/toolbar_timer.h"

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/toolbars/edit_toolbar.h"
#include "framework/toolbars/find_toolbar.h"

namespace plat::framework {

// The constructor sets the interval and the connection but does not start the timer; the owner has
// to call start().
mytimer::mytimer(QObject* parent) : QTimer(parent) {
    setInterval(kIntervalMs);
    connect(this, &QTimer::timeout, this, &mytimer::tick);
}

void mytimer::tick() {
    const core::Workplace& place = core::workplace();
    if (!place.forms) return;
    // qobject_cast gives null for a null pointer or another class, so a toolbar that is not there
    // is skipped.
    if (auto* edit = qobject_cast<tbedit*>(place.forms->GetWindow("tbedit"))) {
        // Without an application object idle is false and both buttons are disabled.
        const bool idle = place.app && place.app->ndscount == 0;
        for (QWidget* label :
             {static_cast<QWidget*>(&edit->ProfilName()), static_cast<QWidget*>(&edit->Username())})
            if (label->isEnabled() != idle) label->setEnabled(idle);
    }
    // The find button's state stands for the whole toolbar. Only direct children are set, since Qt
    // disables nested widgets along with their parent.
    if (auto* find = qobject_cast<tblocate*>(place.forms->GetWindow("tblocate"))) {
        const bool onGrid = focusedGrid() != nullptr;
        if (find->bt_find().isEnabled() != onGrid)
            for (QWidget* control : find->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                control->setEnabled(onGrid);
    }
}

}  // namespace plat::framework
