// myrep_new: the pages of a definition, its save with the compiled program
// and the program text's editor and files.
#include "reporting/user_reports/definition_form.h"

#include <QFocusEvent>
#include <QShowEvent>
#include <algorithm>

#include "core/ui/interaction.h"
#include "framework/controls/base_controls.h"
#include "framework/layout/tags.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "reporting/registry/report_editing.h"
#include "reporting/user_reports/program_files.h"
#include "reporting/user_reports/report_program.h"

namespace plat::reporting {

using values::Value;

namespace {

/// The reference pages a definition's dialog may offer: field and caption.
constexpr std::pair<const char*, const char*> kPageFlags[] = {
    {"skl", "Склады"},   {"vod", "Водители"},       {"pgrp", "Группы партнеров"},
    {"kat", "Каталог"},  {"ope", "Операции"},       {"zak", "Заказы"},
    {"pri", "Прайс"},    {"grp", "Группы"},         {"kgrp", "Груп Кассса"},
    {"tov", "Товары"},   {"prov", "Выбор"},         {"pgrk", "Коды парт"},
    {"par", "Партнеры"}, {"gur", "Журнал опер"},    {"tgrp", "Группы Товаров"},
    {"age", "Агенты"},   {"kope", "кассовые опер"}, {"tob", "торг оборуд"},
    {"fir", "Фирмы"},    {"pgr", "Группы"},         {"sskl", "Подсклады"}};

// Import offers both groups, export only the program type.
const FileGroup kProgramType{"Программы", {"*.prg"}};
const FileGroup kTextType{"Текстовые файлы", {"*.txt"}};

}  // namespace

// --- the bound spinner ---

SpinBox::SpinBox(const framework::Place& place, std::string source,
                 framework::ControlOptions options)
    : _spinner(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    // The range is set before the signal is connected, so setting it up cannot write to the bound
    // field.
    setUp(*this);
    setRange(0, 999);
    // A true result from write() means the value was not taken; refresh() then puts the box back
    // to what the field holds. The `refreshing_` test keeps values set by the code itself from
    // being written again as if the user had typed them.
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (refreshing_) return;
        if (write(Value(values::Decimal(v)))) refresh();
    });
}

Value SpinBox::value() const {
    return Value(values::Decimal(QSpinBox::value()));
}

// Writes to the field first and moves the box only when the write is accepted, so a refusal leaves
// the old number on show. A value that is not a number counts as 0. The flag is raised around the
// box's own setter because that setter emits valueChanged.
bool SpinBox::setValue(const Value& value) {
    const int v = value.isNumber() ? static_cast<int>(value.number().toInt64()) : 0;
    if (write(Value(values::Decimal(v)))) return false;
    refreshing_ = true;
    QSpinBox::setValue(v);
    refreshing_ = false;
    return true;
}

// Goes the other way, from field to box, and must not write: without the flag, merely showing a
// blank field as 0 could store that 0 in the record.
void SpinBox::refresh() {
    const Value held = read();
    refreshing_ = true;
    QSpinBox::setValue(held.isNumber() ? static_cast<int>(held.number().toInt64()) : 0);
    refreshing_ = false;
}

void SpinBox::focusInEvent(QFocusEvent* event) {
    showStatus();
    _spinner::focusInEvent(event);
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored, and need no new reading. The others come from the program, as when the box's page is
// brought up, and there the field is read before the box appears.
void SpinBox::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) refresh();
    _spinner::showEvent(event);
}

// --- the editor ---

myrep_new::Pages::Pages(QWidget* form) : _pagefr(form) {
    // The order of the captions fixes the page numbers used by the constructor below: page(1) is
    // "Отчет", page(2) "Код", page(3) "Списки" and page(4) "Параметры".
    setObjectName("pages");
    for (const char* caption : {"Отчет", "Код", "Списки", "Параметры"}) addPage(caption);
}

