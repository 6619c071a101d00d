/*
 * Fills, checks and saves one contract through the steps of the base edit form. opendata() readies
 * the contract and partner tables, afte_new() either remembers the number of an edited contract or
 * fills in defaults, and the two save hooks decide whether the save may go on. Both hooks share
 * numberFree(), which depends on the number remembered in afte_new().
 */
#include "documents/contracts/contract_form.h"

#include "core/app/application.h"
#include "documents/contracts/contract_rules.h"
#include "framework/controls/buttons.h"
#include "framework/controls/text_box.h"
#include "framework/layout/arrange.h"
#include "framework/layout/tags.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::contracts {

using values::Value;

namespace {

// Both lookups read the same table and open the same chooser; they differ in the key field they
// fill, the chooser's filter and the wording.
framework::LookupOptions lookupOf(bool partner) {
    return {
        .id = partner ? "p_id" : "f_id",
        .spr_alias = "postav",
        .spr_id = "kod",
        .spr_text = "name",
        .caption = partner ? "Партнер" : "Фирма",
        .chooser = "postavn",
        .chooserCaption = partner ? "Выберите Реализатора (Договора)" : "Выберите Фирму (Договора)",
        // realizers and buyers; the user's own firms
        .param = partner ? Value("r:k:") : Value(1),
        .status = partner ? "Выбрать партнера из списка реализаторов и покупателей"
                          : "Выбрать фирму из списка своих фирм",
        .name = partner ? "partner" : "firm"};
}

}  // namespace

dog_new::dog_new()
    : dataedit({.name = "dog_new",
                .table = "dogovor",
                .caption = "договор",
                .add = right(ContractRight::Add),
                .edit = right(ContractRight::Edit),
                // Inside the main window, where the partner list that
                // chooses opens over it.
                .childWindow = true}),
      partner_(*this, lookupOf(true)),
      firm_(*this, lookupOf(false)) {
    using framework::Column;
    using framework::Row;
    using framework::Stretch;
    // The names take what a wider form gives.
    for (framework::get_sprav* lookup : {&partner_, &firm_}) {
        // Room for 52 letters M in the form's font, so the minimum follows the font size.
        lookup->sprtext().setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(52, 'M')));
        lookup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        framework::setComment(*lookup, "h:");
    }
    arrange(Column{Row{"Договор N", dog_id_, "от", d_data_, "срок", d_srok_, Stretch{}},
                   Row{partner_}, Row{firm_}});
    start_control = &dog_id_;
}

dog_new::~dog_new() = default;

bool dog_new::opendata() {
    // The base form opens its tables first; the code below relies on "dogovor" being in the
    // session.
    if (!dataedit::opendata()) return false;
    tables::DataSession& s = session();
    s.table("dogovor").setOrder("id");
    s.open("postav", {.readOnly = true}).setOrder("kod");
    setMainAlias("dogovor");
    return true;
}

bool dog_new::init2() {
    framework::refreshControls(*this);
    return true;
}

bool dog_new::afte_new(int mode, const Value&, const Value&, const Value&) {
    const auto how = static_cast<ContractMode>(mode);
    // An edited contract gets no defaults: its number is kept for the later comparison and its
    // fields stay as stored.
    if (how == ContractMode::Edit) {
        oldNom_ = record()["dog_id"];
        return true;
    }
    // The default firm may not be set at all; key 0 is then handed to the defaults.
    const Value* firmdef = app().screen().find("firmdef");
    applyContractDefaults(record(), how, os::clock().today(),
                          nextContractNumber(session().table("dogovor")),
                          firmdef ? *firmdef : Value(0));
    return true;
}

bool dog_new::numberToTest() {
    // An edited contract that goes from 15 to 17 is tested; one set back to 15 before the save is
    // not.
    return nmode() != framework::EditMode::Edit || record()["dog_id"] != oldNom_;
}

bool dog_new::numberFree() {
    if (!numberToTest()) return true;
    // An edited contract passes its own id so that its stored row does not count as another holder
    // of the number; a new or copied one has no row yet and passes an empty value.
    const Value own = nmode() == framework::EditMode::Edit ? record()["id"] : Value();
    if (!contractNumberTaken(session().table("dogovor"), record()["dog_id"], own)) return true;
    return refuse("Такой номер договора уже присвоен ...", dog_id_);
}

bool dog_new::save_befor() {
    record()["profile"] = app().profilname();
    // The checks run in this order and stop at the first refusal, which names the control to be
    // put right.
    if (partner_.empty()) return refuse("Выберите реализатора !!!", partner_.button());
    if (firm_.empty()) return refuse("Выберите фирму !!!", firm_.button());
    return numberFree();
}

bool dog_new::save_locked() {
    // Another workstation may have saved the same number since the test
    // above: under the key lock no one else can.
    return numberFree();
}

}  // namespace plat::documents::contracts
