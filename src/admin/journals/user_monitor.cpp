/*
 * Shows the registered sessions with a picture of their state and sends messages to one or all of
 * them. opendata opens the registry and probes it once; the resulting set badExit_ then decides
 * both the red colour and the picture. befor_init builds the grid on that table, so it needs
 * opendata to have run. sendmessage waits in a prompt while events go on being handled, and
 * therefore checks that the monitor and its table still exist before it continues.
 */
#include "admin/journals/user_monitor.h"

#include <QInputDialog>
#include <QPointer>
#include <QTimer>

#include "admin/journals/session_probe.h"
#include "admin/journals/session_rows.h"
#include "core/app/application.h"
#include "core/services/messages.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/lists/grid_export.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {

umonitor::umonitor() : myform({.name = "umonitor", .caption = "Монитор пользователей"}) {
    // The prompt is held in a replaceable function that returns the typed text, or an empty string
    // when the box is cancelled, times out or disappears. The caller needs no other sign to know
    // that there is nothing to send.
    askText = [this](const std::string& prompt, const std::string& title, int timeout) {
        // The monitor may go while the box waits, and takes the box along.
        QPointer<QInputDialog> box = new QInputDialog(this);
        box->setWindowTitle(QString::fromStdString(title));
        box->setLabelText(QString::fromStdString(prompt));
        box->setInputMode(QInputDialog::TextInput);
        box->setMinimumWidth(440);
        // The timeout closes the box as Cancel would. With the box as its context, the timer does
        // nothing if the box is deleted earlier.
        QTimer::singleShot(timeout, box, &QDialog::reject);
        const bool accepted = box->exec() == QDialog::Accepted;
        // exec runs its own event loop, in which the monitor can be deleted together with its
        // child box. The QPointer is null then, and neither the box nor the monitor may be
        // touched.
        if (!box) return std::string();
        const std::string text = accepted ? box->textValue().toStdString() : std::string();
        delete box;
        return text;
    };
    methods({{"sendmessage",
              [this](const std::vector<values::Value>& a) {
                  // Only a logical true as the first argument addresses all users; no argument, or
                  // one of another type, means the current row.
                  sendmessage(!a.empty() && a[0].isLogical() && a[0].logical());
                  return values::Value(true);
              }},
             {"get_icon", [this](const std::vector<values::Value>& a) {
                  // Anything but a number is turned into record 0, which is never taken for the
                  // own row.
                  const bool number = !a.empty() && a[0].isNumber();
                  return values::Value(
                      get_icon(number ? static_cast<uint32_t>(a[0].number().toInt64()) : 0));
              }}});
}

umonitor::~umonitor() = default;

// The probe runs before the grid exists, while nothing else depends on the table's position,
// because it walks through all rows. Painting later looks only into the finished set and tries no
// locks.
bool umonitor::opendata() {
    reset_ = &session().open("reset", {.alias = "reset", .exclusive = false});
    badExit_ = probeDeadSessions(*reset_);
    reset_->goTop();
    setMainAlias(reset_->alias());
    return true;
}

// The application's own record number is passed along, so this copy's row gets its own picture
// whatever the probe found.
std::string umonitor::get_icon(uint32_t nrecord) const {
    return sessionIcon(nrecord, app().res_rn, badExit_);
}

bool umonitor::befor_init() {
    // The right is checked before anything is built; without it the form is refused and grid_
    // stays empty.
    if (deniedRight(kMonitorRight)) return false;
    framework::QfgridOptions options{
        .grid = {
            .name = "datalist",
            .columns =
                {{.source = "", .caption = "", .width = 24, .name = "picture", .sortable = false},
                 {.source = "tstart", .caption = "Начало работы", .width = 125, .name = "tstart"},
                 {.source = "fio", .caption = "Имя оператора", .width = 140, .name = "fio"},
                 {.source = "pathstr", .caption = "Профиль", .width = 130, .name = "pathstr"},
                 {.source = "comp_info",
                  .caption = "Компьютер",
                  .width = 220,
                  .name = "comp_info"}},
            .path = "umonitor.datalist"}};
    // The grid has two owners, the unique_ptr and its Qt parent. The member is destroyed first and
    // the grid then leaves its parent's list of children, so it is deleted once.
    grid_ = std::make_unique<framework::qfgrid>(*reset_, std::move(options), this);
    grid_->setStatusTip("Монитор пользователей");
    // The 5 counts from one: comp_info is the fifth column above, so the tag must follow when
    // columns are added before it.
    framework::setComment(*grid_, "v:h:c5:");  // the computer's column takes the width
    // No deletion mark is asked for here. The picture column is looked up by name, so moving it in
    // the list above does not misplace the icons.
    grid_->setItemDelegate(
        new SessionRows(*grid_, {.red = [this](uint32_t r) { return badExit_.count(r) > 0; },
                                 .picture = [this](uint32_t r) { return get_icon(r); },
                                 .pictureColumn = grid_->columnIndex("picture")}));
    // The height is twelve times that of a row, so it follows the row height in use.
    grid_->setMinimumSize(660, grid_->rowHeightPixels() * 12);
    grid_->rows().refresh();
    grid_->showCurrent();
    arrange(framework::Column{*grid_});
    start_control = grid_.get();
    return true;
}

