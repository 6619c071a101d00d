#pragma once
// lighttxt: a label that lights up under the pointer (its caption in
// hl_color, RGB 255, 0, 255, until the pointer leaves and the caption's own
// colour comes back), with a hand pointer, and that can open the mail
// program on an address.  Its default caption is "О системе..." with the
// first letter as its access key; instances give their own.

#include <QColor>
#include <string>

#include "framework/controls/base_controls.h"
#include "platform/values/value.h"

namespace plat::framework {

class lighttxt : public _label {
    Q_OBJECT
public:
    explicit lighttxt(QWidget* parent = nullptr, const QString& caption = "&О системе...");

    QColor hl_color{255, 0, 255};
    /// The caption's colour parked while the pointer is over the label.
    QColor savecolor;

    /// Opens the mail program on the address: false when it is not a text
    /// or is empty; otherwise the address, trimmed and with "mailto:" in
    /// front unless it holds that already (in any case), goes to the
    /// desktop, and the result is ShExecute's (1 opened, 0 refused).
    values::Value sendmail(const values::Value& tcAddress);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool lit_ = false;
};

/// The address as sendmail hands it on ("mailto:" added when missing).
std::string mailAddress(std::string_view address);

}  // namespace plat::framework
