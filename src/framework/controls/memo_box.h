#pragma once
// _edit: the base box of many lines, and MemoBox, one bound to a memo or a
// long character field.  A right click goes up to the form.  A character
// that Windows-1251 lacks is refused where it is typed or pasted, and so is
// any text beyond the width of a character field; the status bar says why.
// An Alt key that nothing took types nothing (text_box.h).

#include <QPlainTextEdit>

#include "framework/controls/bound_control.h"
#include "framework/controls/right_click.h"

namespace plat::framework {

/// _edit: the base edit box.
class _edit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit _edit(QWidget* parent = nullptr) : QPlainTextEdit(parent) { passRightClickUp(*this); }
    /// What the box may hold (code page, width); by default anything.
    void setShape(const FieldShape& shape) { shape_ = shape; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// True when `inserted` may replace the selection; says why not.
    bool takes(const QString& inserted) const;
    FieldShape shape_;
};

/// A box of many lines bound to a memo or character field.
class MemoBox final : public _edit, public BoundControl {
    Q_OBJECT
public:
    MemoBox(const Place& place, std::string source = {}, ControlOptions options = {});

    values::Value value() const override { return toPlainText().toStdString(); }
    bool setValue(const values::Value& value) override;
    void refresh() override;
    std::optional<std::string> commit() override;
    QWidget& widget() override { return *this; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

}  // namespace plat::framework
