#pragma once
// dog_new: the edit form of one contract (new, copy or edit): its number,
// date and term, the partner chosen among the realizers and buyers and the
// firm among the user's own firms, both from the partner list "postavn"
// opened as a chooser standing on the partner already chosen.  The form
// shows each partner's name as its card stands now; the contract keeps
// only the keys.
//
// A new or copied contract is dated today, runs twelve months and is
// offered the table's largest number plus one (contract_rules.h); a new one
// takes the default firm, a copy keeps its firm and partner.  At save a
// contract without a partner or a firm is refused, and so is a number that
// another contract has - tested before the save and again under the table's
// key lock, so that of two saves at one moment exactly one wins.  An edited
// contract whose number stays is not tested.

#include <QLabel>

#include "documents/contracts/contract_rights.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/lookup_field.h"

namespace plat::documents::contracts {

/// dog_new: the contract's edit form (given name).
class dog_new final : public framework::dataedit {
    Q_OBJECT
public:
    dog_new();
    ~dog_new() override;

    framework::get_sprav& partner() { return partner_; }
    framework::get_sprav& firm() { return firm_; }
    /// oldNom: the number the edited contract had when the form opened.
    const values::Value& oldNom() const { return oldNom_; }

protected:
    bool opendata() override;
    bool init2() override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;
    bool save_locked() override;

private:
    /// Whether the number typed must be tested: always for a new or copied
    /// contract, for an edited one when it differs from oldNom.
    bool numberToTest();
    /// Refuses a number another contract has; true when it is free.
    bool numberFree();

    framework::NumberBox dog_id_{
        *this, "dog_id", {.status = "Номер договора", .label = "Договор N", .width = 10}};
    framework::DateBox d_data_{*this, "d_data", {.status = "Дата договора", .label = "от"}};
    framework::DateBox d_srok_{
        *this, "d_srok", {.status = "Срок окончания договора", .label = "срок"}};
    framework::get_sprav partner_;
    framework::get_sprav firm_;
    values::Value oldNom_;
};

}  // namespace plat::documents::contracts
