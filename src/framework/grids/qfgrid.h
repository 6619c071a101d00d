#pragma once
// qfgrid: the list grid of the program (the `datalist` of every list form,
// the grids of the selection pages, the partner grid of the group editor).
// On the grid base it adds:
//
//  - the selection: rows marked by the key field `podbor_key` (selection.h),
//    with the marking commands, counts, key lists and key text; marked rows
//    are drawn light yellow, the others white (or in `dynamicbackcolor`);
//    a column named "marker" shows the mark;
//  - "marked rows only" in place of the list's filter, and back;
//  - the quick-find settings that the form's key handler reads
//    (QuickFindTarget), and the quick-find window over its table;
//  - copying a selection from a report form's copy button dropped on it;
//  - double click: the form's Enter command, or toggling the mark.
//
// The selection exists when `podbor_key` names a character or numeric
// field of the table; otherwise every marking command does nothing and
// the queries answer false, zero or empty text.  It lives in memory with
// the grid and never writes shared data.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/grid_hooks.h"
#include "framework/grids/grid_base.h"
#include "framework/grids/selection.h"

namespace plat::os {
class Vfs;
}

namespace plat::framework {

class qfgrid;

/// What a selection grid is made with, beyond the grid base's options.
struct QfgridOptions {
    GridOptions grid;
    std::string podbor_key;   // the key field of the selection; empty: none
    std::string podbor_text;  // the field that names a marked row in captions
    bool lqfenable = false;   // typed characters open quick find
    std::string ctagname;     // the tag quick find searches
    std::string numtagname;   // ... when the first key is a digit
    bool lnonum = true;       // digits do not open quick find
    bool lnoalpha = false;    // letters do not open quick find
    std::string disfind;      // column positions that do not, as ",2,5,"
    bool dblclick_as_enter = false;
    bool mark_on_dbclick = false;
    bool nohighlight = false;
    bool add_shape = false;        // a backing panel behind the grid, in its colour
    std::string dynamicbackcolor;  // colour expression of unmarked rows
    std::string drag_source = "Rdragsprav";
    std::string drag_sprname;  // the page whose marks a drop copies
    /// The table (an alias of the grid's session) whose record number the
    /// row tracking follows; empty: the grid's own.
    std::string rn_alias;
    // Hooks of the grid's start, in this order, all optional (a hook of the
    // constructor cannot be a virtual method): before the selection is
    // made, after it, and last (the filter builder's grid fills my_init).
    std::function<void(qfgrid&)> befor_podbor;
    std::function<void(qfgrid&)> befor_init;
    std::function<void(qfgrid&)> my_init;
};

/// qfgrid: the selection grid.
class qfgrid : public _grid, public QuickFindTarget {
    Q_OBJECT
public:
    qfgrid(tables::Table& table, QfgridOptions options, QWidget* parent = nullptr);
    ~qfgrid() override;

    QfgridOptions& settings() { return options_; }
    /// The selection; nullptr when the grid has none.
    Selection* selection() { return selection_.get(); }
    /// p_dbf: the selection's scratch name; empty when there is none.
    const std::string& p_dbf() const { return p_dbf_; }
    bool is_filtered = false;
    std::string old_filter;
    bool mark_loc = false;
    bool hider_mflag = false;
    // Row tracking, after every change of row or column: the record number
    // of the current row of `rn_alias` (the grid's own table when empty),
    // and whether the last change moved to another row.
    uint32_t cur_recno = 0;
    bool row_change = true;

    // --- marking ---
    void p_mark(int step = 0);
    void all_mark(bool invert = false);
    void all_unmark(bool noRefresh = false);
    void filter_mark(bool showMarked);
    bool mark_find();
    bool mark_next();
    void hider_mark(bool clear = false);
    int group_mark(bool mark, const std::string& condition);
    void mark_1(bool mark);
    void mark_id(const values::Value& key, bool unmark = false);
    /// The "Подбор" menu's commands by code (1 p_mark, 2 all_unmark,
    /// 3 all_mark, 4 filter_mark, 5 mark_find, 6 mark_next); only a grid of
    /// this very class answers.
    void podbor(int code, const values::Value& argument = {});

    // --- queries ---
    bool is_podbor() const;
    int podbor_cnt() const;
    std::string get_keylist(const std::string& field = {}) const;
    std::string get_ptext();
    /// The selection table as a file: every key with its mark, in the order
    /// the keys were first marked, tagged on p_key and podbor, written anew
    /// in the working folder under the p_dbf name; its full name, or empty
    /// without a selection.  The grid erases the file when it goes.
    std::string get_mark_dbf();
    std::optional<values::Value> get_near_id() const;
    bool is_key_select(const values::Value& key) const;
    bool is_keyinpodbor(const values::Value& key) const;
    bool mark_locnear();

    // --- exchange ---
    /// Without a file: the key text to "tmp.txt" in the working folder; with
    /// one: a table of that name with p_key (and podbor with `withMarks`).
    bool copytotxt(const std::string& file = {}, bool withMarks = false);
    /// Marks every key of a key-text file (or of a table with p_key), then
    /// erases the file.
    int filfromtxt(const std::string& file, bool isTable = false);
    /// Appends the rows (p_key, podbor) of a table file, then erases it.
    int export_mark(const std::string& file);
    void set_dfilter(const std::string& condition);
    /// Parks the bindings (so the table can be made again) and takes them
    /// back, over the table of `alias` (empty: the one parked).
    void savecs();
    void restorecs(const std::string& alias = {});

    // --- QuickFindTarget ---
    bool quickFindEnabled() const override;
    int activeColumn() const override;
    std::string disabledColumns() const override { return options_.disfind; }
    bool refusesDigits() const override { return options_.lnonum; }
    bool refusesLetters() const override { return options_.lnoalpha; }
    void openQuickFind(QChar firstKey, bool digit) override;

protected:
    void whenEntered() override;
    void whenLeft() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void createpodbor();
    void applyFonts();
    void configureRows();
    void trackRow();
    bool keyOfCurrent(values::Value& key);
    void repaintMarks();
    template <class Visit>
    void eachListRow(Visit visit);
    std::string workFile(const std::string& name) const;

    QfgridOptions options_;
    std::unique_ptr<Selection> selection_;
    std::string p_dbf_;
    std::optional<size_t> keyField_;
    struct Parked {  // savecs: the bindings while the table is made anew
        tables::DataSession* session = nullptr;
        std::string alias;
        std::vector<ColumnInfo> columns;
        int width = 0;
    };
    std::unique_ptr<Parked> parkedBindings_;
    std::string markFile_;            // written by get_mark_dbf
    os::Vfs* markFileVfs_ = nullptr;  // where it was written
};

}  // namespace plat::framework
