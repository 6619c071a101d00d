/*
 * Takes one record from opening to saving: opendata opens the tables, new_ creates the
 * RecordEditor and has it fill the copies, and save commits the controls and lets the editor
 * write, calling the screen's hooks along the way. Callers reach new_, save and refreshspr by
 * name, through the table that the constructor registers. The shared state is editor_, which is
 * null until new_ runs; until then save answers false, and nmode and edit_rn give New and 0.
 */
#include "framework/editing/dataedit.h"

#include <QPushButton>

#include "core/ui/interaction.h"
#include "framework/controls/bound_control.h"
#include "framework/editing/lookup_field.h"
#include "framework/editing/new_keys.h"
#include "framework/editing/save_close_keys.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using values::Value;

// A caller may leave out trailing arguments: for a list of 3 and 27, index 1 gives 27 and index 2
// an empty Value.
Value argument(const std::vector<Value>& list, size_t index) {
    return index < list.size() ? list[index] : Value();
}

int modeOf(const Value& v) {
    return v.isNumber() ? static_cast<int>(v.number().toInt64()) : 0;
}

}  // namespace

// The base is initialised before edit_, so it reads name, caption and childWindow before the move
// empties options.
dataedit::dataedit(EditFormOptions options)
    : dataform(
          {.name = options.name, .caption = options.caption, .childWindow = options.childWindow}),
      edit_(std::move(options)) {
    methods({
        {"new",
         [this](const std::vector<Value>& a) {
             return Value(
                 new_(modeOf(argument(a, 0)), argument(a, 1), argument(a, 2), argument(a, 3)));
         }},
        {"save",
         [this](const std::vector<Value>& a) {
             const Value first = argument(a, 0);
             return Value(save(first.isLogical() && first.logical()));
         }},
        {"refreshspr",
         [this](const std::vector<Value>& a) {
             refreshspr(argument(a, 0), trimmedText(argument(a, 1)));
             return Value(true);
         }},
    });
}

dataedit::~dataedit() = default;

bool dataedit::opendata() {
    tables::DataSession& s = session();
    const std::string alias = values::toLower(edit_.table);
    if (!alias.empty() && !s.find(alias)) s.open(alias);
    const EditSettings settings =
        readEditSettings(app(), edit_.dictAlias.empty() ? alias : edit_.dictAlias);
    // Either name is empty when the dictionary has no such table; one that is already open in the
    // session is left as it is.
    for (const std::string& related : {settings.companion, settings.detail})
        if (!related.empty() && !s.find(related)) s.open(related);
    if (!alias.empty()) setMainAlias(alias);
    return true;
}

void dataedit::commands(dogr& registry) {
    addSaveCloseKeys(
        registry, {.saved = "данные", .unsaved = "данных"}, [this] { save(); },
        [this] { release(); });
}

bool dataedit::new_(int mode, const Value& id, const Value& id2, const Value& id3) {
    editor_ = std::make_unique<RecordEditor>(app(), session(), recordCopies());
    const std::string alias = mainAlias().empty() ? values::toLower(edit_.table) : mainAlias();
    const BeginRequest request{.alias = alias,
                               .dictAlias = edit_.dictAlias,
                               .rights = {.access = static_cast<int>(edit_.access),
                                          .add = static_cast<int>(edit_.add),
                                          .edit = static_cast<int>(edit_.edit)},
                               .mode = mode,
                               .key = id};
    if (!editor_->begin(request)) return false;
    id_field = editor_->settings().idField;
    // The prefix goes before the title already set, so "договор" under edit becomes "Изменить
    // договор".
    setWindowTitle(QString::fromStdString(editor_->captionPrefix()) + windowTitle());
    // The hook gets the mode the editor settled on, not the raw argument, and runs after begin
    // because it works on the filled copies.
    if (!afte_new(static_cast<int>(editor_->mode()), id, id2, id3)) return false;
    // The controls and lookups show the copies as the hook left them: a
    // default key set there shows its text.
    refreshControls(*this);
    for (get_bsprav* lookup : findChildren<get_bsprav*>()) lookup->refresh();
    return true;
}

bool dataedit::save(bool noShow) {
    if (!editor_) return false;
    if (!noShow) {
        if (const std::optional<std::string> refusal = commitControls(*this)) {
            core::alert(*refusal);
            return false;
        }
    }
    if (!save_befor()) return false;
    // The lambdas let the editor reach this form's protected virtual hooks, so a screen's
    // overrides run at each stage.
    const SaveSteps steps{
        .afterChecks = [this] { save_after(); },
        .newKey = [this](tables::Table& table) { return getnewid(table); },
        .afterNewKey = [this] { afte_new_id(); },
        .underKeyLock = [this] { return save_locked(); },
        .beforeCommit = [this] { save_end(); },
    };
    if (editor_->save(steps) != SaveOutcome::Saved) {
        // The hooks may have changed the copies before the save failed, so the controls are read
        // from them again while the form stays open.
        refreshControls(*this);
        return false;
    }
    returntoform({editor_->savedKey()});
    return true;
}

Value dataedit::getnewid(tables::Table& table) {
    const EditSettings& s = editor_->settings();
    // The qualifier is needed: the member of the same name hides the free function.
    return framework::getnewid(table, s.idField, s.newId);
}

void dataedit::refreshspr(const Value& id, const std::string& path) {
    // A path that matches no lookup is ignored. An empty id keeps the current key and only reads
    // its text again.
    if (get_bsprav* lookup = get_bsprav::atPath(*this, path)) lookup->refresh_(id);
}

EditMode dataedit::nmode() const {
    return editor_ ? editor_->mode() : EditMode::New;
}

uint32_t dataedit::edit_rn() const {
    return editor_ ? editor_->edit_rn() : 0;
}

// Picks the alias the same way as new_, so both work on the same copy.
RecordCopy& dataedit::record() {
    return recordCopies()[mainAlias().empty() ? values::toLower(edit_.table) : mainAlias()];
}

bool dataedit::refuse(const std::string& message, QWidget* control) {
    core::alert(message);
    if (control) control->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace plat::framework
