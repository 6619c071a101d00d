// The settings form class: controls bound to constants by their Tag.

#include <gtest/gtest.h>

#include <QTest>

#include "core/services/constants.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/settings_form.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/page_frame.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

using fwtest::type;
using values::Value;

/// A settings screen: the head of the office (141, text), the numbering by
/// firm (82, mirrored as isnumrazd), a constant that no profile has yet
/// (900), a control inside a container and a control with a wrong Tag.
class office_set final : public prog_set {
public:
    office_set() {
        setTag(boss_, "141");
        setTag(byFirm_, "82");
        setTag(fresh_, "900");
        setTag(wrong_, "x1");
        boss_.widget().setObjectName("boss");
        wrong_.widget().setObjectName("wrong");
        // inner_ belongs to the page through its Qt parent and is not passed to arrangePage. The
        // control inside it has Tag 142, which lets a test check that the form does not go down
        // into containers: no constant 142 may appear.
        inner_ = new QWidget(&page_set().page(1));
        nested_ =
            std::make_unique<TextBox>(Place(*inner_), std::string(), ControlOptions{.width = 10});
        setTag(*nested_, "142");
        arrangePage(1, Column{Row{"Руководитель", boss_}, byFirm_, Row{"Новая", fresh_}, wrong_});
    }

private:
    TextBox boss_{Place(page_set().page(1)), {}, {.width = 60}};
    CheckBox byFirm_{Place(page_set().page(1)), {}, "Нумерация по фирмам"};
    NumberBox fresh_{Place(page_set().page(1)), {}, {.width = 5}};
    TextBox wrong_{Place(page_set().page(1)), {}, {.width = 5}};
    QWidget* inner_;
    // Built in the constructor body because its parent inner_ has to exist first. Being a member,
    // it is destroyed before the base class that supplies the page.
    std::unique_ptr<TextBox> nested_;
};

class SettingsFormTest : public fwtest::FrameworkTest {
protected:
    SettingsFormTest() {
        forms().add("office_set", [] { return std::make_unique<office_set>(); });
    }
    // Reads through a session of its own, so the answer comes from the stored table and not from a
    // form's memory. An empty optional means that no row has this id, which keeps a missing
    // constant apart from one stored with an empty text.
    std::optional<Value> konst(int id) {
        tables::DataSession s;
        s.setSearchPath(installation().profile());
        s.open("konst").setOrder("id");
        if (!core::FindKonst(s, id)) return std::nullopt;
        return core::GetKonst(s, id);
    }
};

TEST_F(SettingsFormTest, OpeningReadsTheConstantsAndCreatesMissingOnes) {
    QPointer<myform> form = openForm<myform>("office_set");
    ASSERT_TRUE(form);
    // The wrong Tag is named, the nested control is left alone.
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"wrong"});
    // A number box whose constant was missing gets a row holding the number 0 as soon as the form
    // opens, before anything is saved.
    EXPECT_EQ(konst(900), Value(0));
    EXPECT_FALSE(konst(142).has_value());
}

TEST_F(SettingsFormTest, SavingTrimsTextsAndReloadsTheMirroredConstants) {
    QPointer<myform> form = openForm<myform>("office_set");
    ASSERT_TRUE(form);
    type(*form, "boss", "  Иванов И.И.  ");
    auto* box = form->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    // The stored setting is not assumed. The test notes the state it finds, toggles it with Space
    // and later expects the negation in both the table and the mirrored variable.
    const bool before = box->isChecked();
    fwtest::press(*box, Qt::Key_Space);
    fwtest::press(*form, "boss", Qt::Key_Return, Qt::ControlModifier);
    fwtest::settle();
    // QPointer turns null once the form object is destroyed, so this checks that saving also
    // closed the form.
    EXPECT_FALSE(form);
    EXPECT_EQ(values::trimmedText(*konst(141)), "Иванов И.И.");
    // rfind with position 0 is a prefix test on the raw text, so it notices leading blanks without
    // relying on what trimmedText strips.
    EXPECT_EQ(konst(141)->text().rfind("Иванов", 0), 0u);  // no leading blanks
    EXPECT_EQ(konst(82), Value(!before));
    EXPECT_EQ(app().screen().logical("isnumrazd", before), !before);
}

TEST_F(SettingsFormTest, EscClosesWithoutWriting) {
    QPointer<myform> form = openForm<myform>("office_set");
    ASSERT_TRUE(form);
    type(*form, "boss", "Петров");
    fwtest::press(*form, "boss", Qt::Key_Escape);
    form->runTimerCommand();  // a hot key's command waits for the form's timer
    fwtest::settle();
    EXPECT_FALSE(form);
    // The row must exist, since opening creates missing constants, yet hold no text: "Петров" was
    // typed but not saved.
    const std::optional<Value> boss = konst(141);
    ASSERT_TRUE(boss.has_value());
    EXPECT_EQ(values::trimmedText(*boss), "");
}

TEST_F(SettingsFormTest, TheSaveAndCloseCommandsSpeakOfTheSettings) {
    QPointer<myform> form = openForm<myform>("office_set");
    ASSERT_TRUE(form);
    std::vector<std::pair<std::string, std::string>> seen;  // call, status message
    for (const KeyData* record : std::as_const(*form->Dogroup().KeyInfo()).ordered())
        seen.emplace_back(record->ikommand.text(), record->imessage);
    // The whole list is compared, so an extra key command, a different order or another status
    // message fails the test.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"save()", "Сохранить настройки"},
                        {"release()", "Завершить редактирование без сохранения настроек"}}));
}

}  // namespace
}  // namespace plat::framework
