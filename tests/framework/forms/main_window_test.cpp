// Forms inside the main window: the shared "Действия" menu follows the
// active form and is emptied when the last modeless form closes.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QMenu>

#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "probe_form.h"

namespace plat::fwtest {
namespace {

/// A list with one command of its own, named after the form.
class Listed final : public ProbeForm {
public:
    Listed(ProbeLog& log, const std::string& name)
        : ProbeForm(log, {.name = name, .caption = name}) {}

protected:
    void commands(framework::dogr& registry) override {
        registry.setkey({.pad = "Команда " + formName(),
                         .key = "F9",
                         .command = framework::Command("run()", [] {})});
    }
};

class InMainWindow : public FrameworkTest {
protected:
    InMainWindow()
        : forms_(window_),
          menu_(window_, forms_, installation().settings(), core::ServiceMenuHooks{}),
          guard_({.app = &app(),
                  .forms = &forms_,
                  .window = &window_,
                  .menu = &menu_,
                  .settings = &installation().settings()}) {
        menu_.build();
        for (const char* name : {"first", "second"})
            forms_.add(name, [this, name] { return std::make_unique<Listed>(log_, name); });
        window_.resize(1000, 700);
        window_.show();
    }
    ~InMainWindow() override {
        for (core::OpenableForm* form : forms_.openForms()) form->close();
        settle();
    }
    QStringList bars() const {
        QStringList texts;
        for (QAction* bar : menu_.actionsMenu()->actions())
            texts << bar->text().section('\t', 0, 0);
        return texts;
    }
    void activate(core::OpenableForm* form) {
        window_.area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
    }

    ProbeLog log_;
    core::MainWindow window_;
    core::FormRegistry forms_;
    core::ServiceMenu menu_;
    core::WorkplaceGuard guard_;
};

TEST_F(InMainWindow, TheActionsMenuFollowsTheActiveFormAndEmptiesAfterTheLast) {
    core::OpenableForm* first = forms_.ShowForm("first");
    ASSERT_TRUE(first);
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    // a sizable child of the main window opens maximised
    EXPECT_TRUE(first->parentWidget()->isMaximized());
    core::OpenableForm* second = forms_.ShowForm("second");
    ASSERT_TRUE(second);

    activate(first);
    EXPECT_EQ(bars(), QStringList{"Команда first"});
    activate(second);
    EXPECT_EQ(bars(), QStringList{"Команда second"});

    second->close();
    settle();
    EXPECT_FALSE(bars().isEmpty());  // left to the other form's next activation
    first->close();
    settle();
    EXPECT_TRUE(bars().isEmpty());
    EXPECT_EQ(app().ndscount, 0);
}

}  // namespace
}  // namespace plat::fwtest
