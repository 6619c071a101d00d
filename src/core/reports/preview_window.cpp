#include "core/reports/preview_window.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace plat::core {

namespace {

/// The title bar and borders that a window manager adds round a window.
const QSize kFrameGuess(16, 48);

/// Closes the window when its content closes itself (a viewer's Esc), so
/// that no empty frame stays behind.
class ClosesWithContent final : public QObject {
public:
    ClosesWithContent(QDialog& window, QWidget& content) : QObject(&window), window_(window) {
        content.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) window_.reject();
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& window_;
};

}  // namespace

std::unique_ptr<QDialog> RepPrev(QWidget* parent) {
    auto window = std::make_unique<QDialog>(parent);
    window->setObjectName("repprev");
    window->setWindowTitle(QString::fromUtf8(kPreviewTitle));
    // A dialog of the window that opens it: kept in front of that window.
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window->setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // Within the screen, so that the title bar and the edges stay in reach
    // (a small screen, a large scale).
    QSize wanted(800, 600);
    if (const QScreen* shown = window->screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - kFrameGuess);
    window->resize(wanted);
    return window;
}

void setPreviewContent(QDialog& window, QWidget* content) {
    QLayout* layout = window.layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(content);
    new ClosesWithContent(window, *content);
    content->setFocus();
}

}  // namespace plat::core
