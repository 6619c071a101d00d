#pragma once
// The viewer of a laid-out report: its pages one below the other, zoom,
// print and save as PDF, all from the keyboard as from the tool bar.
//
//   Ctrl++ / Ctrl+-   zoom in / out (25 % to 400 %)      Ctrl+0  page width
//   PgUp / PgDn       previous / next page               Home / End  first / last
//   Ctrl+P            print                              Ctrl+S  save as PDF
//   Esc               close
//
// A click on a text of a page tells the hook which text it was.
//
// Only the pages in sight are drawn, so a report of hundreds of pages scrolls
// as lightly as one of a single page.  The viewer asks for a file name or a
// printer only through its hooks, so that the program's dialogs (and tests)
// answer them; unset hooks use Qt's standard dialogs.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/printing/page_model.h"

class QPrinter;
class QLabel;
class QScrollArea;

namespace plat::printing {

struct ViewerHooks {
    /// The file to save the PDF into; nullopt when the user gave it up.
    std::function<std::optional<std::string>(const std::string& suggested)> askPdfFile;
    /// Lets the user set the printer up; false when he gave it up.
    std::function<bool(QPrinter& printer)> askPrinter;
    /// Shows a failure (Russian, naming the file or printer).
    std::function<void(const std::string& message)> showError;
    /// The document went to the printer.
    std::function<void()> printed;
    /// A click on a text of the 0-based page.
    std::function<void(int page, const TextRun& text)> textClicked;
};

/// The name a report's PDF is offered under: its title without the dots and
/// blanks that end it ("Платежное поручение ..." gives "Платежное
/// поручение.pdf"), with "_" for the characters that a file name cannot
/// hold; "отчет.pdf" when nothing remains.
std::string pdfFileName(const std::string& title);

class PageCanvas;

class ReportViewer final : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(Document doc, ViewerHooks hooks = {}, QWidget* parent = nullptr);
    ~ReportViewer() override;

    const Document& document() const { return doc_; }
    double zoom() const;
    void setZoom(double zoom);
    void fitWidth();
    /// 1-based; the page at the top of the view.
    int currentPage() const;
    void showPage(int page);

    bool savePdfAs();
    bool print();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Keeps "page width" while the view is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStatus();

    Document doc_;
    ViewerHooks hooks_;
    QScrollArea* scroll_ = nullptr;
    // The view's viewport, which the filter compares without asking the
    // scroll area; the filter comes off it before the window's children go.
    QWidget* viewport_ = nullptr;
    PageCanvas* canvas_ = nullptr;
    QLabel* status_ = nullptr;
    bool fitting_ = true;
};

}  // namespace plat::printing
