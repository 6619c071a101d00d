/*
 * Drives a FormRegistry over a real MainWindow with fake forms and checks how forms are found,
 * named, refused and forgotten. ShowForm goes by the form's name alone, while CallMetod with an
 * out-method also works the caller into the name: the active form, unless the call names one.
 * Openings and method calls land in the fixture's calls and alerts in ui, where the tests read
 * them.
 */
#include "core/shell/form_registry.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QTimer>

#include "../../support/qt_app.h"
#include "core/shell/main_window.h"
#include "fake_form.h"
#include "recording_interaction.h"

namespace plat::core {
namespace {

using test::FakeForm;

class FormRegistryTest : public ::testing::Test {
protected:
    FormRegistryTest() {
        test::qtApp();
        for (const char* name : {"plat_por", "dogovor", "plat_new", "refuser"})
            forms.add(name, [this, name] {
                // Only refuser is built to answer false from open.
                return std::make_unique<FakeForm>(name, calls, std::string(name) == "refuser");
            });
        window.show();
    }
    // Picks the caller for a CallMetod that names none. The form's parent widget must be its
    // QMdiSubWindow.
    void activate(OpenableForm* form) {
        window.area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    }

    // Members are initialized in declaration order, so this must stay above window; the
    // constructor body runs only after the widgets are built.
    bool qt = (test::qtApp(), true);  // before the first widget
    test::RecordingInteraction ui;
    test::FormCalls calls;
    MainWindow window;
    FormRegistry forms{window};
};

TEST_F(FormRegistryTest, ShowFormKeepsOneInstancePerName) {
    OpenableForm* first = forms.ShowForm("plat_por");
    ASSERT_NE(first, nullptr);
    // The lookup ignores case, so this finds the open form instead of making a second one.
    EXPECT_EQ(forms.ShowForm("PLAT_POR"), first);
    EXPECT_EQ(forms.openForms().size(), 1u);
    EXPECT_EQ(forms.GetFormByName("Plat_Por"), first);
    EXPECT_EQ(forms.GetFormByName("postavn"), nullptr);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(FormRegistryTest, AnOutMethodNamesTheFormAfterItsCaller) {
    OpenableForm* orders = forms.ShowForm("plat_por");
    OpenableForm* contracts = forms.ShowForm("dogovor");
    activate(orders);
    const FormCall call{.inMethod = "new", .outMethod = "show_id", .formName = "plat_new"};
    OpenableForm* fromOrders = forms.CallMetod(call);
    ASSERT_NE(fromOrders, nullptr);
    // The window name is the form's name followed by the caller's: plat_new + plat_por.
    EXPECT_EQ(fromOrders->windowName(), "plat_newplat_por");
    const core::OpenArguments& made = calls.opened.back();
    EXPECT_EQ(made.caller, "plat_por");
    EXPECT_EQ(made.outMethod, "show_id");
    ASSERT_EQ(made.values.size(), 1u) << "no values travel as one logical false";
    EXPECT_EQ(made.values[0], values::Value(false));

    activate(orders);
    // The same caller gives the same window name, so the open form comes back with an alert.
    EXPECT_EQ(forms.CallMetod(call), fromOrders);
    EXPECT_EQ(ui.alerts, std::vector<std::string>{"Форма уже открыта !!!"});
    EXPECT_TRUE(calls.methods.empty()) << "nothing is called on the open form";

    activate(contracts);
    OpenableForm* fromContracts = forms.CallMetod(call);
    ASSERT_NE(fromContracts, nullptr);
    EXPECT_NE(fromContracts, fromOrders);
    EXPECT_EQ(fromContracts->windowName(), "plat_newdogovor");

    // Activation lags behind: the form that calls is named, not guessed.
    activate(fromContracts);
    // With fromContracts active, an unnamed caller would not lead back to the form made for
    // orders; the explicit caller does.
    FormCall named = call;
    named.caller = orders;
    EXPECT_EQ(forms.CallMetod(named), fromOrders);
    EXPECT_EQ(ui.alerts.size(), 2u);
}

TEST_F(FormRegistryTest, AnOpenFormWithoutOutMethodGetsTheInMethodAgain) {
    forms.CallMetod({.inMethod = "show_id", .formName = "plat_por", .values = {7}});
    // The form is open by now, so the values go to callMethod whole and opened stays at one entry.
    OpenableForm* again =
        forms.CallMetod({.inMethod = "show_id", .formName = "plat_por", .values = {false, 9}});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(calls.opened.size(), 1u);
    ASSERT_EQ(calls.methods.size(), 1u);
    EXPECT_EQ(calls.methods[0].first, "show_id");
    EXPECT_EQ(calls.methods[0].second, (std::vector<values::Value>{false, 9}))
        << "a logical first value reaches the open form's in-method";
}

TEST_F(FormRegistryTest, RefusalsAndWrongCalls) {
    EXPECT_EQ(forms.ShowForm("refuser"), nullptr);
    EXPECT_EQ(forms.CallMetod({.formName = "refuser"}), nullptr);
    EXPECT_TRUE(forms.openForms().empty()) << "a refused form is not listed";
    EXPECT_THROW(forms.ShowForm("postavn"), UnknownForm);
    // Both openings above were refused, so no form is there to act as the caller.
    EXPECT_THROW(forms.CallMetod({.outMethod = "show_id", .formName = "plat_new"}),
                 std::logic_error)
        << "an out-method needs an active form";
    std::vector<values::Value> eight(8, values::Value(1));
    EXPECT_THROW(forms.CallMetod({.formName = "plat_por", .values = eight}), std::invalid_argument);
}

TEST_F(FormRegistryTest, AClosedFormIsForgottenAndDoFormHandsBackItsResult) {
    OpenableForm* orders = forms.ShowForm("plat_por");
    EXPECT_EQ(forms.frameworkFormCount(), 1);
    orders->close();
    // close only schedules the deletion, and no event loop runs here to carry it out, so the
    // deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.frameworkFormCount(), 0);
    EXPECT_EQ(forms.GetFormByName("plat_por"), nullptr);

    // DoForm blocks until its form closes, so the closing is queued beforehand and runs inside
    // DoForm's own loop, when the form is already listed. handBack is set before close so that the
    // result is ready when DoForm reads it.
    QTimer::singleShot(0, [this] {
        auto* login = static_cast<FakeForm*>(forms.GetFormByName("dogovor"));
        login->handBack = true;
        login->close();
    });
    EXPECT_EQ(forms.DoForm("dogovor"), values::Value(true));
}

}  // namespace
}  // namespace plat::core
