/*
 * Passes messages between running copies through a shared table beside the session registry.
 * Send_Message checks the registry for a live session of the user, then opens or creates the queue
 * and appends a row. receiveMessages takes the user's rows under record locks, marks them deleted
 * and, if it took any, tries to pack the file. Both open the queue in a session of their own, so
 * it is closed again when they return. User names are compared through userKey on both sides.
 */
#include "core/services/messages.h"

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "core/services/data_utilities.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using values::Value;
namespace dbf = tables::dbf;

constexpr int kUserWidth = 40;

using values::trimmedText;

// Names are cut to the width of the stored column before comparing, so a longer name still matches
// its shortened copy in the queue; case is ignored.
std::string userKey(std::string_view user) {
    return values::toUpper(fitText(user, kUserWidth));
}

// "PC1#clerk" gives "clerk"; a text without "#" gives an empty name.
std::string userOf(const std::string& compInfo) {
    const size_t hash = compInfo.find('#');
    return hash == std::string::npos ? std::string() : compInfo.substr(hash + 1);
}

std::optional<std::string> queuePath(tables::DataSession& session) {
    const std::optional<std::string> registry = session.findFile("reset");
    if (!registry) return std::nullopt;
    return os::joinPath(os::parentOf(*registry), "messages.dbf");
}

/// The queue as it stands.  The copy that makes it writes its memo file
/// after its table: an opening that finds the queue half made waits for it.
tables::Table& openMadeQueue(tables::DataSession& own, const std::string& path) {
    // Up to 40 pauses of 50 ms, about 2 seconds in all; if the last try fails too, the format
    // error passes on to the caller.
    constexpr int kWaits = 40, kWaitMillis = 50;
    for (int wait = 0;; ++wait) {
        try {
            return own.open(path, {.exclusive = false});
        } catch (const tables::FormatError&) {
            if (wait == kWaits) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMillis));
        }
    }
}

tables::Table& openQueue(tables::DataSession& own, const std::string& path) {
    // The file may appear between this check and the creation below; the handler then opens the
    // other copy's queue, and rethrows only when there is still no file.
    if (own.vfs().exists(path)) return openMadeQueue(own, path);
    tables::CreateOptions options;
    options.fields = {{.name = "TO_USER", .type = dbf::FieldType::Character, .width = kUserWidth},
                      {.name = "FROM_COMP", .type = dbf::FieldType::Character, .width = 60},
                      {.name = "SENT", .type = dbf::FieldType::DateTime, .width = 8},
                      {.name = "TEXT", .type = dbf::FieldType::Memo, .width = 4}};
    options.open.exclusive = false;
    try {
        return own.create(path, options);
    } catch (const tables::TableError&) {
        // Another copy created it a moment ago.
        if (own.vfs().exists(path)) return openMadeQueue(own, path);
        throw;
    }
}

/// Takes the rows for `wanted` off the queue into `messages`; true when it
/// took any.
bool takeMessages(tables::Table& queue, const std::string& wanted, std::vector<Message>& messages) {
    bool took = false;
    for (queue.goTop(); !queue.eof(); queue.skip()) {
        if (userKey(trimmedText(queue.value("to_user"))) != wanted) continue;
        const uint32_t recno = queue.recno();
        if (!queue.lockRecord(recno)) continue;  // another copy of this user shows it
        // The row is read again under its lock, because another copy may have taken the message
        // between the first read and the lock; the deleted mark then keeps it from being shown
        // twice.
        queue.go(recno);
        if (!queue.isDeleted()) {
            const Value& sent = queue.value("sent");
            messages.push_back({trimmedText(queue.value("from_comp")),
                                sent.isDateTime() ? sent.dateTime() : values::DateTime(),
                                queue.value("text").isText() ? queue.value("text").text() : ""});
            queue.markDeleted();
            took = true;
        }
        queue.unlockRecord(recno);
    }
    return took;
}

/// Removes the rows already shown, when nobody else has the queue open at
/// this moment; otherwise a later poll does it.
void packQueue(os::Vfs& vfs, const std::string& path) {
    // Packing needs the table exclusively. A conflict is harmless: the rows stay marked as deleted
    // and are skipped until a later pack removes them.
    tables::DataSession sole(vfs);
    try {
        sole.open(path, {.exclusive = true}).pack();
    } catch (const tables::ConflictError&) {
        // In use by a sender or another receiver just now.
    }
}

}  // namespace

int Send_Message(tables::DataSession& session, const std::string& text, const std::string& user,
                 const std::string& from) {
    const std::optional<std::string> registry = session.findFile("reset");
    if (!registry) return 2;
    tables::DataSession own(session.vfs());
    tables::Table& reset = own.open(*registry, {.alias = "reset", .readOnly = true});
    bool running = false;
    const std::string wanted = userKey(user);
    // A registry row counts as running when its record lock cannot be had, that is, while someone
    // holds it. A row left behind without a lock does not count.
    for (reset.goTop(); !reset.eof() && !running; reset.skip())
        running = userKey(trimmedText(reset.value("comp_info")).empty()
                              ? std::string()
                              : userOf(trimmedText(reset.value("comp_info")))) == wanted &&
                  !reset.canLockRecord(reset.recno());
    // Registry rows without a user part yield an empty name, which would match an empty `user`;
    // the second test stops that.
    if (!running || wanted.empty()) return 1;
    tables::Table& queue = openQueue(own, *queuePath(session));
    queue.append(std::array{tables::Assignment{"to_user", Value(fitText(user, kUserWidth))},
                            tables::Assignment{"from_comp", Value(fitText(from, 60))},
                            tables::Assignment{"sent", Value(os::clock().now())},
                            tables::Assignment{"text", Value(text)}});
    return 0;
}

std::vector<Message> receiveMessages(tables::DataSession& session, const std::string& user) {
    std::vector<Message> messages;
    const std::optional<std::string> path = queuePath(session);
    if (!path || !session.vfs().exists(*path)) return messages;
    bool took = false;
    {
        // This scope closes the receiver's own shared opening before packQueue runs; left open, it
        // would stand in the way of the exclusive one.
        tables::DataSession own(session.vfs());
        tables::Table& queue = openMadeQueue(own, *path);
        took = takeMessages(queue, userKey(user), messages);
    }
    if (took) packQueue(session.vfs(), *path);
    return messages;
}

}  // namespace plat::core