// The base is initialized first and copies the table name, so the name can be moved into `table_`
// afterwards. The body then lays out pages 1, 3 and 4 before page 2, whose size depends on theirs,
// and arranges the frame last.
myrep_new::myrep_new(std::string table_name)
    : dataedit(
          {.name = "myrep_new", .table = table_name, .caption = "отчет", .dictAlias = table_name}),
      table_(std::move(table_name)) {
    using framework::Column;
    using framework::Item;
    using framework::Row;

    // Labels of one page share one width, so that their boxes stand in a
    // column.
    auto labels = [this](std::initializer_list<const char*> texts) {
        // The width is shared within one call: each label is made first, the widest size hint is
        // found, and then all of that call's labels get it as their minimum.
        std::vector<QWidget*> made;
        int widest = 0;
        for (const char* text : texts) {
            made.push_back(new framework::_label(text, this));
            widest = std::max(widest, made.back()->sizeHint().width());
        }
        for (QWidget* label : made) label->setMinimumWidth(widest);
        return made;
    };

    // Page "Отчет": the name, texts and template, then the flags in three
    // columns.
    for (const auto& [field, caption] : kPageFlags)
        pageFlags_.push_back(std::make_unique<framework::CheckBox>(report_, field, caption));
    Column flags[3] = {Column{}, Column{}, Column{}};
    // Deals the flags out in turn, so they read across the rows: index 0 goes to the first column,
    // 1 to the second, 2 to the third and 3 to the first again. The 21 flags give seven in each
    // column. The columns refer to the boxes, which `pageFlags_` owns.
    for (size_t i = 0; i < pageFlags_.size(); ++i) flags[i % 3].items.push_back(*pageFlags_[i]);
    // Room for about 50 average characters. The other text boxes take their minimum from this one,
    // so it has to be set before them.
    rname_.setMinimumWidth(rname_.fontMetrics().averageCharWidth() * 50);
    sb_info_.setMinimumWidth(rname_.minimumWidth());
    rptname_.setMinimumWidth(rname_.minimumWidth());
    const std::vector<QWidget*> head = labels({"Отчет", "Инфо", "Шаблон"});
    framework::_mypage& first = pages_.page(1);
    first.setMinimumSize(framework::arrange(
        first, Column{Row{head[0], rname_}, Row{head[1], sb_info_}, Row{head[2], rptname_},
                      Row{is_stdate_, is_edate_, is_st2date_, is_e2date_},
                      Row{flags[0], flags[1], flags[2]}}));

    // Page "Списки": a row per value list.
    Column rows{};
    // Each pass binds three fields by number: for n = 2 they are `list2`, `stat2` and `list2v`. A
    // further list would need its fields in the table and the same upper bound in afte_new.
    for (int n = 1; n <= 4; ++n) {
        const std::string number = std::to_string(n);
        ListRow row;
        row.list = std::make_unique<framework::TextBox>(
            lists_, "list" + number,
            framework::ControlOptions{.status = "Содержание списка " + number,
                                      .label = "Список " + number});
        row.stat = std::make_unique<framework::TextBox>(
            lists_, "stat" + number,
            framework::ControlOptions{.status = "StatusBarText  Списка " + number});
        row.value = std::make_unique<SpinBox>(
            lists_, "list" + number + "v",
            framework::ControlOptions{.status = "Значение по умолчанию списка " + number});
        row.list->setMinimumWidth(rname_.minimumWidth());
        // The temporary string behind c_str() lives until the end of this statement, by which time
        // the labels have been built from it.
        const std::vector<QWidget*> lead = labels({("Список " + number).c_str(), "Статус"});
        row.stat->setMinimumWidth(rname_.minimumWidth());
        rows.items.push_back(Row{lead[0], *row.list, *row.value});
        rows.items.push_back(Row{lead[1], *row.stat});
        // Moving the row hands over only the pointers. The boxes stay where they are on the heap,
        // so the references already placed in `rows` remain good.
        listRows_.push_back(std::move(row));
    }
    framework::_mypage& third = pages_.page(3);
    third.setMinimumSize(framework::arrange(third, rows));

    // Page "Параметры".  The second status box shares the first one's text.
    stat_p1_.setMinimumWidth(rname_.minimumWidth());
    stat_p2_.setMinimumWidth(rname_.minimumWidth());
    stat_pv1_.setMinimumWidth(rname_.minimumWidth());
    stat_pv2_.setMinimumWidth(rname_.minimumWidth());
    const std::vector<QWidget*> p = labels({"Статус", "Значение", "Статус", "Значение"});
    framework::_mypage& fourth = pages_.page(4);
    fourth.setMinimumSize(
        framework::arrange(fourth, Column{is_par1_, Row{p[0], stat_p1_}, Row{p[1], stat_pv1_},
                                          is_par2_, Row{p[2], stat_p2_}, Row{p[3], stat_pv2_}}));

    // Page "Код": the program text fills it.
    QFont fixed("Courier New");
    // Where Courier New is not installed, the hint makes Qt look for another fixed-width font, so
    // the program's columns still line up.
    fixed.setStyleHint(QFont::Monospace);
    prg_kod_.setFont(fixed);
    prg_kod_.setLineWrapMode(QPlainTextEdit::NoWrap);
    framework::setComment(prg_kod_, "v:h:");
    // As large as the largest page, which it then fills.
    QSize largest;
    // A default QSize is invalid, with -1 for both sides, so the first expandedTo() simply takes
    // page 1's size. Each side grows on its own: 600x300 and 500x400 give 600x400.
    for (int n : {1, 3, 4}) largest = largest.expandedTo(pages_.page(n).minimumSize());
    prg_kod_.setMinimumSize(largest - QSize(24, 24));
    framework::_mypage& second = pages_.page(2);
    second.setMinimumSize(framework::arrange(second, Column{prg_kod_}));

    framework::setComment(pages_, "v:h:");
    arrange(Column{pages_});
    start_control = &prg_kod_;
    // Makes the four actions callable by name, under the same names that commands() shows. They
    // ignore their arguments and return true even when the user cancels or a file cannot be
    // written. The members end in an underscore for import and export because `export` is a C++
    // keyword.
    methods({{"edit_shablon",
              [this](const std::vector<Value>&) {
                  edit_shablon();
                  return Value(true);
              }},
             {"edit_prg",
              [this](const std::vector<Value>&) {
                  edit_prg();
                  return Value(true);
              }},
             {"import",
              [this](const std::vector<Value>&) {
                  import_();
                  return Value(true);
              }},
             {"export", [this](const std::vector<Value>&) {
                  export_();
                  return Value(true);
              }}});
}

