#pragma once
// The selection page frames (sprp and its kinds sprpage and spr_user).
//
// A frame holds its declared pages first (sprpage: the settings page
// "Настройка"; spr_user: "Пользователи" and "Права") and then, when it is
// built in its form's data session, one selection page per class named in
// `remove_list` (page_class.h), in that order; a page that refuses is not
// added, so the "Справочники" submenu (make_gosh) never lists it.  Every
// operation below walks the pages from begin_page to the last.
//
// Marks are private to the frame's form; they meet another form's only
// through a dragged copy button (rdragsprav), the selection text and the
// saved filters.
//
//   selection text  "{" page name "," key text "}" per page with marks, in
//                   page order; key text one marked key per line.

#include <map>
#include <string>
#include <vector>

#include "framework/widgets/page_frame.h"
#include "platform/values/value.h"
#include "reporting/selection/selection_macro.h"
#include "reporting/selection/selection_page.h"

namespace plat::reporting::selection {

/// sprp: the base frame.
class sprp : public framework::_pagefr {
    Q_OBJECT
public:
    sprp(framework::myform& form, int beginPage, std::string removeList);
    ~sprp() override;

    /// begin_page: the first selection page (1-based).
    int begin_page() const { return beginPage_; }
    /// remove_list: the page classes the frame adds, separated by commas.
    std::string remove_list;

    /// Adds the pages of remove_list; run once the form's tables are open.
    void build();
    /// The selection pages, in page order.
    std::vector<s_page*> pages() const;
    /// The 1-based number of a page of this frame.
    int numberOf(const QWidget& page) const;

    void clear_all();
    void clear_page();
    /// The two buttons of a dialog's commands that run clear_all (F4) and
    /// clear_page (F5).
    void clear_keys(framework::dogr& registry);
    void set_caption(s_page& page);
    /// Fills the run variables; see selection_macro.h.
    void make_macro(RunVariables& variables, const MacroOptions& options = {});
    SelectionFilter make_filter();
    std::string save_podbor() const;
    void restore_podbor(const std::string& text);
    /// The grid of the selection page of that name; nullptr when none.
    framework::qfgrid* get_refspr(const std::string& name) const;
    s_page* page(const std::string& name) const;
    using framework::_pagefr::page;
    void reset_tag();
    /// The stored condition terms (field `gexp`) of the marked rows of the
    /// page, each trimmed and after a blank; empty without marks or terms.
    std::string make_opgrp(const std::string& pageName) const;
    /// The keys `keyField` of the records of `table` that meet every term
    /// of make_opgrp (the cursor tmplop), as a condition on `field` whose
    /// keys travel as values; an empty condition when no record meets them.
    SelectionFilter make_lopgrp(const std::string& table, const std::string& keyField,
                                const std::string& pageName, const std::string& field);

    /// CopySprData onto this frame from another form's frame: every mark
    /// here is cleared, then the marks of each page that both frames hold
    /// and that is enabled here are copied (pages named in `noCopy`, comma
    /// separated, excepted).  "Скопированно ..." follows.
    void copyFrom(sprp& source, const std::string& noCopy = {});
    /// Whether a dragged object is another form's copy button.
    bool acceptsCopy(QObject* dragSource) const;
    /// The drop of a dragged object: copyFrom that button's frame; false
    /// for anything else.
    bool dropCopy(QObject* dragSource);

protected:
    framework::myform& form() const { return form_; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The frame of another form that a dragged copy button names.
    sprp* sourceFrame(QObject* dragSource) const;
    void pageChanged(int index);

    framework::myform& form_;
    int beginPage_;
    int current_ = -1;
    bool built_ = false;
};

/// sprpage: the frame of the report dialogs and the filter form, with the
/// settings page.
class sprpage final : public sprp {
    Q_OBJECT
public:
    sprpage(framework::myform& form, std::string settingsCaption, std::string removeList);
};

/// spr_user: the frame of the users editor, with the pages "Пользователи"
/// and "Права" declared; selection pages from page 3 on are bound to fields
/// of the edited record.
class spr_user final : public sprp {
    Q_OBJECT
public:
    explicit spr_user(framework::myform& form, std::string removeList = {});

    /// The field of the edited record that keeps a page's key text, by
    /// page name; a page without one is left alone.
    std::map<std::string, std::string> field_name;
    /// Marks on each bound page the keys the record's field holds.
    void load_spr(const std::map<std::string, values::Value>& record);
    /// Stores each bound page's key text into the record's field.
    void save_spr(std::map<std::string, values::Value>& record) const;
};

}  // namespace plat::reporting::selection
