/*
 * Routes a report file to an editor by the end of its trimmed, lower-cased name: spreadsheets and
 * .rtf go to the desktop, .frf to the generator's designer. A name that fits neither, and a
 * failure on either path, ends in a message to the user.
 */
#include "core/reports/template_editing.h"

#include "core/reports/report_objects.h"
#include "core/reports/shell_execute.h"
#include "core/ui/interaction.h"
#include "platform/printing/frf_format.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::core {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
    // The size test comes first because the subtraction would wrap around for a name shorter than
    // the tail.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

void Edit_report(const std::string& file, bool /*label*/) {
    const std::string lower = values::toLower(values::trimBlanks(file));
    if (endsWith(lower, ".xls") || endsWith(lower, ".xlsx") || endsWith(lower, ".rtf")) {
        if (ShExecute(file) == kShellFailed)
            alert("Не удалось открыть файл " + values::trimBlanks(file) +
                  " программой для его типа");
        return;
    }
    if (endsWith(lower, ".frf")) {
        std::unique_ptr<printing::ReportObject> report = Create_fr();
        if (!report) {
            alert(kNoGenerator);
            return;
        }
        // Only TemplateError becomes a message here; other exceptions pass on to the caller.
        try {
            report->setFilename(values::trimBlanks(file));
            report->designReport();
        } catch (const printing::TemplateError& error) {
            alert(error.what());
        }
        return;
    }
    alert(
        "Файл " + values::trimBlanks(file) +
        " не является шаблоном отчета: изменять можно шаблоны .frf и документы .xls, .xlsx, .rtf");
}

}  // namespace plat::core
