#pragma once
// The lists the export tests put on a workbook: the partner list with a
// column of every kind, and a list of numbers in a cursor of its own.

#include <QHeaderView>
#include <memory>
#include <string>
#include <vector>

#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::reporting::grid_export::testing {

using values::Value;

/// Partners with a number, a text, a logical, a date and a summed column
/// shown; a hidden one, a narrowed one and the unbound mark button besides.
class export_list final : public framework::datagrid {
public:
    export_list()
        : datagrid({.name = "export_list",
                    .caption = "Партнеры: выбор/отбор - 1",
                    .table = "postav",
                    .order = "kod",
                    .columns = {{.source = "kod", .caption = "Код", .width = 50},
                                {.source = "name", .caption = "Наименование", .width = 200},
                                {.source = "firma", .caption = "Фирма", .width = 40},
                                {.source = "pdata_zap", .caption = "Дата", .width = 80},
                                {.source = "impid", .caption = "Сумма", .width = 80, .tag = "s:"},
                                {.source = "fio", .caption = "ФИО", .width = 80},
                                {.source = "inn", .caption = "ИНН", .width = 80},
                                {.source = "", .caption = "", .width = 25, .name = "marker"}},
                    .podbor_key = "kod"}) {}

    /// As a user leaves it: "ФИО" hidden, "ИНН" narrowed to 1, "Дата"
    /// moved to the front, partner 2 filtered out, partner 3 current.
    void arrangeAsUser() {
        framework::qfgrid& grid = datalist();
        grid.setColumnHidden(5, true);
        grid.horizontalHeader()->setMinimumSectionSize(0);
        grid.setColumnWidth(6, 1);
        grid.horizontalHeader()->moveSection(grid.horizontalHeader()->visualIndex(3), 0);
        mainTable().setFilter("kod <> 2");
        grid.refresh();
        show_id(Value(3));
    }
};

/// The partners of the tests: 2 is filtered out and 5 deleted.
inline void addPartners(fwtest::TestInstallation& installation) {
    tables::DataSession own;
    own.setSearchPath(installation.profile());
    tables::Table& postav = own.open("postav");
    tables::Transaction tx;
    auto add = [&](int kod, const char* name, bool firm, values::Date date, int sum) {
        postav.append(std::vector<tables::Assignment>{{"kod", kod},
                                                      {"name", Value(name)},
                                                      {"firma", firm},
                                                      {"pdata_zap", date},
                                                      {"impid", sum},
                                                      {"fio", Value("Скрытый")},
                                                      {"inn", Value("7701")}});
    };
    add(1, "Альфа", true, *values::Date::fromYmd(2026, 2, 1), 100);
    add(2, "Бета", false, *values::Date::fromYmd(2026, 2, 2), 200);
    add(3, "Гамма", false, *values::Date::fromYmd(2026, 3, 3), 300);
    add(4, "Дельта", true, values::Date(), 400);
    add(5, "Эпсилон", true, values::Date(), 500);
    postav.markDeleted();
    tx.commit();
}

/// The numbers 1 .. count in a table of the form's own, made in the
/// working folder.
class number_list final : public framework::myform {
public:
    explicit number_list(int count)
        : myform({.name = "number_list", .caption = "Список чисел"}), count_(count) {}
    framework::qfgrid& grid() { return *grid_; }

protected:
    bool opendata() override {
        using tables::dbf::FieldType;
        tables::Table& numbers = session().create(
            "numbers", {.fields = {{"n", FieldType::Numeric, 6, 0}}, .overwrite = true});
        tables::Transaction tx;
        std::vector<tables::Assignment> row{{"n", Value()}};
        for (int i = 1; i <= count_; ++i) {
            row[0].value = Value(i);
            numbers.append(row);
        }
        tx.commit();
        numbers.goTop();
        setMainAlias("numbers");
        return true;
    }
    bool befor_init() override {
        framework::QfgridOptions o;
        o.grid = {.name = "datalist",
                  .columns = {{.source = "n", .caption = "Число", .width = 60}}};
        grid_ = std::make_unique<framework::qfgrid>(session().table("numbers"), o, this);
        arrange(framework::Column{*grid_});
        return true;
    }

private:
    int count_;
    std::unique_ptr<framework::qfgrid> grid_;
};

}  // namespace plat::reporting::grid_export::testing
