#pragma once
// post_new: the partner card "Партнера" ("Добавить Партнера", "Изменить
// Партнера"), the edit form of the partner list.  Page "Реквизиты" holds
// every requisite and the role flags, page "Примечание" the notes; Alt+1
// and Alt+2 go to them, and the card opens on the form of ownership.
//
// Opened through the call protocol with the in-method "new" and (mode, kod):
// 1 a blank partner, 2 a copy of partner kod (its visible code included),
// 3 partner kod under its record lock.  Rights: 600 to open at all, 601 to
// add (new, copy), 610 to change.
//
// Adding a partner (modes 1 and 2) is refused under a name that a partner
// already has ("Такое наименование партнера уже присвоено ..."; partner_names.h);
// the test is made when the user saves and again under the key lock of
// postav, so that a partner saved meanwhile by another workstation counts.
// An added partner is stamped with the day and time of its adding; with
// constant 48 ("Авто нумерация ID партнеров") one added without a visible
// code gets its key as its code.  A change (mode 3) is saved without these.

#include <string>

#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/memo_box.h"
#include "framework/editing/dataedit.h"
#include "framework/widgets/page_frame.h"

namespace plat::documents {

/// The partner card (given name).
class post_new final : public framework::dataedit {
    Q_OBJECT
public:
    post_new();
    ~post_new() override;

    /// Sets a role flag of the new partner (a field of postav) and shows it.
    void presetRole(const std::string& field);

protected:
    void commands(framework::dogr& registry) override;
    bool save_befor() override;
    void afte_new_id() override;
    bool save_locked() override;

private:
    /// The two pages, there before the controls that stand on them.
    struct Pages : framework::_pagefr {
        explicit Pages(QWidget* form);
    };
    bool adding() const { return nmode() != framework::EditMode::Edit; }
    /// The duplicate-name refusal; true when the name is free.
    bool nameFree();
    void arrangePages();

    Pages pages_{this};
    framework::Place requisites_{pages_.page(1), *this};
    framework::NumberBox kod_{requisites_, "kod", {.name = "kod", .width = 5}};
    framework::TextBox fsname_{
        requisites_, "fsname", {.status = "Форма собственности", .width = 10}};
    framework::TextBox name_{
        requisites_, "name", {.status = "Наименование партнера", .label = "Партнер", .width = 40}};
    framework::TextBox fio_{
        requisites_, "fio", {.status = "Фамилия Имя Отчество партнера", .label = "ФИО"}};
    framework::TextBox pasp_dat_{
        requisites_, "pasp_dat", {.status = "Паспортные данные партнера", .label = "Паспорт"}};
    framework::TextBox licen_n_{
        requisites_, "licen_n", {.status = "Лицензия", .label = "Лицензия"}};
    framework::TextBox licen_v_{
        requisites_, "licen_v", {.status = "Дата и место получения лицензии", .label = "Выдана"}};
    framework::TextBox adres_{requisites_, "adres", {.status = "Адрес", .label = "Адрес"}};
    framework::TextBox fone_{
        requisites_, "fone", {.status = "номера телефонов", .label = "Телефон"}};
    framework::TextBox fax_{requisites_, "fax", {.status = "Факс", .label = "Факс"}};
    framework::TextBox resp_{
        requisites_, "resp", {.status = "Контактное лицо", .label = "Ответств"}};
    framework::TextBox res_dol_{
        requisites_, "res_dol", {.status = "Должность представителя партнера", .label = "Должнос"}};
    framework::TextBox inn_{requisites_, "inn", {.status = "Код ИНН", .label = "ИНН", .width = 12}};
    framework::TextBox kpp_{requisites_, "kpp", {.status = "Код КПП", .label = "КПП", .width = 9}};
    framework::TextBox okpo_{
        requisites_, "okpo", {.status = "Код ОКПО", .label = "ОКПО", .width = 10}};
    framework::TextBox okonx_{
        requisites_, "okonx", {.status = "Код ОКОНХ", .label = "ОКОНХ", .width = 10}};
    framework::TextBox account_{
        requisites_, "s_r_sch_21", {.status = "Счет партнера", .label = "Счет", .width = 20}};
    framework::TextBox corr_{
        requisites_, "s_r_sch_20", {.status = "Счет банка партнера", .label = "К\\С", .width = 20}};
    framework::TextBox bank_{
        requisites_, "s_b_pol1", {.status = "Наименование банка", .label = "Банк"}};
    framework::TextBox centre_{
        requisites_, "s_b_pol2", {.status = "Наименование РКЦ", .label = "РКЦ"}};
    framework::TextBox bik_{
        requisites_, "s_mfo2", {.status = "Номер БИК", .label = "БИК", .width = 9}};
    framework::CheckBox firma_{
        requisites_,
        "firma",
        "Фирма",
        {.status = "Установите признак для отображения партнера в списке предприятий"}};
    framework::CheckBox realiz_{
        requisites_,
        "realiz",
        "Реализатор",
        {.status = "Установите признак для отображения партнера в списке реализаторов"}};
    framework::CheckBox lpokup_{
        requisites_,
        "lpokup",
        "Покупатель",
        {.status = "Установите признак для отображения партнера в списке покупателей"}};
    framework::CheckBox post_{
        requisites_,
        "post",
        "Поставщик",
        {.status = "Установите признак для отображения партнера в списке поставщиков"}};
    framework::CheckBox voditel_{
        requisites_,
        "voditel",
        "Водитель",
        {.status = "Установите признак для отображения партнера в списке водителей"}};
    framework::MemoBox info_{framework::Place{pages_.page(2), *this},
                             "info",
                             {.status = "Примечания ,комментарии", .label = "Примечание"}};
    bool autoCode_ = false;  // constant 48, read as the save begins
};

}  // namespace plat::documents
