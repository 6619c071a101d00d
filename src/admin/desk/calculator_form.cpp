/*
 * Drives a one-line calculator dialog through the base form's stages. open settles the start
 * number and the field to work on, init2 places the window and loads the number, and from then on
 * a change of the typed line re-evaluates it into the read-only second box. save reads its answer
 * back from that box, not from the expression. unload then decides whether the answer also goes
 * into the field.
 */
#include "admin/desk/calculator_form.h"

#include "admin/desk/arithmetic.h"
#include "admin/desk/beside_field.h"
#include "framework/controls/bound_control.h"
#include "framework/controls/service_button.h"
#include "framework/layout/tags.h"

namespace plat::admin {

calcul::calcul()
    : modalform({.name = "calcul", .caption = "Калькулятор", .sizable = true, .closeBox = true}) {
    Text1.setObjectName("Text1");
    Text2.setObjectName("Text2");
    Text2.setReadOnly(true);
    Text2.setFocusPolicy(Qt::NoFocus);
    Text2.setAlignment(Qt::AlignRight);
    Text1.setMinimumWidth(220);
    Text2.setMinimumWidth(220);
    framework::setComment(Text1, "H:");
    framework::setComment(Text2, "H:");
    Text1.setStatusTip("Введите выражение");
    Text2.setStatusTip("Результат");
    connect(&Text1, &QLineEdit::textChanged, this, &calcul::evaluate);
    arrange(framework::Column{Text1, Text2});
}

bool calcul::open(const core::OpenArguments& arguments) {
    // The field comes from the form that was active before this one opens.
    const std::vector<values::Value>& given = arguments.values;
    // A lone logical counts as no value: for {true} none is true, so start_ stays null and lreturn
    // false. For {12, true} start_ is 12 and lreturn true.
    const bool none = given.empty() || (given.size() == 1 && given.front().isLogical());
    start_ = none ? values::Value() : given.front();
    lreturn = !none && given.size() > 1 && given[1].isLogical() && given[1].logical();
    ocontrol = focusedField(this);
    if (framework::BoundControl* target = ocontrol.get()) {
        const values::Value held = target->value();
        if (held.isNumber()) cvalue = held;
        anchor_ = &target->widget();
        if (lreturn)
            if (framework::srvbut* button = serviceButtonOf(target->widget())) anchor_ = button;
    }
    // The field's own number replaces the passed one, but not when the caller takes the result
    // back or the number is empty.
    if (!lreturn && cvalue.isNumber() && !cvalue.isEmpty()) start_ = cvalue;
    titleAndCloseBox(*this);
    return modalform::open(arguments);
}

void calcul::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Вернуть значение",
                     .key = "Enter",
                     .message = "Вернуть значение",
                     .command = framework::Command("calcul.save()", [this] { save(); })});
    registry.setkey({.pad = "Закрыть калькулятор",
                     .key = "Esc",
                     .message = "Закрыть калькулятор",
                     .command = framework::Command("release()", [this] { release(); })});
}

bool calcul::init2() {
    if (lreturn && anchor_) move(besideControl(*anchor_, frameGeometry().size()));
    // Setting the text fires textChanged, connected in the constructor, so the result box is
    // filled before the user types.
    if (start_.isNumber())
        Text1.setText(QString::fromStdString(start_.number().normalized().toString()));
    Text1.setFocus();
    Text1.end(false);
    return true;
}

void calcul::evaluate() {
    Text2.setText(QString::fromStdString(resultText(Text1.text().toStdString())));
}

void calcul::save() {
    const std::string shown = Text2.text().toStdString();
    const std::optional<values::Decimal> number = values::Decimal::parse(shown);
    nretvalue = number ? values::Value(*number) : values::Value(shown);
    release();
}

void calcul::unload() {
    framework::BoundControl* target = ocontrol.get();
    // nretvalue starts as false and becomes a number only in save, so closing with Esc fails this
    // test and leaves the field alone. A field that held no number at opening is not written
    // either.
    if (!lreturn && target && cvalue.isNumber() && nretvalue.isNumber())
        target->setValue(nretvalue);  // shows it, or refuses what the field cannot hold
    ocontrol = {};
    modalform::unload();
}

}  // namespace plat::admin
