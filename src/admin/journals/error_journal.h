#pragma once
// egurnal: the error journal "Журнал регистрации  ошибок", the rows that the
// error handler writes into the error log `errinfo`, newest last; the list
// opens on the newest.  The four long texts of a row (call stack, memory,
// objects, status) open from their "..." cells in the text viewer
// (text_viewer.h), one viewer for all.  The journal only reads: the log is
// opened read-only, and nothing the viewer shows is written back.  The
// selection dialog offers the users page, matched on the row's user.

#include "framework/lists/datagrid.h"

namespace plat::admin::journals {

/// The error journal (given name).
class egurnal final : public framework::datagrid {
    Q_OBJECT
public:
    egurnal();
    ~egurnal() override;

    /// The long text of the current row: 0 the call stack, 1 memory, 2
    /// objects, 3 status; opened in the viewer.
    void showText(int which);
    /// The viewer's caption of that text for the current row.
    std::string textCaption(int which);

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void print_report() override { export_to_xls(); }
};

}  // namespace plat::admin::journals