myrep_new::~myrep_new() = default;

// The index counts from 0, unlike page(): 1 is the second page, "Код". That page is brought up
// before its text box is given the focus.
bool myrep_new::init2() {
    pages_.setCurrentIndex(1);
    prg_kod_.setFocus(Qt::OtherFocusReason);
    return true;
}

// Each entry ties a key, a menu text and a button to one member function. The lambdas hold `this`,
// so the registry must not run them after the form is gone.
void myrep_new::commands(framework::dogr& registry) {
    using framework::Command;
    registry.setkey({.pad = "Сохранить",
                     .key = "Ctrl+Enter",
                     .keyInfo = "Ctrl+Enter",
                     .message = "Выбор",
                     .command = Command("save()", [this] { save(); }),
                     .button = true,
                     .icon = "save.bmp"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть форму",
                     .command = Command("release()", [this] { release(); }),
                     .button = true,
                     .icon = "close.bmp"});
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setkey({.pad = "Шаблон",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Редактировать шаблон отчета",
                     .command = Command("edit_shablon()", [this] { edit_shablon(); }),
                     .button = true,
                     .buttonCaption = "Шаблон"});
    registry.setkey({.pad = "Код",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "Редактировать исходный текст отчета",
                     .command = Command("edit_prg()", [this] { edit_prg(); }),
                     .button = true,
                     .buttonCaption = "Код"});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Импорт",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Импорт исходного текста",
                     .command = Command("import()", [this] { import_(); }),
                     .button = true,
                     .buttonCaption = "Импорт"});
    registry.setkey({.pad = "Экспорт",
                     .key = "F6",
                     .keyInfo = "F6",
                     .message = "Экспорт исходного текста",
                     .command = Command("export()", [this] { export_(); }),
                     .button = true,
                     .buttonCaption = "Экспорт"});
}

// Only a new record gets 1 as the default of its four lists, `list1v` to `list4v`. In other modes
// the values stay as they are, so a stored 3 is not reset.
bool myrep_new::afte_new(int mode, const Value&, const Value&, const Value&) {
    if (mode == static_cast<int>(framework::EditMode::New))
        for (int n = 1; n <= 4; ++n)
            record()["list" + std::to_string(n) + "v"] = Value(values::Decimal(1));
    return true;
}

// Puts a working file into the session's default folder, or leaves the bare name when the session
// has none. The names are fixed, so the editor and the save use the same source file.
std::string myrep_new::scratch(const char* name) {
    const std::string work = session().defaultFolder();
    return work.empty() ? std::string(name) : os::joinPath(work, name);
}

