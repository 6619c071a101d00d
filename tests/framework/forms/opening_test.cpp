// The opening protocol, handing results back, and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "core/shell/form_registry.h"
#include "framework/forms/modalform.h"
#include "framework/support/qt_app.h"
#include "framework/support/retry_once.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"
#include "probe_form.h"

namespace plat::fwtest {
namespace {

using values::Value;

// Each role writes to a log of its own, so a test can tell which form's method was called and not
// just that one was.
class Opening : public FrameworkTest {
protected:
    Opening() {
        forms().add("probe", [this] { return std::make_unique<ProbeForm>(log); });
        forms().add("caller", [this] {
            return std::make_unique<ProbeForm>(
                callerLog, framework::FormOptions{.name = "caller", .caption = "Вызов"});
        });
    }
    ProbeForm* callerForm() { return dynamic_cast<ProbeForm*>(forms().ShowForm("caller")); }
    // Opens "probe" through the registry, the way one form calls another. The call is taken by
    // value so that the name can be filled in here, and tests give just the fields they are about.
    // A refused opening comes back as null.
    ProbeForm* call(core::FormCall call) {
        call.formName = "probe";
        return dynamic_cast<ProbeForm*>(forms().CallMetod(call));
    }
    ProbeLog log, callerLog, otherLog;
};

// A logical in first place means that the in-method is still called, but without any values:
// {false, 7} arrives as an empty list. The second round also writes the method's name in capitals,
// so names are matched without regard to case.
TEST_F(Opening, TheInMethodGetsTheValuesUnlessTheFirstIsALogical) {
    ASSERT_TRUE(call({.inMethod = "take", .values = {Value(1), Value("два")}}));
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].second, (std::vector<Value>{Value(1), Value("два")}));
    installation().closeForms();

    ASSERT_TRUE(call({.inMethod = "TAKE", .values = {Value(false), Value(7)}}));
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_TRUE(log.calls[1].second.empty());
    EXPECT_EQ(log.init2, 2);
}

// The two rounds refuse at different steps: first the in-method answers false while init2 would
// agree, then the reverse. Either way the caller gets null, no form stays open, and the count is
// back at 0.
TEST_F(Opening, ARefusedOpeningLeavesNoFormAndUndoesTheCount) {
    for (const bool refusedByInit2 : {false, true}) {
        log.inResult = refusedByInit2;
        log.init2Result = !refusedByInit2;
        EXPECT_EQ(call({.inMethod = "take"}), nullptr);
        settle();
        EXPECT_TRUE(forms().openForms().empty());
        EXPECT_EQ(app().ndscount, 0);
    }
}

/// A form whose table is missing from the installation.
class Broken final : public ProbeForm {
public:
    explicit Broken(ProbeLog& log) : ProbeForm(log, {.name = "broken", .caption = "Сбой"}) {}

protected:
    // Opening the missing table throws, so the return is never reached. Because opendata() comes
    // before init2(), the test can expect init2 to stay at 0.
    bool opendata() override {
        session().open("no_such_table");
        return true;
    }
};

TEST_F(Opening, ATableThatCannotBeOpenedEndsTheOpeningAtTheErrorHandler) {
    forms().add("broken", [this] { return std::make_unique<Broken>(log); });
    EXPECT_EQ(forms().ShowForm("broken"), nullptr);
    settle();
    EXPECT_TRUE(forms().openForms().empty());
    EXPECT_EQ(app().ndscount, 0);
    EXPECT_EQ(log.init2, 0);
}

// The caller stays counted while the form it called is open, hence 2. Closing must take back one
// for each form, or the count would creep up over a session.
TEST_F(Opening, TheCountFollowsTheOpenForms) {
    ProbeForm* caller = callerForm();
    ASSERT_TRUE(caller);
    EXPECT_EQ(app().ndscount, 1);
    ASSERT_TRUE(call({.inMethod = "take", .outMethod = "got"}));
    EXPECT_EQ(app().ndscount, 2);
    installation().closeForms();
    EXPECT_EQ(app().ndscount, 0);
}

// noShow holds back only the window: the opening still runs through init2. Once shown by the
// caller, the form repaints normally and cannot be made smaller than its designed size. Closing it
// writes no geometry, so "Width" has no value.
TEST_F(Opening, AHiddenFormStaysOutOfSightAndSavesNoGeometry) {
    ProbeForm* form = call({.noShow = true, .inMethod = "take"});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->noshow);
    EXPECT_EQ(log.init2, 1);
    form->show();  // as its caller shows it
    EXPECT_TRUE(form->updatesEnabled());
    EXPECT_EQ(form->minimumSize(), form->size());
    form->close();
    settle();
    EXPECT_FALSE(installation().settings().value("probe", "Width"));
}

