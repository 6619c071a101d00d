#pragma once
// What the tests of xls_import share: the import template imp_shab as a
// cursor with one row, an interaction that records messages and the
// progress window, and a chooser that answers the file dialog.

#include <optional>
#include <string>
#include <vector>

#include "core/services/xls_import.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core::testing {

/// Records the message boxes and every step of the progress window.
class ImportMessages final : public Interaction {
public:
    ImportMessages() { setInteraction(this); }
    ~ImportMessages() override { setInteraction(nullptr); }
    ImportMessages(const ImportMessages&) = delete;
    ImportMessages& operator=(const ImportMessages&) = delete;

    bool alert(const Alert& message) override {
        alerts.push_back(message.text);
        return false;
    }
    void status(const std::string&) override {}
    void progressStart(int total, const std::string& caption) override {
        progress.push_back("start " + std::to_string(total) + " " + caption);
    }
    void progressStep(int step, const std::string& text) override {
        progress.push_back(std::to_string(step) + " " + text);
    }
    void progressEnd() override { progress.push_back("end"); }

    std::vector<std::string> alerts;
    std::vector<std::string> progress;
};

struct ImportColumns {
    int begin_row = 1, id_column = 1, cena_colum = 0, kol_column = 0, text_colum = 0;
};

/// imp_shab with one row, made anew in `session`.
inline void importTemplate(tables::DataSession& session, const ImportColumns& c) {
    using tables::dbf::FieldType;
    if (session.find(kImportTemplate)) session.close(kImportTemplate);
    tables::Table& shab = session.createCursor(
        kImportTemplate, {.fields = {{"begin_row", FieldType::Numeric, 6, 0},
                                     {"id_column", FieldType::Numeric, 3, 0},
                                     {"cena_colum", FieldType::Numeric, 3, 0},
                                     {"kol_column", FieldType::Numeric, 3, 0},
                                     {"text_colum", FieldType::Numeric, 3, 0}}});
    shab.append(std::vector<tables::Assignment>{{"begin_row", c.begin_row},
                                                {"id_column", c.id_column},
                                                {"cena_colum", c.cena_colum},
                                                {"kol_column", c.kol_column},
                                                {"text_colum", c.text_colum}});
    shab.goTop();
}

/// Answers the import's file dialog with `file` (nullopt: cancelled) and
/// keeps what the dialog was to show.
struct ChosenFile {
    explicit ChosenFile(std::optional<std::string> file) {
        setImportFileChooser([this, file](const ImportFileRequest& request) {
            asked.push_back(request);
            return file;
        });
    }
    ~ChosenFile() { setImportFileChooser({}); }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;
    std::vector<ImportFileRequest> asked;
};

}  // namespace plat::core::testing
