// One template as the program drives it (report_object.h): its file, its
// components, the rows and variables handed over, and its events.

#include "platform/printing/report_object.h"

#include "platform/printing/folder_connection.h"
#include "platform/printing/frf_words.h"
#include "platform/printing/qt_text_measure.h"
#include "platform/printing/report_bridges.h"
#include "platform/printing/report_components.h"

namespace plat::printing {

using detail::CountingSource;
using detail::SinkBridge;
using detail::VariableNames;

// What the object keeps between calls. The components refer into `report`, so they must be dropped
// before it is replaced; being declared after it, they are also destroyed first. The handed rows,
// functions, measure and sink are borrowed pointers.
struct ReportObject::State {
    std::string filename;
    std::optional<ReportTemplate> report;
    std::optional<TemplateError> error;
    std::vector<std::unique_ptr<ReportComponent>> components;
    std::map<std::string, DataSource*, std::less<>> handed;
    std::map<std::string, values::Value, std::less<>> variables;
    const expr::FunctionLibrary* functions = nullptr;
    const TextMeasure* measure = nullptr;
    std::unique_ptr<QtTextMeasure> qtMeasure;
    ReportEvents* sink = nullptr;
    // While a report is built: what its fields see.
    const expr::Names* names = nullptr;
    const expr::FunctionLibrary* runFunctions = nullptr;

