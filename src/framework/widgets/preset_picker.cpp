// defsel: the presets picker.
#include "framework/widgets/pickers.h"

#include <QPointer>

#include "core/shell/workplace.h"
#include "framework/forms/myform.h"
#include "framework/forms/set_prop.h"
#include "framework/widgets/picker_strip.h"
#include "platform/tables/table.h"

namespace plat::framework {

using picker::lineUp;
using picker::loadOnce;
using picker::openByName;
using picker::tableOf;
using picker::text;

namespace {
constexpr int kObjectNameWidth = 50;  // objectname in `defaults`
}  // namespace

// --- defsel ---

defsel::defsel(myform& form) : _container(&form), _combo1(*this), _button1(*this), form_(form) {
    setObjectName("defsel");
    lineUp(*this, _combo1, _button1);
    _combo1.onChoose = [this] { choose(); };
    _button1.onClick = [this] { openList(); };
}

// The padding is counted in characters, not bytes, so Cyrillic names in a multibyte encoding also
// reach the full width: a name of 12 characters gets 38 blanks. A name of 50 or more is left as it
// is, not cut. The result serves as the search key in refresh_() and as the argument for the
// presets list.
std::string defsel::objectName50() const {
    std::string name = values::toUpper(form_.formName());
    const size_t length = values::charCount(name);
    if (length < kObjectNameWidth) name.append(kObjectNameWidth - length, ' ');
    return name;
}

void defsel::showEvent(QShowEvent* event) {
    _container::showEvent(event);
    loadOnce(*this, loaded_);
}

void defsel::refresh_() {
    // Set here as well as in loadOnce, so a refresh_() called before the first showing is not
    // repeated by showEvent.
    loaded_ = true;
    tables::Table& defaults = tableOf(form_, "defaults");
    // The order puts the rows of one form next to each other, which lets the loop below stop at
    // the first row with another name.
    defaults.setOrder("objectname");
    presets_.clear();
    int chosen = -1;
    const values::Value key(objectName50());
    if (defaults.seek(key)) {
        for (; !defaults.eof() && defaults.value("objectname") == key; defaults.skip()) {
            const values::Value flag = defaults.value("d_default");
            // The first flagged row wins. Its index is taken before the row is added, so a flag on
            // the second row gives 1.
            if (chosen < 0 && flag.isLogical() && flag.logical())
                chosen = static_cast<int>(presets_.size());
            const values::Value data = defaults.value("objectdata");
            presets_.push_back({text(defaults, "recordname"), data.isText() ? data.text() : ""});
        }
    }
    _combo1.clear();
    // The items are added in the order of presets_, since choose() uses the list's position as an
    // index into it.
    for (const Preset& p : presets_) _combo1.addItem(QString::fromStdString(p.name));
    if (presets_.empty()) return;
    _combo1.setCurrentIndex(chosen < 0 ? 0 : chosen);
    // Loading also applies the selected preset, so every refresh_() that finds presets hands a
    // snapshot to the form again.
    choose();
}

void defsel::choose() {
    const int at = _combo1.currentIndex();
    // An empty list has the index -1, and nothing is applied then.
    if (at < 0 || at >= static_cast<int>(presets_.size())) return;
    form_.Set_prop1().restore_default(presets_[at].snapshot);
}

void defsel::openList() {
    core::FormCall call;
    call.inMethod = "set_key";
    call.formName = "defaults";
    call.caption = "Настройки -" + form_.windowTitle().toStdString();
    call.values = {objectName50()};
    openByName(call);
}

}  // namespace plat::framework
