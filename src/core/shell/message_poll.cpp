/*
 * Reads the message queue from a timer and shows what it finds, box after box. Each timeout calls
 * tick(), which returns 0 unless a reading is allowed and the interval has passed. A failed
 * reading stops the timer for good.
 */
#include "core/shell/message_poll.h"

#include "core/errors/error_handler.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"

namespace plat::core {

namespace {

constexpr int kLookMillis = 1000;  // how often the clock is looked at
const char* const kTitle = "Сообщение";

}  // namespace

// last_ starts at the present moment, so the first reading waits one full interval after
// construction.
MessagePoll::MessagePoll(MessagePollOptions options, QObject* owner)
    : options_(std::move(options)), last_(os::clock().monotonicMillis()) {
    timer_.setParent(owner);
    timer_.setObjectName("messagePoll");
    timer_.setInterval(kLookMillis);
    QObject::connect(&timer_, &QTimer::timeout, owner, [this] { tick(); });
    timer_.start();
}

std::string MessagePoll::messageText(const Message& message) {
    std::string text = "Сообщение от " + (message.from.empty() ? "?" : message.from);
    if (!message.sent.isEmpty()) text += "\nотправлено " + message.sent.toString();
    return text + "\n\n" + message.text;
}

int MessagePoll::tick() {
    if (stopped_ || inside_ || !options_.session) return 0;
    if (options_.busy && options_.busy()) return 0;
    const int64_t now = os::clock().monotonicMillis();
    // With last_ at 10000 and an interval of 3000, a tick at 12000 returns and one at 13000 reads.
    if (now - last_ < options_.intervalMillis) return 0;
    last_ = now;
    // Makes a tick that the timer fires while a box shows return at once.
    inside_ = true;
    int shown = 0;
    std::vector<Message> messages;
    const CommandOutcome read = runCommand(
        "Сообщения", [&] { messages = receiveMessages(*options_.session, options_.user); });
    if (read != CommandOutcome::Done) {
        stopped_ = true;
        timer_.stop();
    }
    for (const Message& message : messages) {
        Alert box;
        box.text = messageText(message);
        box.icon = AlertIcon::Information;
        box.title = kTitle;
        box.timeoutSeconds = -1;  // waits for its reader
        alert(box);
        ++shown;
    }
    inside_ = false;
    return shown;
}

}  // namespace plat::core
