/*
 * Runs the entry form of a power of attorney: four partner lookups with their texts, the fields of
 * the document it refers to, and a grid of lines. The fields live in record() and the lines in the
 * cursor tmpdata. opendata prepares the tables, afte_new fills the defaults of a new document and
 * binds the grid, and save_befor checks the parties and numbers the document. PowerParty ties each
 * lookup to its text box and its record fields, while PowerDefault names the fields whose values
 * can be kept for later documents.
 */
#include "documents/powers/power_form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "framework/commands/dogr.h"
#include "framework/controls/buttons.h"
#include "framework/layout/arrange.h"
#include "framework/layout/same_width.h"
#include "framework/layout/tags.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::powers {

using values::Value;

namespace {

constexpr const char* kTitle = "Доверенности";

// What differs between the four lookups; ownFirms decides whether the chooser is limited to the
// user's own firms.
struct PartyLookup {
    const char* name;
    const char* caption;
    const char* chooserCaption;
    bool ownFirms;
};

PartyLookup partyLookup(PowerParty party) {
    switch (party) {
        case PowerParty::Firm:
            return {"firm_b", "Фирма", "Выберите фирму (Доверенности)", true};
        case PowerParty::Payer:
            return {"plat_b", "Плательщик", "Выберите плательщика (Доверенности)", true};
        case PowerParty::Employee:
            return {"sotr_b", "Сотрудник", "Выберите сотрудника (Доверенности)", false};
        case PowerParty::Supplier:
            return {"post_b", "Поставщик", "Выберите поставщика (Доверенности)", false};
    }
    return {};
}

// Builds the options of one party's lookup on postav. The param reaches the chooser postavn as its
// role type: 1 makes roleFilter set firmsOnly, while an empty value leaves all partners to choose
// from.
framework::LookupOptions lookupOf(PowerParty party) {
    const PartyLookup l = partyLookup(party);
    return {.id = partyFields(party).key,
            .spr_alias = "postav",
            .spr_id = "kod",
            .spr_text = orders::kPartnerTextExpression,
            .norefresh = true,
            .caption = l.caption,
            .chooser = "postavn",
            .chooserCaption = l.chooserCaption,
            .param = l.ownFirms ? Value(1) : Value(),  // 1: the user's own firms
            .status = "Для выбора нажмите клавишу 'Enter'",
            .name = l.name};
}

// A setting that is absent or not logical counts as false.
bool screenFlag(const core::aplication& app, const char* name) {
    const Value* v = app.screen().find(name);
    return v && v->isLogical() && v->logical();
}

// Its callers go on only when it returns true; otherwise the lines or the kept default stay as
// they were.
bool ask(const std::string& question) {
    return core::alert({.text = question,
                        .icon = core::AlertIcon::Question,
                        .yesNo = true,
                        .defaultButton = 2,
                        .title = kTitle});
}

// Anything but a number that fits 64 bits becomes 0, the same value clearDefault stores, so
// keeping a default from such a key amounts to clearing it.
int64_t wholeOf(const Value& v) {
    return v.isNumber() && v.number().fitsInt64() ? v.number().toInt64() : 0;
}

}  // namespace

dov_new::dov_new()
    : dataedit({.name = "dov_new",
                .table = "dover",
                .caption = "доверенность",
                .add = right(PowerRight::Add),
                .edit = right(PowerRight::Edit),
                .childWindow = true}),
      firm_b_(*this, lookupOf(PowerParty::Firm), &firma_),
      plat_b_(*this, lookupOf(PowerParty::Payer), &platel_),
      sotr_b_(*this, lookupOf(PowerParty::Employee), &sotrud_),
      post_b_(*this, lookupOf(PowerParty::Supplier), &postav_) {
    // The party is captured by value because the hook runs long after the loop variable is gone;
    // each lookup thus reports its own party to takePartner.
    for (PowerParty party :
         {PowerParty::Firm, PowerParty::Payer, PowerParty::Employee, PowerParty::Supplier})
        lookup(party).afte_refresh = [this, party] { takePartner(party); };
    // Arguments are the document's text, number, date and key. Those left out at the end are read
    // as empty values, so a caller may pass fewer than four.
    methods({{"show_doc", [this](const std::vector<Value>& a) {
                  auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
                  show_doc(values::trimmedText(at(0)), at(1), at(2), values::trimmedText(at(3)));
                  return Value(true);
              }}});
    lay_out();
    start_control = &firm_b_.button();
}

