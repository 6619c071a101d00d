// The Russian messages of failed statements.

#include "platform/tables/sql/messages.h"

namespace plat::tables::sql {

namespace {

// Turns SQLite's English messages into Russian ones under a common prefix. explainSqlite() first
// lets through a message that already has the prefix, then tries two patterns fixed at both ends,
// then the phrase table, and at last keeps the English text. Every path but the first ends in
// queryProblem(), which adds the prefix.
constexpr std::string_view kPrefix = "Ошибка в запросе: ";

struct Phrase {
    std::string_view english;  // the beginning of SQLite's message
    std::string_view russian;  // what stands in its place
    bool keepRest = true;      // the rest of the message (a name) follows
};

// Searched from the top, and the first match wins, so a phrase that is the beginning of another
// must stand after it. The blanks at the ends separate the Russian words from the name that
// follows: "no such column: x" becomes "нет поля x".
constexpr Phrase kPhrases[] = {
    {"no such table: ", "нет таблицы "},
    {"no such column: ", "нет поля "},
    {"ambiguous column name: ", "неоднозначное имя поля "},
    {"no such function: ", "нет функции "},
    {"wrong number of arguments to function ", "неверное число аргументов функции "},
    {"misuse of aggregate function ", "итоговая функция не на своем месте: "},
    {"misuse of aggregate: ", "итоговая функция не на своем месте: "},
    {"no such collation sequence: ", "нет порядка сравнения "},
    {"incomplete input", "запрос не закончен"},
    {"too many attached databases", "присоединять базы данных нельзя", false},
    {"unrecognized token: ", "непонятный знак "},
    {"a GROUP BY clause is required before HAVING", "HAVING без GROUP BY"},
    {"sub-select returns ", "вложенный запрос дает не одно поле", false},
    {"ORDER BY term out of range", "номер поля в ORDER BY вне списка полей", false},
    {"GROUP BY term out of range", "номер поля в GROUP BY вне списка полей", false},
    {"SELECTs to the left and right of ", "в частях составного запроса разное число полей", false},
};

}  // namespace

std::string queryProblem(std::string_view problem) {
    return std::string(kPrefix) + std::string(problem);
}

std::string explainSqlite(std::string_view message) {
    // Errors raised by our own SQL functions were built with queryProblem() and come back through
    // SQLite; a second prefix would double it.
    if (message.starts_with(kPrefix)) return std::string(message);
    // near "FORM": syntax error
    constexpr std::string_view near = "near ", syntax = ": syntax error";
    if (message.starts_with(near) && message.ends_with(syntax)) {
        // Only the two fixed ends are cut off, so the token keeps SQLite's quotes: около "FORM".
        std::string_view token =
            message.substr(near.size(), message.size() - near.size() - syntax.size());
        return queryProblem("синтаксическая ошибка около " + std::string(token));
    }
    constexpr std::string_view table = "table ", readOnly = " may not be modified";
    if (message.starts_with(table) && message.ends_with(readOnly)) {
        std::string_view name =
            message.substr(table.size(), message.size() - table.size() - readOnly.size());
        return queryProblem("таблица " + std::string(name) + " только для чтения");
    }
    for (const Phrase& p : kPhrases) {
        if (!message.starts_with(p.english)) continue;
        std::string text(p.russian);
        // Where keepRest is false the English tail, such as the column counts after "sub-select
        // returns ", is dropped.
        if (p.keepRest) text += message.substr(p.english.size());
        return queryProblem(text);
    }
    // An unknown message stays in English but still gets the prefix.
    return queryProblem(message);
}

}  // namespace plat::tables::sql
