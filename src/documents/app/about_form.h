#pragma once
// info: the About box.  It names the program and its version, credits the
// project that makes it and names the report generator the program really
// has: its own banded one.  The credit and the generator's name light up
// under the pointer; they would open a mail or a web page at an address,
// and the program carries none, so a click does nothing.  Esc or "Оk"
// closes it.

#include <QLabel>
#include <string>

#include "framework/controls/base_controls.h"
#include "framework/forms/modalform.h"
#include "framework/widgets/light_label.h"

namespace plat::documents {

/// A label that lights up under the pointer and opens `address` when
/// clicked: a web page when it begins with "http", otherwise a new message
/// in the mail program (sendmail); an empty address makes the click do
/// nothing.
class HoverLabel final : public framework::lighttxt {
    Q_OBJECT
public:
    HoverLabel(const QString& text, std::string address, QWidget* parent = nullptr);
    /// Opens the address; false for an empty one or when the system refuses.
    bool open();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string address_;
};

/// The About box (given name).
class info final : public framework::modalform {
    Q_OBJECT
public:
    info();

protected:
    void commands(framework::dogr& registry) override;

private:
    framework::_label version_;
    HoverLabel credit_;
    framework::_image picture_;
    framework::_label generatorCaption_;
    HoverLabel generator_;
    framework::_label generatorCredit_;
};

}  // namespace plat::documents
