// The default presenter, designer and progress window of the report objects,
// and the seams that replace them.

#include "platform/printing/report_presenter.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QScreen>

#include "platform/printing/report_viewer.h"
#include "platform/printing/template_designer.h"

namespace plat::printing {

namespace {

ReportPresenter& presenter() {
    static ReportPresenter p;
    return p;
}

DesignerPresenter& designer() {
    static DesignerPresenter p;
    return p;
}

ProgressPresenter& progress() {
    static ProgressPresenter p;
    return p;
}

/// Runs a top-level window modally until it is closed.
class ModalRun final : public QObject {
public:
    void run(QWidget& window) {
        // A dialog of the program, though it keeps every button of a window:
        // the window manager holds it in front of the program's windows and
        // gives it the keyboard at once, so that the first key (Esc) is its.
        window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window.setWindowModality(Qt::ApplicationModal);
        window.installEventFilter(this);
        window.show();
        window.raise();
        window.activateWindow();
        window.setFocus(Qt::ActiveWindowFocusReason);
        loop_.exec();
        window.removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop loop_;
};

/// The rows read, in a small window that appears after the first hundred.
void qtProgress(const std::string& title, int rows) {
    static std::unique_ptr<QProgressDialog> dialog;
    if (rows < 0) {
        dialog.reset();
        return;
    }
    if (rows % 100 != 0 || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!dialog) {
        dialog = std::make_unique<QProgressDialog>();
        dialog->setWindowTitle(QString::fromStdString(title.empty() ? "Отчет" : title));
        dialog->setCancelButton(nullptr);
        dialog->setRange(0, 0);
        dialog->setMinimumDuration(0);
        dialog->setMinimumWidth(360);
        dialog->show();
    }
    dialog->setLabelText(QString("Прочитано строк: %1").arg(rows));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void setReportPresenter(ReportPresenter p) {
    presenter() = std::move(p);
}

void setDesignerPresenter(DesignerPresenter p) {
    designer() = std::move(p);
}

void setProgressPresenter(ProgressPresenter p) {
    progress() = std::move(p);
}

namespace detail {

void present(const Presentation& p) {
    if (presenter()) return presenter()(p);
    ViewerHooks hooks;
    hooks.printed = p.printed;
    hooks.textClicked = [&p](int page, const TextRun& run) {
        if (p.objectClicked && run.object > 0) p.objectClicked(page, run.object, run.text);
    };
    Document doc = std::move(*p.document);
    doc.title = p.title;
    ReportViewer viewer(std::move(doc), std::move(hooks));
    ModalRun().run(viewer);
}

void design(const DesignRequest& request) {
    if (designer()) return designer()(request);
    TemplateDesigner window(
        {request.path, request.sources, request.variables, request.functions, {}});
    // Within the screen, so that the title bar and the edges stay in reach.
    QSize wanted(1200, 900);
    if (const QScreen* shown = window.screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
    window.resize(wanted);
    ModalRun().run(window);
}

void showProgress(const std::string& title, int rows) {
    if (progress()) return progress()(title, rows);
    qtProgress(title, rows);
}

}  // namespace detail

}  // namespace plat::printing
