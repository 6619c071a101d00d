/*
 * Collects the program's state for the error log. The constructor registers providers that run
 * when a listing is asked for, so they read the values of that moment. The form listing goes from
 * activeForm() to formObjects(), which describes the form and its focused control through
 * objectOf(); valueOf() decides there which Qt properties can be listed.
 */
#include "core/shell/program_listings.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>

#include "core/app/application.h"
#include "core/shell/main_window.h"
#include "core/shell/openable_form.h"

namespace plat::core {

namespace {

// Gives nullopt for a property that has no listable form, and the caller then leaves it out. An
// empty QString is still listed, while another type whose text is empty is not. A double takes the
// text road: 0.5 becomes "0.5".
std::optional<values::Value> valueOf(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Bool:
            return values::Value(v.toBool());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return values::Value(static_cast<int64_t>(v.toLongLong()));
        case QMetaType::QString:
            return values::Value(v.toString().toStdString());
        default:
            break;
    }
    // Sizes, rectangles, fonts and the like as their text, when they have one.
    if (v.canConvert<QString>() && !v.toString().isEmpty())
        return values::Value(v.toString().toStdString());
    return std::nullopt;
}

// The class name comes last, so that a widget without an object name can still be told apart in
// the log.
std::string nameOf(const QWidget& w) {
    if (const auto* form = qobject_cast<const OpenableForm*>(&w)) return form->formName();
    if (!w.objectName().isEmpty()) return w.objectName().toStdString();
    return w.metaObject()->className();
}

// The walk starts at property 0, so inherited properties are listed too, beginning with those of
// QObject. Reading a property runs the widget's getter.
ListedObject objectOf(const QWidget& w, const std::string& name) {
    ListedObject object{name, {}};
    const QMetaObject* meta = w.metaObject();
    object.properties.push_back({"class", std::string(meta->className())});
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (!p.isReadable()) continue;
        if (std::optional<values::Value> v = valueOf(p.read(&w)))
            object.properties.push_back({p.name(), *v});
    }
    // Dynamic properties are not part of the meta-object, so the loop above does not meet them.
    for (const QByteArray& dynamic : w.dynamicPropertyNames())
        if (std::optional<values::Value> v = valueOf(w.property(dynamic.constData())))
            object.properties.push_back({dynamic.toStdString(), *v});
    return object;
}

}  // namespace

std::vector<ListedValue> applicationState(const aplication& app) {
    return {{"cappname", app.cappname},
            {"cmainwindcaption", app.cmainwindcaption},
            {"icon", app.icon},
            {"ndscount", app.ndscount},
            {"user_name", app.user_name},
            {"user_id", app.user_id},
            {"usergroup_id", app.usergroup_id},
            {"cright", app.cright},
            {"profilname", app.profilname()},
            {"res_rn", static_cast<int64_t>(app.res_rn)},
            {"nouser", app.nouser},
            {"ismakepath", app.ismakepath},
            {"programFolder", app.programFolder()},
            {"workingFolder", app.workingFolder()}};
}

std::vector<ListedObject> formObjects(const QWidget* form) {
    if (!form) return {};
    const std::string name = nameOf(*form);
    std::vector<ListedObject> objects{objectOf(*form, name)};
    // focusWidget() remembers the form's last focused child even while another window is active,
    // so the control is still found when the form has lost the keyboard.
    const QWidget* control = form->focusWidget();
    if (control && control != form) {
        // The form's name goes in front: a control "code" on the form "orders" is listed as
        // "orders.code".
        std::string controlName = name + "." + nameOf(*control);
        // The listing shows a password box's values as stars by its name.
        if (const auto* box = qobject_cast<const QLineEdit*>(control);
            box && box->echoMode() != QLineEdit::Normal)
            controlName += " (поле пароля)";
        objects.push_back(objectOf(*control, controlName));
    }
    return objects;
}

// The order matters: a form inside the main window is not a top-level window, so activeWindow()
// would give the main window for it and the answer would be nullptr.
QWidget* activeForm(MainWindow& window) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (OpenableForm* form = window.activeForm()) return form;
    QWidget* active = QApplication::activeWindow();
    return active == &window ? nullptr : active;
}

// The providers hold `app` and `window` by reference, so both must outlive this object. The
// session alone is fetched here, at construction.
ProgramListings::ProgramListings(aplication& app, MainWindow& window) {
    listings_.push_back(listVariables("oMyApp", [&app] { return applicationState(app); }));
    listings_.push_back(listVariables("Свойства экрана", [&app] {
        std::vector<ListedValue> properties;
        for (const std::string& name : app.screen().names())
            properties.push_back({name, app.screen().get(name)});
        return properties;
    }));
    listings_.push_back(listActiveObjects([&window] { return formObjects(activeForm(window)); }));
    listings_.push_back(listSession("Главный сеанс данных", app.session()));
}

}  // namespace plat::core
