// Forms inside the main window: the shared "Действия" menu follows the
// active form and is emptied when the last modeless form closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "probe_form.h"

namespace plat::fwtest {
namespace {

/// A list with one command of its own, named after the form.
class Listed final : public ProbeForm {
public:
    Listed(ProbeLog& log, const std::string& name)
        : ProbeForm(log, {.name = name, .caption = name}) {}

protected:
    // The form's name goes into the menu text, so the shared menu shows whose command it holds:
    // "Команда first" or "Команда second".
    void commands(framework::dogr& registry) override {
        registry.setkey({.pad = "Команда " + formName(),
                         .key = "F9",
                         .command = framework::Command("run()", [] {})});
    }
};

// Builds a main window, form registry and menu of its own on top of the installation. The guard is
// handed pointers to them, so forms opened here find this window.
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
        forms_.add("fixed", [this] {  // a child window without a close box
            return std::make_unique<ProbeForm>(
                log_, framework::FormOptions{
                          .name = "fixed", .caption = "Без закрытия", .closeBox = false});
        });
        forms_.add("desk", [this] {  // a window of its own beside the main window
            return std::make_unique<ProbeForm>(log_, framework::FormOptions{.name = "desk",
                                                                            .caption = "Отдельно",
                                                                            .childWindow = false,
                                                                            .closeBox = false});
        });
        forms_.add("dialog", [this] {
            return std::make_unique<ProbeForm>(
                log_, framework::FormOptions{
                          .name = "dialog", .caption = "Диалог", .modal = true, .sizable = false});
        });
        window_.setGeometry(40, 30, 700, 500);
        window_.show();
    }
    // This body runs before any member is destroyed, so the forms close and their events are
    // settled while the window, menu, guard and log they use still exist.
    ~InMainWindow() override {
        for (core::OpenableForm* form : forms_.openForms()) form->close();
        settle();
    }
    // A menu text may carry its shortcut after a tab. Section 0 is the part before it, so "Команда
    // first\tF9" becomes "Команда first", and a text without a tab is kept whole.
    QStringList bars() const {
        QStringList texts;
        for (QAction* bar : menu_.actionsMenu()->actions())
            texts << bar->text().section('\t', 0, 0);
        return texts;
    }
    // For a form inside the main window, the parent widget is its MDI frame, and that frame is
    // what gets activated. A form with a window of its own has no such frame. The cast then gives
    // null, which for setActiveSubWindow means that no child is active.
    void activate(core::OpenableForm* form) {
        window_.area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
    }

    // The order of these members matters. They are initialised from top to bottom, so the registry
    // gets a finished window, and the menu and guard get both. They are destroyed in reverse, the
    // guard first, so it never points at an object that is already gone.
    ProbeLog log_;
    core::MainWindow window_;
    core::FormRegistry forms_;
    core::ServiceMenu menu_;
    core::WorkplaceGuard guard_;
};

// Closing the active form does not empty the menu while another form is open. Only the close that
// leaves no form does, and the count of open forms is back to 0 with it.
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

// Hiding an active maximised child makes the MDI area activate the next one, and the close comes
// only afterwards. The form behind must come out of that both active and still maximised.
TEST_F(InMainWindow, AFormThatGoesMaximisedLeavesTheOneBehindItMaximised) {
    core::OpenableForm* first = forms_.ShowForm("first");
    auto* second = dynamic_cast<framework::myform*>(forms_.ShowForm("second"));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(second->parentWidget()->isMaximized());
    second->release();  // as Esc and the close button do: hidden, then closed
    settle();
    ASSERT_EQ(window_.area().activeSubWindow(), first->parentWidget());
    EXPECT_TRUE(first->parentWidget()->isMaximized());
}

TEST_F(InMainWindow, AFormLargerThanTheMainWindowIsReachedByScrolling) {
    core::OpenableForm* first = forms_.ShowForm("first");
    ASSERT_TRUE(first);
    // a main window made smaller than the maximised form's designed size
    first->setMinimumSize(window_.area().viewport()->size());
    window_.resize(window_.size() - QSize(300, 200));
    settle();
    ASSERT_TRUE(first->parentWidget()->isMaximized());
    EXPECT_TRUE(window_.area().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window_.area().verticalScrollBar()->isVisible());
    // a box in the far corner comes into sight when it takes the keys
    auto* far = new QLineEdit(first);
    // Places the box 60 pixels from the right edge and 30 from the bottom. At 50 by 20 it ends 10
    // pixels short of each, inside the form but in the part that is scrolled out of sight.
    far->setGeometry(first->width() - 60, first->height() - 30, 50, 20);
    far->show();
    // QApplication::focusWidget() names a widget only in the active window, so the form is
    // activated before the box asks for the focus.
    activate(first);
    far->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), far);
    QWidget* view = window_.area().viewport();
    // The box's corner is translated into the view's coordinates, which change with scrolling.
    // Containment means that the whole box is in sight, not just its edge.
    EXPECT_TRUE(view->rect().contains(QRect(far->mapTo(view, QPoint()), far->size())));
}

