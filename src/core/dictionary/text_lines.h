#pragma once
// Helpers shared by the readers of the dictionary's text files: lines with
// their numbers, words, and faults that name the place.

#include <string>
#include <string_view>
#include <vector>

namespace plat::core::dictionary::text {

struct Line {
    int number = 0;         // 1-based
    std::string_view text;  // without the line end
};

/// Every line of `content`; a "\r" before "\n" is dropped.
std::vector<Line> splitLines(std::string_view content);
/// The line without outer blanks; empty for a comment, a line whose first
/// letter is "#" (a "#" elsewhere belongs to an expression).
std::string_view meaningful(std::string_view line);
/// Blank-separated words.
std::vector<std::string_view> words(std::string_view line);
std::string_view trim(std::string_view s);
std::string lower(std::string_view s);
std::string upper(std::string_view s);

}  // namespace plat::core::dictionary::text
