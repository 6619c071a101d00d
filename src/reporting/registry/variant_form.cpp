// rpts_new: one report variant, its kind and its three files.
#include "reporting/registry/variant_form.h"

#include <QPalette>
#include <algorithm>
#include <vector>

#include "core/app/application.h"
#include "framework/controls/base_controls.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_file_dialog.h"
#include "reporting/registry/report_files.h"

namespace plat::reporting {

using values::Value;

rpts_new::rpts_new() : dataedit({.name = "rpts_new", .table = "reports", .caption = "отчет"}) {
    using framework::Column;
    using framework::Row;
    // The kind's number is shown, never typed, and its digits stay legible.
    number_.setEnabled(false);
    number_.setFocusPolicy(Qt::NoFocus);
    QPalette digits = number_.palette();
    digits.setColor(QPalette::Disabled, QPalette::Text,
                    digits.color(QPalette::Active, QPalette::Text));
    number_.setPalette(digits);
    number_.setFixedWidth(number_.fontMetrics().horizontalAdvance("00000") + 14);
    kind_.setMinimumContentsLength(28);
    int field = 1;
    for (framework::srvbut* button : {&choose1_, &choose2_, &choose3_}) {
        button->setObjectName(QString("choose%1").arg(field));
        button->setToolTip("Выбрать файл отчета (Shift+Down)");
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFixedWidth(26);
        button->onClick = [this, field] { chooseFile(field); };
        ++field;
    }
    // The labels share one width, so that the boxes stand in one column.
    std::vector<QWidget*> labels;
    auto label = [this, &labels](const char* text) {
        labels.push_back(new framework::_label(text, this));
        return labels.back();
    };
    const framework::Item layout =
        Column{Row{label("отчет N"), number_, kind_}, Row{label("Имя"), name_},
               Row{label("Файл 1"), file1_, choose1_}, Row{label("Файл 2"), file2_, choose2_},
               Row{label("Файл 3"), file3_, choose3_}};
    int widest = 0;
    for (QWidget* l : labels) widest = std::max(widest, l->sizeHint().width());
    for (QWidget* l : labels) l->setMinimumWidth(widest);
    arrange(layout);
    start_control = &name_;
    connect(&kind_, &QComboBox::activated, this, [this] { number_.refresh(); });
}

rpts_new::~rpts_new() = default;

bool rpts_new::opendata() {
    if (!dataedit::opendata()) return false;
    tables::DataSession& s = session();
    if (!s.find("rpt_id")) s.open("rpt_id", {.readOnly = true}).setOrder("r_id");
    return true;
}

bool rpts_new::befor_init() {
    kind_.load(session().table("rpt_id"));
    return dataedit::befor_init();
}

bool rpts_new::afte_new(int mode, const Value& /*id*/, const Value& kind, const Value& islabel) {
    framework::RecordCopy& row = record();
    const bool editing = mode == static_cast<int>(framework::EditMode::Edit);
    // An edited variant keeps its kind; a new one or a copy takes the
    // caller's, and may still be moved to another.
    if (!editing && kind.isNumber()) row["r_id"] = kind;
    if (islabel.isLogical()) row["islabel"] = islabel;
    // A kind has at most one default: a copy of the default is not one.
    if (mode == static_cast<int>(framework::EditMode::Copy)) row["r_default"] = Value(false);
    kind_.setEnabled(!editing);
    return true;
}

bool rpts_new::save_befor() {
    framework::RecordCopy& row = record();
    const Value& kind = row["r_id"];
    if (!kind.isNumber() || kind.number().isZero()) return refuse("Выберите вид отчета !!!", kind_);
    for (const char* field : {"r_file", "r_file2", "r_file3"}) {
        const Value& file = row[field];
        if (file.isText()) row[field] = Value(bareReportName(file.text()));
    }
    return true;
}

framework::FieldBox& rpts_new::fileBox(int field) {
    return field == 3 ? file3_ : field == 2 ? file2_ : file1_;
}

void rpts_new::chooseFile(int field) {
    framework::FieldBox& box = fileBox(field);
    // The dialog starts where the file now lies, else in the working folder.
    std::string folder = session().defaultFolder();
    const Value current = box.value();
    if (current.isText())
        if (const std::string found = registeredFilePath(app(), current.text()); !found.empty())
            folder = os::parentOf(found);
    const std::optional<std::string> chosen =
        reporting::chooseFile(this, reportFileRequest(folder));
    if (chosen) box.setValue(Value(bareReportName(*chosen)));
    box.refresh();
    box.setFocus(Qt::OtherFocusReason);
}

}  // namespace plat::reporting
