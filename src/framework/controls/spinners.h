#pragma once
// _spinner, the base spinner, and txt_spinner, a spinner that shows a text
// in place of a number: its arrows (and the wheel, while it is enabled) move
// a counter by a step, and the text shown is get_text(counter), which
// screens override (the period picker shows quarters and months).  Nothing
// typed changes it; the wheel never scrolls anything behind it.

#include <QAbstractSpinBox>
#include <QSpinBox>
#include <QValidator>

#include "framework/controls/right_click.h"

namespace plat::framework {

/// _spinner: the base spinner; a right click goes up.
class _spinner : public QSpinBox {
    Q_OBJECT
public:
    explicit _spinner(QWidget* parent = nullptr) : QSpinBox(parent) { passRightClickUp(*this); }
};

/// txt_spinner: a spinner that shows a text.
class txt_spinner : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit txt_spinner(QWidget* parent = nullptr);

    int my_value = 0;      // the counter
    int my_increment = 1;  // its step

    /// The text shown for a counter value: "Параметр " and the number here.
    virtual QString get_text(int index) const;
    /// Shows get_text(my_value).
    void txt_refresh();
    /// The text shown now.
    QString shownText() const;

    void stepBy(int steps) override;
    /// Wide enough for the text it shows (and never narrower than
    /// "Параметр 000").
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool refreshed_ = false;
    QString shown_ = QStringLiteral("Пример");  // until the first refresh
};

}  // namespace plat::framework
