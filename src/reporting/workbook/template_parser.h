#pragma once
// The template language: reading a marked-up template sheet into a report's
// columns, groups and geometry (docs/workbook-templates.md is its reference).
//
// Column A of the template sheet holds the band markers (PGHEAD, GRTITLE,
// GROUP, GRFOOTER, DETAIL or DETAL, F, END); columns B onward are the
// report's columns.  The detail row names the columns, the two rows under it
// carry the sum markers and the formulas, a run of "#" cells is a cross-tab
// block, and the band-definition rows define the group levels.  The parser
// reads a snapshot of the sheet only: saving the template copy and starting
// the office are the engine's.

#include <optional>
#include <string>
#include <vector>

#include "platform/sheets/sheets.h"
#include "reporting/workbook/report_model.h"

namespace plat::reporting::workbook {

class TemplateScope;

/// What the parser tells when a template cannot be read; the engine shows
/// it as a warning.
namespace parser_messages {
inline constexpr const char* kNoPageHeader = "Не найден заголовок страницы";
inline constexpr const char* kNoDetail = "Не найдена полоса detal";
inline constexpr const char* kTooManyColumns = "Количество колонок больше 255";
inline constexpr const char* kNoLastColumn =
    "Не обнаружен маркер последней колонки :\nслово [End] в полосе [detal] в колонке "
    ",следующей за последней";
inline constexpr const char* kNoEnd = "Не найдена граница отчета ";
inline constexpr const char* kNoColumns = "В шаблоне не обнаружено колонок";
}  // namespace parser_messages

/// The last row that may hold the END marker, and the most report columns.
inline constexpr int kMaxEndRow = 150;
inline constexpr int kMaxColumns = 255;

/// A template read: the definition, or the message of why it could not be.
struct TemplateRead {
    std::optional<ReportDefinition> definition;
    std::string failure;
    explicit operator bool() const { return definition.has_value(); }
};

/// The template sheet of a workbook: the first whose name holds no "@", or
/// sheet 1 when every name does.  1-based.
int get_sheet(const std::vector<std::string>& sheetNames);

/// Reads the template sheet `sheet`.  `sourceFields` are the source's field
/// names in order (a cross-tab block takes its fields from them); `scope`
/// evaluates XSUM and XSTAT texts and the group parameters.
///
/// A failure of the list above comes back as a message.  A number where the
/// template must hold text, or an expression that cannot be evaluated, is an
/// error of the template: TemplateError, naming the cell.
TemplateRead report(const sheets::SheetSnapshot& sheet,
                    const std::vector<std::string>& sourceFields, TemplateScope& scope);

}  // namespace plat::reporting::workbook
