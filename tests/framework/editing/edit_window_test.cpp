// An edit form opened from a list inside the main window, and a settings
// form: each is a window of its own kept in front of the main window, in its
// designed size, and opens again where it was closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>

#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/settings_form.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/page_frame.h"

namespace plat::framework {
namespace {

using values::Value;

class card final : public dataedit {
public:
    card() : dataedit({.name = "card", .table = "dover", .caption = "доверенность"}) {
        arrange(Column{Row{"Фирма", firm_}});
    }

private:
    TextBox firm_{*this, "firma"};
};

class list_form final : public myform {
public:
    list_form() : myform({.name = "list", .caption = "Список"}) {
        methods({{"show_id", [](const std::vector<Value>&) { return Value(true); }}});
    }
};

class office_set final : public prog_set {
public:
    office_set() { arrangePage(1, Column{Row{"Руководитель", boss_}}); }

private:
    TextBox boss_{Place(page_set().page(1)), {}, {.width = 40}};
};

class EditWindows : public fwtest::FrameworkTest {
protected:
    EditWindows()
        : forms_(window_),
          guard_({.app = &app(),
                  .forms = &forms_,
                  .window = &window_,
                  .settings = &installation().settings()}) {
        forms_.add("list", [] { return std::make_unique<list_form>(); });
        forms_.add("card", [] { return std::make_unique<card>(); });
        forms_.add("office_set", [] { return std::make_unique<office_set>(); });
        window_.setGeometry(40, 30, 900, 600);
        window_.show();
        list_ = forms_.ShowForm("list");
    }
    ~EditWindows() override {
        for (core::OpenableForm* form : forms_.openForms()) form->close();
        fwtest::settle();
    }
    /// The list's New, with the list the active form (as a click makes it).
    core::OpenableForm* openCard() {
        QApplication::setActiveWindow(&window_);
        window_.area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list_->parentWidget()));
        fwtest::settle();
        return forms_.CallMetod({.inMethod = "new",
                                 .outMethod = "show_id",
                                 .formName = "card",
                                 .values = {Value(1), Value(0)}});
    }
    /// The form stands on the desktop over the main window, as designed.
    static void expectOwnWindow(const QWidget& form) {
        EXPECT_TRUE(form.isWindow());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(form.parentWidget()), nullptr);
        // A dialog of the main window: the window manager keeps it in front.
        EXPECT_EQ(form.windowType(), Qt::Dialog);
        EXPECT_NE(qobject_cast<core::MainWindow*>(form.parentWidget()), nullptr);
        EXPECT_FALSE(form.isMaximized());
        EXPECT_EQ(form.size(), form.minimumSize()) << "the designed size";
    }

    core::MainWindow window_;
    core::FormRegistry forms_;
    core::WorkplaceGuard guard_;
    core::OpenableForm* list_ = nullptr;
};

TEST_F(EditWindows, AnEditFormStandsOverTheListAndComesBackWhereItWasClosed) {
    QPointer<core::OpenableForm> form = openCard();
    ASSERT_TRUE(form);
    expectOwnWindow(*form);
    EXPECT_TRUE(window_.frameGeometry().contains(form->frameGeometry().center()));
    form->move(form->pos() + QPoint(37, 21));
    const QPoint left = form->pos();
    form->close();
    fwtest::settle();
    ASSERT_FALSE(form);

    form = openCard();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pos(), left);
}

TEST_F(EditWindows, TheSettingsFormIsAWindowOfItsOwn) {
    QPointer<core::OpenableForm> form = forms_.ShowForm("office_set");
    ASSERT_TRUE(form);
    expectOwnWindow(*form);
    form->move(form->pos() + QPoint(-15, 12));
    const QPoint left = form->pos();
    form->close();
    fwtest::settle();
    form = forms_.ShowForm("office_set");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pos(), left);
}

}  // namespace
}  // namespace plat::framework
