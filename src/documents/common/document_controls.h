#pragma once
// Two boxes of the documents' forms that the framework does not carry:
//
//     BlankZeroBox number_{*this, "nomd"};          // "" while 0
//     TextChoice basis_{*this, "op", {"", "ТП", "ЗД"}};
//
// BlankZeroBox is a number box that shows nothing while its value is 0 (a
// document's number before it is taken, an amount not yet typed); clearing it
// writes 0.  TextChoice is an editable drop-down: the list offers the usual
// codes, and any text the field can hold may be typed instead.  It takes no
// more characters than its field holds, writes its text when the user
// chooses an item or leaves the box, and says in the status bar why a text
// cannot be written (a character that Windows-1251 lacks).

#include <string>
#include <vector>

#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"

namespace plat::documents {

/// A number box blank while 0.
class BlankZeroBox final : public framework::FieldBox {
    Q_OBJECT
public:
    BlankZeroBox(const framework::Place& place, std::string source,
                 framework::ControlOptions options = {});

private:
    framework::FieldShape numberShape() const;
    std::variant<values::Value, std::string> parse(const std::string& text) const override;
    std::string format(const values::Value& value) const override;
    framework::InputCheck check(const std::string& text) const override;
    bool selectsOnEntry() const override { return true; }
    QString widestText(int characters) const override;
};

/// An editable drop-down bound to a character field.
class TextChoice final : public framework::_combo, public framework::BoundControl {
    Q_OBJECT
public:
    TextChoice(const framework::Place& place, std::string source, std::vector<std::string> items,
               framework::ControlOptions options = {});

    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    std::optional<std::string> commit() override;
    QWidget& widget() override { return *this; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void show(const values::Value& value);
    void limitLength();
};

}  // namespace plat::documents
