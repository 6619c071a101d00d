/*
 * Keeps icons in a list whose positions, counted from 1, are the numbers handed out; nothing is
 * ever taken out, so a number keeps its picture.
 */
#include "framework/trees/imagelist.h"

#include "core/shell/pictures.h"

namespace plat::framework {

imagelist::imagelist(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

int imagelist::add(const QIcon& icon) {
    icons_.push_back(icon);
    return count();
}

int imagelist::add(std::string_view name) {
    QIcon icon = core::picture(name);
    // An icon the theme lacks too is still added, as a null icon with a number.
    if (icon.isNull())
        icon =
            QIcon::fromTheme(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return add(icon);
}

QIcon imagelist::icon(int number) const {
    if (number < 1 || number > count()) return {};
    return icons_[static_cast<size_t>(number - 1)];
}

}  // namespace plat::framework
