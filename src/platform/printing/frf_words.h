#pragma once
// The words of one .frf statement line (frf_format.h): blank-separated words,
// double-quoted words with "" for a quote, and the rest of the line after a
// free-standing "=" kept as it stands; and the values that option words
// name.  Internal to the parser.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/report_template.h"

namespace plat::printing::frf {

struct Word {
    std::string text;
    bool quoted = false;
};

struct Statement {
    std::vector<Word> words;
    /// The text after " = ", unquoted and unescaped; nullopt when there is none.
    std::optional<std::string> rest;
};

/// Splits a line; an unclosed quote gives nullopt.
std::optional<Statement> splitLine(std::string_view line);

/// "\n" becomes a line break and "\\" one backslash; other escapes stay.
std::string unescapeText(std::string_view text);

/// A number in the C locale ("12.5"); nullopt for anything else, infinities
/// and values beyond ±1e6.
std::optional<double> toNumber(const Word& word);

std::string lower(std::string_view text);

/// UTF-8 without control characters other than tabs and carriage returns.
bool isText(std::string_view line);

// Option values, any letter case; nullopt for a word that names none.
std::optional<HAlign> horizontal(std::string_view word);  // left center right
std::optional<VAlign> vertical(std::string_view word);    // top middle bottom
/// Letters L T R B in any order, "all" or "none".
std::optional<Borders> borders(std::string_view word);

}  // namespace plat::printing::frf
