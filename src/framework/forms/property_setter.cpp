// set_prop's property setter: one property set throughout a form.
#include <QMetaObject>
#include <QVariant>

#include "core/ui/interaction.h"
#include "framework/forms/set_prop.h"

namespace plat::framework {

namespace {

// Quote marks go wherever they stand, and the blanks only after them, so a name stored as
// "FontCharSet" with its quotes reaches the same property as the bare word.
QString unquoted(const std::string& name) {
    QString text = QString::fromStdString(name);
    text.remove('"').remove('\'');
    return text.trimmed();
}

/// The toolkit class a control is built on, in lower case ("qlineedit").
QString baseClassOf(const QObject& object) {
    // Climbs from the control's own class until a class name begins with Q, so a _grid, derived
    // from QTableView, counts as "qtableview".
    const QMetaObject* meta = object.metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q')) meta = meta->superClass();
    return meta ? QString::fromLatin1(meta->className()).toLower() : QString();
}

// Whatever is neither "C" nor "L" is taken as numeric here; apply lets only C, N and L come this
// far.
bool hasType(const QVariant& value, const QString& type) {
    const int id = value.typeId();
    if (type == "C") return id == QMetaType::QString;
    if (type == "L") return id == QMetaType::Bool;
    return id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong ||
           id == QMetaType::ULongLong || id == QMetaType::Double || id == QMetaType::Float;
}

void wrongSetting(const char* text) {
    core::alert({.text = text, .icon = core::AlertIcon::Stop, .title = "Ошибка!"});
}

}  // namespace

// The value is converted and checked in full before recurs starts, so a false return means that no
// control has been touched.
bool set_prop::apply(QWidget* object) {
    const QString type = QString::fromStdString(prop_type).trimmed().toUpper();
    QVariant value;
    if (type == "C") {
        value =
            QString::fromStdString(prop_val.isText() ? prop_val.text() : std::string()).trimmed();
    } else if (type == "N") {
        // A setting that is not a number becomes 0 without a message, just as a non-text becomes
        // an empty string under "C"; only "L" refuses a wrong value.
        value = prop_val.isNumber() ? QVariant(prop_val.number().toDouble()) : QVariant();
        if (!value.isValid()) value = 0;
    } else if (type == "L") {
        if (prop_val.isLogical()) {
            value = prop_val.logical();
        } else if (prop_val.isText()) {
            // ".T." loses its dots and is judged by its first letter, which must be a capital T or
            // F; other text leaves the value invalid and ends in the message below.
            const QString text = QString::fromStdString(prop_val.text()).remove('.').trimmed();
            if (text.startsWith('T'))
                value = true;
            else if (text.startsWith('F'))
                value = false;
        }
        if (!value.isValid()) {
            wrongSetting("Свойство PROP_VAL задано некорректно");
            return false;
        }
    } else {
        wrongSetting("Свойство PROP_TYPE задано некорректно");
        return false;
    }
    recurs(object ? *object : form_, value);
    return true;
}

// Depth first: the control itself, then its direct children. The children are visited even when
// the control was passed over, so a container without the property does not shield what it holds.
void set_prop::recurs(QWidget& control, const QVariant& value) {
    const QByteArray name = unquoted(prop_name).toUtf8();
    const QString type = QString::fromStdString(prop_type).trimmed().toUpper();
    const QVariant present = control.property(name.constData());
    // setProperty with an undeclared name would add a dynamic property to the control, so the name
    // must already give a value, and one of the wanted kind.
    if (present.isValid() && hasType(present, type)) {
        const QString list = QString::fromStdString(changebaseclass).toLower();
        const bool listed = list.contains(baseClassOf(control));
        // With an empty list and baseclass_in_out false, listed is false for each control and
        // nothing is left out. With "qlineedit" and true, only controls built on QLineEdit are
        // set.
        if (listed == baseclass_in_out) control.setProperty(name.constData(), value);
    }
    for (QWidget* inner : control.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        recurs(*inner, value);
}

}  // namespace plat::framework
