#include "core/reports/screen_hooks.h"

#include "core/app/screen_properties.h"
#include "core/shell/desktop_services.h"
#include "core/ui/interaction.h"

namespace plat::core {

void _scrhook::NewPaint() {
    if (inTray()) Remove_tray(true);
}

void _scr2hook::NewResaize(ScreenProperties& screen) {
    interaction().status("1");
    if (!screen.create("resize_status", false)) screen.store("resize_status", true);
}

}  // namespace plat::core
