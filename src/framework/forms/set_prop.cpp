/*
 * Turns the values of marked controls into snapshot text and puts them back. Saving walks the
 * widget tree downwards, and for each marked control joins its path of names and its literal into
 * one statement at the end of objectdata. Restoring cuts the text into statements, finds each
 * control again by its names and writes the value. Both directions pass over unnamed parts by the
 * same test, which is what makes a saved path lead back to its control. Saving only appends, so a
 * caller that wants a fresh snapshot empties objectdata first.
 */
#include "framework/forms/set_prop.h"

#include <QLocale>
#include <QMetaProperty>
#include <QVariant>

#include "core/ui/interaction.h"
#include "framework/forms/myform.h"

namespace plat::framework {

namespace {

constexpr qsizetype kMostText = 250;

/// A name that the toolkit gave an inner part of a control.
bool named(const QWidget& w) {
    // pathBelow and follow both rely on this test: a change to it alters which names a path holds,
    // and snapshots already stored may no longer find their controls.
    return !w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_"));
}

/// The names from the form that holds `control` down to it.  The form word
/// stands for that form, whichever form takes the snapshot: a preset editor
/// snapshots the controls of the form that its preset is for.
QString pathBelow(const QWidget& form, const QWidget& control) {
    QStringList names;
    // Climbs from the control and puts each name in front, stopping before the form: "Edit1"
    // inside an unnamed panel inside "Box" gives "box.edit1".
    for (const QWidget* w = &control; w && w != &form && !qobject_cast<const myform*>(w);
         w = w->parentWidget())
        if (named(*w)) names.prepend(w->objectName().toLower());
    return names.join('.');
}

// nullopt makes save_default write no statement at all, so a control with a value of another type,
// such as a date, is left as it is on restoring.
std::optional<QString> literal(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return value.toString().left(kMostText);
        case QMetaType::Double:
        case QMetaType::Float:
            // The shortest digits that read back as the same double: 0.1 is written as "0.1",
            // without a tail of rounding digits.
            return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                .left(kMostText);
        case QMetaType::QString:
            // The cut comes before the trim, so leading blanks use up part of the 250 characters.
            return '[' + value.toString().left(kMostText).trimmed() + ']';
        default:
            return std::nullopt;  // no value that a snapshot can hold
    }
}

/// The control that the names lead to from `from`, crossing unnamed parts.
QWidget* follow(QWidget& from, const QStringList& names) {
    // Each name is searched level by level below the control found last. Unnamed parts are opened
    // for the next level, but a named control that does not match stays closed, since its name
    // would have to be in the path. With duplicate names the nearest level wins, then the first
    // child.
    QWidget* at = &from;
    for (const QString& name : names) {
        QWidget* next = nullptr;
        QList<QWidget*> level = at->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        while (!next && !level.isEmpty()) {
            QList<QWidget*> deeper;
            for (QWidget* w : level) {
                if (named(*w)) {
                    if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) next = w;
                } else {
                    deeper += w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
                }
                if (next) break;
            }
            level = deeper;
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace

QVariant controlValue(const QWidget& control) {
    const QVariant own = control.property("value");
    if (own.isValid()) return own;
    const QMetaProperty user = control.metaObject()->userProperty();
    return user.isValid() ? user.read(&control) : QVariant();
}

bool setControlValue(QWidget& control, const QVariant& value) {
    const int index = control.metaObject()->indexOfProperty("value");
    // A declared "value" settles the matter: when its write fails, the user property is not tried
    // instead.
    if (index >= 0) return control.metaObject()->property(index).write(&control, value);
    const QMetaProperty user = control.metaObject()->userProperty();
    return user.isValid() && user.isWritable() && user.write(&control, value);
}

set_prop::set_prop(QWidget& form, std::function<std::optional<std::string>()> presetRow)
    : form_(form), presetRow_(std::move(presetRow)) {}

// A control without the "restored" property reads as false and is skipped, yet its children are
// still visited. Parents are written before their children, and restoring keeps that order.
void set_prop::save_default(QWidget& control) {
    if (control.property("restored").toBool()) {
        if (const auto text = literal(controlValue(control))) {
            // One arg call with three texts fills the places in a single pass, so a "%1" inside
            // the control's own text stays as typed.
            const QString statement =
                QString("{%1.%2.value=%3}").arg(kFormWord, pathBelow(form_, control), *text);
            objectdata += statement.toStdString();
        }
    }
    for (QWidget* inner : control.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        save_default(*inner);
}

void set_prop::restore_default() {
    if (!presetRow_) return;
    if (const auto snapshot = presetRow_()) restore_default(*snapshot);
}

void set_prop::restore_default(const std::string& snapshot) {
    const QString text = QString::fromStdString(snapshot);
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf('{', from);
        if (open < 0) return;
        const qsizetype close = text.indexOf('}', open);
        if (close < 0) return;
        const QString statement = text.mid(open + 1, close - open - 1);
        // An empty pair of braces ends the whole reading, not just this statement.
        if (statement.isEmpty()) return;
        // The search resumes just after the opening brace, not after the closing one, so a "{"
        // inside a text is tried as a statement too. In "{thisform.a.value=[x{y]}" the second try
        // yields "y]", which has no "=" and is skipped.
        from = open + 1;
        const qsizetype equals = statement.indexOf('=');
        if (equals < 0) continue;
        QStringList names = statement.left(equals).split('.');
        // Three parts are the least: form word, one name, "value". From "thisform.box.edit1.value"
        // the names box and edit1 remain; the first word is dropped without being compared.
        if (names.size() < 3 || names.last().compare("value", Qt::CaseInsensitive) != 0) continue;
        names.removeFirst();  // the form word
        names.removeLast();
        const QString lit = statement.mid(equals + 1).trimmed();
        QVariant value;
        if (lit.compare(".T.", Qt::CaseInsensitive) == 0)
            value = true;
        else if (lit.compare(".F.", Qt::CaseInsensitive) == 0)
            value = false;
        else if (lit.startsWith('[') && lit.endsWith(']'))
            value = lit.mid(1, lit.size() - 2);
        else {
            bool ok = false;
            const double number = lit.toDouble(&ok);
            if (!ok) continue;
            const bool whole = number == static_cast<double>(static_cast<qlonglong>(number));
            // "12" becomes an integer and "2.5" stays a double.
            value = whole ? QVariant(static_cast<qlonglong>(number)) : QVariant(number);
        }
        if (QWidget* control = follow(form_, names)) setControlValue(*control, value);
    }
}

}  // namespace plat::framework