// F3 writes to the user of the current row, F4 to all of them; both end in sendmessage and differ
// only in its argument.
void umonitor::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .message = "Закрыть",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     .buttonCaption = "Закрыть"});
    registry.setkey({.pad = "Послать сообщение",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Послать сообщение",
                     .command = framework::Command("sendmessage()", [this] { sendmessage(); }),
                     .button = true,
                     .buttonCaption = "Сообщение"});
    registry.setkey(
        {.pad = "Послать сообщение всем",
         .key = "F4",
         .keyInfo = "F4",
         .message = "Послать сообщение всем пользователям",
         .command = framework::Command("sendmessage(.T.)", [this] { sendmessage(true); }),
         .button = true,
         .buttonCaption = "Сообщение всем"});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "В Excel",
                     .key = "Ctrl+F7",
                     .keyInfo = "Ctrl+F7",
                     .message = "Экспорт списка в Excel",
                     .tooltip = "Экспорт списка в Excel",
                     .command = framework::Command("export_to_xls()", [this] { exportList(); }),
                     .button = true,
                     .icon = "excel.bmp"});
}

// The exporter is fetched at the moment of use, and a null pointer means that the program has
// none; the user is told so instead of the key doing nothing.
void umonitor::exportList() {
    if (framework::GridExport* exporter = framework::gridExport())
        exporter->print_grid(*this, *grid_, {});
    else
        core::alert("Экспорт списка в Excel в этой программе не установлен");
}

// Sends one text to the user of the current row or to the users of all rows. The current record is
// noted before the prompt opens, so a single message goes to the user named in the title even if
// the pointer moves meanwhile. At the end the pointer returns to that record.
void umonitor::sendmessage(bool lalluser) {
    tables::Table& reset = *reset_;
    // 0 stands for "no current row": a single message then has nobody to go to, and the list goes
    // to its top at the end.
    const uint32_t remembered = reset.eof() ? 0 : reset.recno();
    const std::string title =
        std::string("Отсылка сообщения ") +
        (lalluser ? "всем пользователям" : values::trimmedText(reset.value("fio")));
    const QPointer<umonitor> self(this);
    const auto ask = askText;  // outlives the monitor, should it go meanwhile
    const std::string text =
        values::trimBlanks(ask("Введите сообщение", title, kMessageTimeoutMillis));
    // The monitor may have been closed, or even deleted, while the prompt
    // waited; its tables went with it, and nothing is sent.
    if (!self || session().find("reset") != reset_) return;
    if (!text.empty()) {
        // The record numbers are gathered before the first message goes out, and each row is then
        // reached by its number. The loop thus does not depend on where the pointer stands after a
        // message or an alert.
        std::vector<uint32_t> rows;
        if (lalluser) {
            for (reset.goTop(); !reset.eof(); reset.skip()) rows.push_back(reset.recno());
        } else if (remembered) {
            rows.push_back(remembered);
        }
        const std::string from = app().workstation();
        for (uint32_t r : rows) {
            // A record that can no longer be reached is passed over, and the remaining ones still
            // get their message.
            if (!reset.go(r)) continue;
            const std::string to = messageRecipient(values::trimmedText(reset.value("comp_info")));
            // Any status but 0 is reported with the recipient's name, and the loop goes on to the
            // next row: of three recipients, a failure at the second does not stop the third.
            const int status = core::Send_Message(session(), text, to, from);
            if (status != 0)
                core::alert({.text = "Код возврата (" + to + ") :" + std::to_string(status),
                             .icon = core::AlertIcon::Information,
                             .timeoutSeconds = -1});
        }
    }
    // This runs for an empty text as well, so a cancelled prompt also leaves the list on the row
    // it started from.
    if (remembered)
        reset.go(remembered);
    else
        reset.goTop();
    grid_->showCurrent();
}

}  // namespace plat::admin::journals
