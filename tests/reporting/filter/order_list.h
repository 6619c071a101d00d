#pragma once
// The payment orders as a list shows them, newest first: the list that the
// filter tests open the filter form over.  `onClose` is told when it closes.

#include <QCloseEvent>
#include <functional>

#include "framework/lists/datagrid.h"

namespace plat::reporting::filter_test {

class orders final : public framework::datagrid {
public:
    orders()
        : datagrid({.name = "orders",
                    .caption = "Платежные поручения",
                    .table = "plat_por",
                    .order = "data",
                    .columns = {{.source = "nomd", .caption = "Номер", .width = 60},
                                {.source = "data", .caption = "Дата", .width = 80},
                                {.source = "pol", .caption = "Получатель", .width = 200},
                                {.source = "summa", .caption = "Сумма", .width = 100}}}) {}
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (onClose) onClose();
        datagrid::closeEvent(event);
    }
};

}  // namespace plat::reporting::filter_test
