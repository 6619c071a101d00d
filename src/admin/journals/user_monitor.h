#pragma once
// umonitor: the user monitor "Монитор пользователей", the sessions that the
// registry `reset` holds now (deleted rows stay hidden), each with its
// picture: the copy's own session (im2), a live one (im1), or one whose
// copy no longer runs (im3, drawn red) and awaits the recovery at a later
// start.  The registry is opened a second time in the form's own data
// session and probed once, when the form loads (session_probe.h).
//
// Messages go to the network name of a row's computer through the
// message queue (core/services/messages.h): "Послать сообщение" (F3) to
// the current row, "Послать сообщение всем" (F4) to every row shown, the
// copy's own and the dead ones included.  The text is asked for in a box
// that answers an empty text by itself after 20 seconds; an empty text
// sends nothing.  A recipient the queue refuses is told with its status,
// in a box that waits for its reader, before the next one is tried.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "framework/forms/myform.h"

namespace plat::tables {
class Table;
}
namespace plat::framework {
class qfgrid;
}

namespace plat::admin::journals {

/// How long the message box waits for a text, in milliseconds.
inline constexpr int kMessageTimeoutMillis = 20000;

/// The user monitor (given name).
/// The right to open the monitor.
inline constexpr int kMonitorRight = 230;

class umonitor final : public framework::myform {
    Q_OBJECT
public:
    umonitor();
    ~umonitor() override;

    /// sendmessage: to the current row's user, or with `lalluser` to the
    /// users of every row.
    void sendmessage(bool lalluser = false);
    /// get_icon: the picture of a record of `reset`.
    std::string get_icon(uint32_t nrecord) const;
    /// bad_exit: the records whose lock the probe could take.
    const std::set<uint32_t>& bad_exit() const { return badExit_; }
    framework::qfgrid& datalist() { return *grid_; }

    /// The input box: (prompt, title, time-out in ms) gives the typed text,
    /// empty when cancelled or timed out.  Tests answer it themselves.
    std::function<std::string(const std::string&, const std::string&, int)> askText;

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;

private:
    void exportList();

    tables::Table* reset_ = nullptr;
    std::set<uint32_t> badExit_;
    std::unique_ptr<framework::qfgrid> grid_;
};

}  // namespace plat::admin::journals