dov_new::~dov_new() = default;

// Supplier leaves the switch for the final return, so that a reference is returned on every path.
framework::get_bsprav& dov_new::lookup(PowerParty party) {
    switch (party) {
        case PowerParty::Firm:
            return firm_b_;
        case PowerParty::Payer:
            return plat_b_;
        case PowerParty::Employee:
            return sotr_b_;
        case PowerParty::Supplier:
            break;
    }
    return post_b_;
}

// Must pair the parties with the boxes in the same way as the constructor does when it hands each
// lookup its text box.
framework::TextBox& dov_new::partyText(PowerParty party) {
    switch (party) {
        case PowerParty::Firm:
            return firma_;
        case PowerParty::Payer:
            return platel_;
        case PowerParty::Employee:
            return sotrud_;
        case PowerParty::Supplier:
            break;
    }
    return postav_;
}

void dov_new::lay_out() {
    using framework::Column;
    using framework::Row;
    using framework::Stretch;
    // The four lookups stand in one column of one width, their texts beside.
    // The lookups keep their width; their texts take what a wider form gives.
    for (framework::get_bsprav* lookup : {&firm_b_, &plat_b_, &sotr_b_, &post_b_}) {
        lookup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        framework::setComment(*lookup, "");
    }
    // The document's label stands in that column too, so that its box
    // begins where the names do.
    auto* document = new QLabel(QString::fromUtf8("Документ"), this);
    document->setBuddy(&doc_);
    framework::sameWidth({&firm_b_, &plat_b_, &sotr_b_, &post_b_, document},
                         framework::SameWidth::Exactly);
    // The names stand as wide as 60 letters of an average name.
    const int nameWidth = QFontMetrics(font()).averageCharWidth() * 60;
    for (framework::TextBox* text : {&firma_, &platel_, &sotrud_, &postav_}) {
        // With an average letter of 7 pixels the minimum is 420; beyond that the expanding policy
        // lets the box grow with the form.
        text->setMinimumWidth(nameWidth);
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        framework::setComment(*text, "h:");
    }
    framework::setComment(datalist_, "v:h:");
    auto* title = new QLabel(QString::fromUtf8("Доверенность N"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setBuddy(&num_);
    arrange(Column{
        Row{*title, num_, "От", data_, "Действительно по ", srok_, Stretch{}},
        Row{firm_b_, firma_},
        Row{plat_b_, platel_},
        Row{sotr_b_, sotrud_},
        Row{*document, doc_, "N", d_num_, "от", d_data_, Stretch{}},
        Row{post_b_, postav_},
        datalist_,
    });
    // Follows the rows arranged above from left to right. A control added to the layout needs an
    // entry here too, or the walk in focusNextPrevChild passes it by.
    tabOrder_ = {&num_,
                 &data_,
                 &srok_,
                 &firm_b_.button(),
                 &firma_,
                 &plat_b_.button(),
                 &platel_,
                 &sotr_b_.button(),
                 &sotrud_,
                 &doc_,
                 &d_num_,
                 &d_data_,
                 &post_b_.button(),
                 &postav_,
                 &datalist_};
}

bool dov_new::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab walk the fields in reading order, the lookups by
    // their buttons, and round again.
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit in an inner widget of a compound control such as the grid, so an entry
    // also matches when it is an ancestor of the focused widget. isAncestorOf does not count the
    // widget itself, hence the separate comparison.
    const auto at = std::find_if(tabOrder_.begin(), tabOrder_.end(), [focus](QWidget* w) {
        return w == focus || (focus && w->isAncestorOf(focus));
    });
    // The focus is on something outside the list, so there is no place to step from and the base
    // class decides.
    if (at == tabOrder_.end()) return dataedit::focusNextPrevChild(next);
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    std::ptrdiff_t i = at - tabOrder_.begin();
    // At most one full round: the last step comes back to the starting control, so the loop ends
    // even when every other one is hidden or disabled.
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from
        // turning negative. With 15 entries, back from 0 gives 14, the grid, and forward from 14
        // gives 0.
        i = (i + (next ? 1 : count - 1)) % count;
        QWidget* w = tabOrder_[static_cast<size_t>(i)];
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return dataedit::focusNextPrevChild(next);
}

bool dov_new::opendata() {
    if (!dataedit::opendata()) return false;
    // dov_sod and konst are opened only when the session does not hold them yet; the order is set
    // in either case.
    tables::DataSession& s = session();
    (s.find("dov_sod") ? s.table("dov_sod") : s.open("dov_sod")).setOrder("id");
    s.table("dover").setOrder("id", tables::Direction::Descending);
    // Ordered by kod, the field the lookups use as their key. The form only reads partners, so
    // read-only is enough.
    s.open("postav", {.readOnly = true}).setOrder("kod");
    (s.find("konst") ? s.table("konst") : s.open("konst")).setOrder("id");
    setMainAlias("dover");
    return true;
}

bool dov_new::afte_new(int mode, const Value&, const Value&, const Value&) {
    tables::DataSession& s = session();
    const auto how = static_cast<PowerMode>(mode);
    // An edited document keeps its stored values; any other mode gets today's date, the default
    // firm and the kept defaults to start from.
    if (how != PowerMode::Edit) {
        // Without a firmdef setting, 0 is passed as the default firm.
        const Value* firmdef = app().screen().find("firmdef");
        applyPowerDefaults(record(), how, os::clock().today(), s.table("postav"),
                           firmdef ? *firmdef : Value(0), readKeptDefaults(s));
    }
    // The lines' cursor stands ready now: the grid is bound to it.
    datalist_.bind(s.table("tmpdata"));
    // The defaults went straight into the record, so the controls and then the lookups are
    // refreshed after that; done earlier, they would show the values from before.
    framework::refreshControls(*this);
    for (framework::get_bsprav* l : {&firm_b_, &plat_b_, &sotr_b_, &post_b_}) l->show_text();
    return true;
}

// Runs after a lookup has refreshed and brings the record in line with its key, then shows the
// result.
void dov_new::takePartner(PowerParty party) {
    framework::get_bsprav& chosen = lookup(party);
    if (chosen.empty()) {  // cleared: the text goes with the key
        record()[partyFields(party).text] = std::string();
        framework::refreshControls(*this);
        return;
    }
    // The partner's data is taken from the row postav stands on, so that row must carry the chosen
    // key. Otherwise the document would join the key of one partner to the text of another.
    tables::Table& partners = session().table("postav");
    // A key that names no partner: the document keeps its text.
    if (partners.eof() || partners.value("kod") != chosen.key()) return;
    powers::takeParty(partners, party, record());
    framework::refreshControls(*this);
}

// The first empty party in the order payer, employee, firm is reported, and its button is passed
// along with the message. The supplier may stay empty.
bool dov_new::save_befor() {
    record()["prof"] = app().profilname();
    if (plat_b_.empty()) return refuse("Укажите плательщика !!!", plat_b_.button());
    if (sotr_b_.empty()) return refuse("Укажите сотрудника !!!", sotr_b_.button());
    if (firm_b_.empty()) return refuse("Укажите фирму !!!", firm_b_.button());
    // Numbering comes after the checks, so a save refused by them does not reach it.
    numberPower(
        session(), record(),
        {.isnumrazd = screenFlag(app(), "isnumrazd"), .inc_set = screenFlag(app(), "inc_set")});
    return true;
}

void dov_new::show_doc(const std::string& doc, const Value& number, const Value& date,
                       const std::string& key) {
    record()["doc"] = doc;
    // A numeric number is written without decimals, 125.00 as "125"; anything else is taken as
    // trimmed text.
    record()["d_num"] =
        number.isNumber() ? number.number().toFixed(0) : values::trimmedText(number);
    record()["d_data"] = date;
    record()["doc_key"] = key;
    // The values were set in the record behind the controls' back, so they have to be told to show
    // them.
    framework::refreshControls(*this);
}

// --- the lines ---

void dov_new::addLine() {
    // Without the lines' cursor there is nothing to add to, and the command does nothing.
    tables::Table* rows = session().find("tmpdata");
    if (!rows) return;
    const std::vector<tables::Assignment> blank{{"ei", std::string()}};  // no unit given
    const uint32_t recno = rows->append(blank);
    datalist_.reload(recno);
    // Takes the row the grid stands on after reload(recno) and moves to its first column, so this
    // has to follow the reload.
    datalist_.setCurrentIndex(datalist_.model()->index(datalist_.currentIndex().row(), 0));
    datalist_.setFocus(Qt::OtherFocusReason);
}

void dov_new::deleteLine() {
    tables::Table* rows = session().find("tmpdata");
    // A record number of 0 means the grid has no current line, as when it is empty.
    const uint32_t recno = datalist_.currentRecno();
    if (!rows || !recno) return;
    rows->go(recno);
    // Only the cursor's row is marked; the grid shows the change after the reload.
    rows->markDeleted();
    datalist_.reload();
    datalist_.setFocus(Qt::OtherFocusReason);
}

void dov_new::deleteAllLines() {
    tables::Table* rows = session().find("tmpdata");
    if (!rows) return;
    if (!ask("Удалить все строки ?")) return;
    // The record numbers are gathered before the first deletion, so that marking rows cannot
    // disturb the walk over the grid's lines. Only lines the grid holds are deleted.
    for (uint32_t recno : [&] {
             std::vector<uint32_t> all;
             for (int r = 0; r < datalist_.lines()->rowCount(); ++r)
                 all.push_back(datalist_.lines()->recnoAt(r));
             return all;
         }()) {
        rows->go(recno);
        rows->markDeleted();
    }
    datalist_.reload();
    datalist_.setFocus(Qt::OtherFocusReason);
}

// --- the defaults of new documents ---

std::optional<PowerDefault> dov_new::focusedDefault() const {
    // This is the form's own focus widget, not the application's: it still names the field when
    // the window is not the active one.
    const QWidget* focus = focusWidget();
    if (!focus) return std::nullopt;
    auto within = [focus](const QWidget& w) { return focus == &w || w.isAncestorOf(focus); };
    if (within(srok_)) return PowerDefault::Term;
    // Runs parallel to kinds below: entry i of one belongs to entry i of the other. With the focus
    // in platel_, i is 1 and the answer is Payer. The lookup and its text box count alike.
    const std::pair<const framework::get_bsprav*, const QWidget*> fields[] = {
        {&firm_b_, &firma_}, {&plat_b_, &platel_}, {&sotr_b_, &sotrud_}, {&post_b_, &postav_}};
    const PowerDefault kinds[] = {PowerDefault::Firm, PowerDefault::Payer, PowerDefault::Employee,
                                  PowerDefault::Supplier};
    for (size_t i = 0; i < 4; ++i)
        if (within(*fields[i].first) || within(*fields[i].second)) return kinds[i];
    // The focus is on a field without a default, such as the number or the grid; both callers then
    // explain which fields have one.
    return std::nullopt;
}

// Keeps the value of the focused field as the default for new documents. The field is determined
// first, before a message box can take the focus.
void dov_new::keepDefault() {
    const std::optional<PowerDefault> which = focusedDefault();
    if (!which) {
        core::alert(
            "По умолчанию устанавливаются срок, фирма, плательщик, сотрудник и "
            "поставщик: встаньте на одно из этих полей",
            core::AlertIcon::Information);
        return;
    }
    // Indexed by the numeric value of PowerDefault, so the questions must stand in the order of
    // its enumerators.
    static const char* const questions[] = {
        "Установить срок по умолчанию ?", "Установить Фирму по умолчанию ?",
        "Установить Плательщика по умолчанию ?", "Установить Сотрудника по умолчанию ?",
        "Установить Поставщика по умолчанию ?"};
    // The term as the box shows it counts, also when not yet left.
    if (*which == PowerDefault::Term && srok_.commit()) return;
    if (!ask(questions[static_cast<int>(*which)])) return;
    int64_t value = 0;
    switch (*which) {
        case PowerDefault::Term: {
            // The term is kept as a number of days, not as a date: from 1 March to 11 March gives
            // 10. If either date is missing, the result is 0.
            const Value from = record()["data"], to = record()["srok"];
            value = from.isDate() && to.isDate() ? to.date().daysSince(from.date()) : 0;
            // The same day gives 0 and an earlier end a negative number. Neither is stored, since
            // 0 is the value that stands for no default.
            if (value <= 0) {
                core::alert("Срок действия должен быть позже даты доверенности");
                return;
            }
            break;
        }
        case PowerDefault::Firm:
            value = wholeOf(firm_b_.key());
            break;
        case PowerDefault::Payer:
            value = wholeOf(plat_b_.key());
            break;
        case PowerDefault::Employee:
            value = wholeOf(sotr_b_.key());
            break;
        case PowerDefault::Supplier:
            value = wholeOf(post_b_.key());
            break;
    }
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // takes no arguments.
    powers::keepDefault(session(), *which, value);
}

// Stores 0 for the focused field's default; the document on the screen keeps its own value.
void dov_new::clearDefault() {
    const std::optional<PowerDefault> which = focusedDefault();
    if (!which) {
        core::alert(
            "Значение по умолчанию сбрасывается у срока, фирмы, плательщика, сотрудника "
            "и поставщика: встаньте на одно из этих полей",
            core::AlertIcon::Information);
        return;
    }
    if (!ask("Сбросить значение по умолчанию ?")) return;
    powers::keepDefault(session(), *which, 0);
}

// The base class's commands are not called here, so saving and closing must be registered along
// with the rest. The "-" entries divide the list into three groups: the form, its lines and the
// defaults.
void dov_new::commands(framework::dogr& registry) {
    using framework::Command;
    registry.setkey({.pad = "Сохранить",
                     .key = "Ctrl+Enter",
                     .keyInfo = "Ctrl+Enter",
                     .message = "Завершить ввод данных",
                     .command = Command("save()", [this] { save(); }),
                     .button = true,
                     .icon = "save.bmp"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть форму",
                     .command = Command("release()", [this] { release(); }),
                     .button = true,
                     .icon = "exit.bmp"});
    registry.setkey({.pad = "-"});
    // The line commands and the two default commands below set no button, unlike saving and
    // closing.
    registry.setkey({.pad = "Добавить",
                     .key = "Ins",
                     .keyInfo = "Ins",
                     .message = "Добавить строку",
                     .command = Command("add_line()", [this] { addLine(); })});
    registry.setkey({.pad = "Удалить",
                     .key = "Ctrl+Del",
                     .keyInfo = "Ctrl+del",
                     .message = "Удалить строку",
                     .command = Command("del_line()", [this] { deleteLine(); })});
    registry.setkey({.pad = "Удалить все",
                     .key = "Ctrl+End",
                     .keyInfo = "Ctrl+end",
                     .message = "Удалить все строки",
                     .command = Command("del_all()", [this] { deleteAllLines(); })});
    registry.setkey({.pad = "-"});
    // Both default commands act on the field that has the focus when they run, so the user has to
    // stand in that field first.
    registry.setkey({.pad = "Установить по умолчанию",
                     .key = "Ctrl+F7",
                     .keyInfo = "Ctrl+F7",
                     .message = "Установить по умолчанию при вводе новой доверенности",
                     .command = Command("set_default()", [this] { keepDefault(); })});
    registry.setkey({.pad = "Сброс по умолчанию",
                     .key = "Ctrl+F9",
                     .keyInfo = "Ctrl+f9",
                     .message = "Сбросить значение по умолчанию при вводе новой доверенности",
                     .command = Command("reset_default()", [this] { clearDefault(); })});
}

}  // namespace plat::documents::powers
