#include "core/reports/preview_window.h"

#include <QEvent>
#include <QVBoxLayout>

namespace plat::core {

namespace {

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
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window->setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    window->resize(800, 600);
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
