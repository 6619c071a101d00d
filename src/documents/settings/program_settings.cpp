// prog_set: the program settings form, its two pages and their constants.
#include "documents/settings/program_settings.h"

#include "framework/controls/base_controls.h"
#include "framework/layout/same_width.h"
#include "framework/widgets/page_frame.h"

namespace plat::documents {

namespace {

using framework::ControlOptions;
using framework::Place;

constexpr int kNameWidth = 254;  // konst.cvalue

// Options for a text box; the width matches the field that stores the text, so both names share
// one limit.
ControlOptions named(const char* name, const char* status) {
    return {.status = status, .name = name, .width = kNameWidth};
}

// Sets no width, as a check box holds only true or false.
ControlOptions check(const char* name, const char* status) {
    return {.status = status, .name = name};
}

}  // namespace

// Members are built in the order the class declares them. `others_` has to stay ahead of the check
// boxes, because they are placed on the page it refers to.
prog_set::prog_set()
    : others_(page_set().addPage("Прочее")),
      _ruk_set_(Place(page_set().page(1)), {}, named("_ruk_set", "Руководитель организации")),
      _glb_set_(Place(page_set().page(1)), {}, named("_glb_set", "Главный бухгалтер")),
      _check3_(Place(others_), {}, "Нумерация документов по фирмам",
               check("_check3", "Нумерация документов по фирмам")),
      _check1_(Place(others_), {}, "Отключить Авто-Нумерацию",
               check("_check1", "Отключить Авто-Нумерацию")),
      _red_set_(Place(others_), {}, "Просмотр документов перед печатью",
                check("_red_set", "Просмотр документов перед печатью")),
      _check2_(Place(others_), {}, "Использовать OLE DB для доступа к данным   в FastRepot",
               check("_check2", "Использовать OLE DB для доступа к данным")),
      _check4_(Place(others_), {}, "Авто нумерация ID партнеров",
               check("_check4", "Авто нумерация ID партнеров")) {
    using framework::Column;
    using framework::Row;
    framework::_pagefr& pages = page_set();
    // Pages count from 1 and tabs from 0, so this line and the next concern the same page.
    pages.page(1).save_caption = "Параметры";
    pages.setTabText(0, "Параметры");
    // The tag is the number of the constant behind the control. After a change of tag the control
    // reads and writes another constant, and the value kept under the old number no longer shows.
    setTag(_ruk_set_, "141");
    setTag(_glb_set_, "143");
    setTag(_check3_, "82");
    setTag(_check1_, "158");
    setTag(_red_set_, "168");
    setTag(_check2_, "180");
    setTag(_check4_, "48");
    // The order in this column decides how the boxes stand on the page, whatever their numbers.
    arrangePage(2, Column{_check3_, _check1_, _red_set_, _check2_, _check4_});
    // The two labels at one width, so that the boxes after them line up.
    auto* boss = new framework::_label("Руководитель", &pages.page(1));
    auto* accountant = new framework::_label("Гл.Бухгалтер", &pages.page(1));
    framework::sameWidth({boss, accountant});
    arrangePage(1, Column{Row{boss, _ruk_set_}, Row{accountant, _glb_set_}});
    // Points at a member, so it stays valid as long as the form does.
    start_control = &_ruk_set_;
}

prog_set::~prog_set() = default;

}  // namespace plat::documents
