#pragma once
// The report objects the program drives: one template ("frwrapper.report"),
// several shown as one document ("frwrapper.CompositeReport"), the named
// components of a template, and the events a report raises while it is built
// and shown.
//
// Contract:
// - `setFilename` reads and parses the template at once.  A missing file, one
//   of another format or one with a mistake is kept as a TemplateError
//   (frf_format.h: file and line); the object then has no components and
//   `showreport()` throws that error, so the caller shows it and goes on.
//   Nothing in this layer opens a message box.
// - `showreport()` opens the sources, lays the report out and hands the pages
//   to the presenter (the viewer, modal, unless `setReportPresenter` says
//   otherwise); it returns when the presenter does.  Every failure of the
//   template, its data or its connection is a TemplateError.
// - Events go to the sink given to `bind` (not owned; it must outlive the
//   binding), on the calling thread, while `showreport()` runs.  Without a
//   sink the layout raises nothing and costs nothing more.
// - Order of events: onBeginDoc, then per page onBeginPage(n) ... onEndPage(n)
//   with onBeforePrint for each box printed in between, onProgress(rows) as the
//   data band's rows are read, onEndDoc; then, while the report is shown,
//   onObjectClick for a click on a box and onPrintReport when it is printed.
//   onPrintColumn comes before each cell of a data band of several columns.
//   A report that shows `pages` is laid out twice: its page events come from
//   the final pass only, its box events and calls from both.  A band that
//   moves whole to the next page is laid out, and its boxes told, once more.
// - The fields of a box reach the sink in two ways (frf_format.h): a field
//   holding "&" outside quotes ([&cinfo]) is asked of onGetValue by its text;
//   a field that is one call of a function outside the report's table of
//   functions ([Propis(plat.summa)]) is asked of onUserFunction with the texts
//   of its up to three arguments as written.  "showband" and "newpage" are the
//   generator's own and never reach the sink.
// - A composite holds its members by reference; they must outlive it.  It
//   shows them in the order added, one after the other, in one viewer; each
//   numbers its own pages and raises its own events, and shows its progress
//   when its own flag or the composite's is set.
// - Sources that a template reads from a `database` open from the folder its
//   connection text names when the report is built (connecting it if it was
//   left unconnected); other table and SQL sources open from the current
//   folder.  Tables open read-only and shared.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/functions.h"
#include "platform/printing/data_source.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/page_model.h"
#include "platform/values/value.h"

namespace plat::printing {

/// A named part of a template: its database, a table source, a band, a box;
/// or, inside onBeforePrint and onObjectClick, the box being printed.
/// Property names take any letter case; an unknown one reads null.
///   database  "name", "connected" (logical), "databasename" (connection text)
///   table     "name", "TableName", "sql", "database"
///   band      "name", "visible"
///   box       "name", "text", "visible"
class ReportComponent {
public:
    enum class Kind { Database, Table, Band, Box };
    virtual ~ReportComponent() = default;
    virtual Kind kind() const = 0;
    virtual std::string name() const = 0;
    virtual values::Value prop(std::string_view name) const = 0;
    /// false: no such property, or a value of the wrong type; nothing changes.
    virtual bool setProp(std::string_view name, const values::Value& value) = 0;
};

/// What a report tells while it is built and shown.  Every method has an
/// empty default, so a sink overrides only what it handles.
class ReportEvents {
public:
    virtual ~ReportEvents() = default;
    virtual void onBeginDoc() {}
    /// A box is about to be printed; setting its "text" or "visible" changes
    /// what is printed of it this time.
    virtual void onBeforePrint(ReportComponent& view) { (void)view; }
    virtual void onBeginPage(int page) { (void)page; }
    virtual void onEndPage(int page) { (void)page; }
    virtual void onEndDoc() {}
    /// A click on a printed box in the viewer.
    virtual void onObjectClick(ReportComponent& view) { (void)view; }
    /// A column of a multi-column band is started; the width (mm) may change.
    virtual void onPrintColumn(int column, double& width) { (void)column, (void)width; }
    /// The shown report was sent to a printer.
    virtual void onPrintReport() {}
    /// Rows of the data band read so far.
    virtual void onProgress(int rows) { (void)rows; }
    /// The value of a "&" field; nullopt: null.
    virtual std::optional<values::Value> onGetValue(std::string_view name) {
        (void)name;
        return std::nullopt;
    }
    /// A function the report's table does not hold; `args` are its three
    /// arguments as written, empty ones for those left out.  nullopt: null.
    virtual std::optional<values::Value> onUserFunction(std::string_view name,
                                                        std::span<const std::string> args) {
        (void)name, (void)args;
        return std::nullopt;
    }
};

/// What a report shows: one template or a composite of several.
class Report {
public:
    enum class Kind { Template, Composite };
    virtual ~Report() = default;
    virtual Kind kind() const = 0;

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    /// Shows how many rows have been read while the report is built.
    bool showProgress() const { return showProgress_; }
    void setShowProgress(bool on) { showProgress_ = on; }

