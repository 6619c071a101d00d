// post_new: the card's pages, their arrangement and the checks of a save.

#include "documents/partners/partner_card.h"

#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>

#include "core/services/constants.h"
#include "core/ui/interaction.h"
#include "documents/partners/partner_names.h"
#include "documents/partners/partner_rights.h"
#include "framework/controls/base_controls.h"
#include "framework/layout/tags.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"

namespace plat::documents {

using framework::Column;
using framework::Item;
using framework::Row;
using values::Value;

namespace {

constexpr const char* kNameTaken = "Такое наименование партнера уже присвоено ...";

/// The time of day as "hh:mm:ss".
std::string clockText(const values::DateTime& now) {
    auto two = [](int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; };
    return two(now.hour()) + ":" + two(now.minute()) + ":" + two(now.second());
}

}  // namespace

post_new::Pages::Pages(QWidget* form) : _pagefr(form) {
    setObjectName(QStringLiteral("pages"));
    addPage("Реквизиты");
    addPage("Примечание");
}

post_new::post_new()
    : dataedit({.name = "post_new",
                .table = "postav",
                .caption = "Партнера",
                .access = rights::kPartners,
                .add = rights::kAddPartner,
                .edit = rights::kEditPartner}) {
    // Codes keep the width of what they hold (the last of the row of codes
    // reaches the edge); names and addresses take the rest.  So the card
    // fits a screen 1280 pixels wide at a scale of 150 %.
    for (QWidget* code : std::initializer_list<QWidget*>{&kod_, &fsname_, &inn_, &kpp_, &okpo_,
                                                         &account_, &corr_, &bik_})
        code->setSizePolicy(QSizePolicy::Fixed, code->sizePolicy().verticalPolicy());
    kod_.setReadOnly(true);
    kod_.setFocusPolicy(Qt::NoFocus);
    // The form of ownership is kept in capitals, as it is typed.
    QObject::connect(&fsname_, &QLineEdit::textEdited, &fsname_, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int cursor = fsname_.cursorPosition();
        fsname_.setText(upper);
        fsname_.setCursorPosition(cursor);
        fsname_.setModified(true);  // still typed: it is written when the box is left
    });
    arrangePages();
    start_control = &fsname_;
}

post_new::~post_new() = default;

void post_new::arrangePages() {
    framework::_mypage& first = pages_.page(1);
    // The labels of the first column share one width, so that the boxes
    // beside them stand in one column.
    auto label = [&first](const char* text) { return new framework::_label(text, &first); };
    std::vector<QWidget*> lead;
    auto leading = [&](const char* text) {
        QWidget* l = label(text);
        lead.push_back(l);
        return l;
    };
    const Item roles = Row{firma_, realiz_, lpokup_, post_, voditel_};
    const Item layout = Column{
        Row{leading("id"), kod_, fsname_, label("Партнер"), name_},
        Row{leading("ФИО"), fio_},
        Row{leading("Паспорт"), pasp_dat_},
        Row{leading("Лицензия"), licen_n_, label("Выдана"), licen_v_},
        Row{leading("Адрес"), adres_},
        Row{leading("Телефон"), fone_, label("Факс"), fax_},
        Row{leading("Ответств"), resp_, label("Должнос"), res_dol_},
        Row{leading("ИНН"), inn_, label("КПП"), kpp_, label("ОКПО"), okpo_, label("ОКОНХ"), okonx_},
        Row{leading("Счет"), account_, label("К\\С"), corr_},
        Row{leading("Банк"), bank_},
        Row{leading("РКЦ"), centre_, label("БИК"), bik_},
        Row{leading(""), roles},
    };
    int widest = 0;
    for (QWidget* l : lead) widest = std::max(widest, l->sizeHint().width());
    for (QWidget* l : lead) l->setMinimumWidth(widest);
    first.setMinimumSize(framework::arrange(first, layout));

    framework::_mypage& second = pages_.page(2);
    info_.setMinimumSize(first.minimumSize() - QSize(16, 16));
    framework::setComment(info_, "v:h:");
    second.setMinimumSize(framework::arrange(second, Column{info_}));
    arrange(Column{pages_});
}

void post_new::commands(framework::dogr& registry) {
    dataedit::commands(registry);
    pages_.make_gosh(registry);
}

void post_new::presetRole(const std::string& field) {
    record()[field] = Value(true);
    framework::refreshControls(*this);
}

bool post_new::nameFree() {
    const Value& name = record()["name"];
    if (!name.isText() || !nameTaken(session().table(mainAlias()), name.text())) return true;
    core::alert({.text = kNameTaken, .icon = core::AlertIcon::Exclamation});
    // The box gives the keyboard back to the main window: the card takes it.
    raise();
    activateWindow();
    name_.setFocus(Qt::OtherFocusReason);
    return false;
}

bool post_new::save_befor() {
    if (!adding()) return true;
    if (!nameFree()) return false;
    const values::DateTime now = os::clock().now();
    record()["ptime_zap"] = Value(clockText(now));
    record()["pdata_zap"] = Value(now.date());
    const std::optional<Value> autoCode = core::GetKonst(session(), 48, Value(false));
    autoCode_ = autoCode && autoCode->isLogical() && autoCode->logical();
    return true;
}

void post_new::afte_new_id() {
    if (!adding() || !autoCode_) return;
    framework::RecordCopy& partner = record();
    const Value& code = partner["id"];
    if (code.isNumber() && !code.number().isZero()) return;
    partner["id"] = partner["kod"];
}

bool post_new::save_locked() {
    // Another workstation may have added the name since the user saved.
    return !adding() || nameFree();
}

}  // namespace plat::documents
