/*
 * Walks rows held in memory with one cursor, at_, which starts before the first row and comes to
 * rest one past the last.
 */
#include "platform/printing/data_source.h"

#include <stdexcept>

namespace plat::printing {

RowSet::RowSet(std::vector<std::string> fields) : fields_(std::move(fields)) {
    for (std::string& f : fields_) {
        for (char& c : f) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void RowSet::add(std::vector<values::Value> row) {
    if (row.size() != fields_.size())
        throw std::invalid_argument("строка из " + std::to_string(row.size()) +
                                    " значений, а полей " + std::to_string(fields_.size()));
    rows_.push_back(std::move(row));
}

bool RowSet::next() {
    // Two rows give positions 0, 1, then 2, where the cursor stays and next() keeps returning
    // false; an empty set goes to 0, already its end.
    if (at_ == kBefore)
        at_ = 0;
    else if (at_ < rows_.size())
        ++at_;
    return at_ < rows_.size();
}

const values::Value& RowSet::value(size_t field) const {
    if (at_ == kBefore || at_ >= rows_.size() || field >= fields_.size()) return null_;
    return rows_[at_][field];
}

}  // namespace plat::printing
