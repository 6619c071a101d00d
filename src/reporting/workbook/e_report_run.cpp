// The run of a report: the template read, the data query, the fill planned
// and carried out by the office, and the finished workbook shown, saved or
// copied.
#include <filesystem>

#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/e_report_query.h"
#include "reporting/workbook/layout_plan.h"
#include "reporting/workbook/template_parser.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

namespace msg = report_messages;
using values::Value;

namespace {

inline constexpr const char* kGroupsCaption = "Создание групп отчета ...";

/// The progress window while the office starts or carries out a long call
/// and while the groups are planned: one window, restarted when the work
/// changes.
class Progress {
public:
    Progress(const char* caption, bool groupsShown) : groupsShown_(groupsShown) {
        sheets::setProgressHook(
            [this, caption](int done, int total) { show(caption, done, total); });
    }
    ~Progress() {
        sheets::setProgressHook({});
        if (open_) core::interaction().progressEnd();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void groups(int done, int total) {
        if (groupsShown_) show(kGroupsCaption, done, total);
    }

private:
    void show(const char* caption, int done, int total) {
        if (!open_ || caption != caption_ || total != total_) {
            if (open_) core::interaction().progressEnd();
            core::interaction().progressStart(total, caption);
            open_ = true;
            caption_ = caption;
            total_ = total;
        }
        core::interaction().progressStep(done, {});
    }

    bool groupsShown_;
    bool open_ = false;
    const char* caption_ = nullptr;
    int total_ = -1;
};

/// Serves the fill's engine calls while it runs.
struct CallsWhileFilling {
    EngineCalls& slot;
    CallsWhileFilling(EngineCalls& s, EngineCalls calls) : slot(s) { slot = std::move(calls); }
    ~CallsWhileFilling() { slot = {}; }
};

/// A workbook file's full path: a bare name goes into `folder`; ".xls" is
/// added to a name without extension.
std::string outputPath(const std::string& file, const std::string& folder) {
    std::filesystem::path p(values::trimBlanks(file));
    if (!p.has_extension()) p += ".xls";
    if (p.is_relative()) p = std::filesystem::path(folder.empty() ? "." : folder) / p;
    return std::filesystem::absolute(p).lexically_normal().string();
}

}  // namespace

bool e_report::report(bool lnoshow, bool lnomakereport) {
    er_message(msg::kReadingTemplate);
    std::optional<Progress> progress(std::in_place, msg::kReadingTemplate, false);
    sheets::Office* office = sheets::office();
    if (!office) {
        er_warning(msg::kNoOffice, true);
        return false;
    }
    try {
        if (!readTemplate(*office, true)) return false;
    } catch (const sheets::SheetError& e) {
        return officeFailed(e.what());
    } catch (const TemplateError& e) {
        return officeFailed("Ошибка в шаблоне отчета " + shablon + ":\n" + e.what());
    }
    progress.reset();
    if (lnomakereport) return true;
    return make_report(lnoshow);
}

bool e_report::readTemplate(sheets::Office& office, bool parse) {
    keepWorkbook(office.create(shablon));
    templateSheet_ = get_sheet(workbook_->sheetNames());
    snapshot_ = workbook_->snapshot(templateSheet_);
    if (!parse) return true;

    std::vector<std::string> fields;
    if (tables::Table* t = table())
        for (size_t i = 0; i < t->fieldCount(); ++i) fields.push_back(t->field(i).name());
    TemplateRead read = workbook::report(snapshot_, fields, scope());
    if (!read) {
        closeWorkbook();
        er_warning(read.failure);
        return false;
    }
    def_ = std::move(*read.definition);
    builder_ = std::make_unique<ReportBuilder>(def_);
    const TemplateGeometry& g = *def_.geometry;
    titlerow = g.titleRow;
    phrowcount = g.pageHeaderRows;
    title_height = g.titleRows;
    detalrow = g.detailRow;
    sum_ref = g.sumRef;
    formula_ref = g.formulaRef;
    footerrow = g.footerRow;
    endrow = g.endRow;
    row_height = g.rowHeight;
    is_xtab = g.crossTab;
    x_begin = g.crossBegin;
    x_step = g.crossStep;
    x_count = g.crossCount;
    sheet_name = g.sheetName;
    page_orient = 0;
    forceshablondata = true;
    return true;
}

void e_report::prepareDefinition() {
    SheetOptions& o = def_.options;
    o.noHide = nohide;
    if (page_orient == 1 || page_orient == 2)
        o.landscape = page_orient == 2;
    else
        o.landscape.reset();
    if (templateMode_) return;
    LayoutSettings& lay = def_.layout;
    lay.titleRows = title_height;
    lay.pageHeaderRows = phrowcount;
    lay.headerHeight = pgtitle_height;
    lay.rowHeight = row_height;
    lay.sheetName = sheet_name;
    lay.baseWorkbook = !values::trimBlanks(shablon).empty();
    lay.noPageSetup = nopagesetup;
}

bool e_report::make_report(bool lnoshowrep) {
    tables::Table* source = table();
    if (!source) {
        er_warning(msg::kNoTable, true);
        return false;
    }
    if (reportedRowCount(*source) >= kRowLimit) {
        er_warning(msg::kTooManyRows, true);
        return false;
    }
    QueryRows query;
    try {
        query = runQuery(*source, def_.columns, scope());
    } catch (const TemplateError& e) {
        er_warning(std::string(msg::kNoCursor) + "\n" + e.what(), true);
        return false;
    }
    row_count = std::max(1, static_cast<int>(query.rows.size()));
    er_message(msg::kOpening);
    try {
        return fill(query, lnoshowrep);
    } catch (const sheets::SheetError& e) {
        return officeFailed(e.what());
    } catch (const TemplateError& e) {
        return officeFailed(e.what());
    }
}

bool e_report::fill(QueryRows& query, bool lnoshowrep) {
    Progress progress(msg::kBuilding, !switches.lerNoThermom);
    sheets::Office* office = sheets::office();
    if (!office) {
        er_warning(msg::kNoOffice, true);
        return false;
    }
    prepareDefinition();
    tables::Table* source = table();
    FillHooks hooks;
    hooks.moveTo = [source, &query](int record) {
        if (record >= 0 && record < static_cast<int>(query.recnos.size()))
            source->go(query.recnos[static_cast<size_t>(record)]);
    };
    hooks.compute = [this](const sheets::Script& before, int sheet, int row, int column,
                           const std::string& formula) {
        if (!before.empty()) workbook_->apply(before);
        return workbook_->compute(sheet, row, column, formula);
    };
    hooks.crossValue = crossValue();
    hooks.progress = [&progress](int done, int total) { progress.groups(done, total); };
    hooks.fileExists = [](const std::string& path) { return std::filesystem::exists(path); };
    hooks.message = [this](const std::string& text) { er_message(text); };

    FillResult result;
    if (templateMode_) {
        if (!workbook() || filled_) readTemplate(*office, false);
        if (_debug) workbook_->show(templateSheet_, true);
        TemplateFill plan(def_, snapshot_, templateSheet_, query.rows);
        CallsWhileFilling serving(fillCalls_, plan.calls(counter_));
        result = plan.run(scope(), hooks);
    } else {
        keepWorkbook(office->create(values::trimBlanks(shablon).empty() ? std::string() : shablon));
        if (_debug) workbook_->show(1, true);
        ProgrammaticLayout plan(def_, query.rows, 1);
        CallsWhileFilling serving(fillCalls_, plan.calls(counter_));
        result = plan.run(scope(), hooks);
    }
    for (const std::string& module : module_list) workbook_->importModule(module);
    filled_ = true;
    workbook_->apply(result.script);
    if (!result.sheetName.empty()) workbook_->renameSheet(result.reportSheet, result.sheetName);
    nameWorkbook();

    reportSheet_ = result.reportSheet;
    row_count = result.rowCount;
    map_ = std::move(result.map);
    mapKnown_ = result.mapKnown;
    recnos_ = std::move(query.recnos);
    if (!recnos_.empty())
        source->go(recnos_.front());
    else
        source->goTop();
    if (!values::trimBlanks(_autorun).empty()) workbook_->runMacro(values::trimBlanks(_autorun));
    fullname = workbook_->fileName().empty() ? workbook_->name() : workbook_->fileName();
    if (!lnoshowrep) show_report();
    return true;
}

void e_report::bindEvents() {
    ShownRows rows{map_, recnos_, 0, mapKnown_};
    if (tables::Table* t = table()) rows.recordCount = static_cast<int>(t->recordCount());
    // An earlier sink unbinds first: going later, it would take the new
    // binding with it.
    XlEvHandler.reset();
    XlEvHandler =
        std::make_unique<ExcelEvents>(weak_from_this(), workbook_, onevent, std::move(rows));
}

std::string e_report::show_report() {
    if (!workbook()) {
        closeWorkbook();
        er_message({});
        return {};
    }
    const int columns = column_count();
    try {
        if (TotalNewPage)
            workbook_->apply({sheets::op::PageBreak{reportSheet_, row_count - *TotalNewPage}});
        const bool shown = destination.empty() && !noshowreport;
        if (shown) {
            nameWorkbook();
            if (onevent) bindEvents();
            workbook_->show(reportSheet_, !(onevent || !editdirectlyincell));
            registerShown();
        }
        if (autooutline && columns > 0) {
            const int first = phrowcount + title_height + 1;
            try {
                workbook_->apply(
                    {sheets::op::Outline{reportSheet_,
                                         {first, 1, std::max(first, row_count), columns},
                                         noolcolumn,
                                         ol_row_levels,
                                         ol_column_levels}});
            } catch (const sheets::SheetError&) {
                // The outline is a convenience: the report stands without it.
            }
        }
        if (isProtected) {
            sheets::Script protect;
            const int sheets = static_cast<int>(workbook_->sheetNames().size());
            for (int s = 1; s <= sheets; ++s) protect.push_back(sheets::op::Protect{s, rpassword});
            workbook_->apply(protect);
        }
        if (!destination.empty()) copyto();
        if (noshowreport || !destination.empty()) {
            if (noshowreport && destination.empty()) {
                const std::string path =
                    outputPath(xlfile, session_ ? session_->defaultFolder() : std::string());
                const bool xlsx =
                    values::toUpper(std::filesystem::path(path).extension().string()) == ".XLSX";
                workbook_->saveAs(path, xlsx ? sheets::FileFormat::Xlsx : sheets::FileFormat::Xls);
                fullname = path;
            }
            closeWorkbook();
        } else {
            workbook_->setModified(false);
        }
    } catch (const sheets::SheetError& e) {
        officeFailed(e.what());
    }
    er_message({});
    return {};
}

}  // namespace plat::reporting::workbook