// The selection is checked after the second form has been activated, since losing the focus is
// what triggers it. The session and its cursors belong to the first form and stay open between the
// rounds.
TEST_F(InMainWindow, AFormThatLosesTheFocusSelectsItsLastWorkAreaAgain) {
    auto* first = dynamic_cast<framework::myform*>(forms_.ShowForm("first"));
    core::OpenableForm* second = forms_.ShowForm("second");
    ASSERT_TRUE(first && second);
    tables::CreateOptions o;
    o.fields = {{"KOD", tables::dbf::FieldType::Numeric, 5, 0}};
    for (const char* alias : {"orders", "lines"}) first->session().createCursor(alias, o);
    first->setMainAlias("orders");

    struct Case {
        const char* last_workarea;
        bool closeIt;
        const char* selected;
    } cases[] = {{"", false, "orders"},  // none given: the selection stays
                 {"lines", false, "lines"},
                 {"lines", true, "orders"}};  // a closed one is not selected
    for (const Case& c : cases) {
        activate(first);
        // Puts the selection back to "orders" in each round. Without this the third case would
        // begin with the "lines" left by the second and prove nothing.
        first->setMainAlias("orders");
        first->last_workarea = c.last_workarea;
        if (c.closeIt) first->session().close("lines");
        activate(second);
        EXPECT_EQ(first->mainAlias(), c.selected) << c.last_workarea << c.closeIt;
    }
}

/// The distance between the centres of two rectangles.
int offCentre(const QRect& a, const QRect& b) {
    // Manhattan length is the horizontal plus the vertical distance. Centres 4 pixels apart across
    // and 3 down give 7, which still passes the limit of 8 used by the callers. That leaves room
    // for rounding and frame widths.
    return (a.center() - b.center()).manhattanLength();
}

// Qt adds its default title bar buttons unless CustomizeWindowHint is set, so leaving out the
// close hint alone would not do. The rule is checked for both kinds of window, because a child
// form's flags sit on its MDI frame and a separate form's on the form itself.
TEST_F(InMainWindow, AFormWithoutACloseBoxShowsNone) {
    core::OpenableForm* child = forms_.ShowForm("fixed");
    ASSERT_TRUE(child);
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowSystemMenuHint);  // no "Закрыть" there

    core::OpenableForm* desk = forms_.ShowForm("desk");
    ASSERT_TRUE(desk);
    ASSERT_TRUE(desk->isWindow());
    EXPECT_TRUE(desk->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(desk->windowFlags() & Qt::WindowCloseButtonHint);
    // Customising drops the default title bar as well, so it has to be asked for by name. Only the
    // buttons are meant to go.
    EXPECT_TRUE(desk->windowFlags() & Qt::WindowTitleHint);
}

// Three openings of the same form: with nothing saved it is centred on the main window, with a
// saved place it opens exactly there, and with a place off the screen it is brought back whole, in
// its designed size.
TEST_F(InMainWindow, AWindowOfItsOwnOpensOverTheMainWindowUnlessItsPlaceWasSaved) {
    core::OpenableForm* desk = forms_.ShowForm("desk");
    ASSERT_TRUE(desk);
    EXPECT_LE(offCentre(desk->frameGeometry(), window_.frameGeometry()), 8)
        << desk->geometry().x() << "," << desk->geometry().y();
    const QSize designed = desk->size();
    desk->close();
    settle();

    auto& settings = installation().settings();
    // Written only after the form has closed and settled, because closing saves a form's geometry
    // under these same keys and would overwrite the values.
    settings.write("desk", "Left", "90");
    settings.write("desk", "Top", "80");
    desk = forms_.ShowForm("desk");
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->geometry().topLeft(), QPoint(90, 80));
    desk->close();
    settle();

    settings.write("desk", "Left", "9000");  // saved on a screen that is gone
    desk = forms_.ShowForm("desk");
    ASSERT_TRUE(desk);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(desk->geometry())) << desk->geometry().x();
    EXPECT_EQ(desk->size(), designed);
}

TEST_F(InMainWindow, AModalDialogOpensOverTheMainWindow) {
    QRect placed;
    // DoForm() does not return until the dialog has closed, so the measuring is armed beforehand
    // and runs inside the dialog's event loop. The timer also closes the dialog, otherwise the
    // call would never end.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = forms_.GetFormByName("dialog")) {
            placed = dialog->frameGeometry();
            dialog->close();
        }
    });
    forms_.DoForm("dialog");
    // A default QRect is invalid, so this fails if the timer found no dialog to measure.
    ASSERT_TRUE(placed.isValid());
    EXPECT_LE(offCentre(placed, window_.frameGeometry()), 8) << placed.x() << "," << placed.y();
}

}  // namespace
}  // namespace plat::fwtest
