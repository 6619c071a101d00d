/*
 * Shows a finished document as a scrolling column of pages and lets the user zoom, print and save
 * it. Tool bar buttons and keys end in the same methods. The current page is not stored: it is
 * worked out from the scroll bar, so a change of zoom notes the page first, rescales the canvas
 * and then scrolls back to it. The flag fitting_ ties the zoom to the view's width: fitWidth()
 * sets it, setZoom() clears it, and the event filter fits again on each resize while it is set.
 */
#include "platform/printing/report_viewer.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/printing/page_canvas.h"
#include "platform/printing/painter.h"

namespace plat::printing {

namespace {

/// The title bar and borders that a window manager adds round a window.
const QSize kFrameGuess(16, 48);

}  // namespace

ReportViewer::ReportViewer(Document doc, ViewerHooks hooks, QWidget* parent)
    : QWidget(parent), doc_(std::move(doc)), hooks_(std::move(hooks)) {
    setWindowTitle(QString::fromStdString(doc_.title.empty() ? "Просмотр отчета" : doc_.title));
    auto* bar = new QToolBar(this);
    // The keys themselves are taken by keyPressEvent, so that they work
    // wherever the focus is inside the viewer.
    auto add = [&](const QString& text, QKeySequence keys, auto slot) {
        // The key sequence only feeds the tool tip and is not set as the action's shortcut, so a
        // key changed here must be changed in keyPressEvent too.
        QAction* a = bar->addAction(text);
        a->setToolTip(text + " (" + keys.toString(QKeySequence::NativeText) + ")");
        connect(a, &QAction::triggered, this, slot);
    };
    add("Печать", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
    add("Сохранить PDF", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePdfAs(); });
    bar->addSeparator();
    // One step divides or multiplies by 1.25, so a step out and a step in cancel within the zoom
    // limits: 100 % goes to 80 % and back to 100 %.
    add("Мельче", QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { setZoom(zoom() / 1.25); });
    add("Крупнее", QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { setZoom(zoom() * 1.25); });
    add("По ширине", QKeySequence(Qt::CTRL | Qt::Key_0), [this] { fitWidth(); });
    status_ = new QLabel(this);
    bar->addSeparator();
    bar->addWidget(status_);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    // With the focus, the scroll area would take PgUp and PgDn for its own scrolling, and they
    // would not reach keyPressEvent.
    scroll_->setFocusPolicy(Qt::NoFocus);
    QPalette desk = scroll_->palette();
    desk.setColor(QPalette::Window, PageCanvas::kDesk);
    scroll_->setPalette(desk);
    scroll_->setBackgroundRole(QPalette::Window);
    canvas_ = new PageCanvas(doc_, scroll_);
    if (hooks_.textClicked) canvas_->setTextClicked(hooks_.textClicked);
    scroll_->setWidget(canvas_);
    viewport_ = scroll_->viewport();
    // fitting_ starts true, so the first resize of the viewport already brings the pages to the
    // view's width.
    viewport_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll_);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updateStatus(); });
    setFocusPolicy(Qt::StrongFocus);
    // A page's width and more than a page's height, within the screen: the
    // title bar and the edges stay in reach.
    QSize wanted(900, 1000);
    // boundedTo takes the smaller value of each side: an available area of 1366 x 768 leaves 1350
    // x 720 inside the frame, and the window opens at 900 x 720.
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - kFrameGuess);
    resize(wanted);
    // Needs the label, the scroll area and the canvas, so it comes after all three are made.
    updateStatus();
}

ReportViewer::~ReportViewer() {
    // The child widgets are deleted later, by the QWidget destructor, when this class's own
    // members are already gone; without the filter no event of the viewport comes here in between.
    viewport_->removeEventFilter(this);
}

double ReportViewer::zoom() const {
    return canvas_->zoom();
}

void ReportViewer::setZoom(double zoom) {
    // A zoom set by number ends the page-width mode, so later resizes leave it alone.
    fitting_ = false;
    // Read before the rescale: the scroll bar's value is in pixels of the old zoom and may point
    // at another page afterwards.
    int page = currentPage();
    canvas_->setZoom(zoom);
    showPage(page);
}

void ReportViewer::fitWidth() {
    int page = currentPage();
    double available = scroll_->viewport()->width() - 2 * PageCanvas::kGap;
    // Goes to the canvas directly, since setZoom() would end the page-width mode. A 210 mm page at
    // 96 dpi is 793.7 pixels wide at zoom 1, so 1190 available pixels give about 1.5.
    canvas_->setZoom(available / (doc_.pageWidth * canvas_->logicalDpiX() / 25.4));
    fitting_ = true;
    showPage(page);
}

