// The form base: construction, its members and the methods by name.
#include "framework/forms/myform.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QString>
#include <stdexcept>

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "framework/forms/form_impl.h"
#include "framework/layout/tag_resizer.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

namespace {
constexpr int kTimerMs = 250;

// Goes through QString so that Cyrillic letters in UTF-8 fold too, which a byte-wise conversion
// would not manage.
std::string folded(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toLower().toStdString();
}
}  // namespace

QWidget& frameOf(QWidget& form) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form.parentWidget())) return *frame;
    return form;
}

// The members are built in their declared order, so impl_ comes last and is destroyed first. dogr
// and resizer receive the form before impl_ exists, so their constructors must not call anything
// that reads it.
myform::myform(FormOptions options)
    : options_(std::move(options)),
      dogroup_(std::make_unique<dogr>(*this)),
      resizer_(std::make_unique<resizer>(*this)),
      impl_(std::make_unique<Impl>()) {
    setObjectName(QString::fromStdString(options_.name));
    setWindowTitle(QString::fromStdString(options_.caption));
    setUpdatesEnabled(false);  // held until the first show
    // The form's key handler comes before the command registry's filter.
    core::installKeyRouter();
    setComment(*dogroup_, "V+");

    repFocus_ = new QPushButton(" ", this);
    repFocus_->setObjectName("rep_focus");
    repFocus_->setEnabled(false);
    repFocus_->setFlat(true);
    repFocus_->setGeometry(0, 0, 0, 0);
    setComment(*repFocus_, "V+H+");

    if (options_.sizable) {
        // The form owns the grip as its Qt parent; impl_ only watches it through a QPointer.
        impl_->grip = new QSizeGrip(this);
        impl_->grip->setObjectName("Flat1");
        setComment(*impl_->grip, "V+H+");
    }
    if (!options_.closeBox) setWindowFlags(windowType() | windowHints());
    // Added after setWindowFlags(), which replaces the whole set and would drop this hint.
    if (!options_.sizable) setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    timer_.setInterval(kTimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { runTimerCommand(); });
    timer_.start();

    // The last three entries call virtual methods, so a subclass that overrides printrep(),
    // _hide() or _show() is reached by name without listing it again.
    methods({
        {"release",
         [this](const auto&) {
             release();
             // The void methods answer true because openSteps() takes a logical false from an
             // in-method as a refusal.
             return values::Value(true);
         }},
        {"returntoform",
         [this](const auto& values) {
             returntoform(values);
             return values::Value(true);
         }},
        {"save_grd_data",
         [this](const auto&) {
             save_grd_data();
             return values::Value(true);
         }},
        {"clear_grd_data",
         [this](const auto&) {
             clear_grd_data();
             return values::Value(true);
         }},
        {"lock_all",
         [this](const auto&) {
             lock_all();
             return values::Value(true);
         }},
        {"unlock_all",
         [this](const auto&) {
             unlock_all();
             return values::Value(true);
         }},
        {"showmodal",
         [this](const auto&) {
             showmodal();
             return values::Value(true);
         }},
        {"scaner_read", [this](const auto&) { return values::Value(scaner_read()); }},
        {"printrep", [this](const auto&) { return values::Value(printrep()); }},
        {"_hide", [this](const auto&) { return values::Value(_hide()); }},
        {"_show", [this](const auto&) { return values::Value(_show()); }},
    });
}

// Virtual dispatch stops at this class here, so this runs myform::unload(); a subclass's override
// runs only when called earlier, as open() does on a refusal.
myform::~myform() {
    if (resizer_ && resizer_->savedata) resizer_->save_data();
    unload();
}

set_prop& myform::Set_prop1() {
    if (!impl_->setProp)
        impl_->setProp = std::make_unique<set_prop>(*this, [this]() -> std::optional<std::string> {
            // Looked up at each call instead of being captured, so no pointer to a closed table is
            // kept; nullopt means there is no current record to read.
            tables::Table* defaults = session().find("defaults");
            if (!defaults || defaults->eof() || defaults->bof()) return std::nullopt;
            return defaults->value("objectdata").text();
        });
    return *impl_->setProp;
}

// The private session is created in load(), so before that even a form with privateSession set
// gets the main one.
tables::DataSession& myform::session() {
    return ownSession_ ? *ownSession_ : app().session();
}

core::aplication& myform::app() const {
    core::aplication* app = core::workplace().app;
    if (!app) throw std::logic_error("Форма " + options_.name + " открыта вне программы");
    return *app;
}

// isright() answers true when the right is withheld, so false is the permitted case here.
bool myform::deniedRight(int right) const {
    if (!app().isright(static_cast<core::Right>(right))) return false;
    core::alert("У вас нет прав для этой операции !!!");
    return true;
}

values::Value myform::result() const {
    return impl_->result;
}

void myform::methods(std::initializer_list<std::pair<std::string, Method>> list) {
    for (const auto& [name, method] : list) methods_[folded(name)] = method;
}

// Case does not matter: "ReturnToForm" finds "returntoform". An unlisted name throws, and during
// an opening that exception passes through openSteps() into the runCommand() call in open().
values::Value myform::callMethod(std::string_view method,
                                 const std::vector<values::Value>& arguments) {
    const auto found = methods_.find(folded(method));
    if (found == methods_.end())
        throw std::invalid_argument("У формы " + options_.name + " нет метода " +
                                    std::string(method));
    return found->second(arguments);
}

// There is one slot, not a queue: a second command stored before the timer fires replaces the
// first.
void myform::setTimerCommand(Command command) {
    timerCommand_ = std::move(command);
}

void myform::arrange(const Item& root, const ArrangeOptions& options) {
    // The qualified name is needed, since a plain arrange would find this member and hide the free
    // function.
    impl_->content = framework::arrange(*this, root, options);
}

}  // namespace plat::framework
