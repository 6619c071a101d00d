#pragma once
// What the core asks of the user interface: the message box, the status bar
// and the progress window of long runs.  The framework installs the real
// ones when the main window exists; until then, and in tests, a silent or a
// recording implementation stands in.  Code that includes no widget header
// reports to the user through these calls only.

#include <string>

namespace plat::core {

enum class AlertIcon { None, Stop, Question, Exclamation, Information };

/// One message box: the text (lines separated by "\n"), an icon, Yes/No or
/// OK buttons, the default button (1 or 2), the title and the time-out after
/// which the box closes by itself with its default answer.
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
