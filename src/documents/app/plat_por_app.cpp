#include "documents/app/plat_por_app.h"

#include <QStandardPaths>

namespace plat::documents {

namespace {
constexpr const char* kAppName = "plat_por";
constexpr const char* kCaption = "Платежные поручения";
// The program's icon is the icon theme's picture of a bank book.
constexpr const char* kIcon = "icons/breeze/apps/48/homebank.svg";
}  // namespace

core::ApplicationOptions plat_por::identity(core::ApplicationOptions options) {
    options.cappname = kAppName;
    options.cmainwindcaption = kCaption;
    // Found among the system's data folders; none found: the default icon.
    options.icon = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kIcon).toStdString();
    return options;
}

std::unique_ptr<core::aplication> plat_por::create(core::ApplicationOptions options) {
    return core::aplication::create<plat_por>(identity(std::move(options)));
}

plat_por::plat_por(core::ApplicationOptions options) : aplication(std::move(options)) {}

void plat_por::profilname_assign(std::string value) {
    aplication::profilname_assign(std::move(value));
    read_konst();
}

}  // namespace plat::documents
