// setstdkey: the eleven standard commands of list and edit forms.
#include <QPointer>

#include "core/ui/interaction.h"
#include "framework/commands/dogr.h"

namespace plat::framework {

namespace {

/// One standard command; prompt and message are built from the verb and the
/// noun part where `verb` is set, else they are taken as they stand.
struct Standard {
    StdKey id;
    const char* name;
    const char* verb;     // "Создать"; nullptr: prompt and message given
    const char* prompt;   // when there is no verb
    const char* message;  // when there is no verb; nullptr: the prompt
    const char* key;
    const char* tooltip;
    const char* method;
    int argument;        // 0: none
    const char* button;  // nullptr: no button
    const char* icon;
    bool closeNoun = false;  // "справочник"/"журнал" in place of "запись"/"документ"
};

const Standard kStandards[] = {
    {StdKey::New, "New", "Создать", nullptr, nullptr, "Ins", "Ins", "new", 1, "Создать", "new.bmp"},
    {StdKey::Copy, "Copy", "Копировать", nullptr, nullptr, "Ctrl+Ins", "Ctrl+Ins", "new", 2,
     "Копия", "copy.bmp"},
    {StdKey::Edit, "Edit", "Изменить", nullptr, nullptr, "Enter", "Enter", "new", 3, "Изменить",
     "open.bmp"},
    {StdKey::Del, "Del", "Удалить", nullptr, nullptr, "Del", "Del", "delete", 0, "Удалить",
     "delete.bmp"},
    {StdKey::Print, "Print", nullptr, "Печать", nullptr, "F7", "F7", "print_report", 0, "Печать",
     "print.bmp"},
    {StdKey::Excel, "Excel", nullptr, "В Excel", "Экспорт списка в Excel", "Ctrl+F7", "Ctrl+F7",
     "export_to_xls", 0, nullptr, "excel.bmp"},
    {StdKey::Close, "Close", "Закрыть", nullptr, nullptr, "Esc", "Esc", "release", 0, "Закрыть",
     "exit1.bmp", true},
    {StdKey::Sort, "Sort", nullptr, nullptr, nullptr, "Ctrl+F2", "Ctrl+F2", "get_sort", 0, "Отбор",
     ""},
    {StdKey::NextFind, "NextFind", nullptr, "Следующий  поиск", "Выполнить следующий  поиск",
     "Ctrl+N", "Ctrl+N", "next_locate", 0, nullptr, ""},
    {StdKey::SaveColumn, "SaveColumn", nullptr, "Сохранить колонки",
     "Сохранить расположение колонок таблицы", "Ctrl+K", "", "save_grd_data", 0, nullptr, ""},
    {StdKey::DefColumn, "DefColumn", nullptr, "Колонки по умолчанию",
     "Установить расположение колонок таблицы по умолчанию", "Ctrl+R", "", "clear_grd_data", 0,
     nullptr, ""},
};

const Standard& standard(StdKey id) {
    for (const Standard& entry : kStandards)
        if (entry.id == id) return entry;
    return kStandards[0];
}

}  // namespace

KeyData& dogr::setstdkey(StdKey id, bool document) {
    const Standard& entry = standard(id);
    std::string noun = document ? " документ" : " запись";
    if (entry.closeNoun) noun = document ? " журнал" : " справочник";
    KeyEntry item;
    if (entry.verb) {
        item.pad = std::string(entry.verb) + " " + noun;
        item.message = entry.verb + noun;
    } else if (id == StdKey::Sort) {
        item.pad = std::string("Отбор ") + (document ? "документов" : "записей") + " по условию";
        item.message = item.pad;
    } else {
        item.pad = entry.prompt;
        item.message = entry.message ? entry.message : entry.prompt;
    }
    item.key = entry.key;
    item.keyInfo = entry.key;
    item.tooltip = entry.tooltip;
    item.button = entry.button != nullptr;
    item.buttonCaption = entry.button ? entry.button : "";
    item.icon = entry.icon;

    std::vector<values::Value> arguments;
    if (entry.argument != 0) arguments.emplace_back(entry.argument);
    const std::string method = entry.method;
    std::string call = method + "(" + (entry.argument ? std::to_string(entry.argument) : "") + ")";
    item.command =
        Command(std::move(call),
                [&form = form_, owner = QPointer<QWidget>(&form_.hostWidget()), method, arguments] {
                    if (owner) form.callMethod(method, arguments);
                });
    return setkey(item);
}

void dogr::setcolumnkeys(bool document) {
    setstdkey(StdKey::Sort, document);
    setkey({.pad = "-"});
    setstdkey(StdKey::NextFind, document);
    setkey({.pad = "-"});
    setstdkey(StdKey::SaveColumn, document);
    setstdkey(StdKey::DefColumn, document);
}

KeyData* dogr::setstdkey(const std::string& name, bool document) {
    for (const Standard& entry : kStandards)
        if (name == entry.name) return &setstdkey(entry.id, document);
    core::alert(core::Alert{.text = name, .icon = core::AlertIcon::None});
    return nullptr;
}

}  // namespace plat::framework
