// The list's orders: a filter as an order of its own that keeps the
// starting direction, the limits of its conditions, the find and its
// continuation, and a filtered order that follows other workstations.

#include "framework/lists/list_order.h"

#include <gtest/gtest.h>

#include "list_data.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {
namespace {

using framework::FilterConditions;
using framework::ListOrder;
using values::Date;

// Row n is dated n June 2026 and has summa n*100, so the expected id lists can be worked out from
// the conditions: summa>=300, for example, means ids 3 to 6.
class ListOrders : public ListData {
protected:
    ListOrders() {
        for (int id = 1; id <= 6; ++id)
            add("plat_por", {{"id", id},
                             {"nomd", id},
                             {"data", *Date::fromYmd(2026, 6, id)},
                             {"summa", values::Value(id * 100)}});
        table().setOrder("data");  // newest first
        table().goTop();
    }
    tables::Table& table() { return open("plat_por"); }
    /// The ids the table shows, in its order.
    std::vector<int> shown() {
        std::vector<int> ids;
        // The walk ends past the last row, so the current row is saved and put back. Otherwise a
        // call between find() and findNext() would lose the row the search goes on from.
        const uint32_t recno = table().recno();
        for (table().goTop(); !table().eof(); table().skip())
            ids.push_back(static_cast<int>(table().value("id").number().toInt64()));
        table().go(recno);
        return ids;
    }
};

TEST_F(ListOrders, FilterKeepsTheDescendingStartAndCancelReturns) {
    ListOrder order(table(), false);
    // Both conditions must hold: ids 3 to 6 pass the sum, 5 is taken out, and the descending date
    // order gives 6, 4, 3.
    ASSERT_TRUE(order.applyFilter({" and summa>=300", " and id<>5"}));
    EXPECT_EQ(shown(), (std::vector<int>{6, 4, 3}));
    EXPECT_EQ(ui().statusText, "отобранно 3 документов ...");
    order.reset();
    EXPECT_EQ(shown(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(table().order(), "DATA");
    EXPECT_FALSE(table().tag(framework::kFilterTag));

    ASSERT_TRUE(order.applyFilter({" and id<3", ""}));
    ASSERT_TRUE(order.applyFilter({}));  // no rows, no selection: the start again
    EXPECT_EQ(shown().size(), 6u);
}

TEST_F(ListOrders, ConditionsUpTo255CharactersAreTaken) {
    ListOrder order(table(), false);
    auto condition = [](size_t length) {  // " and id>0" padded with blanks inside
        std::string text = " and id>0";
        // The base text has 9 characters, so a length of 255 puts 246 blanks after " and". The
        // condition still means id>0.
        text.insert(4, length - text.size(), ' ');
        return text;
    };
    EXPECT_TRUE(order.applyFilter({condition(255), ""}));
    EXPECT_TRUE(ui().alerts.empty());
    EXPECT_FALSE(order.applyFilter({"", condition(256)}));
    EXPECT_EQ(ui().alerts.back(), "Слишком длинное условие сортировки !!!");
    EXPECT_EQ(table().order(), framework::kFilterTag);  // the list keeps its order
    EXPECT_EQ(framework::characterCount("Дата"), 4u);
}

TEST_F(ListOrders, ABadConditionLeavesTheStartingOrder) {
    ListOrder order(table(), false);
    // True comes back although the selection failed, so the result alone does not tell that a
    // filter is in force.
    EXPECT_TRUE(order.applyFilter({" and nosuchfield=1", ""}));
    EXPECT_EQ(ui().alerts.back(), "Невозможно выполнить отбор\nиз за блокировки данных !!!");
    EXPECT_EQ(table().order(), "DATA");
    EXPECT_EQ(shown().size(), 6u);
}

TEST_F(ListOrders, FindRemovesTheFilterAndNextContinues) {
    ListOrder order(table(), false);
    // This filter hides the rows the find below looks for, ids 2 to 5, so a find that kept it
    // could not reach row 5.
    order.applyFilter({" and id=1", ""});
    ASSERT_TRUE(order.find({" and summa>=200", " and summa<=500"}));
    EXPECT_EQ(ui().statusText, "найдено");
    EXPECT_EQ(table().value("id").number().toInt64(), 5);  // newest first
    EXPECT_EQ(shown().size(), 6u);
    ASSERT_TRUE(order.findNext());
    EXPECT_EQ(table().value("id").number().toInt64(), 4);
    EXPECT_EQ(ui().statusText, "Найдено ...");
    // These two calls reach ids 3 and 2, the last matches, so the next one has nothing left.
    order.findNext();
    order.findNext();
    EXPECT_FALSE(order.findNext());
    EXPECT_EQ(ui().statusText, "Не найдено ...");
    EXPECT_FALSE(order.find({" and summa>9000", ""}));
    EXPECT_EQ(ui().statusText, "не найдено");
    EXPECT_TRUE(table().eof());
}

TEST_F(ListOrders, TableFilterModeAddsTheStartingFilter) {
    // With the second argument true this filter joins the conditions: ids 1 to 4 have summa<=400,
    // and id<>2 leaves 4, 3, 1. It is set before the ListOrder is built, and reset() comes back to
    // it.
    table().setFilter("id<>2");
    ListOrder order(table(), true);
    order.applyFilter({" and summa<=400", ""});
    EXPECT_EQ(shown(), (std::vector<int>{4, 3, 1}));
    order.reset();
    EXPECT_EQ(table().filter(), "id<>2");
    EXPECT_EQ(shown().size(), 5u);
}

TEST_F(ListOrders, RebuildShowsWhatAnotherWorkstationWrote) {
    ListOrder order(table(), false);
    order.applyFilter({" and summa>=500", ""});
    // Row 6 is made current so that the last check can tell a kept row from a jump to the new
    // first row, 7.
    table().goTop();  // on 6
    tables::DataSession other;
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    const std::vector<tables::Assignment> row{
        {"id", 7}, {"data", *Date::fromYmd(2026, 6, 7)}, {"summa", 900}};
    other.open("plat_por").append(row);
    EXPECT_EQ(shown(), (std::vector<int>{6, 5}));  // the order in memory has not seen it
    order.rebuild();
    EXPECT_EQ(shown(), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(table().value("id").number().toInt64(), 6);  // the current row stays
}

}  // namespace
}  // namespace plat::fwtest
