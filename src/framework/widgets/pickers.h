#pragma once
// The two pickers of a report or settings form, each a borderless strip
// ("h+") with a list _combo1 and a "..." button _button1.  The list is
// drawn flat until the pointer is over it or it has the focus, and Tab
// reaches it like any list; the button is enabled only while the pointer
// is over it, and Shift+Down in the list presses it.  A screen refuses the
// button by switching its is_enabled off (the report dialogs do while a
// right is denied).
//
// repsel, the report-variant picker: the rows of `reports` of one kind
// r_id.  A kind without a row gets its default variant (def_info and the
// three default files) through the variant editor "rpts_new", opened hidden
// with new(1, 0, r_id) and saved with save(true).  The chosen variant's
// files go to the form's properties report1, report2 and report3 (Qt
// properties of the form, texts), which its print command reads.  The
// button opens the registry's list "reports" with set_key(r_id, id).
//
// defsel, the presets picker: the rows of `defaults` whose objectname is
// the form's name in upper case, padded to 50.  The default preset (else
// the first) is applied when the picker loads; a choice applies that one.
// The button opens the presets list "defaults" with set_key(name).
//
// Each picker loads itself when its form is first shown (its tables are
// open by then); refresh_() loads it again.

#include <string>
#include <vector>

#include "framework/controls/base_controls.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/service_button.h"

namespace plat::framework {

class myform;

/// A list of a picker, framed only under the pointer or with the focus.
class HoverCombo final : public _combo {
    Q_OBJECT
public:
    explicit HoverCombo(QWidget& parent);
    void hidePopup() override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// The frame while the pointer, the focus or the dropped list is there.
    void showFrame();
};

/// How a report-variant picker is set up.
struct ReportPickerOptions {
    int r_id = 1;                                      // the report kind
    std::string def_info = "По умолчанию";             // the default variant's name
    std::string def_report, def_report2, def_report3;  // its files
};

/// repsel: the report-variant picker.
class repsel final : public _container {
    Q_OBJECT
public:
    repsel(myform& form, ReportPickerOptions options);

    /// (Re)loads the variants; runs once when the picker is made.
    void refresh_();
    const ReportPickerOptions& options() const { return options_; }

    HoverCombo _combo1;
    srvbut _button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Variant {
        values::Value id;
        std::string name, file, file2, file3;
        bool isDefault = false;
    };
    std::vector<Variant> readVariants() const;
    void makeDefaultVariant();
    void choose();
    void openList();

    myform& form_;
    ReportPickerOptions options_;
    std::vector<Variant> variants_;
    bool loaded_ = false;
};

/// defsel: the presets picker.
class defsel final : public _container {
    Q_OBJECT
public:
    explicit defsel(myform& form);

    /// (Re)loads the presets and applies the default one.
    void refresh_();
    /// The form's name as `defaults` keeps it.
    std::string objectName50() const;

    HoverCombo _combo1;
    srvbut _button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Preset {
        std::string name;
        std::string snapshot;
    };
    void choose();
    void openList();

    myform& form_;
    std::vector<Preset> presets_;
    bool loaded_ = false;
};

}  // namespace plat::framework
