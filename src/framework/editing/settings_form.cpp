/*
 * Edits stored constants through controls that carry the constant's number as a tag. The constants
 * table is opened by opendata(), which has to come before init2() fills the controls from it. On
 * saving, the values go back to the table, the program reads its constants again and the form
 * closes. Reading and writing share one walk over the pages, so an untagged control takes part in
 * neither.
 */
#include "framework/editing/settings_form.h"

#include "core/app/application.h"
#include "core/services/constants.h"
#include "core/services/value_utilities.h"
#include "core/ui/interaction.h"
#include "framework/controls/bound_control.h"
#include "framework/editing/save_close_keys.h"
#include "framework/widgets/page_frame.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace {

using values::Value;

constexpr const char* kTag = "Tag";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Callers first check that the tag starts with a digit.
int numberOf(const std::string& tag) {
    return static_cast<int>(core::leadingInteger(tag));
}

}  // namespace

prog_set::prog_set(SettingsFormOptions options)
    : myform({.name = options.name, .caption = options.caption, .childWindow = false}) {
    pages_ = new _pagefr(this);
    pages_->setObjectName(QStringLiteral("page_set"));
    pages_->addPage("Реквизиты");
    methods({{"save", [this](const std::vector<Value>&) {
                  save();
                  return Value(true);
              }}});
}

prog_set::~prog_set() = default;

void prog_set::arrangePage(int number, const Item& root) {
    _mypage& page = pages_->page(number);
    // The qualified name reaches the free function, and the size it returns keeps the page from
    // shrinking below its contents.
    page.setMinimumSize(framework::arrange(page, root));
    arrange(Column{*pages_});
}

void prog_set::setTag(BoundControl& control, const std::string& tag) {
    control.widget().setProperty(kTag, QString::fromStdString(tag));
}

// A widget without the property yields an empty tag, which eachControl() skips.
std::string prog_set::tagOf(const QWidget& control) {
    return values::trimBlanks(control.property(kTag).toString().toStdString());
}

bool prog_set::opendata() {
    tables::DataSession& s = session();
    // A table already open in the session is reused and not opened a second time.
    tables::Table& konst = s.find("konst") ? s.table("konst") : s.open("konst");
    konst.setOrder("id");
    return true;
}

bool prog_set::init2() {
    read_data();
    return true;
}

void prog_set::commands(dogr& registry) {
    addSaveCloseKeys(
        registry, {.saved = "настройки", .unsaved = "настроек"}, [this] { save(); },
        [this] { release(); });
}

void prog_set::eachControl(const std::function<void(BoundControl&, const std::string&)>& visit) {
    // Pages count from 1. Only direct children of a page are visited, so a control nested in
    // another widget is not reached.
    for (int page = 1; page <= pages_->pageCount(); ++page) {
        for (QObject* child : pages_->page(page).children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            auto* control = dynamic_cast<BoundControl*>(child);
            if (!widget || !control) continue;
            const std::string tag = tagOf(*widget);
            if (!tag.empty()) visit(*control, tag);
        }
    }
}

void prog_set::read_data() {
    tables::DataSession& s = session();
    eachControl([&](BoundControl& control, const std::string& tag) {
        // front() is valid because eachControl() passes no empty tags. A tag that does not start
        // with a digit is reported by the control's name here and skipped silently on saving.
        if (!isDigit(tag.front())) {
            core::alert(control.widget().objectName().toStdString());
            return;
        }
        // A constant with no stored value leaves the control showing what it already had.
        if (const std::optional<Value> stored = core::GetKonst(s, numberOf(tag), control.value()))
            control.setValue(*stored);
    });
}

void prog_set::save() {
    // A refused control ends the save before anything is stored, and the form stays open.
    if (const std::optional<std::string> refusal = commitControls(*this)) {
        core::alert(*refusal);
        return;
    }
    // Runs before the controls are read, so values it sets in them are stored as well.
    befor_save();
    tables::DataSession& s = session();
    eachControl([&](BoundControl& control, const std::string& tag) {
        if (!isDigit(tag.front())) return;
        Value value = control.value();
        if (value.isText()) value = Value(values::trimBlanks(value.text()));
        core::SetKonst(s, numberOf(tag), value);
    });
    afte_save();
    core::aplication& program = app();
    program.setProfilname(program.profilname());
    // Must follow the writes above, so that the running program takes up the new values.
    program.read_konst();
    release();
}

}  // namespace plat::framework
