#pragma once
// filter: the filter and search form "sort" of every list, opened by the
// list's Ctrl+F2 (datagrid::get_sort) with the caption "Отбор : " + the
// list's caption.
//
// Page 1 "Условия" holds the filter rows (framework/filters/filter_grid.h);
// one selection page follows per page the list names in its page string
// (sort_spr: "{par,plat_por.p_id}{fir,plat_por.fr_id}"), whose marked keys
// the list's field must hold; a period narrows the table's date field (the
// period is disabled for a table without one); the saved-filter picker
// offers the table's saved filters and applies the default one when the
// list keeps no filter of its own.
//
// "Отбор" (Ctrl+Enter), "Отмена" (F3) and "Поиск" (F2) hand the list, in
// this order, the row condition, the selection condition, the rows text,
// the selection text, the mode (1, 2, 3) and the period, and close.  The
// typed values and the marked keys travel beside the conditions as their
// functions (datagrid::answerFunctions), never inside them.  A value that
// is no number or no date is told with its row and the form stays open;
// unbalanced brackets are told and the list receives an empty row
// condition.  Esc closes and hands nothing back.

#include <memory>
#include <string>

#include "framework/filters/filter_grid.h"
#include "framework/filters/saved_filter_picker.h"
#include "framework/forms/myform.h"

namespace plat::framework {
class g_period;
class printb;
class exitb;
}  // namespace plat::framework

namespace plat::reporting::selection {
class sprpage;
}

namespace plat::reporting {

/// The filter form (given name "sort").
class filter final : public framework::myform {
    Q_OBJECT
public:
    filter();
    ~filter() override;

    /// In-method: the list's rows text, selection text and period.
    bool restfromvar(const std::string& rowsText, const std::string& selectionText,
                     const values::Value& start = values::Value(false),
                     const values::Value& end = values::Value(false));
    /// 1 select, 2 cancel, 3 find.  False when the form stayed open.
    bool do_report(int mode);
    /// The page list of a page string: ",par,fir,pgrp,"; without `noUpdate`
    /// each named page takes its field as Tag ("@": its own Comment).
    std::string strsort_conv(const std::string& pageString, bool noUpdate = false);
    void ins_line();

    std::string db_name;
    std::string save_sort;
    std::string data_field;

    framework::_filtbrow& filtbrow() { return *filtbrow_; }
    selection::sprpage& Sprlist() { return *pages_; }
    framework::sortsel& Sortsel1() { return *saved_; }
    framework::g_period& d_period() { return *period_; }

protected:
    bool opensysdata() override;
    bool load() override;
    void commands(framework::dogr& registry) override;
    bool befor_init() override;
    bool init2() override;

private:
    void applySaved(const std::string& rowsText, const std::string& selectionText);

    selection::sprpage* pages_ = nullptr;
    framework::_filtbrow* filtbrow_ = nullptr;
    framework::sortsel* saved_ = nullptr;
    framework::g_period* period_ = nullptr;
    framework::printb* run_ = nullptr;
    framework::exitb* close_ = nullptr;
    std::string mainTable_;
};

}  // namespace plat::reporting
