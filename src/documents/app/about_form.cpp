/*
 * Builds the About box and handles the clicks in it. The credit label and the picture beside it
 * lead to the same HoverLabel::open(), the label through its own mouse handler and the picture
 * through an event filter. open() picks the web or the mail route from the address text. Closing
 * goes through the command that the form registers.
 */
#include "documents/app/about_form.h"

#include <QMouseEvent>
#include <functional>

#include "core/reports/shell_execute.h"
#include "core/shell/pictures.h"

namespace plat::documents {

namespace {

constexpr const char* kTitle = "Платежные поручения";
// The program carries no address: the labels light up and open nothing.
constexpr const char* kProjectAddress = "";
constexpr const char* kGeneratorAddress = "";

/// Runs an action when the widget it watches is clicked.
class ClickAction final : public QObject {
public:
    // The watched widget becomes the parent and deletes the filter with itself, so the caller
    // keeps no pointer to it.
    ClickAction(QWidget& watched, std::function<void()> action)
        : QObject(&watched), action_(std::move(action)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        // The event is passed on after the action, so the widget still handles the click itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

HoverLabel::HoverLabel(const QString& text, std::string address, QWidget* parent)
    : lighttxt(parent, text), address_(std::move(address)) {}

bool HoverLabel::open() {
    // An address of blanks alone counts as empty.
    const std::string target = values::trimBlanks(address_);
    if (target.empty()) return false;
    // The prefix also covers "https". The comparison heeds letter case, so an address beginning
    // with "HTTP" would go to sendmail().
    if (target.starts_with("http")) return core::ShExecute(target) == core::kShellOpened;
    const values::Value opened = sendmail(values::Value(target));
    // The type is tested before the number is read; a result that is not a number counts as a
    // refusal.
    return opened.isNumber() && opened.number().toInt64() == core::kShellOpened;
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The result of open() is dropped, so a refusal shows nothing here. The event then goes to
    // _label's handler whichever button was released.
    if (event->button() == Qt::LeftButton) open();
    _label::mouseReleaseEvent(event);
}

info::info()
    : modalform({.name = "info",
                 .caption = std::string("О программе \"") + kTitle + "\"",
                 .sizable = false,
                 .closeBox = false}),
      version_(QString(kTitle) + " 1.00"),
      credit_("Разработка  - участники проекта «Платежные поручения»", kProjectAddress),
      generatorCaption_("Генератор отчетов :"),
      generator_("встроенный ленточный генератор отчетов (шаблоны .frf)", kGeneratorAddress),
      generatorCredit_("Генератор отчетов и его просмотр сделаны в составе программы") {
    version_.setObjectName("version");
    QFont large = version_.font();
    large.setBold(true);
    // Scales the label's own font instead of setting a fixed size: 10 points become 13.
    large.setPointSizeF(large.pointSizeF() * 1.3);
    version_.setFont(large);
    credit_.setObjectName("credit");
    picture_.setObjectName("picture");
    picture_.setPicture(core::picture("target.gif").pixmap(24, 24));
    picture_.setFixedSize(24, 24);
    picture_.setCursor(Qt::PointingHandCursor);
    // `credit_` is declared before `picture_` and so is destroyed after it; the filter, owned by
    // the picture, never outlives the label it opens.
    new ClickAction(picture_, [this] { credit_.open(); });  // the credit's address too
    generator_.setObjectName("generator");
    generatorCredit_.setObjectName("generatorCredit");
    arrange(framework::Column{version_, framework::Row{credit_, picture_},
                              framework::Row{generatorCaption_, generator_}, generatorCredit_});
}

void info::commands(framework::dogr& registry) {
    // The Esc key and the button share this one command, so both ways of closing end in release().
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть Инфо",
                     .tooltip = "Закрыть Инфо",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     // A Cyrillic "О" and a Latin "k", as the box has always shown it.
                     .buttonCaption = "       Оk        "});
}

}  // namespace plat::documents
