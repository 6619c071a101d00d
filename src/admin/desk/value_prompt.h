#pragma once
// get_valu: the value prompt "Выберите значение ", one box labelled
// "Значение" for the value of a filter row.  Opened as get_valu(value,
// type): type 1 (character) gets a wide box that stretches with the
// window, any other a narrow one of the value's kind (a number, a date).
// "Выбор" or Enter stores what was typed and closes; closing in any other
// way hands back the value as last stored: there is no cancel.

#include <memory>

#include "framework/controls/field_boxes.h"
#include "framework/forms/modalform.h"

namespace plat::admin {

/// The value prompt (given name).
class get_valu final : public framework::modalform {
    Q_OBJECT
public:
    get_valu();
    ~get_valu() override;

    bool open(const core::OpenArguments& arguments) override;
    values::Value result() const override { return retvalue; }

    /// Enter or "Выбор": stores the edit in progress and closes.
    void save();

    values::Value retvalue;  // the value edited and handed back

protected:
    void commands(framework::dogr& registry) override;
    bool init2() override;

private:
    void store();
    std::unique_ptr<framework::FieldBox> box_;  // retval2 (type 1) or retval1
};

}  // namespace plat::admin
