// Value: type letters, emptiness, display text and index order.
#include "platform/values/value.h"

namespace plat::values {

// The letter depends on the type alone, so an empty text is still C and an empty date still D.
char typeLetter(Type t) {
    switch (t) {
        case Type::Null:
            return 'X';
        case Type::Logical:
            return 'L';
        case Type::Number:
            return 'N';
        case Type::Text:
            return 'C';
        case Type::Date:
            return 'D';
        case Type::DateTime:
            return 'T';
    }
    // Reached only for a Type outside the six enumerators, since each of them returns above.
    return 'U';
}

bool Value::isEmpty() const {
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Logical:
            return !logical();
        case Type::Number:
            return number().isZero();
        case Type::Text:
            // Tabs and line ends count as blank here, while trimBlanks strips spaces only: a text
            // of one tab is empty here, yet trimBlanks returns it unchanged.
            return text().find_first_not_of(" \t\r\n") == std::string::npos;
        case Type::Date:
            return date().isEmpty();
        case Type::DateTime:
            return dateTime().isEmpty();
    }
    return true;
}

std::string Value::toDisplay() const {
    switch (type()) {
        case Type::Null:
            return ".NULL.";
        case Type::Logical:
            return logical() ? ".T." : ".F.";
        case Type::Number:
            return number().toString();
        case Type::Text:
            return text();
        case Type::Date:
            return date().toString();
        case Type::DateTime:
            return dateTime().toString();
    }
    return std::string();
}

int compareValues(const Value& a, const Value& b) {
    // Types rank by the order of the enumerators. Value::type() casts the variant's index to Type,
    // so the enumerators and the variant's alternatives must keep the same order.
    if (a.type() != b.type()) return a.type() < b.type() ? -1 : 1;
    auto order = [](auto c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
    switch (a.type()) {
        case Type::Null:
            return 0;
        case Type::Logical:
            // The difference is already the answer: .F. against .T. gives 0 - 1 = -1.
            return int(a.logical()) - int(b.logical());
        case Type::Number:
            return Decimal::compare(a.number(), b.number());
        case Type::Text:
            return compareText(a.text(), b.text());
        case Type::Date:
            return order(a.date() <=> b.date());
        case Type::DateTime:
            return order(a.dateTime() <=> b.dateTime());
    }
    return 0;
}

std::string trimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A nonblank character exists here, so the backward search finds one too. For "  ab " first is
    // 2 and the last is 3, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string trimmedText(const Value& v) {
    return v.isText() ? trimBlanks(v.text()) : std::string();
}

std::vector<std::string> listItems(std::string_view list, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    // With <= an empty list, or one ending in a separator, gets one more round, whose empty item
    // is dropped. The last item sets start to size + 1, which ends the loop.
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        std::string item = trimBlanks(list.substr(start, end - start));
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

}  // namespace plat::values
