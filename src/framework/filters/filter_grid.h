#pragma once
// _filtbrow: the grid of filter rows on the first page "Условия" of the
// filter dialog.
//
// Nine columns: "N " (the row number; typing one moves the row to its
// place), the connector "И"/"ИЛИ", an opening bracket "{", "Графа отбора"
// (the fields of the field dictionary by caption), "не", "Условие" (the
// conditions of the field's type, or its value list), "Значение" (typed for
// character, numeric and date fields without a value list whose condition
// is not "Пустое", with the field's input mask), the value prompt "..." and
// a closing bracket "}".  A cell is edited from the keyboard: F2, Enter or
// typing opens its editor, arrows choose, Enter stores; on "..." Enter or
// Space opens the value prompt.
//
// get_filter makes the condition (filter_condition.h) and puts the rows
// text on the clipboard, whatever the outcome.

#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "framework/filters/filter_condition.h"
#include "framework/filters/filter_fields.h"
#include "framework/filters/filter_rows.h"

namespace plat::framework {

class FilterRowsModel;

class _filtbrow : public QTableView {
    Q_OBJECT
public:
    explicit _filtbrow(QWidget* parent = nullptr);
    ~_filtbrow() override;

    /// my_init: the fields the rows may name (their value lists become the
    /// condition lists of those fields).
    void my_init(FilterFields fields);
    const FilterFields& fields() const;
    /// The period terms get_filter adds.
    FilterPeriod period;

    /// The condition; the rows text goes on the clipboard.  Unbalanced
    /// brackets are told here ("Нарушен баланс скобок !!!").
    BuiltCondition get_filter(bool find = false);
    /// Replaces every row by those of the text; an empty text changes
    /// nothing.
    void restfromvar(const std::string& rowsText, bool noRefresh = false);
    void ins_line();
    void del_line();
    /// After "Удалить все строки ?".
    void zap_list();

    /// One comparison (filter_condition.h); its value goes into `values`.
    Znak get_znak(const std::string& reference, const std::string& value, int condition,
                  FilterFieldType type, ConditionValues& values) const;
    std::string getcc(const std::string& id) const;
    std::string getvcc(const std::string& id) const;
    std::string getvim(const std::string& id) const;

    const std::vector<FilterRow>& rows() const;
    /// The rows text of the rows as they stand.
    std::string rowsText() const;

    /// The columns, by display position less one.
    enum Column { Npp, Connector, Open, Field, Not, Condition, Value, Prompt, Close, kColumns };

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prompt(int row);
    void refocus();
    FilterRowsModel* model_;
};

}  // namespace plat::framework
