/*
 * Makes, tracks and finds forms by window name. ShowForm and CallMetod first look for an open form
 * and otherwise go through create, which makes the form, names it, tracks it, hands it to the host
 * and calls its open. DoForm takes a similar path but bypasses the host and waits in a nested
 * event loop. Form lookups walk forms_, whose entries leave when the form is destroyed or refuses
 * to open in create. A form may be destroyed during its own open or callMethod, so QPointers are
 * tested after such calls.
 */
#include "core/shell/form_registry.h"

#include <QEventLoop>
#include <QString>
#include <algorithm>

#include "core/ui/interaction.h"

namespace plat::core {

namespace {

constexpr size_t kMostValues = 7;

// Goes through QString because lower-casing must work on whole characters: a Cyrillic letter takes
// two bytes in UTF-8, which a bytewise tolower would not fold.
std::string folded(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .toLower()
        .toStdString();
}

bool sameName(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

}  // namespace

UnknownForm::UnknownForm(const std::string& name)
    : std::runtime_error("Нет формы с именем " + name) {}

FormRegistry::FormRegistry(FormHost& host) : host_(host) {}

void FormRegistry::add(const std::string& formName, FormFactory make) {
    factories_[folded(formName)] = std::move(make);
}

bool FormRegistry::knows(std::string_view formName) const {
    return factories_.count(folded(formName)) != 0;
}

std::vector<std::string> FormRegistry::formNames() const {
    std::vector<std::string> names;
    for (const auto& [name, make] : factories_) names.push_back(name);
    return names;
}

void FormRegistry::addWindow(QWidget& window, const std::string& name) {
    windows_.emplace_back(&window, name);
}

// Open forms are searched first, so a form hides a plain window added under the same name.
QWidget* FormRegistry::GetWindow(std::string_view name) const {
    if (OpenableForm* form = GetFormByName(name)) return form;
    for (const auto& [window, windowName] : windows_)
        if (window && sameName(windowName, name)) return window;
    return nullptr;
}

OpenableForm* FormRegistry::GetFormByName(std::string_view name) const {
    for (const Tracked& tracked : forms_)
        if (tracked.form && sameName(tracked.form->windowName(), name)) return tracked.form;
    return nullptr;
}

std::vector<OpenableForm*> FormRegistry::openForms() const {
    std::vector<OpenableForm*> open;
    for (const Tracked& tracked : forms_)
        if (tracked.form) open.push_back(tracked.form);
    return open;
}

int FormRegistry::frameworkFormCount() const {
    const auto open = openForms();
    return static_cast<int>(std::count_if(open.begin(), open.end(),
                                          [](OpenableForm* f) { return f->isFrameworkForm(); }));
}

bool FormRegistry::IsFormInScreen(const OpenableForm* form, bool frameworkOnly) const {
    for (OpenableForm* other : openForms()) {
        if (other->windowName().empty() || other->isModalForm()) continue;
        // The exclusion goes by window name, not by pointer, so another form with the same name is
        // passed over too. With a null `form` nothing is excluded here.
        if (form && sameName(other->windowName(), form->windowName())) continue;
        if (frameworkOnly && !other->isFrameworkForm()) continue;
        return true;
    }
    return false;
}

void FormRegistry::track(OpenableForm* form) {
    // The form is kept twice: the QPointer is already null when destroyed is emitted, so the bare
    // address in `identity` is what finds the entry then.
    forms_.push_back({form, form});
    // A widget tells of its end while its own part is gone already: it is
    // dropped by identity, before anything asks it a question.
    connect(form, &QObject::destroyed, this, [this](QObject* gone) {
        std::erase_if(forms_, [gone](const Tracked& f) { return f.identity == gone; });
        emit formsChanged();
    });
}

std::unique_ptr<OpenableForm> FormRegistry::make(const std::string& formName) const {
    const auto found = factories_.find(folded(formName));
    if (found == factories_.end()) throw UnknownForm(formName);
    return found->second();
}

OpenableForm* FormRegistry::create(const std::string& formName, const OpenArguments& arguments,
                                   bool showAfter) {
    std::unique_ptr<OpenableForm> made = make(formName);
    made->setWindowName(arguments.windowName.empty() ? formName : arguments.windowName);
    QPointer<OpenableForm> form = made.get();
    // Tracked before open runs, so that a lookup by name made during open already finds the form.
    track(form);
    host_.place(std::move(made));
    emit formsChanged();
    if (!form->open(arguments)) {
        if (form) {
            form->hide();
            form->deleteLater();
            // deleteLater waits for the event loop; without erasing the entry now, a lookup
            // straight after the refusal would still find the dying form. Its destroyed signal
            // later finds nothing to erase but still emits formsChanged.
            std::erase_if(forms_, [&form](const Tracked& f) { return f.form == form; });
        }
        return nullptr;
    }
    // The form may have gone during a successful open; the guard is then null, and so is the
    // result.
    if (form && showAfter && !form->isVisible()) form->show();
    return form;
}

OpenableForm* FormRegistry::ShowForm(const std::string& formName, bool noShow) {
    if (OpenableForm* open = GetFormByName(formName)) {
        // With noShow an open form is returned as it stands, even minimised or hidden.
        if (!noShow) {
            if (open->isMinimized()) open->showNormal();
            open->show();
            open->raise();
            open->activateWindow();
        }
        return open;
    }
    OpenArguments arguments;
    arguments.noShow = noShow;
    return create(formName, arguments, !noShow);
}

values::Value FormRegistry::DoForm(const std::string& formName) {
    std::unique_ptr<OpenableForm> made = make(formName);
    made->setWindowName(formName);
    made->setWindowModality(Qt::ApplicationModal);
    made->setWindowFlag(Qt::Dialog);
    QPointer<OpenableForm> form = made.get();
    track(form);
    QEventLoop loop;
    values::Value result = false;
    connect(form, &OpenableForm::finished, &loop, [&](const values::Value& handed) {
        result = handed;
        loop.quit();
    });
    // Without this, a form destroyed without emitting finished would leave exec waiting forever.
    // DoForm then returns the initial false.
    connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A modal form stands on the desktop, over the main window.
    made.release()->setParent(nullptr, form->windowFlags() | Qt::Dialog);
    emit formsChanged();
    if (!form->open(OpenArguments{})) {
        if (form) form->deleteLater();
        return false;
    }
    if (form) {
        form->show();
        loop.exec();
    }
    return result;
}

OpenableForm* FormRegistry::CallMetod(const FormCall& call) {
    if (call.values.size() > kMostValues)
        throw std::invalid_argument("CallMetod: не больше семи значений");
    const OpenableForm* from = call.caller ? call.caller : host_.activeForm();
    const std::string caller = from ? from->windowName() : std::string();
    if (!call.outMethod.empty() && caller.empty())
        throw std::logic_error("CallMetod: метод возврата без вызывающей формы");
    // For form "edit" called from "orders" the name is "editorders" with an out-method and "edit"
    // without one. The factory is still looked up under the plain form name.
    const std::string windowName = call.outMethod.empty() ? call.formName : call.formName + caller;

    if (QWidget* found = GetWindow(windowName)) {
        auto* open = qobject_cast<OpenableForm*>(found);
        // The name can belong to a window listed through addWindow, which has no callMethod to
        // reach.
        if (!open) return nullptr;
        QPointer<OpenableForm> guard = open;
        if (!call.outMethod.empty())
            alert("Форма уже открыта !!!");
        else if (!call.inMethod.empty())
            open->callMethod(call.inMethod, call.values);
        if (guard && !call.noShow) {
            open->show();
            open->raise();
            open->activateWindow();
        }
        return guard;
    }

    OpenArguments arguments{call.inMethod, call.values,  call.outMethod, caller,
                            windowName,    call.caption, call.noShow};
    // A newly opened form thus gets between one and seven values: an empty list becomes a single
    // false, and longer lists were refused at the top.
    if (arguments.values.empty()) arguments.values.emplace_back(false);
    return create(call.formName, arguments, !call.noShow);
}

}  // namespace plat::core
