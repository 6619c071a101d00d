#pragma once
// plat_new: the edit form of one payment order (new, copy or edit), laid
// out in the order of the bank's blank 0401060, so that a bookkeeper finds
// every box where the printed order has it: number, date, delivery and the
// payer's status; the payer with its account and bank; the recipient's
// bank, then the recipient with its account; the payment codes; the tax
// fields; the purpose.
//
// The payer is chosen among the user's own firms and the recipient among
// all partners, both from the partner list "postavn" opened as a chooser
// and standing on the partner already chosen.  A choice copies the
// partner's name and its seven requisites into the order, overwriting what
// stood there; every copied field stays editable, and only a new choice
// overwrites it again.  A refresh of the form never reads the partner
// again: the order keeps what was copied.
//
// At save an order without a number (0) takes the next number of counter
// kind 30 of its payer firm (order_rules.h); nothing else is tested.  The
// framework then applies the period boundary, writes and logs the order
// and hands its key back to the list (dataedit.h).

#include <QLabel>
#include <string>

#include "documents/common/document_controls.h"
#include "documents/orders/order_rights.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/memo_box.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/lookup_field.h"

namespace plat::documents::orders {

/// plat_new: the payment order's edit form (given name).
class plat_new final : public framework::dataedit {
    Q_OBJECT
public:
    plat_new();
    ~plat_new() override;

    framework::get_bsprav& payer() { return payer_; }
    framework::get_bsprav& recipient() { return recipient_; }

protected:
    bool opendata() override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;

private:
    /// A label of the form (a child, which the form owns).
    QLabel& label(const char* text);
    void lay_out();
    /// The chosen partner, standing current in `postav`, into the order.
    void takePartner(bool payer);

    // the heading: number, date, delivery, the payer's status
    BlankZeroBox nomd_{
        *this, "nomd", {.status = "Номер платежного поручения", .label = "Номер", .width = 10}};
    framework::DateBox data_{
        *this, "data", {.status = "Дата платежного поручения", .label = "Дата"}};
    framework::ComboBox vid_plat_{*this,
                                  "vid_plat",
                                  {"Электронно", "Почтой", "Телеграфом", ""},
                                  {.status = "Вид доставки платежа", .label = "Вид доставки"}};
    TextChoice pkod_{
        *this, "pkod", {"", "00", "01"}, {.status = " ", .label = "Статус плательщика"}};
    BlankZeroBox summa_{*this, "summa", {.status = "Сумма платежа", .label = "Сумма", .width = 19}};

    // the payer
    framework::TextBox plat_inn_{
        *this, "plat_inn", {.status = "ИНН", .label = "ИНН плательщика", .width = 12}};
    framework::TextBox plat_kpp_{
        *this, "plat_kpp", {.status = "КПП плательщика", .label = "КПП плательщика", .width = 9}};
    framework::TextBox plat_{
        *this, "plat", {.status = "Наименование плательщика", .label = "Плательщик", .width = 40}};
    framework::get_bsprav payer_;
    framework::TextBox plat_s_{
        *this,
        "plat_s",
        {.status = "Номер счета плательщика", .label = "Счет плательщика", .width = 20}};
    framework::TextBox plat_b_{
        *this,
        "plat_b",
        {.status = "Наименование банка плательщика", .label = "Банк плательщика", .width = 40}};
    framework::TextBox plat_rkc_{*this,
                                 "plat_rkc",
                                 {.status = "Наименование РКЦ банка плательщика",
                                  .label = "РКЦ банка плательщика",
                                  .width = 40}};
    framework::TextBox plat_bik_{
        *this,
        "plat_bik",
        {.status = "БИК банка плательщика", .label = "БИК банка плательщика", .width = 20}};
    framework::TextBox plat_ks_{*this,
                                "plat_ks",
                                {.status = "Номер счета банка плательщика",
                                 .label = "К\\С банка плательщика",
                                 .width = 20}};

    // the recipient
    framework::TextBox pol_b_{
        *this,
        "pol_b",
        {.status = "Наименование банка получателя", .label = "Банк получателя", .width = 40}};
    framework::TextBox pol_rkc_{*this,
                                "pol_rkc",
                                {.status = "Наименование РКЦ банка получателя",
                                 .label = "РКЦ банка получателя",
                                 .width = 40}};
    framework::TextBox pol_bik_{
        *this,
        "pol_bik",
        {.status = "БИК банка получателя", .label = "БИК банка получателя", .width = 20}};
    framework::TextBox pol_ks_{
        *this,
        "pol_ks",
        {.status = "Номер счета банка получателя", .label = "К\\С банка получателя", .width = 20}};
    framework::TextBox pol_inn_{
        *this, "pol_inn", {.status = "ИНН Получателя", .label = "ИНН получателя", .width = 12}};
    framework::TextBox pol_kpp_{
        *this,
        "pol_kpp",
        {.status = "КПП Получателя платежа", .label = "КПП получателя", .width = 9}};
    framework::TextBox pol_{
        *this, "pol", {.status = "Наименование получателя", .label = "Получатель", .width = 40}};
    framework::get_bsprav recipient_;
    framework::TextBox pol_s_{
        *this,
        "pol_s",
        {.status = "Номер счета получателя", .label = "Счет получателя", .width = 20}};

    // the payment codes
    framework::TextBox v_pl_{
        *this, "v_pl", {.status = "Вид оплаты", .label = "Вид оплаты", .width = 4}};
    framework::TextBox naz_pl_{
        *this,
        "naz_pl",
        {.status = "Назначение платежа", .label = "Назначение платежа (код)", .width = 4}};
    framework::TextBox kodd_{*this, "kodd", {.status = "Код платежа", .label = "Код", .width = 25}};
    framework::DateBox srok_{*this, "srok", {.status = "Срок платежа", .label = "Срок"}};
    framework::TextBox ocher_{
        *this, "ocher", {.status = "Очередность платежа", .label = "Очередность", .width = 4}};
    framework::TextBox rez_{
        *this, "rez", {.status = "Резервное поле", .label = "Резервное поле", .width = 35}};

    // the tax fields
    framework::TextBox kbk_{
        *this, "kbk", {.status = "Код бюджетной классификации", .label = "КБК", .width = 20}};
    framework::TextBox okato_{
        *this,
        "okato",
        {.status = "Код ОКАТО муниципального образования", .label = "ОКАТО", .width = 11}};
    TextChoice op_{*this,
                   "op",
                   {"", "ТП", "ЗД", "ТР", "РС", "ОТ", "РТ", "ВУ", "ПР", "АП", "АР"},
                   {.status = "Основание платежа", .label = "Основание платежа"}};
    framework::TextBox nper_{
        *this, "nper", {.status = "Налоговый период", .label = "Налоговый период", .width = 10}};
    framework::TextBox pnd_{
        *this, "pnd", {.status = "Номер документа ", .label = "Номер документа", .width = 15}};
    framework::DateBox pdd_{*this, "pdd", {.status = "Дата документа", .label = "Дата документа"}};
    TextChoice tpl_{*this,
                    "tpl",
                    {"", "0", "НС", "АВ", "ПЕ", "ПЦ", "СА", "АШ", "ИШ"},
                    {.status = "Тип платежа", .label = "Тип платежа"}};

    // the purpose
    framework::MemoBox sod_plat_{*this,
                                 "sod_plat",
                                 {.status = "Назначение платежа,наименование товаров,выполненных "
                                            "работ ,оказанных услуг,номера и суммы товарных "
                                            "документов",
                                  .label = "Назначение"}};
};

}  // namespace plat::documents::orders
