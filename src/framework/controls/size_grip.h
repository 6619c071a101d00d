#pragma once
// flat: the size grip in the bottom-right corner of a sizable form, six
// slanted lines and no border.  Dragging it resizes the form's window.
// It keeps to the corner as the form is resized, hides while the form is
// maximised and comes back when it is restored (unless it is disabled).
// On a form whose border is not sizable it hides itself for good.

#include <QSizeGrip>

namespace plat::framework {

/// flat: the size grip.
class flat : public QSizeGrip {
    Q_OBJECT
public:
    /// A grip for `form`; `sizable` tells whether the form's border is.
    flat(QWidget& form, bool sizable);

    static constexpr int kSide = 11;  // logical pixels from the corner

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QWidget& form_;
    bool sizable_;
};

}  // namespace plat::framework
