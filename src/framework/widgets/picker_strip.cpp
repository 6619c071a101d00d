/*
 * Supplies what the report and preset pickers share: the layout of their strip, access to tables
 * in the form's session, and the opening of list forms by name. It also holds their combo box,
 * whose frame follows the pointer, the focus and the dropped list. Its event handlers run the base
 * class first and set the frame afterwards.
 */
#include "framework/widgets/picker_strip.h"

#include <QAbstractItemView>
#include <QHBoxLayout>

#include "core/shell/workplace.h"
#include "framework/forms/myform.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace picker {

void lineUp(_container& strip, HoverCombo& list, srvbut& button) {
    strip.setFrameShape(QFrame::NoFrame);
    setComment(strip, "h+");
    auto* row = new QHBoxLayout(&strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // The stretch of 1 gives all spare width to the list, while the button stays as wide as its
    // "..." plus 10 pixels.
    row->addWidget(&list, 1);
    row->addWidget(&button);
    list.setObjectName("_combo1");
    button.setObjectName("_button1");
    button.setFixedWidth(button.fontMetrics().horizontalAdvance(QStringLiteral("...")) + 10);
    list.setStatusTip(QStringLiteral("Выбор формы отчета"));
    list.setToolTip(list.statusTip());
    button.setStatusTip(QStringLiteral("Открыть список отчетов"));
    button.setToolTip(button.statusTip());
    button.pressedFrom(list);
}

tables::Table& tableOf(myform& form, const char* alias) {
    // A table already open in the session is reused, so the pickers work on the form's own
    // instance and may change its order and current row.
    if (tables::Table* open = form.session().find(alias)) return *open;
    return form.session().open(alias);
}

std::string text(tables::Table& table, const char* field) {
    return values::trimmedText(table.value(field));
}

void openByName(const core::FormCall& call) {
    core::FormRegistry* forms = core::workplace().forms;
    // Without a registry the call ends silently; the status message is for a registry that does
    // not know the form.
    if (!forms) return;
    if (!forms->knows(call.formName)) {
        core::interaction().status("Форма «" + call.formName + "» в программе отсутствует");
        return;
    }
    forms->CallMetod(call);
}

}  // namespace picker

// --- HoverCombo ---

HoverCombo::HoverCombo(QWidget& parent) : _combo(&parent) {
    setMinimumContentsLength(30);  // a variant's name reads whole
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setFocusPolicy(Qt::StrongFocus);
    keepLegibleWhenDisabled(*this);  // a picker its screen switched off
    setFrame(false);
}

void HoverCombo::showFrame() {
    setFrame(underMouse() || hasFocus() || view()->isVisible());
}

void HoverCombo::hidePopup() {
    _combo::hidePopup();
    // The frame is judged after the base class has closed the list, because an open list alone
    // would keep it drawn.
    showFrame();
}

void HoverCombo::enterEvent(QEnterEvent* event) {
    _combo::enterEvent(event);
    setFrame(true);
}

void HoverCombo::leaveEvent(QEvent* event) {
    _combo::leaveEvent(event);
    // The pointer has just left, so only the focus and the dropped list can still hold the frame.
    setFrame(hasFocus() || view()->isVisible());
}

void HoverCombo::focusInEvent(QFocusEvent* event) {
    _combo::focusInEvent(event);
    setFrame(true);
}

void HoverCombo::focusOutEvent(QFocusEvent* event) {
    _combo::focusOutEvent(event);
    // Losing the focus does not always remove the frame: it stays while the pointer is over the
    // box or its list is dropped.
    showFrame();
}

}  // namespace plat::framework
