#pragma once
// rdragsprav: the button "Копировать отбор" of a report dialog.  Dragged
// onto the selection page frame of another report dialog it copies this
// dialog's marks there (sprp::copyFrom): every mark of the target is
// cleared first, then the pages that both dialogs hold take this one's
// marks.  Dropped on a selection grid of another form it replaces that
// grid's marks by those of the page of the same name (qfgrid).  Dropped on
// its own dialog it changes nothing.  Like every _hidebutton it is enabled
// only while the pointer is over it.

#include <QPoint>
#include <string>

#include "framework/controls/buttons.h"

namespace plat::reporting::selection {

class rdragsprav final : public framework::_hidebutton {
    Q_OBJECT
public:
    explicit rdragsprav(QWidget& parent);

    /// The name of the selection page frame on this button's form.
    std::string pgfr_name = "Sprlist";

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint pressed_;
    bool armed_ = false;
    bool dragging_ = false;
};

}  // namespace plat::reporting::selection
