#pragma once
// myrep_new: the editor of one user-defined report definition ("Добавить
// отчет", "Изменить отчет"), over the table that `table_name` names, which
// is also its row of the data dictionary.
//
// Four pages, opened on "Код": "Отчет" (name, status text, template, the
// reference pages and the dates its dialog offers), "Код" (the report's
// program text), "Списки" (four value lists with their status texts and
// default values, 1 for a new definition) and "Параметры" (two parameters).
//
// Saving compiles the program text (report_program.h) through scratch files
// in the working folder: with errors, their listing opens in the text editor
// and the compiled form keeps its value of the last clean save; the text is
// saved either way.  F4 edits the program text in the text editor and asks
// "Сохранить изменения  кода?" when it closes; F5 and F6 read the program
// text from a file and write it into one; F3 opens the template in its
// editor.

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/memo_box.h"
#include "framework/controls/spinners.h"
#include "framework/editing/dataedit.h"
#include "framework/widgets/page_frame.h"

namespace plat::reporting {

/// A spinner bound to a numeric field.
class SpinBox final : public framework::_spinner, public framework::BoundControl {
    Q_OBJECT
public:
    SpinBox(const framework::Place& place, std::string source,
            framework::ControlOptions options = {});
    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    QWidget& widget() override { return *this; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool refreshing_ = false;
};

/// The definition editor (given name).
class myrep_new : public framework::dataedit {
    Q_OBJECT
public:
    explicit myrep_new(std::string table_name = "out_rep");
    ~myrep_new() override;

    /// The definitions table, by which the editor opens its record.
    const std::string& table_name() const { return table_; }

    /// edit_shablon: the template in its editor, then the form to the front.
    void edit_shablon();
    /// edit_prg: the program text in the text editor.
    void edit_prg();
    /// import: a file's text replaces the program text.
    void import_();
    /// export: the program text into a file.
    void export_();

    framework::_pagefr& pages() { return pages_; }

protected:
    bool init2() override;
    void commands(framework::dogr& registry) override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;

private:
    struct Pages : framework::_pagefr {
        explicit Pages(QWidget* form);
    };
    std::string scratch(const char* name);
    void setProgram(const std::string& text);
    std::string program();

    std::string table_;
    Pages pages_{this};
    framework::Place report_{pages_.page(1), *this};
    framework::Place code_{pages_.page(2), *this};
    framework::Place lists_{pages_.page(3), *this};
    framework::Place params_{pages_.page(4), *this};

    framework::TextBox rname_{
        report_, "rname", {.status = "Наименование отчета", .label = "Отчет"}};
    framework::TextBox sb_info_{
        report_, "sb_info", {.status = "StatusbsrText отчета", .label = "Инфо"}};
    framework::TextBox rptname_{report_, "rptname", {.status = "шаблон отчета", .label = "Шаблон"}};
    framework::CheckBox is_stdate_{report_, "is_stdate", "Нач дата"};
    framework::CheckBox is_edate_{report_, "is_edate", "Кон дата"};
    framework::CheckBox is_st2date_{report_, "is_st2date", "Нач дата 2"};
    framework::CheckBox is_e2date_{report_, "is_e2date", "Кон дата 2"};
    std::vector<std::unique_ptr<framework::CheckBox>> pageFlags_;

    framework::MemoBox prg_kod_{code_, "prg_kod", {.status = "Код отчета"}};

    struct ListRow {
        std::unique_ptr<framework::TextBox> list, stat;
        std::unique_ptr<SpinBox> value;
    };
    std::vector<ListRow> listRows_;

    framework::CheckBox is_par1_{
        params_, "is_par1", "Параметр 1", {.status = "Доступ к параметру 1"}};
    framework::TextBox stat_p1_{params_, "stat_p1", {.status = "StatusBarText  параметра 1"}};
    framework::TextBox stat_pv1_{
        params_, "stat_pv1", {.status = "Значение по умолчанию параметра 1", .label = "Значение"}};
    framework::CheckBox is_par2_{
        params_, "is_par2", "Параметр 2", {.status = "Доступ к параметру 2"}};
    framework::TextBox stat_p2_{params_, "stat_p2", {.status = "StatusBarText  параметра 1"}};
    framework::TextBox stat_pv2_{
        params_, "stat_pv2", {.status = "Значение по умолчанию параметра 2", .label = "Значение"}};
};

}  // namespace plat::reporting