    // A title set by the program wins over the template's own; with neither, the title is empty.
    std::string shownTitle(const std::string& title) const {
        return !title.empty() ? title : report ? report->title : std::string();
    }
    void openSources(std::map<std::string, DataSource*, std::less<>>& sources,
                     std::vector<std::unique_ptr<FolderConnection>>& connections);
};

ReportObject::ReportObject() : s_(std::make_unique<State>()) {}
ReportObject::~ReportObject() = default;

const std::string& ReportObject::filename() const {
    return s_->filename;
}

void ReportObject::setFilename(const std::string& path) {
    s_->filename = path;
    // Components go first, since they refer into the template that the next line destroys.
    // Pointers got from findobject end here too.
    s_->components.clear();
    s_->report.reset();
    s_->error.reset();
    try {
        s_->report.emplace(loadTemplate(path));
        // Made from the template in its final place: building them from a temporary would leave
        // their references dangling. Only a TemplateError is kept for later; other exceptions
        // reach the caller.
        s_->components = detail::componentsOf(*s_->report);
    } catch (const TemplateError& e) {
        s_->report.reset();
        s_->error.emplace(e);
    }
}

const TemplateError* ReportObject::loadError() const {
    return s_->error ? &*s_->error : nullptr;
}

ReportComponent* ReportObject::findobject(std::string_view name) {
    const std::string wanted = frf::lower(values::trimBlanks(name));
    // The first match wins, in the order of componentsOf, so a database hides a box of the same
    // name.
    for (auto& c : s_->components) {
        if (frf::lower(c->name()) == wanted) return c.get();
    }
    return nullptr;
}

values::Value ReportObject::calc(std::string_view expression) {
    // The running build's functions come first, then those given to setFunctions, then the
    // built-in ones.
    const expr::FunctionLibrary& fns = s_->runFunctions ? *s_->runFunctions
                                       : s_->functions  ? *s_->functions
                                                        : expr::FunctionLibrary::builtins();
    // Declared outside the try block so that it outlives the program compiled against it. It
    // serves when no build has supplied names, and then only the variables are known.
    VariableNames outside(s_->variables);
    try {
        expr::Program p = expr::compile(expression, s_->names ? *s_->names : outside, fns);
        values::Value v = p.evaluate();
        return v;
    } catch (const expr::ExprError& e) {
        throw TemplateError(s_->filename, 0,
                            "выражение \"" + std::string(expression) + "\": " + e.what());
    }
}

void ReportObject::handOver(std::string_view source, DataSource& rows) {
    // Keeps the address only; handing over rows under the same name again replaces the earlier
    // ones.
    s_->handed[frf::lower(source)] = &rows;
}

void ReportObject::setVariable(std::string_view name, values::Value value) {
    s_->variables[frf::lower(name)] = std::move(value);
}

void ReportObject::setFunctions(const expr::FunctionLibrary* functions) {
    s_->functions = functions;
}

void ReportObject::setMeasure(const TextMeasure* measure) {
    s_->measure = measure;
}

void ReportObject::bind(ReportEvents* sink) {
    s_->sink = sink;
}

void ReportObject::unbind() {
    s_->sink = nullptr;
}

ReportEvents* ReportObject::sink() const {
    return s_->sink;
}

// Adds to `sources` the tables and queries the template declares, one connection per database
// folder. The connections go to the caller's vector because they must last through the layout.
void ReportObject::State::openSources(std::map<std::string, DataSource*, std::less<>>& sources,
                                      std::vector<std::unique_ptr<FolderConnection>>& connections) {
    const ReportTemplate& t = *report;
    auto open = [&](const std::string& database, const std::string& folder) {
        ReportTemplate part;
        part.fileName = t.fileName;
        for (const SourceDecl& s : t.sources) {
            // Rows already handed over win over a table of the same name, and a source with
            // neither table nor SQL is left to the program.
            if (s.database == database && (!s.table.empty() || !s.sql.empty()) &&
                !sources.contains(s.name))
                part.sources.push_back(s);
        }
        // With nothing to read no folder is opened, and the false result keeps the database from
        // being marked connected.
        if (part.sources.empty()) return false;
        connections.push_back(std::make_unique<FolderConnection>(folder));
        connections.back()->open(part, sources);
        return true;
    };
    for (const DatabaseDecl& d : t.databases) {
        const std::string folder = connectionFolder(d.connection);
        if (folder.empty()) {
            // A database without a folder is an error only when some source names it; an unused
            // one is passed over.
            bool used = false;
            for (const SourceDecl& s : t.sources) used = used || s.database == d.name;
            if (used)
                throw TemplateError(t.fileName, d.line,
                                    "в соединении базы \"" + d.name + "\" не указана папка данных");
            continue;
        }
        if (open(d.name, folder)) {
            // The cast holds because, among the components componentsOf makes, only
            // DatabaseComponent reports Kind::Database.
            for (auto& c : components) {
                if (c->kind() == ReportComponent::Kind::Database && c->name() == d.name)
                    static_cast<detail::DatabaseComponent&>(*c).connect();
            }
        }
    }
    // Sources that name no database are read from the current folder.
    open(std::string(), ".");
}

// Opens the sources, wires in the events and the row counter, then lays out. The order of the
// locals matters: the layout input points to the bridge, the counter and the sources, which must
// outlive layoutReport.
Document ReportObject::build(bool showProgress) {
    if (s_->error) throw *s_->error;
    if (!s_->report) throw TemplateError(s_->filename, 0, "файл шаблона не задан");
    const ReportTemplate& t = *s_->report;
    const std::string title = s_->shownTitle(Report::title());
    // A copy, so that tables opened for this build do not stay in `handed` after their connections
    // are gone.
    std::map<std::string, DataSource*, std::less<>> sources = s_->handed;
    std::vector<std::unique_ptr<FolderConnection>> connections;
    s_->openSources(sources, connections);

    // Created at the first build that needs it and kept for later ones; a measure given by the
    // program takes its place.
    if (!s_->measure && !s_->qtMeasure) s_->qtMeasure = std::make_unique<QtTextMeasure>();
    LayoutInput in{&t, std::move(sources), s_->variables,
                   s_->measure ? s_->measure : s_->qtMeasure.get(), s_->functions};
    std::optional<SinkBridge> bridge;
    if (s_->sink) {
        bridge.emplace(*s_->sink, s_->names, s_->runFunctions);
        in.events = &*bridge;
    }
    std::optional<CountingSource> counted;
    const Band* data = t.find(BandKind::Data);
    // Looked up in `in.sources`, as `sources` has been moved from. Without a data band, or without
    // its source, nothing is counted and no progress is shown.
    auto rows = data ? in.sources.find(data->source) : in.sources.end();
    if (showProgress && rows != in.sources.end()) {
        counted.emplace(*rows->second, title);
        // The layout now reads the data band's rows through the counter; `handed` still points to
        // the program's own source.
        rows->second = &*counted;
    }
    // Its destructor runs whether the layout returns or throws. Declared last, it clears the run's
    // pointers while the bridge still exists, and sends -1 to end the progress only if counting
    // was set up.
    struct Finish {
        State& s;
        bool progress;
        const std::string& title;
        ~Finish() {
            s.names = nullptr;
            s.runFunctions = nullptr;
            if (progress) detail::showProgress(title, -1);
        }
    } finish{*s_, counted.has_value(), title};
    Document doc = layoutReport(in);
    doc.title = title;
    return doc;
}

Document ReportObject::prepare() {
    return build(showProgress());
}

void ReportObject::showreport() {
    Document doc = prepare();
    Presentation p;
    p.document = &doc;
    // Copied before presenting, because the presenter may move the document away.
    p.title = doc.title;
    p.objectClicked = [this](int, int object, const std::string& text) {
        objectClicked(object, text);
    };
    p.printed = [this] { printed(); };
    detail::present(p);
}

void ReportObject::designReport() {
    // The designer gets the path, not the loaded template, so properties set through findobject
    // are not passed on. Nothing is reloaded afterwards; that takes another setFilename.
    detail::design({s_->filename, s_->handed, s_->variables, s_->functions});
}

void ReportObject::objectClicked(int object, const std::string& text) {
    if (!s_->sink || !s_->report) return;
    for (const Band& b : s_->report->bands) {
        for (const Box& box : b.boxes) {
            // A box is known by its template line: object 12 finds the box whose `line` is 12.
            if (box.line != object) continue;
            std::string shown = text;
            bool visible = true;
            // The view works on local copies, so what the sink sets during a click is dropped on
            // return.
            detail::BoxView view(box, shown, visible);
            s_->sink->onObjectClick(view);
            return;
        }
    }
}

void ReportObject::printed() {
    if (s_->sink) s_->sink->onPrintReport();
}

}  // namespace plat::printing