// The window name joins the form's name and its caller's, "probe" and "caller", which lets the
// registry tell apart the same form opened from different places. Returning also closes the form,
// so that name is no longer found after settling.
TEST_F(Opening, ReturningCallsTheOutMethodWithExactlyTheValuesGiven) {
    ProbeForm* caller = callerForm();
    ProbeForm* form = call({.inMethod = "take", .outMethod = "got"});
    ASSERT_TRUE(caller && form);
    EXPECT_EQ(form->windowName(), "probecaller");
    EXPECT_EQ(form->coname, "caller");
    form->returntoform({Value(1), Value("x"), Value(true)});
    settle();
    ASSERT_EQ(callerLog.calls.size(), 1u);
    EXPECT_EQ(callerLog.calls[0].first, "got");
    EXPECT_EQ(callerLog.calls[0].second, (std::vector<Value>{Value(1), Value("x"), Value(true)}));
    EXPECT_EQ(forms().GetFormByName("probecaller"), nullptr);
}

TEST_F(Opening, TheResultGoesBackToTheFormThatCalledNotToTheActiveOne) {
    forms().add("other", [this] {
        return std::make_unique<ProbeForm>(otherLog, framework::FormOptions{.name = "other"});
    });
    ProbeForm* caller = callerForm();
    auto* other = dynamic_cast<ProbeForm*>(forms().ShowForm("other"));
    ASSERT_TRUE(caller && other);
    // Window activation arrives through events, so it has to be settled before the active form
    // means anything.
    settle();
    ASSERT_EQ(forms().activeForm(), other) << "the window that came last is the active one";

    // The named caller wins over the active form, both for the window name and for the result. Had
    // the active form been used, the result would have landed in otherLog and the window would be
    // "probeother".
    ProbeForm* form = call({.inMethod = "take", .outMethod = "got", .caller = caller});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowName(), "probecaller");
    EXPECT_EQ(form->coname, "caller");
    form->returntoform({Value(4)});
    settle();
    ASSERT_EQ(callerLog.calls.size(), 1u);
    EXPECT_EQ(callerLog.calls[0], (std::pair<std::string, std::vector<Value>>{"got", {Value(4)}}));
    EXPECT_TRUE(otherLog.calls.empty());

    forms().ShowForm("other");
    settle();
    form = call({.inMethod = "take", .outMethod = "got"});  // no caller named: the active form
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowName(), "probeother");
}

// With brackets, the out-method carries its own arguments and the returned Value(1) is ignored.
// The arguments are read as literals: 5 as a number, 'пять' as a string and .F. as false.
TEST_F(Opening, AnOutMethodWrittenAsACallRunsAsWritten) {
    ProbeForm* caller = callerForm();
    ProbeForm* form = call({.inMethod = "take", .outMethod = "got(5, 'пять', .F.)"});
    ASSERT_TRUE(caller && form);
    form->returntoform({Value(1)});
    ASSERT_EQ(callerLog.calls.size(), 1u);
    EXPECT_EQ(callerLog.calls[0].second,
              (std::vector<Value>{Value(5), Value("пять"), Value(false)}));
}

// Two separate endings. In the first the caller is alive but the form is merely closed, so the
// caller hears nothing. In the second the form does return a value, but its caller has gone, so
// the value is dropped and the form still closes.
TEST_F(Opening, OnlyReturningHandsSomethingBackAndAGoneCallerGetsNothing) {
    ProbeForm* caller = callerForm();
    ProbeForm* form = call({.inMethod = "take", .outMethod = "got"});
    ASSERT_TRUE(caller && form);
    form->close();  // Esc or the close box
    settle();
    EXPECT_TRUE(callerLog.calls.empty());

    form = call({.inMethod = "take", .outMethod = "got"});
    ASSERT_TRUE(form);
    caller->close();
    settle();
    // A QPointer turns null when its object is destroyed, so it can be tested after the form is
    // deleted, when the plain pointer would dangle.
    QPointer<ProbeForm> alive(form);
    form->returntoform({Value(1)});
    settle();
    EXPECT_TRUE(callerLog.calls.empty());
    EXPECT_FALSE(alive);
}

// Having a parent takes both an out-method and a caller that is still open. Each round removes one
// of the two, and get_paren() must then give null and not a pointer to a closed form.
TEST_F(Opening, TheParentIsTheLiveCallerOfAFormWithAnOutMethod) {
    ProbeForm* caller = callerForm();
    ASSERT_TRUE(caller);
    ProbeForm* form = call({.inMethod = "take", .outMethod = "got"});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->get_paren(), caller);
    installation().closeForms();

    caller = callerForm();
    form = call({.inMethod = "take"});  // no out-method: no parent
    ASSERT_TRUE(caller && form);
    EXPECT_EQ(form->get_paren(), nullptr);
    installation().closeForms();

    caller = callerForm();
    form = call({.inMethod = "take", .outMethod = "got"});
    ASSERT_TRUE(caller && form);
    caller->close();
    settle();
    EXPECT_EQ(form->get_paren(), nullptr);
}

