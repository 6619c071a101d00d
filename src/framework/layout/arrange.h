#pragma once
// Nested rows and columns that give a form its designed geometry from the
// font's metrics:
//
//     arrange(Column{Row{"Договор N", number_, "от", date_}, partner_, firm_});
//
// A text becomes a label (its buddy is the control that follows it in the
// row, so its "&" key reaches that control); a control is placed at its
// size hint, stretched along the row when it asks to grow; Stretch{} takes
// the rest of a row or column; Gap{n} is n logical pixels of space.
// arrange() lays the items out once, inside `area`, at the size the font
// asks for, then leaves every control at that geometry with no layout
// behind it: from there on the layout tags (tag_resizer.h) move and stretch
// them as the form is resized.  The tab order follows the reading order:
// rows left to right, columns top to bottom.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace plat::framework {

struct Row;
struct Column;

/// Space that takes what the others leave.
struct Stretch {};
/// A fixed gap in logical pixels.
struct Gap {
    int pixels = 0;
};

/// One item of a row or column.
class Item {
public:
    Item(const char* text) : content_(QString::fromUtf8(text)) {}
    Item(const std::string& text) : content_(QString::fromStdString(text)) {}
    Item(QWidget& control) : content_(&control) {}
    Item(QWidget* control) : content_(control) {}
    Item(const Row& row);
    Item(const Column& column);
    Item(Stretch) : content_(Stretch{}) {}
    Item(Gap gap) : content_(gap) {}
    /// Any object that offers `QWidget& widget()` (the framework's controls).
    template <class Control, class = decltype(std::declval<Control&>().widget())>
    Item(Control& control) : content_(&control.widget()) {}

    struct Nested;
    using Content = std::variant<QString, QWidget*, std::shared_ptr<Nested>, Stretch, Gap>;
    const Content& content() const { return content_; }

private:
    Content content_;
};

struct Row {
    Row(std::initializer_list<Item> items) : items(items) {}
    std::vector<Item> items;
};
struct Column {
    Column(std::initializer_list<Item> items) : items(items) {}
    std::vector<Item> items;
};

struct Item::Nested {
    bool horizontal = false;
    std::vector<Item> items;
};

/// Options of one arrangement.
struct ArrangeOptions {
    int margin = 8;   // around the whole, logical pixels
    int spacing = 6;  // between items
};

/// Lays `root` out inside `area` and returns the size it takes (the area is
/// resized to it).  Controls become children of `area`; labels are made for
/// the texts.
QSize arrange(QWidget& area, const Item& root, const ArrangeOptions& options = {});

}  // namespace plat::framework
