#pragma once
// The designer of a .frf template: its text beside a live preview.
//
// Every change of the text lays the template out again over the rows the
// caller gives, so the preview always shows the text as it stands; a mistake
// leaves the last good preview and is shown below with its line.
//
//   Ctrl+S   save the text (a new file, written whole, then put in place)
//   F4       go to the line of the mistake
//   Esc      close
//
// The designer never changes the file until it is saved; failures to save go
// to the hook, or to a message box when none is set.

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/printing/layout.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace plat::printing {

class PageCanvas;

struct DesignerOptions {
    std::string path;  // the template's file; a missing one starts a new template
    /// The rows and variables the preview shows, by source name.
    std::map<std::string, DataSource*, std::less<>> sources;
    std::map<std::string, values::Value, std::less<>> variables;
    const expr::FunctionLibrary* functions = nullptr;
    std::function<void(const std::string& message)> showError;
};

class TemplateDesigner final : public QWidget {
    Q_OBJECT
public:
    explicit TemplateDesigner(DesignerOptions options, QWidget* parent = nullptr);
    ~TemplateDesigner() override;

    QPlainTextEdit* editor() const { return editor_; }
    /// The preview's pages: those of the last text that had no mistake.
    const Document& preview() const { return doc_; }
    /// The mistake of the text as it stands; empty when there is none.
    const std::string& problem() const { return problem_; }
    int problemLine() const { return problemLine_; }
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void goToProblem();

    DesignerOptions options_;
    Document doc_;
    std::string problem_;
    int problemLine_ = 0;
    QPlainTextEdit* editor_ = nullptr;
    PageCanvas* canvas_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace plat::printing
