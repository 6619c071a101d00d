// The buttons of the registry: placed once per filling of the list, in a
// row or a column, and run at once when chosen.
#include <QFontMetrics>
#include <algorithm>

#include "core/errors/error_handler.h"
#include "framework/commands/dogr.h"
#include "framework/commands/dogr_impl.h"

namespace plat::framework {

namespace {

constexpr int kMargin = 5;         // from the group's edge to the first button
constexpr int kButtonHeight = 18;  // the designed height
constexpr int kFixedWidth = 62;    // a column's, or a fixed row's, width
constexpr int kTextPadding = 12;   // room beside a caption that sizes its button

}  // namespace

void dogr::placeButton(const KeyData& record, int& offset, int gapTotal) {
    const int number = record.ibcount;
    auto* button = new QPushButton(QString::fromStdString(record.ibname).replace('&', "&&"), this);
    button->setObjectName(QString("button%1").arg(number));
    QFont font("Arial");
    font.setPointSize(8);
    button->setFont(font);
    // A fixed width gives way where it would clip its caption.
    const QFontMetrics metrics(font);
    const int fitting = metrics.horizontalAdvance(button->text()) + kTextPadding;
    const int width = (butt_vert || noautosize) ? std::max(kFixedWidth, fitting) : fitting;
    const int height = std::max(kButtonHeight, metrics.height() + 4);
    if (butt_vert)
        button->setGeometry(kMargin, kMargin + offset + gapTotal, width, height);
    else
        button->setGeometry(kMargin + offset + gapTotal, kMargin, width, height);
    button->setStatusTip(QString::fromStdString(record.imessage));
    button->setToolTip(QString::fromStdString(record.itoolttext));
    offset += butt_vert ? height : width;
    QSize& size = impl_->groupSize;
    size = {std::max(size.width(), width), std::max(size.height(), height)};
    abutcomm_[static_cast<size_t>(number - 1)] = record.ikommand;
    connect(button, &QPushButton::clicked, this, [this, number] { choose(number); });
    button->show();
    impl_->buttons.push_back(button);
}

void dogr::choose(int number) {
    if (number < 1 || number > static_cast<int>(abutcomm_.size())) return;
    Value = number;
    const Command command = abutcomm_[static_cast<size_t>(number - 1)];
    if (command) core::runCommand(command.text(), [&command] { command(); });
}

}  // namespace plat::framework
