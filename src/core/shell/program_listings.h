#pragma once
// What the running program gives the error log besides the stack
// (errors/listings.h): the application object's state and the screen
// properties as its variables, the main data session in the status, and the
// active form with its focused control as the objects.  The start road
// keeps one ProgramListings while the application object and the main
// window live; dropping it removes the providers.
//
// The active form is the modal window in front, else the form active in the
// main window, else another active window of the program (not the main
// window itself); none of them: no objects.  A form is listed with its Qt
// properties (those that read as a number, a logical or a text) and its
// dynamic ones; a password box is listed with stars.

#include <QWidget>
#include <vector>

#include "core/errors/listings.h"

namespace plat::core {

class aplication;
class MainWindow;

class ProgramListings {
public:
    ProgramListings(aplication& app, MainWindow& window);

private:
    std::vector<Listing> listings_;
};

/// The application object's state, as the log lists it.
std::vector<ListedValue> applicationState(const aplication& app);
/// `form` and the control that has its focus; empty for nullptr.
std::vector<ListedObject> formObjects(const QWidget* form);
/// The form that is active now in `window`'s program, or nullptr.
QWidget* activeForm(MainWindow& window);

}  // namespace plat::core
