#include "documents/app/plat_por_app.h"

#include <QtGlobal>

// The icon lives in a resource of this static library, which the linker keeps
// only when something calls its initialiser; it must be called outside any
// namespace.
static void keepIconResource() {
    Q_INIT_RESOURCE(plat_por);
}

namespace plat::documents {

namespace {
constexpr const char* kAppName = "plat_por";
constexpr const char* kCaption = "Платежные поручения";
// The program's own icon: a payment order with the rouble sign.
constexpr const char* kIcon = ":/plat_por/plat_por.svg";
}  // namespace

core::ApplicationOptions plat_por::identity(core::ApplicationOptions options) {
    options.cappname = kAppName;
    options.cmainwindcaption = kCaption;
    keepIconResource();
    options.icon = kIcon;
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
