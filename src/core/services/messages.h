#pragma once
// Messages between the running copies: a table `messages` beside the
// session registry `reset` holds one row per message not yet shown, for a
// network user name (the part of a session's `comp_info` after "#").  Each
// running copy polls for the rows addressed to its user (the shell's
// message poll), shows them and deletes them; once nobody else has the
// queue open, the copy that took messages packs it, so that the file holds
// only what waits to be shown.  The table is created when the first message
// is sent.

#include <string>
#include <vector>

#include "platform/values/date.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

struct Message {
    /// The sender's workstation, "machine#user".
    std::string from;
    values::DateTime sent;
    std::string text;
};

/// Send_Message: queues `text` for the network user `user`.  0 when it was
/// queued; 1 when no running session of that user is in the registry (then
/// nothing is queued); 2 when the registry cannot be found.  The registry
/// is found through `session`'s search path and read in a session of its
/// own, so this copy's own row counts as running.
int Send_Message(tables::DataSession& session, const std::string& text, const std::string& user,
                 const std::string& from);

/// The messages queued for `user` (oldest first); each is taken off the
/// queue.  Empty when there are none or no queue exists yet.
std::vector<Message> receiveMessages(tables::DataSession& session, const std::string& user);

}  // namespace plat::core
