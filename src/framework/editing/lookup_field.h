#pragma once
// The lookup field: an edit form's reference to a row of another table,
// typically a partner.  The record copy keeps the key (the field `id`), the
// field shows a text taken from the referenced row, and its button opens a
// list form as a chooser:
//
//     get_sprav payer_{*this, {.id = "p_id", .spr_alias = "postav", .spr_id = "kod",
//                              .spr_text = "name", .caption = "Плательщик",
//                              .chooser = "postavn",
//                              .chooserCaption = "Выберите плательщика (платежные поручения)"}};
//     payer_.afte_refresh = [this] { ...copy the partner's bank requisites... };
//
// The chooser opens through the call protocol with the in-method "get_id"
// (it receives the key, the lookup's path below the form and `param`) and
// the form's "refreshspr" as out-method; the choice comes back there, and
// refreshspr hands the key to the lookup at that path (dataedit.h).  Esc in
// the chooser closes it without a call back: the reference stays.  Either
// way the keys come back to the lookup's button once the chooser closes,
// so that Tab goes on from there: the window system hands the form's
// window the focus it had when the chooser opened, and may do so a moment
// after, so the button takes the keys again a few times while the window
// settles, until the user types a key.
//
// Two classes: get_bsprav, the bare lookup (a button; the text shows in a
// control of the form), and get_sprav, with its own read-only text and a
// clear button (enabled under the pointer; Del on the lookup's button
// does the same).  Disabling the lookup disables its button.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/values/value.h"

namespace plat::core {
class OpenableForm;
}

namespace plat::framework {

class myform;
class _button;
class _hidebutton;
class _textb;

struct LookupOptions {
    std::string id;              // field of the record copy that holds the key
    std::string spr_alias;       // the referenced table, open in the form's session
    std::string spr_id;          // its tag on the key
    std::string spr_text;        // expression over its row: the text shown
    bool norefresh = false;      // a refresh of the form does not look up again
    bool is_clear = false;       // get_sprav shows its clear button
    std::string caption;         // the button's caption ("Партнер")
    std::string chooser;         // the list form that chooses
    std::string chooserCaption;  // its caption for this choice
    values::Value param;         // vParam: the chooser's type list or filter
    values::Value defaultKey;    // nDefValue: shown when the key is empty
    std::string status;          // status text and tooltip; empty: chooserCaption
    std::string name;            // object name; empty: the field's
};

/// get_bsprav: the bare lookup.
class get_bsprav : public QWidget {
    Q_OBJECT
public:
    /// `textControl` shows the text (text_obj); nullptr: none.  `parent`
    /// is where it stands (a page); nullptr: the form.
    get_bsprav(myform& form, LookupOptions options, QWidget* textControl = nullptr,
               QWidget* parent = nullptr);
    ~get_bsprav() override;

    /// refresh_: takes a new key (empty: re-reads the current one), shows
    /// its text and runs afte_refresh.
    void refresh_(const values::Value& newKey = {});
    /// open_spr: opens the chooser; the chooser form, or nullptr.
    core::OpenableForm* open_spr(bool noShow, const std::string& inMethod,
                                 const std::string& outMethod, const std::string& formName,
                                 const std::string& caption, const values::Value& param,
                                 const values::Value& defaultKey);
    /// clear: empties the reference (0 for a numeric key).
    void clear();
    /// show_text: the text of the current key, nothing written, no hook.
    void show_text();
    void set_caption_text(const std::string& text);
    /// The form's refresh: refresh_() unless norefresh.
    void refresh();

    /// afte_refresh: runs after every new reference, the referenced table
    /// standing on its row (at its end when the key was not found).
    std::function<void()> afte_refresh;

    values::Value key() const;
    bool empty() const { return key().isEmpty(); }
    const LookupOptions& options() const { return options_; }
    _button& button() { return *button_; }
    /// The path below the form that the chooser sends back.
    std::string objectPath() const;
    /// The lookup at `path` below `form`, or nullptr.
    static get_bsprav* atPath(QWidget& form, const std::string& path);

protected:
    /// Shows the text in the text control.
    void showText(const std::string& text);
    /// The text of the key's row; nullopt when not found.  Leaves the
    /// referenced table on the row (or at its end).
    std::optional<std::string> lookUp(const values::Value& key);

    myform& form_;
    LookupOptions options_;
    QWidget* textControl_;
    _button* button_;  // a child

private:
    void choose();
    /// Gives the keys back to the button once `chooser` closes.
    void takeKeysAfter(core::OpenableForm& chooser);

    class KeysBack;
    KeysBack* keysBack_;  // a child
};

/// get_sprav: the lookup with its own text and clear button.
class get_sprav : public get_bsprav {
    Q_OBJECT
public:
    get_sprav(myform& form, LookupOptions options, QWidget* parent = nullptr);
    _textb& sprtext() { return *text_; }
    _hidebutton& clear_but() { return *clear_; }

private:
    _textb* text_;
    _hidebutton* clear_;
};

}  // namespace plat::framework
