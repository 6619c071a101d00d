#pragma once
// What the core asks of the user interface: the message box, the status bar
// and the progress window of long runs.  The framework installs the real
// ones when the main window exists; until then, and in tests, a silent or a
// recording implementation stands in.  Code that includes no widget header
// reports to the user through these calls only.
//
// The wait for a lock (services/lock_wait.h) asks here too: the silent
// interaction shows nothing and pauses the retry interval; the shell's
// shows a small window that keeps the program painting and offers a way
// out.

#include <string>

namespace plat::core {

enum class AlertIcon { None, Stop, Question, Exclamation, Information };

/// One message box: the text (lines separated by "\n"), an icon, Yes/No or
/// OK buttons, the default button (1 or 2), the title and the time-out after
/// which the box closes by itself with its default answer (0: the default
/// 30 seconds; below 0: none, the box waits for its answer).
struct Alert {
    std::string text;
    AlertIcon icon = AlertIcon::Exclamation;
    bool yesNo = false;
    int defaultButton = 1;
    std::string title;
    int timeoutSeconds = 30;
};

/// The answers of the box that offers to end the program, run the failed
/// command again or go on.
enum class ErrorChoice { Abort, Retry, Ignore };

/// The Abort/Retry/Ignore box of an unexpected error: the text, with Retry
/// as the default button; the time-out answers Ignore.
struct ErrorBox {
    std::string text;
    std::string title = "Ошибка программы";
    AlertIcon icon = AlertIcon::Exclamation;
    ErrorChoice defaultChoice = ErrorChoice::Retry;
    int timeoutSeconds = 15 * 60;
};

/// The pause between two tries of a lock that the code waits for, in
/// milliseconds.
inline constexpr int kLockRetryMillis = 100;

class Interaction {
public:
    virtual ~Interaction() = default;
    /// Shows the box modally; true only for Yes.
    virtual bool alert(const Alert& message) = 0;
    /// The main window's status bar; empty text clears it.
    virtual void status(const std::string& text) = 0;
    /// The progress window: opened with a total and a caption, advanced with
    /// the step reached and a line of text, closed.
    virtual void progressStart(int total, const std::string& caption) = 0;
    virtual void progressStep(int step, const std::string& text) = 0;
    virtual void progressEnd() = 0;
    /// Shows the error box modally.  The default answers as its time-out
    /// would, without showing anything.
    virtual ErrorChoice errorBox(const ErrorBox& box);
    /// One pause of a wait for a lock, after the `attempt`-th failed try
    /// (1, 2, ...) of what `what` names ("Ожидаю блокировки ...").  True to
    /// try again, false when the user gave up.  The default shows `what` in
    /// the status bar, sleeps kLockRetryMillis and never gives up.
    virtual bool waitForLock(const std::string& what, int attempt);
    /// The wait is over (the lock was taken or the wait given up).  The
    /// default clears the status bar.
    virtual void lockWaitEnded();
};

/// The interaction in use; a silent one (every alert answered No) until one
/// is installed.
Interaction& interaction();
/// Installs another; nullptr restores the silent one.  The caller keeps it
/// alive while installed.
void setInteraction(Interaction* ui);

/// Shorthands.
bool alert(const std::string& text, AlertIcon icon = AlertIcon::Exclamation);
bool alert(const Alert& message);

}  // namespace plat::core
