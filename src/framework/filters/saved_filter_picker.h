#pragma once
// sortsel: the saved-filter picker of the filter dialog, a strip ("h+")
// with the list _combo1 ("Выбор сортировки") and the button _button1 "..."
// ("Открыть список сортировок").
//
// It lists the saved filters of the dialog's table (rows of `datasort`,
// open in the form's session, whose objectname is that table) and stands
// on the one marked default, else on the first.  The default is applied at
// once unless the list already keeps a filter of its own; choosing another
// applies that one.  Applying hands the saved rows text and selection text
// to onApply (the dialog clears its marks and restores both; the period
// stays).  The button opens the saved-filter list "datasort" with
// set_key(table, dialog window name); the picker reads its rows again when
// that list closes.

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/base_controls.h"
#include "framework/controls/service_button.h"
#include "framework/widgets/pickers.h"

namespace plat::framework {

class myform;

class sortsel final : public _container {
    Q_OBJECT
public:
    explicit sortsel(myform& form);

    /// Reads the saved filters of `table`; applies the default unless
    /// `noDefault` (sort_nodef).
    void start(const std::string& table, bool noDefault);
    /// Reads them again, standing on the same name when it is still there.
    void refresh_();

    std::function<void(const std::string& rowsText, const std::string& selectionText)> onApply;

    HoverCombo _combo1;
    srvbut _button1;

    struct Saved {
        std::string name;
        std::string rows;
        std::string selection;
        bool isDefault = false;
    };
    const std::vector<Saved>& saved() const { return saved_; }

private:
    /// The index of the default, or -1.
    int read();
    void choose();
    void openList();

    myform& form_;
    std::string table_;
    std::vector<Saved> saved_;
};

}  // namespace plat::framework
