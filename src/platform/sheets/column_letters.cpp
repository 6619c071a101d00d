/*
 * Converts column numbers to letters and back in a base of 26 whose digits run from 1 to 26, with
 * no zero.
 */
#include "platform/sheets/column_letters.h"

#include <algorithm>
#include <climits>

namespace plat::sheets {

std::string columnLetters(int column) {
    std::string letters;
    // For 28, 27 % 26 picks "B" and 27 / 26 leaves 1, which puts "A" in front: "AB".
    for (int n = std::max(column, 1); n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

int columnOfLetters(std::string_view letters) {
    if (letters.empty()) return 0;
    long long n = 0;
    for (char c : letters) {
        if (c < 'A' || c > 'Z') return 0;
        n = n * 26 + (c - 'A' + 1);
        // Checked after each letter, so a long text cannot overflow n.
        if (n > INT_MAX) return 0;
    }
    return static_cast<int>(n);
}

}  // namespace plat::sheets
