#pragma once
// The report-kind chooser of the variant form: a drop-down list of the rows
// of `rpt_id`, each shown by its name and number (columns 100 and 30 wide),
// bound to a numeric field that holds the chosen kind's number.  A number
// that no row has shows as no choice and is kept until the user chooses.

#include <string>

#include "framework/controls/bound_control.h"
#include "framework/controls/choice_controls.h"

class QStandardItemModel;

namespace plat::tables {
class Table;
}

namespace plat::reporting {

class KindChooser final : public framework::_combo, public framework::BoundControl {
    Q_OBJECT
public:
    KindChooser(const framework::Place& place, std::string source,
                framework::ControlOptions options = {});

    /// Fills the list from the catalogue, in its order of kinds.
    void load(tables::Table& kinds);

    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    QWidget& widget() override { return *this; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int indexOf(const values::Value& kind) const;
    QStandardItemModel* rows_;
};

}  // namespace plat::reporting
