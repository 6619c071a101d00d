#include "framework/editing/lookup_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/shell/form_registry.h"
#include "core/shell/openable_form.h"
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

/// The moments after a chooser closes at which the keys are put right
/// again: the window system and the form's own showing hand them about
/// meanwhile.
constexpr int kSettleMillis[] = {0, 40, 120, 250, 400};
/// Keys within this time after the close belong to the choice itself.
constexpr int kOwnKeyMillis = 20;

}  // namespace

/// Holds the keys on the lookup's button while the form's window settles
/// after its chooser, until the user types a key.
class get_bsprav::KeysBack final : public QObject {
public:
    explicit KeysBack(QWidget& button) : QObject(&button), button_(button) {}

    /// The form's own hook put the keys on `control` after the choice: it
    /// keeps them there instead of the button.
    void aim(QWidget& control) {
        if (expecting_ || watching_) aimed_ = &control;
    }
    /// A chooser is open: what it hands back may aim the keys.
    void expect() { expecting_ = true; }

    void give() {
        ++round_;
        given_.start();
        if (!watching_) qApp->installEventFilter(this);  // a key typed ends the care
        watching_ = true;
        putBack();
        const int round = round_;
        for (const int millis : kSettleMillis)
            QTimer::singleShot(millis, this, [this, round] {
                if (round == round_ && watching_) putBack();
            });
        QTimer::singleShot(kSettleMillis[std::size(kSettleMillis) - 1] + 1, this, [this, round] {
            if (round == round_) release();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key typed after the close (not the one that made it, still on
        // its way) means the user goes on from where the keys are.
        if (watching_ && event->type() == QEvent::KeyPress && given_.elapsed() > kOwnKeyMillis)
            release();
        return QObject::eventFilter(watched, event);
    }

private:
    void putBack() {
        QWidget* wanted = aimed_ ? aimed_.data() : &button_;
        if (wanted->isVisible() && wanted->isEnabled() && QApplication::focusWidget() != wanted)
            wanted->setFocus(Qt::OtherFocusReason);
    }
    void release() {
        if (!watching_) return;
        watching_ = false;
        expecting_ = false;
        aimed_ = nullptr;
        qApp->removeEventFilter(this);
    }

    QWidget& button_;
    QPointer<QWidget> aimed_;
    QElapsedTimer given_;
    int round_ = 0;
    bool watching_ = false;
    bool expecting_ = false;
};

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
    keysBack_ = new KeysBack(*button_);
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
    if (!afte_refresh) return;
    QWidget* before = QApplication::focusWidget();
    afte_refresh();
    // A hook that moves the keys within the form has them stay there once
    // the chooser is gone.
    if (QWidget* now = QApplication::focusWidget(); now != before && now && form_.isAncestorOf(now))
        keysBack_->aim(*now);
    else if (QWidget* wanted = form_.focusWidget();
             wanted && wanted != before && wanted != button_ && !QApplication::focusWidget())
        keysBack_->aim(*wanted);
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
    core::OpenableForm* chooser = forms->CallMetod({.noShow = noShow,
                                                    .inMethod = inMethod,
                                                    .outMethod = outMethod,
                                                    .formName = formName,
                                                    .caption = caption,
                                                    .values = {shown, Value(objectPath()), param},
                                                    .caller = &form_});
    if (chooser && !noShow) takeKeysAfter(*chooser);
    return chooser;
}

void get_bsprav::takeKeysAfter(core::OpenableForm& chooser) {
    // Once, whether the chooser closes (a choice, Esc) or is just deleted.
    keysBack_->expect();
    auto done = std::make_shared<bool>(false);
    auto back = [this, done] {
        if (*done) return;
        *done = true;
        keysBack_->give();
    };
    connect(&chooser, &core::OpenableForm::finished, this, back);
    connect(&chooser, &QObject::destroyed, this, back);
}

void get_bsprav::choose() {
    open_spr(false, "get_id", "refreshspr", options_.chooser, options_.chooserCaption,
             options_.param, options_.defaultKey);
}

}  // namespace plat::framework