TEST_F(Opening, AFormShownAgainModallyHoldsTheCallerUntilItCloses) {
    ProbeForm* form = call({.inMethod = "take"});
    ASSERT_TRUE(form);
    QPointer<ProbeForm> alive(form);
    bool modalWhileShown = false;
    // Armed before showmodal(), which blocks, and fired from within its event loop. Closing the
    // form there is what lets the call return.
    QTimer::singleShot(0, form, [&] {
        modalWhileShown = form->isVisible() && QApplication::activeModalWidget() == form;
        form->close();
    });
    form->showmodal();  // returns once the form has closed
    EXPECT_TRUE(modalWhileShown);
    settle();
    EXPECT_FALSE(alive);
}

// Before anything is returned the result is false, so a dialog that is simply closed reads as a
// refusal. Of {true, 2} only the first value counts.
TEST_F(Opening, TheFirstReturnedValueIsTheModalResult) {
    forms().add("dialog", [this] { return std::make_unique<ProbeForm>(log); });
    ProbeForm* form = call({.inMethod = "take"});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->result(), Value(false));
    // Nothing is settled between returning and reading: the closed form is deleted once its events
    // run, and result() would then be called on a dead object.
    form->returntoform({Value(true), Value(2)});
    // DoForm reads it as the form closes
    EXPECT_EQ(form->result(), Value(true));
}

TEST_F(Opening, TheGeometryIsSavedOnCloseAndComesBackOntoTheScreen) {
    ProbeForm* form = call({.inMethod = "take"});
    ASSERT_TRUE(form);
    const QSize designed = form->size();
    // The size differs from the designed one by 30 and 20, so the later comparison cannot pass
    // just because the form opened in its default size.
    form->setGeometry(40, 50, designed.width() + 30, designed.height() + 20);
    form->close();
    settle();
    auto& settings = installation().settings();
    EXPECT_EQ(settings.value("probe", "Width"), std::to_string(designed.width() + 30));
    EXPECT_EQ(settings.value("probe", "Left"), "40");

    form = call({.inMethod = "take"});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->geometry(), QRect(40, 50, designed.width() + 30, designed.height() + 20));
    form->close();
    settle();

    // a place saved on a larger screen
    settings.write("probe", "Left", "5000");
    // Left lies beyond the right edge and Top above the screen, so both directions need
    // correcting. The whole form must end up on the screen, not just its corner.
    settings.write("probe", "Top", "-3000");
    form = call({.inMethod = "take"});
    ASSERT_TRUE(form);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form->geometry())) << form->geometry().x();
}

/// A form (of either family) with one command of its own, whose last step
/// of the opening finds a table missing the first time.
template <class Base>
class FailsOnce final : public Base {
public:
    explicit FailsOnce(int& failures)
        : Base({.name = "flaky", .caption = "Сбой"}), failures_(failures) {}

protected:
    bool init2() override {
        // The count drops on every call. Starting from 1, the first call sees 1 and opens the
        // missing table, and the retry sees 0 and succeeds. Base is a template parameter, so
        // session() is found only through this->.
        if (failures_-- > 0) this->session().open("no_such_table");
        return true;
    }
    void commands(framework::dogr& registry) override {
        registry.setkey({.pad = "Пересчитать", .key = "F5", .command = {"recount", [] {}}});
    }

private:
    int& failures_;
};

// The last step fails, after the form has been counted and its command registered, and the retry
// goes over the opening again. A step that was not undone or skipped would show as a count of 2, a
// modal level of 2 or two keys.
TEST_F(Opening, RetryOfAFailedOpeningCountsAndRegistersOnce) {
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        int failures = 1;
        // Registering the name again in the second round replaces the factory of the first. It
        // captures that round's locals by reference, so the form may be opened only within the
        // round.
        forms().add("flaky", [&]() -> std::unique_ptr<core::OpenableForm> {
            if (modal) return std::make_unique<FailsOnce<framework::modalform>>(failures);
            return std::make_unique<FailsOnce<framework::myform>>(failures);
        });
        RetryOnce retry(installation().ui());
        auto* form = dynamic_cast<framework::myform*>(forms().ShowForm("flaky"));
        ASSERT_TRUE(form);
        EXPECT_EQ(retry.boxes, 1);
        EXPECT_EQ(app().ndscount, 1);
        // Only the modal family raises the level, so it is 1 for modalform and 0 for myform.
        // Closing must bring both back to 0.
        EXPECT_EQ(app().screen().number("Modal_Levell").toInt64(), modal ? 1 : 0);
        ASSERT_TRUE(form->Dogroup().KeyInfo());
        EXPECT_EQ(form->Dogroup().KeyInfo()->size(), 1);
        installation().closeForms();
        EXPECT_EQ(app().ndscount, 0);
        EXPECT_EQ(app().screen().number("Modal_Levell").toInt64(), 0);
    }
}

