/*
 * Edits a template's text beside a preview that is laid out again at each change. relayout() is
 * the centre: it parses the editor's text and builds the pages, then either replaces the document
 * and clears the problem, or keeps the old document and notes the mistake with its line.
 * goToProblem() relies on that line. Saving takes the editor's text alone, so a text with a
 * mistake can be saved too.
 */
#include "platform/printing/template_designer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/printing/frf_format.h"
#include "platform/printing/page_canvas.h"
#include "platform/printing/qt_text_measure.h"

namespace plat::printing {

TemplateDesigner::TemplateDesigner(DesignerOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setWindowTitle(QString::fromStdString("Шаблон " + options_.path));
    std::string text = "frf 1\n";
    try {
        text = readTemplateText(options_.path);
    } catch (const TemplateError&) {  // a new template
    }
    editor_ = new QPlainTextEdit(this);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    editor_->setPlainText(QString::fromStdString(text));
    auto* scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setFocusPolicy(Qt::NoFocus);
    QPalette desk = scroll->palette();
    desk.setColor(QPalette::Window, PageCanvas::kDesk);
    scroll->setPalette(desk);
    canvas_ = new PageCanvas(doc_, scroll);
    canvas_->setZoom(0.5);
    scroll->setWidget(canvas_);
    auto* split = new QSplitter(this);
    split->addWidget(editor_);
    split->addWidget(scroll);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(status_);
    // Connected after the first text is set and all widgets exist, since relayout() uses the
    // canvas and the label. The text set above therefore raises no layout, and the constructor
    // calls relayout() itself at the end.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] { relayout(); });
    resize(1200, 800);
    relayout();
}

TemplateDesigner::~TemplateDesigner() = default;

void TemplateDesigner::relayout() {
    const std::string text = editor_->toPlainText().toStdString();
    try {
        ReportTemplate t = parseTemplate(text, options_.path);
        QtTextMeasure measure;
        // When parsing or layout throws, this assignment is not reached and the last good pages
        // stay.
        doc_ =
            layoutReport({&t, options_.sources, options_.variables, &measure, options_.functions});
        problem_.clear();
        problemLine_ = 0;
        status_->setText(QString("Шаблон без ошибок, страниц: %1").arg(doc_.pages.size()));
    } catch (const TemplateError& e) {
        problem_ = e.what();
        problemLine_ = e.line();
        status_->setText(QString::fromStdString(problem_ + "   (F4 - к строке)"));
    }
    // Runs after a failure too, when it finds the pages unchanged.
    canvas_->documentChanged();
}

void TemplateDesigner::goToProblem() {
    if (problemLine_ <= 0) return;
    // Blocks count from 0 and template lines from 1; with wrapping off or on, one block is one
    // line of the text.
    QTextBlock block = editor_->document()->findBlockByNumber(problemLine_ - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    editor_->setTextCursor(cursor);
    editor_->setFocus();
}

bool TemplateDesigner::save() {
    try {
        saveTemplateText(options_.path, editor_->toPlainText().toStdString());
        // Only after the write has succeeded, so a failed save leaves the text marked as changed.
        editor_->document()->setModified(false);
        return true;
    } catch (const TemplateError& e) {
        if (options_.showError)
            options_.showError(e.what());
        else
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
}

void TemplateDesigner::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_S && (event->modifiers() & Qt::ControlModifier))
        save();
    else if (event->key() == Qt::Key_F4)
        goToProblem();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

}  // namespace plat::printing