int ReportViewer::currentPage() const {
    // showPage() leaves half a gap above the page, so a point one whole gap below the view's top
    // falls inside that page and not in the space before it. The canvas counts pages from 0.
    return canvas_->pageAt(scroll_->verticalScrollBar()->value() + PageCanvas::kGap) + 1;
}

void ReportViewer::showPage(int page) {
    int n = static_cast<int>(doc_.pages.size());
    // PgUp on the first page and PgDn on the last stay where they are. The inner max keeps the
    // range valid for a document without pages, as std::clamp needs a low end not above the high
    // one.
    page = std::clamp(page, 1, std::max(1, n));
    scroll_->verticalScrollBar()->setValue(canvas_->pageTop(page - 1) - PageCanvas::kGap / 2);
    // Called here as well as from the scroll bar's signal, which is not sent when the value stays
    // the same although the zoom has changed.
    updateStatus();
}

void ReportViewer::updateStatus() {
    status_->setText(QString("  Страница %1 из %2   %3 %")
                         .arg(currentPage())
                         .arg(doc_.pages.size())
                         .arg(std::lround(zoom() * 100)));
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
            case Qt::Key_P:
                print();
                break;
            case Qt::Key_S:
                savePdfAs();
                break;
            case Qt::Key_Minus:
                setZoom(zoom() / 1.25);
                break;
            case Qt::Key_Equal:
            case Qt::Key_Plus:
                setZoom(zoom() * 1.25);
                break;
            case Qt::Key_0:
                fitWidth();
                break;
            default:
                // Keys without a meaning here go to the base class, and the return skips accept(),
                // so that a parent window may still use them.
                QWidget::keyPressEvent(event);
                return;
        }
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_PageDown:
            showPage(currentPage() + 1);
            break;
        case Qt::Key_PageUp:
            showPage(currentPage() - 1);
            break;
        case Qt::Key_Home:
            showPage(1);
            break;
        case Qt::Key_End:
            showPage(static_cast<int>(doc_.pages.size()));
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
    // The viewport already has its new size when this event arrives, so fitWidth() can measure it.
    // The event is not swallowed: the viewport still handles its own resize.
    if (event->type() == QEvent::Resize && watched == viewport_ && fitting_) fitWidth();
    return QWidget::eventFilter(watched, event);
}

std::string pdfFileName(const std::string& title) {
    std::string name;
    // Working byte by byte is enough for UTF-8: the replaced characters are all ASCII, and no byte
    // of a Cyrillic letter equals one of them.
    for (char c : title)
        name.push_back(std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos ? c : '_');
    // " Счет 1/2. " is now " Счет 1_2. "; this step cuts the end to " Счет 1_2" and the next one
    // the start, giving "Счет 1_2.pdf". Dots go only from the end. A title of dots and blanks
    // becomes empty.
    const size_t end = name.find_last_not_of(". \t");
    name.erase(end == std::string::npos ? 0 : end + 1);
    const size_t start = name.find_first_not_of(" \t");
    name.erase(0, start == std::string::npos ? name.size() : start);
    return (name.empty() ? std::string("отчет") : name) + ".pdf";
}

bool ReportViewer::savePdfAs() {
    const std::string suggested = pdfFileName(doc_.title);
    std::optional<std::string> file;
    if (hooks_.askPdfFile) {
        file = hooks_.askPdfFile(suggested);
    } else {
        QString name = QFileDialog::getSaveFileName(
            this, "Сохранить как PDF", QString::fromStdString(suggested), "PDF (*.pdf)");
        if (!name.isEmpty()) file = name.toStdString();
    }
    // False means given up as well as failed, but only a failure shows a message.
    if (!file) return false;
    std::string error;
    if (savePdf(doc_, *file, error)) return true;
    if (hooks_.showError)
        hooks_.showError(error);
    else
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    return false;
}

bool ReportViewer::print() {
    QPrinter printer(QPrinter::HighResolution);
    // For QPrinter a range of 0 to 0 means that no pages are singled out, thus the whole document.
    printer.setFromTo(0, 0);
    bool go = false;
    if (hooks_.askPrinter) {
        go = hooks_.askPrinter(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, static_cast<int>(doc_.pages.size()));
        go = dialog.exec() == QDialog::Accepted;
    }
    if (!go) return false;
    std::string error;
    if (printDocument(doc_, printer, error)) {
        // Told only after printDocument() has succeeded, not when the user merely accepts the
        // dialog.
        if (hooks_.printed) hooks_.printed();
        return true;
    }
    if (hooks_.showError)
        hooks_.showError(error);
    else
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    return false;
}

}  // namespace plat::printing
