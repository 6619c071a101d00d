// repsel: the report-variant picker.
#include "framework/widgets/pickers.h"

#include <QPointer>

#include "core/shell/workplace.h"
#include "framework/forms/myform.h"
#include "framework/widgets/picker_strip.h"
#include "platform/tables/table.h"

namespace plat::framework {

using picker::lineUp;
using picker::loadOnce;
using picker::openByName;
using picker::tableOf;
using picker::text;

// --- repsel ---

repsel::repsel(myform& form, ReportPickerOptions options)
    : _container(&form),
      _combo1(*this),
      _button1(*this),
      form_(form),
      options_(std::move(options)) {
    setObjectName("repsel");
    lineUp(*this, _combo1, _button1);
    _combo1.onChoose = [this] { choose(); };
    _button1.onClick = [this] { openList(); };
    // The three properties exist as empty texts from the start, so a reader that comes before the
    // first loading finds a text and not an invalid value.
    for (const char* name : {"report1", "report2", "report3"}) form_.setProperty(name, QString());
}

// Collects the rows of one report kind. Ordering by r_id keeps them together, so the walk starts
// at the row found by seek and ends at the first row of another kind or at the end of the table. A
// kind without rows gives an empty result, which refresh_() takes as the sign to create the
// default variant.
std::vector<repsel::Variant> repsel::readVariants() const {
    tables::Table& reports = tableOf(form_, "reports");
    reports.setOrder("r_id");
    std::vector<Variant> found;
    const values::Value kind(options_.r_id);
    if (!reports.seek(kind)) return found;
    for (; !reports.eof() && reports.value("r_id") == kind; reports.skip()) {
        const values::Value flag = reports.value("r_default");
        found.push_back({reports.value("id"), text(reports, "r_name"), text(reports, "r_file"),
                         text(reports, "r_file2"), text(reports, "r_file3"),
                         flag.isLogical() && flag.logical()});
    }
    return found;
}

// Creates the missing row through the hidden editor form, not by writing to the table, so the row
// goes through the editor's own "save". On failure it returns without a result; the caller finds
// out by reading the table again.
void repsel::makeDefaultVariant() {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms || !forms->knows("rpts_new")) {
        core::interaction().status("Форма «rpts_new» в программе отсутствует");
        return;
    }
    core::FormCall call;
    call.noShow = true;
    call.inMethod = "new";
    call.formName = "rpts_new";
    call.values = {1, 0, options_.r_id};
    // The editor may close itself while saving, so it is held by a QPointer, which is tested again
    // after the "save" call before close() is used on it.
    QPointer<core::OpenableForm> editor = forms->CallMetod(call);
    // The cast gives null both when no editor came back and when the form does not accept bound
    // values, so one test covers both.
    auto* record = dynamic_cast<BindingSource*>(editor.data());
    if (!record) return;
    record->setBoundValue("reports.r_name", options_.def_info);
    record->setBoundValue("reports.r_default", true);
    record->setBoundValue("reports.r_file", options_.def_report);
    record->setBoundValue("reports.r_file2", options_.def_report2);
    record->setBoundValue("reports.r_file3", options_.def_report3);
    // Saved, the editor closes itself; refused, it would stay open out of
    // sight and be found again by the next picker.
    if (!editor->callMethod("save", {true}).logical() && editor) editor->close();
}

void repsel::showEvent(QShowEvent* event) {
    _container::showEvent(event);
    loadOnce(*this, loaded_);
}

void repsel::refresh_() {
    loaded_ = true;
    variants_ = readVariants();
    if (variants_.empty()) {
        makeDefaultVariant();
        // The new row is read back to obtain its id. If it could not be made, the variants stay
        // empty and the picker shows nothing.
        variants_ = readVariants();
    }
    // Cleared before the choice because choose() returns early on an empty list, and the files of
    // an earlier loading would otherwise remain in the form.
    for (const char* name : {"report1", "report2", "report3"}) form_.setProperty(name, QString());
    _combo1.clear();
    for (const Variant& v : variants_) _combo1.addItem(QString::fromStdString(v.name));
    // The first variant is the choice when no row is flagged as default; of several flagged rows
    // the first is taken.
    int chosen = 0;
    for (size_t i = 0; i < variants_.size(); ++i)
        if (variants_[i].isDefault) {
            chosen = static_cast<int>(i);
            break;
        }
    _combo1.setCurrentIndex(variants_.empty() ? -1 : chosen);
    // Called directly so that the form's properties are filled by the loading itself, without
    // waiting for the user to choose.
    choose();
}

void repsel::choose() {
    const int at = _combo1.currentIndex();
    // Guards the index into variants_, which runs parallel to the list's items; -1 means that
    // nothing is selected.
    if (at < 0 || at >= static_cast<int>(variants_.size())) return;
    const Variant& v = variants_[at];
    form_.setProperty("report1", QString::fromStdString(v.file));
    form_.setProperty("report2", QString::fromStdString(v.file2));
    form_.setProperty("report3", QString::fromStdString(v.file3));
}

void repsel::openList() {
    if (auto* grid = form_.findChild<QWidget*>("maingrid")) grid->setFocus(Qt::OtherFocusReason);
    const int at = _combo1.currentIndex();
    core::FormCall call;
    call.inMethod = "set_key";
    call.formName = "reports";
    call.caption = "Отчеты -" + form_.windowTitle().toStdString();
    // The list receives the kind and the id of the current variant, or 0 in place of the id when
    // none is selected: kind 2 with an empty picker sends 2 and 0.
    call.values = {options_.r_id, at >= 0 && at < static_cast<int>(variants_.size())
                                      ? variants_[at].id
                                      : values::Value(0)};
    openByName(call);
}

}  // namespace plat::framework