    /// Builds the document and presents it; returns when it is closed.
    /// TemplateError for a template, its data or its connection.
    virtual void showreport() = 0;
    /// The document as showreport() would present it, without presenting it.
    virtual Document prepare() = 0;

private:
    std::string title_;
    bool showProgress_ = false;
};

class ReportObject final : public Report {
public:
    ReportObject();
    ~ReportObject() override;
    ReportObject(const ReportObject&) = delete;
    ReportObject& operator=(const ReportObject&) = delete;
    Kind kind() const override { return Kind::Template; }

    const std::string& filename() const;
    /// Reads and parses the file; a failure is kept (loadError) until the
    /// next setFilename.
    void setFilename(const std::string& path);
    /// The kept failure of the last setFilename; nullptr when it loaded.
    const TemplateError* loadError() const;

    /// The component of that name (any letter case); nullptr when none.
    /// Components live as long as the template stays loaded.
    ReportComponent* findobject(std::string_view name);
    /// One of the template's expressions in the report's current state: the
    /// sources' current fields, the variables, `page`, `today`; outside a run
    /// the variables and `today` only.  TemplateError (line 0) when it fails.
    values::Value calc(std::string_view expression);

    /// The rows of a source the template declares without table or SQL, by
    /// its name in any letter case; not owned, must outlive the report's use.
    void handOver(std::string_view source, DataSource& rows);
    /// A variable the template's fields may name.
    void setVariable(std::string_view name, values::Value value);
    /// The functions the template's fields may call; the expression layer's
    /// own when none is given.  Not owned.
    void setFunctions(const expr::FunctionLibrary* functions);
    /// The font metrics to lay out with; Qt's when none is given.  Not owned.
    void setMeasure(const TextMeasure* measure);

    void bind(ReportEvents* sink);
    void unbind();
    ReportEvents* sink() const;

    void showreport() override;
    Document prepare() override;
    /// Opens the designer on the file, over the rows and variables handed
    /// over, and returns when it closes.
    void designReport();

private:
    friend class CompositeReport;
    Document build(bool showProgress);
    /// The shown document's text of box number `object` was clicked.
    void objectClicked(int object, const std::string& text);
    void printed();

    struct State;
    std::unique_ptr<State> s_;
};

class CompositeReport final : public Report {
public:
    Kind kind() const override { return Kind::Composite; }
    /// Appends a member; not owned.
    void add(ReportObject& report);
    size_t size() const { return members_.size(); }

    void showreport() override;
    Document prepare() override;

private:
    std::vector<ReportObject*> members_;
    std::vector<int> starts_;  // the first page of each member in the document
};

/// "frwrapper.report" or "frwrapper.CompositeReport" in any letter case;
/// nullptr for any other name.
std::unique_ptr<Report> createReportObject(std::string_view className);

/// What a presenter shows.
struct Presentation {
    /// The report object drops it after presenting, so a presenter may take
    /// the pages over.
    Document* document = nullptr;
    std::string title;
    /// A click on a text of the document: its 0-based page, its box
    /// (TextRun::object) and the text printed.
    std::function<void(int page, int object, const std::string& text)> objectClicked;
    /// The document was sent to a printer.
    std::function<void()> printed;
};
using ReportPresenter = std::function<void(const Presentation&)>;
/// Replaces the presenter of every report; an empty one restores the viewer.
void setReportPresenter(ReportPresenter presenter);

/// Opens the designer on a file; `sources` and `variables` feed its preview.
struct DesignRequest {
    std::string path;
    std::map<std::string, DataSource*, std::less<>> sources;
    std::map<std::string, values::Value, std::less<>> variables;
    const expr::FunctionLibrary* functions = nullptr;
};
using DesignerPresenter = std::function<void(const DesignRequest&)>;
/// Replaces the designer of every report; an empty one restores the real one.
void setDesignerPresenter(DesignerPresenter presenter);

/// Shows the rows a report with `showProgress` has read: `rows` from 1 up
/// while they are read, then -1 once when the report is built (or failed).
using ProgressPresenter = std::function<void(const std::string& title, int rows)>;
/// Replaces the progress window of every report; an empty one restores it.
void setProgressPresenter(ProgressPresenter presenter);

}  // namespace plat::printing
