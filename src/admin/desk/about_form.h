#pragma once
// myinfo: the About-style window "О программе".  Opened as myinfo(name)
// it is captioned "О программе " and the name, which a greyed label shows
// too; beside a picture stand the credits, the developer's mail address
// (highlighted under the pointer, a click does nothing) and a greyed
// "О системе..." without an action.  Only its "OK" button closes it.

#include <QLabel>

#include "framework/controls/base_controls.h"
#include "framework/forms/modalform.h"

namespace plat::admin {

/// A label that takes its highlight colour while the pointer is over it.
class MailLabel final : public framework::_label {
    Q_OBJECT
public:
    explicit MailLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPalette normal_;
};

/// The About-style window (given name).
class myinfo final : public framework::modalform {
    Q_OBJECT
public:
    myinfo();

    bool open(const core::OpenArguments& arguments) override;
    /// The "OK" button: the one way out.
    void ok();

protected:
    void commands(framework::dogr& registry) override;
    void closeEvent(QCloseEvent* event) override;

private:
    framework::_image picture_;
    framework::_label name_;
    framework::_label credit1_{"Разработка: группа сопровождения программы"};
    framework::_label credit2_{"Распространение и поддержка: отдел внедрения"};
    MailLabel mail_{"support@plat-por.example"};
    framework::_label system_{"О системе..."};
    bool closing_ = false;
};

}  // namespace plat::admin
