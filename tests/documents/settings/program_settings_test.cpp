// The program settings form: the seven constants it binds, made on a
// profile that has none, stored trimmed on Ctrl+Enter and left alone on Esc.

#include <gtest/gtest.h>

#include "core/services/constants.h"
#include "documents/settings/program_settings.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::documents {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Value;

// The order matters: the opening test compares the stored values position by position, two
// character constants first and five logical ones after them.
constexpr int kBound[] = {141, 143, 82, 158, 168, 180, 48};

class ProgramSettings : public fwtest::ListData {
protected:
    ProgramSettings() {
        forms().add("prog_set", [] { return std::make_unique<prog_set>(); });
        tables::Table& konst = open("konst");
        konst.setOrder("id");
        // An id may have more than one record, so each is sought until none is found. The loop
        // ends because seek passes over a record once it is marked deleted.
        for (int id : kBound)  // a profile that has none of them
            while (konst.seek(Value(id))) konst.markDeleted();
    }
    /// The constant's type letter and value; "-" when there is none.
    std::string stored(int id) {
        tables::Table& konst = open("konst");
        if (!konst.seek(Value(id), "id")) return "-";
        // The letter comes from the record and the value through GetKonst, so a switch that is on
        // reads "L:.T." and an empty name is just "C:".
        return values::trimmedText(konst.value("vtype")) + ":" +
               values::trimBlanks(core::GetKonst(session(), id)->toDisplay());
    }
    prog_set& form() {
        auto* opened = openForm<prog_set>("prog_set");
        EXPECT_NE(opened, nullptr);
        return *opened;
    }
};

TEST_F(ProgramSettings, OpeningMakesTheMissingConstantsEmpty) {
    prog_set& settings = form();
    EXPECT_EQ(settings.windowTitle().toStdString(), "Настройка программы");
    std::vector<std::string> seen;
    for (int id : kBound) seen.push_back(stored(id));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"C:", "C:", "L:.F.", "L:.F.", "L:.F.", "L:.F.", "L:.F."}));
    EXPECT_TRUE(ui().alerts.empty());
}

TEST_F(ProgramSettings, TheTwoNamesStandInOneColumn) {
    prog_set& settings = form();
    settings.show();
    settle();
    QWidget* boss = fwtest::named(settings, "_ruk_set");
    QWidget* accountant = fwtest::named(settings, "_glb_set");
    ASSERT_TRUE(boss && accountant);
    // A widget's own x() is relative to its parent; mapping both origins to the form makes them
    // comparable even if the fields sit in different containers.
    EXPECT_EQ(boss->mapTo(&settings, QPoint()).x(), accountant->mapTo(&settings, QPoint()).x());
    EXPECT_EQ(boss->width(), accountant->width());
}

TEST_F(ProgramSettings, CtrlEnterStoresTrimmedNamesAndTheSwitches) {
    prog_set& settings = form();
    // Becomes null when the form is destroyed, which is how closing is seen. The settings
    // reference must not be used after that.
    QPointer<prog_set> guard = &settings;
    type(settings, "_ruk_set", "  Иванов И.И.  ");
    type(settings, "_glb_set", " Петрова А.А.");
    // Both switches start at .F. because opening has just made their constants, so one Space turns
    // each to .T.
    press(settings, "_check4", Qt::Key_Space);  // partner codes numbered automatically
    press(settings, "_check3", Qt::Key_Space);  // numbers per firm
    press(settings, "_ruk_set", Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(guard);
    EXPECT_EQ(stored(141), "C:Иванов И.И.");
    EXPECT_EQ(stored(143), "C:Петрова А.А.");
    EXPECT_EQ(stored(48), "L:.T.") << "the partner card reads it at its next save";
    EXPECT_EQ(stored(82), "L:.T.");
    EXPECT_TRUE(app().screen().logical("isnumrazd")) << "mirrored at once";
}

TEST_F(ProgramSettings, EscLeavesTheConstantsAsTheyWere) {
    prog_set& settings = form();
    QPointer<prog_set> guard = &settings;
    // A switch and a name are both changed, so that Esc has a value of either type to discard.
    press(settings, "_red_set", Qt::Key_Space);
    type(settings, "_ruk_set", "Сидоров");
    press(settings, "_ruk_set", Qt::Key_Escape);
    // Esc is followed by the form's timer command, run here by hand, before the form is expected
    // to be gone.
    settings.runTimerCommand();
    settle();
    EXPECT_FALSE(guard);
    EXPECT_EQ(stored(168), "L:.F.");
    EXPECT_EQ(stored(141), "C:");
}

}  // namespace
}  // namespace plat::documents
