/*
 * Drives a parentless progress window from the thread that does the long work. The constructor
 * builds and shows it with a bar of zero width; updtherm turns a count into pixels, repaints and
 * lets pending events run, user input excepted, so the work needs no event loop of its own.
 * Constructor and destructor keep a shared count of instances, which closeBlocked reads.
 */
#include "core/shell/thermom.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace plat::core {

namespace {

int living = 0;                  // progress windows that exist
constexpr int kFrameMargin = 2;  // the bar lies 2 pixels inside its outline on each side

}  // namespace

bool thermom::closeBlocked() {
    return living > 0;
}

thermom::thermom(int nMaxSize, const std::string& cCaption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      maxvalue_(nMaxSize),
      info_(new QLabel(this)),
      frame_(new QFrame(this)),
      bar_(new QFrame(frame_)) {
    ++living;
    setObjectName("thermom");
    setWindowTitle(QString::fromStdString(cCaption));
    info_->setObjectName("Info_str");
    frame_->setObjectName("Frame");
    bar_->setObjectName("Thermometr");
    frame_->setFrameShape(QFrame::Box);
    frame_->setEnabled(false);
    bar_->setEnabled(false);
    bar_->setAutoFillBackground(true);
    QPalette filled = bar_->palette();
    filled.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    bar_->setPalette(filled);

    const int line = fontMetrics().height();
    info_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    frame_->setFixedHeight(line + 2 * kFrameMargin + 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info_);
    layout->addWidget(frame_);
    adjustSize();
    // The size is frozen while the information line is still empty, so a longer text set later
    // does not widen the window.
    setFixedSize(size());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    bar_->setGeometry(kFrameMargin, kFrameMargin, 0, frame_->height() - 2 * kFrameMargin);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

thermom::~thermom() {
    --living;
}

void thermom::closeEvent(QCloseEvent* event) {
    event->ignore();
}

int thermom::innerWidth() const {
    return frame_->width() - 2 * kFrameMargin;
}

int thermom::barWidth() const {
    return bar_->width();
}

void thermom::updtherm(int nNewValue, std::optional<std::string> cAddStr) {
    // The product is formed in 64 bits, so a large count cannot overflow it. With an inner width
    // of 300 and a maximum of 50, the value 20 gives 120 pixels; 60 gives 360, which the clamp
    // cuts to 300.
    const long long width =
        maxvalue_ > 0 ? static_cast<long long>(innerWidth()) * nNewValue / maxvalue_ : 0;
    bar_->setGeometry(kFrameMargin, kFrameMargin,
                      static_cast<int>(std::clamp<long long>(width, 0, innerWidth())),
                      frame_->height() - 2 * kFrameMargin);
    if (cAddStr) info_->setText(QString::fromStdString(*cAddStr));
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace plat::core
