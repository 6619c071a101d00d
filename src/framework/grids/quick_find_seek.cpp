// The searches of quick find: a prefix of a text key, the beginning of a
// number, and the passing over rows that the caller's list hides.

#include "framework/grids/quick_find.h"

namespace plat::framework {

bool qwfind::isShown() {
    return !table_.eof() && (!shown_ || shown_());
}

void qwfind::standShown(int direction) {
    if (!shown_) return;
    while (!table_.eof() && !shown_()) {
        table_.skip(direction);
        if (table_.bof()) break;
    }
}

bool qwfind::keyBegins(const QString& prefix) {
    if (!key_ || table_.eof()) return false;
    try {
        const values::Value& v = key_->evaluate();
        return v.isText() && v.text().starts_with(prefix.toStdString());
    } catch (const std::exception&) {
        return false;
    }
}

bool qwfind::seekNumber(const QString& prefix) {
    // A number whose digits begin with "14" is 14, one of 140-149, one of
    // 1400-1499, ...: in an ascending order the first of them is found by
    // seeking each span in turn.  Any other text (a sign, a point, a leading
    // zero, a descending order) seeks its value exactly.
    const std::string digits = prefix.trimmed().toStdString();
    auto number = values::Decimal::parse(digits);
    if (!number) return false;
    const bool widens = digits.find_first_not_of("0123456789") == std::string::npos &&
                        digits.front() != '0' && !table_.isDescending();
    values::Decimal low = *number, span(1);
    try {
        for (size_t width = digits.size(); width <= 18; ++width) {
            const bool found = table_.seek(values::Value(low));
            standShown(1);
            if (!widens) return found && isShown();
            if (table_.eof()) return false;
            const values::Value& v = key_->evaluate();
            if (v.isNumber() && v.number() < low + span) return true;
            low = low * values::Decimal(10);
            span = span * values::Decimal(10);
        }
    } catch (const std::exception&) {
        // a key that does not evaluate, or a span beyond any number kept
    }
    return false;
}

bool qwfind::seekPrefix(const QString& prefix) {
    if (table_.order().empty()) return false;
    if (numeric_) return seekNumber(prefix);
    const bool found = table_.seek(values::Value(prefix.toStdString()));
    if (!shown_ || isShown()) return found;
    // The key found stands on a row the list hides: the next row shown,
    // if its key still begins so.
    standShown(1);
    return found && keyBegins(prefix);
}

}  // namespace plat::framework
