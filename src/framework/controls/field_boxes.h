#pragma once
// The text boxes bound to a field, as screens declare them:
//
//     TextBox name_{*this, "postav.name", {.status = "Наименование"}};
//     NumberBox summa_{*this, "summa"};
//     DateBox date_{*this, "data"};
//
// TextBox takes no more characters than its field holds and no character
// that Windows-1251 lacks.  NumberBox stands right-aligned, takes comma or
// point, and refuses digits that the field's width and decimals cannot
// hold.  DateBox (datatext) takes day.month.year with two or four digits of
// year (below 50: 20xx) and refuses days that do not exist; it puts the
// points in as the digits come, and a point typed right after one it put
// in is taken as that one.  Shift+Down and Alt+Down in a date box run its
// calendar and picker commands when they are set (the period control sets
// Alt+Down to its picker; a "..." button takes Shift+Down in its field
// itself).
//
// A box whose text cannot be written keeps it, says why in the status bar
// and, when the user leaves it by Tab or a click, takes the focus back.

#include <functional>

#include "framework/controls/bound_control.h"
#include "framework/controls/text_box.h"

namespace plat::framework {

/// What the three boxes share: the text shown, refresh and commit.
class FieldBox : public _textb, public BoundControl {
    Q_OBJECT
    // What presets take and give back: the text shown, written as typed.
    Q_PROPERTY(QString value READ text WRITE setValueText)
public:
    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    std::optional<std::string> commit() override;
    QWidget& widget() override { return *this; }
    /// Takes a text as if typed and written; false when it is refused.
    bool setValueText(const QString& text);
    /// As wide as the field's characters (the options' width, else the
    /// field's once known, else a width of its kind), at most 40 of them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    FieldBox(const Place& place, std::string source, ControlOptions options);
    /// The value of a complete text, or the reason it is none.
    virtual std::variant<values::Value, std::string> parse(const std::string& text) const = 0;
    /// The text of a value.
    virtual std::string format(const values::Value& value) const = 0;
    /// The check of the field's shape while typing.
    virtual InputCheck check(const std::string& text) const = 0;
    /// The field's shape is known: limits and alignment.
    virtual void shaped(const FieldShape& /*shape*/) {}
    /// A number or a date is typed over whole: the box selects all on entry
    /// (unless entered by a click, which places the cursor).
    virtual bool selectsOnEntry() const { return false; }
    /// The text that shows the box's width when the field cannot tell.
    virtual QString widestText(int characters) const;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

/// A box for a character field (or a text bound to nothing).
class TextBox final : public FieldBox {
    Q_OBJECT
public:
    TextBox(const Place& place, std::string source = {}, ControlOptions options = {});

private:
    std::variant<values::Value, std::string> parse(const std::string& text) const override;
    std::string format(const values::Value& value) const override;
    InputCheck check(const std::string& text) const override;
    void shaped(const FieldShape& shape) override;
};

/// A box for a numeric field, right-aligned.
class NumberBox final : public FieldBox {
    Q_OBJECT
public:
    NumberBox(const Place& place, std::string source = {}, ControlOptions options = {});

private:
    FieldShape numberShape() const;
    std::variant<values::Value, std::string> parse(const std::string& text) const override;
    std::string format(const values::Value& value) const override;
    InputCheck check(const std::string& text) const override;
    bool selectsOnEntry() const override { return true; }
    QString widestText(int characters) const override;
};

/// A box for a date field.
class DateBox final : public FieldBox {
    Q_OBJECT
public:
    DateBox(const Place& place, std::string source = {}, ControlOptions options = {});
    bool holdsDate() const override { return true; }

    /// What Shift+Down and Alt+Down run in the box; empty: nothing.
    std::function<void()> onShiftDown;
    std::function<void()> onAltDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::variant<values::Value, std::string> parse(const std::string& text) const override;
    std::string format(const values::Value& value) const override;
    InputCheck check(const std::string& text) const override;
    bool selectsOnEntry() const override { return true; }
    QString widestText(int characters) const override;

    int pointAt_ = -1;  // the cursor's place right after a point the box put in
};

/// datatext: the date field of the date controls and of document forms.
using datatext = DateBox;

}  // namespace plat::framework
