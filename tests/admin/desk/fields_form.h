#pragma once
// A screen with the fields the desk tools serve: an amount and a date, each
// with its "..." button, a name, and a period.
#include <functional>

#include "framework/controls/date_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/service_button.h"
#include "framework/forms/myform.h"

namespace plat::fwtest {

class Fields final : public framework::myform {
public:
    Fields() : myform({.name = "fields", .caption = "Поля", .childWindow = false}) {
        using framework::Column;
        using framework::Row;
        range.setObjectName("range");
        arrange(Column{Row{"Сумма", summa, summaButton}, Row{"Дата", date, dateButton},
                       Row{"Имя", name}, Row{"Период", range}});
    }
    QWidget& self() { return *this; }
    /// Run as the screen closes, while its fields still stand.
    std::function<void()> onClose;
    framework::NumberBox summa{
        framework::Place(self()), "", {.name = "summa", .width = 10, .decimals = 2}};
    framework::srvbut summaButton{*this, &summa, &summa};
    framework::DateBox date{framework::Place(self()), "", {.name = "date"}};
    framework::srvbut dateButton{*this, &date, &date};
    framework::TextBox name{framework::Place(self()), "", {.name = "name", .width = 20}};
    framework::period range{*this};

protected:
    void closeEvent(QCloseEvent* event) override {
        if (onClose) onClose();
        myform::closeEvent(event);
    }
};

}  // namespace plat::fwtest
