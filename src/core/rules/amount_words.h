#pragma once
// Sums of money and plain numbers in Russian words.
//
// `Money2Str` writes one line: words separated by one blank, no blank at
// either end, the first letter a capital unless asked otherwise.  It never
// fails: an amount that is not a number, or whose absolute value is 10^15 or
// more (also after rounding), is written as zero; settings that cannot be
// used fall back to their defaults.  The sign is dropped: -45.30 is written
// like 45.30.  The routines keep no state and read no file.
//
//   Money2Str(1234.56)                      Одна тысяча двести тридцать четыре рубля 56 копеек
//   Money2Str(1234.56, {.kopecksInWords = true})  ... рубля пятьдесят шесть копеек
//   Money2Str(1234.5678, {.places = 4})     ... рубля 56.78 копейки
//   Money2Str(2.5, {.plainNumber = true})   Три

#include <string>

#include "platform/values/decimal.h"
#include "platform/values/value.h"

namespace plat::core {

/// How `Money2Str` writes an amount.
struct MoneyWords {
    /// A plain number: no currency word, rounded to a whole number, so never
    /// a kopeck group.
    bool plainNumber = false;
    /// Decimal places to round to, -14 to 18; anything else (not a number, or
    /// out of range) means 2.  A fraction is cut.  1 and above write kopecks;
    /// 0 and below write none (negative places round to tens, hundreds...).
    values::Value places = 2;
    /// Kopecks in words instead of two figures.  Honoured only when `places`
    /// is 1 or 2.
    bool kopecksInWords = false;
    /// Leave the first letter in lower case.
    bool allLower = false;
};

/// The amount in words.  `amount` may be any value; only numbers count.
std::string Money2Str(const values::Value& amount, const MoneyWords& options = {});

/// Roubles in words and kopecks as two figures: the amount of a payment order.
std::string Propis(const values::Value& amount);

/// The number rounded to a whole number, in words, masculine, no currency word.
std::string Num_to_propis(const values::Value& amount);

/// The shortest decimal text of a number: as few decimals as keep its value,
/// "." as the point, a leading "-" when negative, no blanks ("2.5", "3",
/// "0.125").  Zero gives the empty text.  The text is at most 20 characters:
/// decimals that do not fit are rounded off; a whole part longer than that is
/// written in full rather than lost.
std::string Num_ToStr(const values::Decimal& number);

}  // namespace plat::core
