#pragma once
// Small screens of the tests: a partner list over postav, its edit form
// with one bound field, and a caller that records what a chooser hands it.

#include <string>
#include <vector>

#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/lookup_field.h"
#include "framework/lists/datagrid.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {

/// The partner list, ordered by name, with its edit form.
class party_list final : public framework::datagrid {
public:
    explicit party_list(std::string name = "party_list",
                        core::Right deleteRight = core::Right::None, bool dblclickAsEnter = false)
        : datagrid({.name = std::move(name),
                    .caption = "Партнеры",
                    .table = "postav",
                    .order = "name",
                    .columns = {{.source = "kod", .caption = "Код", .width = 50},
                                {.source = "name", .caption = "Наименование", .width = 250}},
                    .podbor_key = "kod",
                    .dblclick_as_enter = dblclickAsEnter,
                    .editor = "party_card",
                    .deleteRight = deleteRight}) {}
};

/// The partner card: the name alone.
class party_card final : public framework::dataedit {
public:
    /// `inside`: the card stands inside the main window, as the list does.
    explicit party_card(bool inside = false)
        : dataedit({.name = "party_card",
                    .table = "postav",
                    .caption = "партнер",
                    .childWindow = inside}) {
        arrange(framework::Column{framework::Row{"Наименование", name_}});
    }

private:
    framework::TextBox name_{*this, "name"};
};

/// A list of a table addressed by record number (no key field): the users.
class user_list final : public framework::datagrid {
public:
    user_list()
        : datagrid({.name = "user_list",
                    .caption = "Пользователи",
                    .table = "usern",
                    .columns = {{.source = "name", .caption = "Имя", .width = 150}},
                    .editor = "user_card"}) {}
};

class user_card final : public framework::dataedit {
public:
    user_card() : dataedit({.name = "user_card", .table = "usern", .caption = "пользователь"}) {
        arrange(framework::Column{framework::Row{"Имя", name_}});
    }

private:
    framework::TextBox name_{*this, "full_name", {.name = "name"}};
};

/// A payment order's card with its payer chosen from the partner list.
class order_card final : public framework::dataedit {
public:
    order_card() : dataedit({.name = "order_card", .table = "plat_por", .caption = "поручение"}) {
        arrange(framework::Column{payer_});
    }
    framework::get_sprav& payer() { return payer_; }

protected:
    bool opendata() override {
        if (!dataedit::opendata()) return false;
        session().open("postav").setOrder("kod");
        return true;
    }

private:
    framework::get_sprav payer_{*this,
                                {.id = "p_id",
                                 .spr_alias = "postav",
                                 .spr_id = "kod",
                                 .spr_text = "name",
                                 .caption = "Плательщик",
                                 .chooser = "party_list",
                                 .chooserCaption = "Выберите плательщика"}};
};

/// A form that opens a chooser and keeps what comes back to refreshspr.
class chooser_caller final : public framework::myform {
public:
    chooser_caller() : myform({.name = "chooser_caller", .caption = "Выбор партнера"}) {
        methods({{"refreshspr", [this](const std::vector<values::Value>& values) {
                      received = values;
                      return values::Value(true);
                  }}});
    }
    std::vector<values::Value> received;
};

/// A stand-in for the filter dialog: keeps what restfromvar was given and
/// answers with `answer` when told to.
class filter_dialog final : public framework::myform {
public:
    filter_dialog() : myform({.name = "sort", .caption = "Отбор"}) {
        methods({{"restfromvar", [this](const std::vector<values::Value>& values) {
                      given = values;
                      return values::Value(true);
                  }}});
    }
    std::vector<values::Value> given;
    void answer(const std::vector<values::Value>& values) { returntoform(values); }
};

}  // namespace plat::fwtest
