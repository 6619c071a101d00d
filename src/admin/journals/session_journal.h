#pragma once
// ugurnal: the session journal "Журнал регистрации ", every session the
// registry `reset` has ever held: clean exits (deleted, with an exit time),
// abnormal ends that the recovery removed (deleted, without an exit time;
// drawn red), sessions registered now and those left by a copy that
// ended without a clean exit and await the recovery (not deleted).
//
// The registry is opened a second time, read-only, in the form's own data
// session, which shows deleted rows; the first column carries the
// deletion mark.  "Показать все" (F3) shows every row, "Красные строки"
// (F4) only the red ones; the list starts with every row.  Nothing is
// created, copied, edited or deleted here; the print button exports the
// list to a workbook.

#include <memory>

#include "framework/lists/datagrid.h"

namespace plat::admin::journals {

/// The session journal (given name).
class ugurnal final : public framework::datagrid {
    Q_OBJECT
public:
    ugurnal();
    ~ugurnal() override;

    /// showall: every registration.
    void showall();
    /// showbad: the registrations that ended abnormally.
    void showbad();
    /// Whether the list shows only the abnormal ends.
    bool showsBad() const { return bad_; }
    /// A row of `reset` (record number) that is drawn red: deleted, and no
    /// exit time.
    bool isRed(uint32_t recno);

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void print_report() override { export_to_xls(); }
    void unload() override;

private:
    bool bad_ = false;
    /// A cursor of its own for the colours, so that painting never moves
    /// the list's pointer.
    std::unique_ptr<tables::Table> look_;
};

}  // namespace plat::admin::journals
