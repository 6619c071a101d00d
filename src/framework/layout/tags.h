#pragma once
// Layout tags: short marks that a control carries in its comment text and
// that the resizer (tag_resizer.h), the splitters (splitter.h) and the grids
// read.  Each tag is found wherever it stands in the text, in either case:
// "v:h:c3:r:" and "H:V:" are read alike.
//
//   V:  height grows with the form      V+  top follows the bottom edge
//   H:  width grows with the form       H+  left follows the right edge
//   M:  left moves with a splitter      L:  width grows with a splitter
//   R:  left moves and width shrinks with a splitter
//   N:, C<n>: which grid columns take a width change (the grids read them)

#include <QWidget>
#include <string>
#include <string_view>

namespace plat::framework {

/// Sets the control's comment text (where its tags are read from).
void setComment(QWidget& control, std::string_view comment);
/// The control's comment text as it was set; empty when it has none.
std::string commentOf(const QWidget& control);
/// The control's comment text, upper-cased; empty when it has none.
std::string tagsOf(const QWidget& control);
/// True when `tag` (upper case, such as "V+") occurs in the control's tags.
bool hasTag(const QWidget& control, std::string_view tag);

/// A control that spreads a change of its size over its parts itself (a
/// grid over its columns); the resizer and the splitters call it in place
/// of walking into it.
class TagResizable {
public:
    virtual ~TagResizable() = default;
    /// `deltaV` and `deltaH` are the change of the form's height and width;
    /// `splitter` is true when a splitter moved (only the width changes).
    virtual void _resize(int deltaV, int deltaH, bool splitter) = 0;
};

}  // namespace plat::framework
