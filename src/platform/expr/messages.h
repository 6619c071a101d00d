/*
 * Holds the Russian message texts that parsing, compiling and evaluation attach to their errors,
 * grouped by stage. The parser and evaluator pass these constants to ParseError or EvalError
 * together with a position, so a text carries no place of its own.
 */
#pragma once
// The language's messages to the user, in one place.

namespace plat::expr::msg {

// parsing
inline constexpr const char* kEmpty = "Пустое выражение";
inline constexpr const char* kTooLong = "Слишком длинное выражение";
inline constexpr const char* kTooDeep = "Слишком сложное выражение";
inline constexpr const char* kUnexpected = "Синтаксическая ошибка";
// Parser::fail puts this in place of whatever message it was given when the text has run out, so
// "(1" reports this and not kMissingParen.
inline constexpr const char* kUnexpectedEnd = "Неожиданный конец выражения";
inline constexpr const char* kMissingParen = "Не хватает закрывающей скобки";
inline constexpr const char* kUnclosedText = "Не закрыта строка";
inline constexpr const char* kBadDate = "Неверная дата";
inline constexpr const char* kBadNumber = "Неверное число";
inline constexpr const char* kBadCharacter = "Недопустимый символ";

// compiling
inline constexpr const char* kUnknownName = "Неизвестное имя: ";
inline constexpr const char* kUnknownFunction = "Неизвестная функция: ";
// Ends in a blank, so that a function's name can follow directly.
inline constexpr const char* kArgCount = "Неверное число аргументов функции ";

// evaluating
inline constexpr const char* kTypeMismatch = "Несовместимые типы данных";
inline constexpr const char* kArgType = "Неверный тип аргумента";
inline constexpr const char* kArgValue = "Неверное значение аргумента";
inline constexpr const char* kDivisionByZero = "Деление на ноль";
inline constexpr const char* kOverflow = "Числовое переполнение";
inline constexpr const char* kTextTooLong = "Слишком длинная строка";
inline constexpr const char* kNotLogical = "Выражение должно быть логического типа";

}  // namespace plat::expr::msg
