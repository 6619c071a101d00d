/*
 * Scans the application's widgets for a menu by name and derives the number from its action count;
 * the first match decides.
 */
#include "core/shell/popup_bars.h"

#include <QApplication>
#include <QMenu>

namespace plat::core {

std::string NextBarId(std::string_view popup) {
    const QString name = QString::fromUtf8(popup.data(), static_cast<qsizetype>(popup.size()));
    // A separator is an action too, so two bars and a separator give "4".
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget);
            menu && menu->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return std::to_string(menu->actions().size() + 1);
    return "1";
}

}  // namespace plat::core
