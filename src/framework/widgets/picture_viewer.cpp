/*
 * Shows a picture file in a form that is driven by name. The constructor registers "open_pict" as
 * a callable method, which unpacks the values and passes the result of open_pict() back to the
 * caller. The title and the picture change only after the file has been read, so a failed call
 * leaves the previous ones in place.
 */
#include "framework/widgets/picture_viewer.h"

#include <QImageReader>

#include "core/ui/interaction.h"
#include "framework/layout/tags.h"

namespace plat::framework {

view_pict::view_pict() : myform({.name = "view_pict", .caption = "Просмотр"}), image(this) {
    image.setObjectName("image");
    image.setMinimumSize(320, 240);
    setComment(image, "v:h:");
    arrange(Column{image});
    methods({{"open_pict", [this](const std::vector<values::Value>& values) {
                  // A missing or non-text argument counts as an empty string. A call without
                  // values is therefore refused, while one with only a file opens with an empty
                  // title.
                  const auto textAt = [&values](size_t i) {
                      return i < values.size() && values[i].isText() ? values[i].text()
                                                                     : std::string();
                  };
                  return values::Value(open_pict(textAt(0), textAt(1)));
              }}});
}

bool view_pict::open_pict(const std::string& file, const std::string& caption) {
    const std::string name = values::trimBlanks(file);
    if (name.empty()) return false;
    QImageReader reader(QString::fromStdString(name));
    const QImage picture = reader.read();
    // A null image is how QImageReader reports failure; the reason is then taken from the same
    // reader.
    if (picture.isNull()) {
        core::alert("Не удается показать рисунок " + name + "\n" +
                    reader.errorString().toStdString());
        return false;
    }
    setWindowTitle(QString::fromStdString(caption));
    image.setPicture(QPixmap::fromImage(picture));
    return true;
}

void view_pict::commands(dogr& registry) {
    // One entry carries both the Esc key and the button, so both run the same release().
    registry.setkey({.pad = "Закрыть просмотр",
                     .key = "Esc",
                     .message = "Закрыть просмотр",
                     .tooltip = "Esc",
                     .command = Command("release()", [this] { release(); }),
                     .button = true,
                     .buttonCaption = "Закрыть"});
}

}  // namespace plat::framework
