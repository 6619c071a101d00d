/*
 * Builds the ready-made buttons and small parts that a form is put together from. Each picture
 * button hands FormButton a picture, a tip and a Command; FormButton keeps the command and runs
 * whichever one it holds at the moment of the click, so a later setClick needs no new connection.
 * The servbl group instead turns the number of the pressed button into a call of the form's "new"
 * or "delete" method. The commands made here hold the form by reference, so they must not outlive
 * it.
 */
#include "framework/widgets/form_buttons.h"

#include "core/shell/pictures.h"
#include "framework/forms/myform.h"
#include "framework/layout/tags.h"

namespace plat::framework {

namespace {

/// A button of a picture only, as wide as it is high; its words when the
/// picture is missing.
void pictureOnly(QPushButton& button, const char* picture, const char* tip) {
    const QIcon icon = core::picture(picture);
    button.setIcon(icon);
    button.setIconSize(QSize(20, 20));
    if (icon.isNull()) button.setText(QString::fromUtf8(tip));  // never a blank button
    // The hint is read only after the icon and any fallback text are set, so the height suits what
    // the button really shows. A hint 26 high gives a minimum of 32 by 26.
    const int side = button.sizeHint().height();
    button.setMinimumSize(side + 6, side);
    button.setToolTip(QString::fromUtf8(tip));
    button.setStatusTip(QString::fromUtf8(tip));
}

Command printrepOf(myform& form, const char* text) {
    return Command(text, [&form] { form.callMethod("printrep", {}); });
}

}  // namespace

FormButton::FormButton(myform& form, const char* picture, const char* status, Command click)
    : _button(QString(), &form), click_(std::move(click)) {
    pictureOnly(*this, picture, status);
    connect(this, &QPushButton::clicked, this, [this] {
        if (isEnabled()) click_();
    });
}

exitb::exitb(myform& form)
    : FormButton(form, "exit1.bmp", "Закрыть", Command("release()", [&form] { form.release(); })) {
    setObjectName("exitb");
}

printb::printb(myform& form)
    : FormButton(form, "print.bmp", "Печать", printrepOf(form, "printrep()")) {
    setObjectName("printb");
}

excelb::excelb(myform& form)
    : FormButton(form, "excel.bmp", "Экспорт списка в Excel", printrepOf(form, "printrep()")) {
    setObjectName("excelb");
}

sprtxt::sprtxt(QWidget& form) : _textb(&form) {
    setObjectName("sprtxt");
    setEnabled(false);
    setComment(*this, "h:");
}

linebox::linebox(QWidget& form) : _container(&form) {
    setObjectName("linebox");
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setComment(*this, "v:h:");
}

servbl::servbl(myform& form) : _commandgroup(&form) {
    setObjectName("panel");
    struct Part {
        const char* picture;
        const char* tip;
        const char* name;
    };
    // The order matters: the click handler knows a button only by its number, counted from 1 in
    // this order. Moving "delete.bmp" from fourth place would make another button delete.
    static constexpr Part parts[] = {{"new.bmp", "Создать", "new_"},
                                     {"copy.bmp", "Копировать", "copy"},
                                     {"open.bmp", "Изменить", "edit"},
                                     {"delete.bmp", "Удалить", "delete_"}};
    for (const Part& part : parts) {
        _button& button = addButton();
        button.setObjectName(part.name);
        pictureOnly(button, part.picture, part.tip);
    }
    connect(this, &_commandgroup::chosen, this, [this, &form](int number) {
        if (!isEnabled()) return;
        // Buttons 1 to 3 share one method and differ in its argument, so "Изменить" calls new(3);
        // "Удалить" calls delete without arguments.
        if (number == 4)
            form.callMethod("delete", {});
        else
            form.callMethod("new", {values::Value(number)});
    });
}

}  // namespace plat::framework
