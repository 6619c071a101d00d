#pragma once
// The running copy's side of the messages between workstations
// (services/messages.h): it looks for the messages addressed to its network
// user every few seconds on the clock (os::clock()) and shows each in a box
// that waits for its reader: who sent it, when, and the text.  A message is
// taken off the queue as it is shown, so each is read once, by one copy.
//
// The poll waits while the program is busy with the user (a box or a wait
// for a lock showing, `busy`), and never runs inside itself.  An error of
// the queue goes to the error handler once; the poll then stops.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "core/services/messages.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// How often the queue is read, in milliseconds of the clock.
inline constexpr int kMessagePollMillis = 3000;

struct MessagePollOptions {
    /// Finds the session registry and the queue beside it (the main session).
    tables::DataSession* session = nullptr;
    /// This copy's network user (the part of its workstation after "#").
    std::string user;
    int intervalMillis = kMessagePollMillis;
    /// True while the poll must not show anything.
    std::function<bool()> busy;
};

class MessagePoll {
public:
    /// Starts looking at the clock once a second (in real time) on a timer
    /// that lives beside `owner`, which must outlive the poll.
    MessagePoll(MessagePollOptions options, QObject* owner);

    /// Reads the queue when the interval has passed on the clock since the
    /// last reading, and shows each message; the number shown.
    int tick();
    bool stopped() const { return stopped_; }

    /// The box's text of one message.
    static std::string messageText(const Message& message);

private:
    MessagePollOptions options_;
    QTimer timer_;
    int64_t last_;
    bool inside_ = false;
    bool stopped_ = false;
};

}  // namespace plat::core
