#include "framework/editing/lookup_field.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/controls/bound_control.h"
#include "framework/controls/buttons.h"
#include "framework/forms/myform.h"
#include "framework/layout/tags.h"
#include "framework/widgets/page_frame.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using values::Value;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

/// A name that Qt gives its own inner widgets.
bool ownName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

/// An unnamed page of a page frame goes by its number: "page2".
std::string pageName(const _mypage& page) {
    for (const QObject* o = page.parent(); o; o = o->parent())
        if (const auto* frame = qobject_cast<const _pagefr*>(o))
            return "page" + std::to_string(frame->indexOf(const_cast<_mypage*>(&page)) + 1);
    return {};
}

}  // namespace

get_bsprav::get_bsprav(myform& form, LookupOptions options, QWidget* textControl, QWidget* parent)
    : QWidget(parent ? parent : &form),
      form_(form),
      options_(std::move(options)),
      textControl_(textControl) {
    setObjectName(qs(options_.name.empty() ? options_.id : options_.name));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    button_ = new _button(qs(options_.caption), this);
    button_->setObjectName(QStringLiteral("_button1"));
    button_->setAutoDefault(false);
    // What the button does: the screen's words, else the chooser's caption.
    if (options_.status.empty()) options_.status = options_.chooserCaption;
    button_->setToolTip(qs(options_.status));
    button_->setStatusTip(qs(options_.status));
    row->addWidget(button_);
    setFocusProxy(button_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setComment(*this, "h:");  // stretches with the form; its own layout places its parts
    connect(button_, &QPushButton::clicked, this, [this] { choose(); });
}

get_bsprav::~get_bsprav() = default;

Value get_bsprav::key() const {
    try {
        return form_.boundValue(options_.id);
    } catch (const std::out_of_range&) {
        return {};  // no record copy yet
    }
}

std::optional<std::string> get_bsprav::lookUp(const Value& key) {
    tables::Table* table = form_.session().find(options_.spr_alias);
    if (!table) return std::nullopt;
    const bool found = table->seek(key, options_.spr_id);
    if (!found) {
        table->goBottom();
        if (!table->eof()) table->skip();
    }
    if (options_.spr_text.empty()) return found ? std::optional<std::string>("") : std::nullopt;
    const Value text = table->compile(options_.spr_text).evaluate();
    if (!found) return std::nullopt;
    return text.isText() ? values::trimBlanks(text.text()) : text.toDisplay();
}

void get_bsprav::showText(const std::string& text) {
    if (!textControl_) return;
    if (auto* bound = dynamic_cast<BoundControl*>(textControl_)) {
        bound->setValue(Value(text));
        bound->refresh();
    } else if (auto* line = qobject_cast<QLineEdit*>(textControl_)) {
        line->setText(qs(text));
        line->setCursorPosition(0);
    }
}

void get_bsprav::refresh_(const Value& newKey) {
    if (!newKey.isEmpty()) form_.setBoundValue(options_.id, newKey);
    const Value current = key();
    if (!current.isEmpty())
        showText(lookUp(current).value_or(std::string()));
    else if (!options_.norefresh)
        showText({});
    if (afte_refresh) afte_refresh();
}

void get_bsprav::refresh() {
    if (!options_.norefresh) refresh_();
}

void get_bsprav::show_text() {
    if (!isVisible()) return;
    const Value current = key();
    if (current.isEmpty()) return;
    if (const std::optional<std::string> text = lookUp(current)) showText(*text);
}

void get_bsprav::clear() {
    const auto field = form_.boundField(options_.id);
    const bool numeric = field ? field->type != tables::dbf::FieldType::Character &&
                                     field->type != tables::dbf::FieldType::Memo
                               : key().isNumber();
    form_.setBoundValue(options_.id, numeric ? Value(0) : Value(std::string()));
    showText({});
    refresh_();
}

void get_bsprav::set_caption_text(const std::string& text) {
    button_->setText(qs(text));
}

std::string get_bsprav::objectPath() const {
    std::string path;
    for (const QObject* o = this; o && o != &form_; o = o->parent()) {
        std::string name;
        if (ownName(o->objectName()))
            name = values::toLower(o->objectName().toStdString());
        else if (const auto* page = qobject_cast<const _mypage*>(o))
            name = pageName(*page);
        if (!name.empty()) path = path.empty() ? name : name + "." + path;
    }
    return path;
}

get_bsprav* get_bsprav::atPath(QWidget& form, const std::string& path) {
    for (get_bsprav* lookup : form.findChildren<get_bsprav*>())
        if (lookup->objectPath() == values::toLower(path)) return lookup;
    return nullptr;
}

core::OpenableForm* get_bsprav::open_spr(bool noShow, const std::string& inMethod,
                                         const std::string& outMethod, const std::string& formName,
                                         const std::string& caption, const Value& param,
                                         const Value& defaultKey) {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return nullptr;
    Value shown = key();
    if (shown.isEmpty() && !defaultKey.isEmpty()) shown = defaultKey;
    return forms->CallMetod({.noShow = noShow,
                             .inMethod = inMethod,
                             .outMethod = outMethod,
                             .formName = formName,
                             .caption = caption,
                             .values = {shown, Value(objectPath()), param}});
}

void get_bsprav::choose() {
    open_spr(false, "get_id", "refreshspr", options_.chooser, options_.chooserCaption,
             options_.param, options_.defaultKey);
}

}  // namespace plat::framework
