#include "documents/app/about_form.h"

#include <QMouseEvent>

#include "core/reports/shell_execute.h"
#include "core/shell/pictures.h"

namespace plat::documents {

namespace {

constexpr const char* kTitle = "Платежные поручения";
// The program carries no address: the labels light up and open nothing.
constexpr const char* kProjectAddress = "";
constexpr const char* kGeneratorAddress = "";

}  // namespace

HoverLabel::HoverLabel(const QString& text, std::string address, QWidget* parent)
    : _label(text, parent), address_(std::move(address)) {
    setCursor(Qt::PointingHandCursor);
    normal_ = palette();
}

bool HoverLabel::open() const {
    if (address_.empty()) return false;
    QString target = QString::fromStdString(address_).trimmed();
    if (!target.startsWith("http") && !target.contains("mailto:")) target.prepend("mailto:");
    return core::ShExecute(target.toStdString()) == core::kShellOpened;
}

void HoverLabel::enterEvent(QEnterEvent* event) {
    QPalette lit = normal_;
    lit.setColor(QPalette::WindowText, Qt::magenta);
    setPalette(lit);
    _label::enterEvent(event);
}

void HoverLabel::leaveEvent(QEvent* event) {
    setPalette(normal_);
    _label::leaveEvent(event);
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event) {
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
    large.setPointSizeF(large.pointSizeF() * 1.3);
    version_.setFont(large);
    credit_.setObjectName("credit");
    picture_.setObjectName("picture");
    picture_.setPicture(core::picture("target.gif").pixmap(24, 24));
    picture_.setFixedSize(24, 24);
    picture_.setCursor(Qt::PointingHandCursor);
    generator_.setObjectName("generator");
    generatorCredit_.setObjectName("generatorCredit");
    arrange(framework::Column{version_, framework::Row{credit_, picture_},
                              framework::Row{generatorCaption_, generator_}, generatorCredit_});
}

void info::commands(framework::dogr& registry) {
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
