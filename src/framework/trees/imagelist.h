#pragma once
// imagelist: the pictures a tree shows beside its nodes, numbered from 1 in
// the order they were added.  A form holds it as a member with an object
// name; an easytree finds it by that name ("imagelist1" unless told
// otherwise).  It has no settings of its own.

#include <QIcon>
#include <QObject>
#include <string_view>
#include <vector>

namespace plat::framework {

class imagelist : public QObject {
    Q_OBJECT
public:
    explicit imagelist(QObject* parent = nullptr,
                       const QString& name = QStringLiteral("imagelist1"));

    /// Adds a picture; its number.
    int add(const QIcon& icon);
    /// Adds the program's picture of that name ("clear.bmp"), or the icon
    /// theme's icon of that name; its number.
    int add(std::string_view name);
    /// Picture number `number`; a null icon for a number it does not hold.
    QIcon icon(int number) const;
    int count() const { return static_cast<int>(icons_.size()); }

private:
    std::vector<QIcon> icons_;
};

}  // namespace plat::framework
