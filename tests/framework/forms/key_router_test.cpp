// The key router: a window that previews keys sees each key once, before its
// controls, and while it holds its keys no shortcut runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/shell/workplace.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::fwtest {
namespace {

// Records each key it is offered and takes only F5, so one object shows both outcomes: previewKey
// returning true keeps the key from the control, and returning false lets it through.
class Previewing final : public QWidget, public core::KeyPreview {
public:
    bool previewKey(QKeyEvent& event) override {
        seen.push_back(event.key());
        return event.key() == Qt::Key_F5;
    }
    bool holdsKeys() const override { return holding; }
    std::vector<int> seen;
    bool holding = false;
};

// A base class is constructed before any member, so the application exists by the time Window
// builds its widget member. Qt aborts when a QWidget is created without a QApplication.
struct QtFirst {
    QtFirst() { qtApp(); }
};

struct Window : QtFirst {
    Window() {
        edit = new QLineEdit(&form);
        edit->setObjectName("edit");
        action = new QAction(&form);
        action->setShortcut(QKeySequence("Ctrl+K"));
        action->setShortcutContext(Qt::WindowShortcut);
        form.addAction(action);
        QObject::connect(action, &QAction::triggered, [this] { ++fired; });
        form.show();
    }
    Previewing form;
    QLineEdit* edit;
    QAction* action;
    int fired = 0;
};

// F5 is recorded but leaves no text, while A is recorded and then typed as "a". A second entry for
// either key would mean that it was previewed again on its way from the edit to its parent.
TEST(KeyRouter, TheWindowSeesAKeyOnceBeforeItsControlAndMayTakeIt) {
    Window w;
    press(w.form, "edit", Qt::Key_F5);
    press(w.form, "edit", Qt::Key_A);
    EXPECT_EQ(w.form.seen, (std::vector<int>{Qt::Key_F5, Qt::Key_A}));
    EXPECT_EQ(w.edit->text(), "a");
}

TEST(KeyRouter, AKeyTypedInAnotherWindowOfTheFormIsNotPreviewed) {
    Window w;
    // The Qt::Dialog flag makes the box a window of its own although the form is its parent. A
    // router that walked up parents instead of asking for the key's window would preview this F5.
    QWidget box(&w.form, Qt::Dialog);  // a message box over the form
    auto* answer = new QLineEdit(&box);
    answer->setObjectName("answer");
    box.show();
    press(box, "answer", Qt::Key_F5);
    EXPECT_TRUE(w.form.seen.empty());
}

TEST(KeyRouter, AWindowThatHoldsKeysLetsNoShortcutRun) {
    Window w;
    w.form.holding = true;
    press(w.form, "edit", Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(w.fired, 0);
}

}  // namespace
}  // namespace plat::fwtest
