// get_sprav: the lookup with a read-only text of its own and a clear button.

#include <QHBoxLayout>

#include "core/shell/pictures.h"
#include "framework/controls/buttons.h"
#include "framework/controls/key_trigger.h"
#include "framework/controls/text_box.h"
#include "framework/editing/lookup_field.h"

namespace plat::framework {

// The options are moved into the base here, so the body has to read options_ and never the
// parameter.
get_sprav::get_sprav(myform& form, LookupOptions options, QWidget* parent)
    : get_bsprav(form, std::move(options), nullptr, parent) {
    // The cast is unchecked: the base must already have installed a QHBoxLayout, or the
    // addWidget() calls below would act on an object of the wrong type.
    auto* row = static_cast<QHBoxLayout*>(layout());
    text_ = new _textb(this);
    text_->setObjectName(QStringLiteral("sprtext"));
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setToolTip(QString::fromStdString(options_.status));
    // Forty average characters are the least width; the stretch of 1 below lets the text take the
    // row's spare width.
    text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 40);
    row->addWidget(text_, 1);
    textControl_ = text_;
    clear_ = new _hidebutton({}, this);
    clear_->setObjectName(QStringLiteral("clear_but"));
    QIcon icon = core::picture("delete.bmp");
    if (icon.isNull())
        clear_->setText(QStringLiteral("×"));  // no icon theme: a legible mark
    else
        clear_->setIcon(icon);
    clear_->setFlat(true);
    clear_->setFocusPolicy(Qt::NoFocus);  // Del on the lookup's button clears it
    clear_->setToolTip(QStringLiteral("Очистить (Del)"));
    keepLegibleWhenDisabled(*clear_);
    clear_->setVisible(options_.is_clear);
    row->addWidget(clear_);
    connect(clear_, &QPushButton::clicked, this, [this] { clear(); });
    // Del obeys the same option as the button's visibility: with is_clear off the handler answers
    // false and the lookup keeps its value.
    onKey(*button_, QKeyCombination(Qt::NoModifier, Qt::Key_Delete), [this] {
        if (!options_.is_clear) return false;
        clear();
        return true;
    });
}

}  // namespace plat::framework
