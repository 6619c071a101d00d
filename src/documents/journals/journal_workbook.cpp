#include "documents/journals/journal_workbook.h"

#include <algorithm>
#include <map>

#include "platform/sheets/sheets.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/e_report.h"

namespace plat::documents::journals {

namespace {

/// The height of one line of the journals' 9-point face, in points.
constexpr double kLinePoints = 11.5;
/// Text fields wider than this hold the texts that wrap.
constexpr int kLongText = 30;

}  // namespace

std::shared_ptr<reporting::workbook::e_report> journalWorkbook(JournalWorkbookArgs args) {
    namespace wb = reporting::workbook;
    const JournalKind& kind = journalKind(args.journal);
    wb::ReportRequest request;
    request.cfile = kind.workbookName;
    request.templateFile = args.templatePath;
    request.nOrient = values::Value(true);  // read the template only
    request.source = args.result;
    request.functions = std::move(args.functions);
    request.published = std::move(args.published);
    std::shared_ptr<wb::e_report> report = wb::e_report::Init(std::move(request));
    if (!report) return nullptr;
    // The page header has two rows, the headings and the column numbers:
    // one row up from its last is the heading row.
    report->autofilter(kind.filterColumn, "", values::Value(1));
    return report;
}

int linesNeeded(const std::string& text, double width) {
    // A character width of the office (the digit of its 10-point face)
    // holds about one letter of the 9-point face; words are not split, so a
    // line is left with a part of its width unused.
    const size_t perLine = static_cast<size_t>(std::max(4.0, width));
    int lines = 0;
    size_t used = 0;
    auto newLine = [&] {
        ++lines;
        used = 0;
    };
    newLine();
    const std::string trimmed = values::trimBlanks(text);
    size_t at = 0;
    while (at < trimmed.size()) {
        if (trimmed[at] == '\n') {
            newLine();
            ++at;
            continue;
        }
        size_t end = trimmed.find_first_of(" \n", at);
        if (end == std::string::npos) end = trimmed.size();
        const size_t word = values::charCount(trimmed.substr(at, end - at));
        if (used > 0 && used + 1 + word > perLine) newLine();
        used += (used > 0 ? 1 : 0) + word;
        while (used > perLine) {  // a word longer than the line
            used -= perLine;
            ++lines;
        }
        at = end < trimmed.size() && trimmed[end] == ' ' ? end + 1 : end;
    }
    return lines;
}

bool buildJournalWorkbook(reporting::workbook::e_report& report) {
    namespace wb = reporting::workbook;
    if (!report.make_report(true)) return false;
    tables::Table* source = report.source();
    sheets::Workbook* book = report.workbook();
    if (!source || !book) return false;
    struct TextColumn {
        size_t field;
        double width;
    };
    std::vector<TextColumn> texts;
    for (const wb::ColumnDef& c : report.definition().columns) {
        if (c.source != wb::ColumnSource::Field || c.hidden) continue;
        const std::optional<size_t> f = source->fieldIndex(c.name);
        // Names, purposes and documents wrap in their cells; codes, numbers
        // and accounts stand on one line in columns made wide enough.
        if (f && source->field(*f).def.type == tables::dbf::FieldType::Character &&
            source->field(*f).def.width > kLongText)
            texts.push_back({*f, c.width});
    }
    // The data rows are as high as the template's: what fits that many lines
    // needs nothing.
    const int designed = std::max(1, static_cast<int>((report.row_height - 2) / kLinePoints));
    const uint32_t count = source->recordCount();
    std::map<int, std::vector<int>> rowsByLines;
    // Every data row, its group and total rows among them, lies above twice
    // the engine's row limit.
    for (int row = 1; row <= 2 * wb::kRowLimit; ++row) {
        const int record = report.rowtorecord(row);
        if (record > static_cast<int>(count)) break;
        if (record < 1) continue;
        source->go(static_cast<uint32_t>(record));
        int lines = 1;
        for (const TextColumn& t : texts) {
            const values::Value& v = source->value(t.field);
            if (v.isText()) lines = std::max(lines, linesNeeded(v.text(), t.width));
        }
        if (lines > designed) rowsByLines[lines].push_back(row);
    }
    source->goTop();
    sheets::Script script;
    for (auto& [lines, rows] : rowsByLines)
        script.emplace_back(sheets::op::SetRowHeights{1, std::move(rows), kLinePoints * lines + 2});
    if (!script.empty()) book->apply(script);
    return true;
}

}  // namespace plat::documents::journals