/// A form that names the control the keys go to, and one that opens only
/// while no other copy of the program runs.
class Focused final : public ProbeForm {
public:
    explicit Focused(ProbeLog& log) : ProbeForm(log, {.name = "focused", .caption = "Проба"}) {
        // Set in the constructor, since the opening reads it after the form is built. The base
        // constructor has already created flag_ by then.
        start_control = flag_;
    }
};
class Alone final : public ProbeForm {
public:
    explicit Alone(ProbeLog& log) : ProbeForm(log, {.name = "alone", .caption = "Сервис"}) {
        db_lock = true;
    }
};

TEST_F(Opening, TheStartControlHasTheKeysWhenTheFormOpens) {
    forms().add("focused", [this] { return std::make_unique<Focused>(log); });
    auto* form = dynamic_cast<Focused*>(forms().ShowForm("focused"));
    ASSERT_TRUE(form);
    // Asks the form and not the application: QWidget::focusWidget() gives the child that has the
    // focus within that window, even if the window itself is not active.
    EXPECT_EQ(form->focusWidget(), form->flag_);
}

TEST_F(Opening, AFormForTheProgramAloneRefusesWhileAnotherCopyRuns) {
    forms().add("alone", [this] { return std::make_unique<Alone>(log); });
    // The path is read while the program's own session has the table open. The other sessions need
    // it to reach the same file.
    const std::string registry = app().session().table("reset").path();
    // A separate data session stands for the other copy. Its shared hold on the registry is enough
    // to make an exclusive opening fail, and that is how the form learns that it is not alone.
    tables::DataSession other;  // another workstation's copy of the program
    tables::Table& theirs = other.open(registry, {.alias = "reset", .exclusive = false});
    EXPECT_EQ(forms().ShowForm("alone"), nullptr);
    EXPECT_EQ(ui().alerts.size(), 1u);
    EXPECT_EQ(app().ndscount, 0);
    // our copy holds the registry shared again, as any running copy does
    ASSERT_NE(app().session().find("reset"), nullptr);
    tables::DataSession third;
    // A shared hold by our own session is what makes this exclusive opening fail. It shows that
    // the refused form gave the table back in shared mode and did not leave it closed.
    EXPECT_THROW(third.open(registry, {.alias = "reset", .exclusive = true}), tables::TableError);

    // With the other hold released the form opens and keeps the registry exclusively. Even a
    // shared opening then fails, until the form closes and the table is shared again.
    other.close(theirs);
    ASSERT_TRUE(forms().ShowForm("alone"));
    EXPECT_THROW(third.open(registry, {.alias = "reset", .exclusive = false}),
                 tables::TableError);  // ours alone
    installation().closeForms();
    EXPECT_NO_THROW(third.open(registry, {.alias = "reset", .exclusive = false}));
}

/// A form opened without an in-method, whose default call decides.
class Defaulted final : public ProbeForm {
public:
    Defaulted(ProbeLog& log, bool answer)
        : ProbeForm(log, {.name = "defaulted", .caption = "Проба"}) {
        // The lambda holds this, so it is valid as long as the form is. The answer is copied,
        // because the constructor's parameter is gone by the time the call is made.
        defmetod = [this, answer] {
            ++calls;
            return answer;
        };
    }
    int calls = 0;
};

// The default call is made once and comes before init2. An answer of true lets the opening go on
// to init2, while false ends it there, with no form left and nothing counted.
TEST_F(Opening, TheDefaultCallDecidesTheOpening) {
    for (const bool answer : {true, false}) {
        forms().add("defaulted", [&] { return std::make_unique<Defaulted>(log, answer); });
        auto* form = dynamic_cast<Defaulted*>(forms().ShowForm("defaulted"));
        EXPECT_EQ(form != nullptr, answer);
        if (form) {
            EXPECT_EQ(form->calls, 1);
        }
        EXPECT_EQ(log.init2, answer ? 1 : 0);
        installation().closeForms();
        EXPECT_TRUE(forms().openForms().empty());
        EXPECT_EQ(app().ndscount, 0);
        // The log outlives the round, so init2 is cleared here. Otherwise the refused round would
        // still read the 1 of the accepted one.
        log.init2 = 0;
    }
}

}  // namespace
}  // namespace plat::fwtest
