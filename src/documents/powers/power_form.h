#pragma once
// dov_new: the edit form of one power of attorney (new, copy or edit): its
// number, date and term; the firm and the payer chosen among the user's own
// firms, the employee and the supplier among all partners, each from the
// partner list "postavn" opened as a chooser standing on the partner already
// chosen; the employee's identity document; and the item lines in a grid
// (power_lines.h).  A choice puts only the partner's key and its form of
// ownership and name into the document; the texts stay editable.
//
// Commands (in place of the edit form's usual two): "Сохранить" Ctrl+Enter,
// "Закрыть" Esc; "Добавить" Ins, "Удалить" Ctrl+Del and "Удалить все"
// Ctrl+End on the lines (the last asks first); "Установить по умолчанию"
// Ctrl+F7 and "Сброс по умолчанию" Ctrl+F9 keep or clear, after a question,
// the default that the focused field gives new documents: the term (in
// days), the firm, the payer, the employee or the supplier (power_rules.h).
//
// At save a document without a payer, an employee or a firm is refused (in
// that order; the supplier may stay empty); one without a number takes the
// next of counter kind 31 of its firm.  The document and its lines are
// written in one transaction: a process killed meanwhile leaves all of the
// old lines or all of the new ones.  Closing without saving discards every
// change of the lines.

#include "documents/common/document_controls.h"
#include "documents/orders/order_rules.h"
#include "documents/powers/power_lines.h"
#include "documents/powers/power_rights.h"
#include "documents/powers/power_rules.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/lookup_field.h"

namespace plat::documents::powers {

/// dov_new: the power of attorney's edit form (given name).
class dov_new final : public framework::dataedit {
    Q_OBJECT
public:
    dov_new();
    ~dov_new() override;

    framework::get_bsprav& lookup(PowerParty party);
    /// The text box that shows a party's form of ownership and name.
    framework::TextBox& partyText(PowerParty party);
    PowerLinesGrid& lines() { return datalist_; }

    /// show_doc: puts an identity document into the form (no caller in the
    /// program; reached by name through the call protocol).
    void show_doc(const std::string& doc, const values::Value& number, const values::Value& date,
                  const std::string& key);

    // --- the commands on the lines ---
    void addLine();
    void deleteLine();
    void deleteAllLines();
    // --- the defaults of new documents ---
    void keepDefault();
    void clearDefault();

protected:
    bool opendata() override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;
    void commands(framework::dogr& registry) override;
    bool focusNextPrevChild(bool next) override;

private:
    void lay_out();
    /// The chosen partner, standing current in `postav`, into the document.
    void takePartner(PowerParty party);
    /// The default that the focused field stands for; nullopt: none.
    std::optional<PowerDefault> focusedDefault() const;

    BlankZeroBox num_{
        *this, "num", {.status = "Номер доверенности", .label = "Доверенность N", .width = 10}};
    framework::DateBox data_{*this, "data", {.status = "Дата  регистрации", .label = "От"}};
    framework::DateBox srok_{
        *this, "srok", {.status = "Срок действия доверенности", .label = "Действительно по"}};
    framework::TextBox firma_{*this, "firma", {.status = "Фирма", .label = "Фирма"}};
    framework::get_bsprav firm_b_;
    framework::TextBox platel_{*this, "platel", {.status = "Плательщик", .label = "Плательщик"}};
    framework::get_bsprav plat_b_;
    framework::TextBox sotrud_{*this, "sotrud", {.status = "Сотрудник", .label = "Сотрудник"}};
    framework::get_bsprav sotr_b_;
    framework::TextBox doc_{
        *this, "doc", {.status = "Удостоверяющий документ", .label = "Документ", .width = 30}};
    framework::TextBox d_num_{
        *this, "d_num", {.status = "Номер документа", .label = "Номер документа", .width = 20}};
    framework::DateBox d_data_{
        *this, "d_data", {.status = "Дата выдачи документа", .label = "Дата выдачи документа"}};
    framework::TextBox postav_{*this, "postav", {.status = "Поставщик", .label = "Поставщик"}};
    framework::get_bsprav post_b_;
    PowerLinesGrid datalist_{this};
    std::vector<QWidget*> tabOrder_;  // the fields in reading order
};

}  // namespace plat::documents::powers
