// The search toolbar over the focused column of a partner list.

#include "framework/toolbars/find_toolbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/lists/list_forms.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::fwtest {
namespace {

class FindToolbar : public ListData {
protected:
    FindToolbar() {
        forms().add("party_list", [] { return std::make_unique<party_list>(); });
        // In the list's order (by name): Альфа, Бета, ООО РОМАШКА, ромашка и К.
        const std::pair<int, const char*> rows[] = {
            {1, "Альфа"}, {2, "ООО РОМАШКА"}, {3, "Бета"}, {4, "ромашка и К"}};
        for (const auto& [kod, name] : rows) add("postav", {{"kod", kod}, {"name", name}});
    }
    party_list& list() {
        if (!list_) {
            list_ = openForm<party_list>("party_list");
            EXPECT_NE(list_, nullptr);
            list_->datalist().setFocus();
            column(1);
        }
        return *list_;
    }
    /// Makes a column of the current row current (0 code, 1 name).
    void column(int c) {
        framework::qfgrid& grid = list_->datalist();
        grid.setCurrentIndex(grid.model()->index(std::max(grid.currentIndex().row(), 0), c));
    }
    void find(const QString& text, bool next = false) {
        list();
        bar.Combo1().setEditText(text);
        bar.dblocate(next);
    }
    std::string current() { return values::trimBlanks(list().mainTable().value("name").text()); }
    QStringList history() {
        QStringList items;
        for (int i = 0; i < bar.Combo1().count(); ++i) items << bar.Combo1().itemText(i);
        return items;
    }

    framework::tblocate bar;
    party_list* list_ = nullptr;
};

TEST_F(FindToolbar, LowerCaseTextFindsUpperCaseInsideALongerValueThenTheNextHit) {
    find("ромаш");
    EXPECT_EQ(current(), "ООО РОМАШКА");
    EXPECT_EQ(ui().statusText, "Наидено ...");
    EXPECT_TRUE(list().is_locate);
    find("ромаш", true);
    EXPECT_EQ(current(), "ромашка и К");
    // No further hit: the list stays where the search began.
    find("ромаш", true);
    EXPECT_EQ(current(), "ромашка и К");
    EXPECT_EQ(ui().statusText, "Не найдено ...");
}

TEST_F(FindToolbar, TheListsNextHitCommandContinuesTheToolbarsSearch) {
    find("ромаш");
    ASSERT_EQ(current(), "ООО РОМАШКА");
    bar.Combo1().setEditText("бета");  // the list goes on with its own search
    list().next_locate();
    EXPECT_EQ(current(), "ромашка и К");
    EXPECT_EQ(ui().statusText, "Найдено ...");
    list().next_locate();
    EXPECT_EQ(current(), "ромашка и К");
    EXPECT_EQ(ui().statusText, "Не найдено ...");
}

TEST_F(FindToolbar, TheNextHitGoesOnFromARowThatAnEditFormHandedBack) {
    find("ромаш");
    ASSERT_EQ(current(), "ООО РОМАШКА");
    // Saved in its edit form, the row comes back to the list by its key.
    ASSERT_TRUE(list().show_id(values::Value(int64_t{2})));
    find("ромаш", true);
    EXPECT_EQ(current(), "ромашка и К");
    EXPECT_EQ(ui().statusText, "Наидено ...");
}

TEST_F(FindToolbar, ANextHitWithAnotherTextOrColumnStartsFromTheFirstRow) {
    find("ромаш");
    find("ромаш", true);
    ASSERT_EQ(current(), "ромашка и К");
    find("А", true);  // another text
    EXPECT_EQ(current(), "Альфа");
    find("ромашка");
    column(0);
    find("ромашка", true);  // the same text in the code column
    EXPECT_EQ(ui().statusText, "Не найдено ...");
    EXPECT_EQ(current(), "ООО РОМАШКА");
}

TEST_F(FindToolbar, ANumericColumnIsSearchedInItsTextForm) {
    list();
    column(0);
    find("3");
    EXPECT_EQ(current(), "Бета");
}

TEST_F(FindToolbar, EachTextEntersTheHistoryOnceAndAnEmptyOneNever) {
    find("бета");
    find(" бета ");
    find("");
    EXPECT_EQ(ui().statusText, "Не найдено ...");
    find("альфа");
    EXPECT_EQ(history(), (QStringList{"бета", "альфа"}));
}

TEST_F(FindToolbar, EnterAndCtrlEnterInTheComboSearch) {
    list();
    bar.Combo1().setEditText("ромаш");
    press(*bar.Combo1().lineEdit(), Qt::Key_Return);
    // The combo had the focus now; the list keeps its own.
    EXPECT_EQ(current(), "ООО РОМАШКА");
    press(*bar.Combo1().lineEdit(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(current(), "ромашка и К");
}

TEST_F(FindToolbar, WithoutAFocusedGridNothingHappens) {
    bar.Combo1().setEditText("ромаш");
    bar.dblocate();
    EXPECT_TRUE(ui().statusText.empty());
    EXPECT_EQ(bar.Combo1().count(), 0);
}

TEST_F(FindToolbar, TheButtonsTakeNoFocus) {
    EXPECT_EQ(bar.bt_find().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar.bt_findnext().focusPolicy(), Qt::NoFocus);
    find("бета");
    bar.bt_find().click();
    EXPECT_EQ(current(), "Бета");
}

}  // namespace
}  // namespace plat::fwtest
