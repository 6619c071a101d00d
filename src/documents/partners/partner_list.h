#pragma once
// postavn: the partner list "Партнеры" over `postav`, in name order.
//
// It serves in two ways:
//  - the one ordinary instance, opened from the main menu (ShowForm
//    "postavn"): partners are browsed, created, copied and edited in the
//    card post_new, deleted, printed and exported;
//  - a chooser for the lookup fields of the documents, opened through the
//    call protocol with the in-method "get_id" and the values (key, lookup
//    path, role type).  The role type restricts the list (partner_roles.h):
//    1 the user's own firms, a text of codes such as "r:k:" (realizers or
//    buyers), or none.  Enter ("Выбор") hands the current partner's `kod`
//    back to the lookup; the list's own commands stay, edit on Ctrl+Enter.
//    A partner created from a chooser whose role type is a text gets the
//    first role the text names.
//
// Deleting a partner (right 602, and 600) is refused while a document or a
// number counter refers to it (the references data_dict lists for
// postav); in the deletion's transaction the partner also leaves the
// member list of every group.
//
// The rows take their background from the rule of constant 184 when it is
// set and passes colourRuleFault (colour_rule.h); otherwise, and on any row
// where it fails, the usual colours.

#include <string>
#include <vector>

#include "framework/lists/datagrid.h"
#include "platform/values/value.h"

namespace plat::documents {

/// The partner list (given name).
class postavn final : public framework::datagrid {
    Q_OBJECT
public:
    postavn();
    ~postavn() override;

    /// The role type the list was opened with as a chooser (empty: none).
    const values::Value& roleType() const { return role_; }
    /// get_id: the chooser's in-method; keeps `type` as the role type.
    bool choose(const values::Value& key, const std::string& caller, const values::Value& type);

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void new_(int mode) override;
    void print_report() override;
    void setfilter(const values::Value& type) override;
    void befor_del() override;

private:
    void applyColourRule();
    void releaseGroupLocks();

    values::Value role_;
    std::vector<uint32_t> groupLocks_;  // group rows the running deletion changed
};

}  // namespace plat::documents