// Takes the text from the record, not from the box on the page. A field without text counts as an
// empty program.
std::string myrep_new::program() {
    const Value& text = record()["prg_kod"];
    return text.isText() ? text.text() : std::string();
}

// Goes through the bound box rather than straight to the record, then refreshes it so that the
// page shows what is held.
void myrep_new::setProgram(const std::string& text) {
    prg_kod_.setValue(Value(text));
    prg_kod_.refresh();
}

// Compiles the program before the record is saved. Files left from an earlier run are erased
// first, so an old source is not read back in place of the current one. If the source cannot be
// read back, the record's text is compiled directly. It returns true whether or not the program
// compiles.
bool myrep_new::save_befor() {
    const std::string source = scratch(kProgramSource);
    const std::string errors = scratch(kProgramErrors);
    const std::string compiled = scratch(kProgramCompiled);
    for (const std::string& file : {source, errors, compiled}) eraseFile(file);
    writeTextFile(source, program());
    const CompiledProgram result = compileReportProgram(readTextFile(source).value_or(program()));
    if (!result.ok()) {
        // The text is saved all the same; its compiled form stays the last
        // clean one.
        writeTextFile(errors, result.listing());
        // The listing has to exist while the editor shows it, which is why the files are erased
        // only after this call.
        editTextFile(this, errors, "Ошибки компиляции отчета");
    } else {
        // `cmp_kod` changes only here, after a clean compilation, so after a failed one the saved
        // text may be newer than the compiled form beside it.
        record()["cmp_kod"] = Value(result.compiled);
    }
    for (const std::string& file : {source, errors, compiled}) eraseFile(file);
    return true;
}

// Passes the trimmed template name, or an empty one when the field holds no text. The form is then
// raised and activated again, since the template's editor may have come in front of it.
void myrep_new::edit_shablon() {
    const Value& name = record()["rptname"];
    modi_report(app(), name.isText() ? values::trimBlanks(name.text()) : std::string(), false);
    raise();
    activateWindow();
}

// The user edits a scratch copy, and the record is untouched until the question is answered with
// yes. Any other answer drops the edits with the file. If the source cannot be written, the editor
// is not opened at all.
void myrep_new::edit_prg() {
    const std::string source = scratch(kProgramSource);
    if (!writeTextFile(source, program())) {
        core::alert("Не удалось записать файл " + os::fileNameOf(source));
        return;
    }
    editTextFile(this, source, "Код отчета");
    // The text is read back only after a yes. If that reading fails, the program stays as it was.
    if (core::alert({.text = "Сохранить изменения  кода?",
                     .icon = core::AlertIcon::Question,
                     .yesNo = true,
                     .defaultButton = 2,
                     .title = "Отчеты"}))
        if (const std::optional<std::string> text = readTextFile(source)) setProgram(*text);
    eraseFile(source);
}

// Replaces the whole program text with the file's content, without merging. Unlike
// importDefinition, it touches no other field of the definition. No file chosen, or one that
// cannot be read, leaves the text as it is.
void myrep_new::import_() {
    const std::optional<std::string> file = chooseFile(this, {.title = "Импорт исходного текста",
                                                              .prompt = "Выберите файл:",
                                                              .acceptCaption = "Открыть",
                                                              .groups = {kProgramType, kTextType},
                                                              .folder = session().defaultFolder()});
    if (!file) return;
    const std::optional<std::string> text = readTextFile(*file);
    if (!text) {
        core::alert("Не удалось прочитать файл " + os::fileNameOf(*file));
        return;
    }
    setProgram(*text);
}

// Writes the program text alone, under a name proposed from the report's trimmed `rname`. The text
// comes from the record and need not compile.
void myrep_new::export_() {
    const Value& name = record()["rname"];
    const std::optional<std::string> file =
        chooseSaveFile(this, {.prompt = "Сохранить код как",
                              .proposed = name.isText() ? values::trimBlanks(name.text()) : "",
                              .type = kProgramType,
                              .folder = session().defaultFolder()});
    if (!file) return;
    if (!writeTextFile(*file, program()))
        core::alert("Не удалось записать файл " + os::fileNameOf(*file));
}

}  // namespace plat::reporting
