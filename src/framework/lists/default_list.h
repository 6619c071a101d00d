#pragma once
// default_list: a list of saved settings of which one is the default (the
// presets of a form, the saved filters of a table).  A double click edits
// the row; F5 "По умолчанию" makes the current row the default; the
// standard New, Copy, Edit, Del and Close; the workbook button exports the
// list.  What "the default" means is the subclass's set_def.

#include <string>

#include "framework/lists/datagrid.h"

namespace plat::framework {

class default_list : public datagrid {
    Q_OBJECT
public:
    /// set_def: row `id` becomes the default (or stops being it).
    virtual void set_def(const values::Value& id) = 0;

protected:
    /// `defaultMessage`: what the F5 command says it does.
    default_list(ListOptions options, std::string defaultMessage);

    bool befor_init() override;
    void commands(dogr& registry) override;
    void print_report() override;
    /// The key (`id`) of the current row; empty at the end of the list.
    values::Value currentId();

private:
    std::string defaultMessage_;
};

}  // namespace plat::framework
