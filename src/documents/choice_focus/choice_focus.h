#pragma once
// Where the keyboard stands after a choice from a chooser.  A document's
// edit form that opened the partner list as a chooser gets the keys back
// when the list closes; the window system then gives its sub-window the
// focus it had when the chooser opened, and that may come after the choice
// was taken.  ChoiceFocus gives the keys to the control that is to have
// them, and again a few times in the moments that follow, until the user
// types a key.
//
// It also lets the form's start control have the keys only when the form
// first opens: a form shown again (a sub-window restored after a chooser)
// keeps the keys where the user left them.
//
//     ChoiceFocus focus_{*this};
//     ... after a choice: focus_.give(lookup.button());

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace plat::framework {
class myform;
}

namespace plat::documents {

class ChoiceFocus final : public QObject {
    Q_OBJECT
public:
    explicit ChoiceFocus(framework::myform& form);
    /// Gives `control` the keys now and while the form's window settles.
    void give(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    framework::myform& form_;
    QPointer<QWidget> wanted_;
    QElapsedTimer given_;
};

}  // namespace plat::documents
