// The resize hook of the main window: its status text and the screen
// property it keeps.

#include "core/reports/screen_hooks.h"

#include <gtest/gtest.h>

#include "core/app/screen_properties.h"
#include "core/ui/interaction.h"

namespace plat::core {
namespace {

// Follows the resize hook through three calls, watching the status texts it sends and the screen
// property it keeps. StatusNotes installs itself as the current interaction for its own lifetime,
// so it has to exist before the hook runs; it stores status texts and ignores the other notices.
class StatusNotes final : public Interaction {
public:
    StatusNotes() { setInteraction(this); }
    ~StatusNotes() override { setInteraction(nullptr); }
    bool alert(const Alert&) override { return false; }
    void status(const std::string& text) override { told.push_back(text); }
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
    std::vector<std::string> told;
};

TEST(ScreenHooksTest, ResizeCreatesItsPropertyFalseThenSetsItTrue) {
    StatusNotes ui;
    ScreenProperties screen;
    _scr2hook hook;
    hook.NewResaize(screen);
    EXPECT_EQ(screen.get("resize_status"), values::Value(false));
    // The property now exists, so this call sets it to true; a third call leaves it true.
    hook.NewResaize(screen);
    EXPECT_EQ(screen.get("resize_status"), values::Value(true));
    hook.NewResaize(screen);
    EXPECT_EQ(screen.get("resize_status"), values::Value(true));
    EXPECT_EQ(ui.told, (std::vector<std::string>{"1", "1", "1"}));
}

}  // namespace
}  // namespace plat::core
