// The application object's class and the About box over a fresh installation.
#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/app/start_gates.h"
#include "core/services/constants.h"
#include "core/services/data_utilities.h"
#include "documents/app/about_form.h"
#include "documents/app/plat_por_app.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"

namespace plat::documents {
namespace {

using values::Value;

// Used as a base class because bases are built before members: the Qt application then exists
// before the installation and any widget.
struct QtFirst {
    QtFirst() { fwtest::qtApp(); }
};

class Identity : public ::testing::Test, QtFirst {
protected:
    fwtest::TestInstallation place;
};

// Follows an edited constant from the table to the running program: it is written through the
// session, and the screen value changes only once the profile name is assigned.
TEST_F(Identity, TheProgramsNamesAndItsProfileAssignmentReloadsTheConstants) {
    std::unique_ptr<core::aplication> app = plat_por::create(
        {.programFolder = place.program(), .workingFolder = place.root() + "/other_work"});
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->cappname, "plat_por");
    EXPECT_EQ(app->cmainwindcaption, "Платежные поручения");
    // An icon whose path leads nowhere still constructs, but yields a null pixmap, so the pixmap
    // is what proves the picture is there.
    EXPECT_FALSE(QIcon(QString::fromStdString(app->icon)).pixmap(32, 32).isNull())
        << "the program's own icon is built in";
    app->createStartProperties();
    core::OpenProfile(*app);
    const values::Date boundary = *values::Date::fromYmd(2026, 3, 31);
    core::open_sysdata(app->session());
    // Writes to the table only. The next check makes sure that the screen still has the earlier
    // value, otherwise the assignment below would prove nothing.
    ASSERT_TRUE(core::SetKonst(app->session(), 179, Value(boundary)));
    EXPECT_NE(app->screen().date("stop_data"), boundary) << "not before the assignment";
    // The same name is assigned again, so the setter has to reload even when the name does not
    // change.
    app->setProfilname(app->profilname());  // how edited constants take effect
    EXPECT_EQ(app->screen().date("stop_data"), boundary);
}

TEST_F(Identity, TheAboutBoxNamesTheProgramAndClosesOnEscape) {
    place.forms().add("info", [] { return std::make_unique<info>(); });
    // The cast gives null both when no form was shown and when the form is of another class, so
    // one check covers both.
    auto* box = dynamic_cast<info*>(place.forms().ShowForm("info"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "О программе \"Платежные поручения\"");
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint))
        << "no window buttons: the box closes by its own Ok";
    EXPECT_EQ(qobject_cast<QLabel*>(fwtest::named(*box, "version"))->text(),
              "Платежные поручения 1.00");
    // What the box says, in reading order: the project's own credit and
    // the report generator the program has, and no address anywhere.
    QStringList texts;
    // Labels without text are left out. The rest are compared as a list, so an extra label or a
    // changed order fails as well as a changed text.
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    EXPECT_EQ(
        texts,
        (QStringList{"Платежные поручения 1.00",
                     "Разработка  - участники проекта «Платежные поручения»",
                     "Генератор отчетов :", "встроенный ленточный генератор отчетов (шаблоны .frf)",
                     "Генератор отчетов и его просмотр сделаны в составе программы"}));
    for (const char* name : {"credit", "generator"})
        EXPECT_FALSE(qobject_cast<HoverLabel*>(fwtest::named(*box, name))->open())
            << name << ": no address, a click opens nothing";
    const auto buttons = box->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    // The caption mixes alphabets: the first letter is the Cyrillic О, written as an escape to
    // make it visible, and the second is the Latin k. An all-Latin "Ok" would not compare equal.
    EXPECT_EQ(buttons.front()->text(), QString::fromUtf8("       \u041Ek        "));

    fwtest::press(*box, Qt::Key_Escape);
    // The key press only leaves a command behind. It is run by hand here instead of waiting for
    // the timer, and the form is looked up once pending events are settled.
    box->runTimerCommand();
    fwtest::settle();
    EXPECT_EQ(place.forms().GetFormByName("info"), nullptr);
}

}  // namespace
}  // namespace plat::documents
