/*
 * Turns table records and sought values into index key bytes. The TagKeys constructor compiles the
 * key and filter over a record view and settles the key's kind, length and code page once. After
 * that, keyInto serves whatever record the view holds: the filter is tested first, then the key is
 * either copied from the record's bytes or evaluated and passed to encodeKey. Seeks go through
 * encodeSeekKey, which shares the same helpers so that sought and stored bytes agree. The view is
 * held by reference and must outlive the object.
 */
#include "platform/tables/tag_keys.h"

#include <array>

#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/errors.h"

namespace plat::tables {

using values::Type;

namespace {

[[noreturn]] void unsuitable(const std::string& file, const std::string& what) {
    throw TableError(file, "Таблица " + file + ": " + what);
}

// Whole days are the Julian day and the time is the fraction of a day, so numeric order is time
// order: noon on 01.01.2000 is 2451545 + 43200000 / 86400000 = 2451545.5. The empty value gives 0
// and sorts before every real date.
double dateTimeNumber(const values::DateTime& t) {
    return t.isEmpty() ? 0.0 : t.date().julianDay() + t.millisOfDay() / 86400000.0;
}

std::string textBytes(const values::Value& value, const KeyFormat& format,
                      const std::string& file) {
    values::EncodeResult r = values::encode(value.text(), format.codePage);
    // On failure the result holds just the part before the bad character, so it must be refused
    // here; otherwise a shortened key would be used as if it were whole.
    if (!r.ok()) unsuitable(file, "символ ключа вне кодовой страницы");
    return std::move(r.bytes);
}

std::string encodeFixed(const values::Value& value, const KeyFormat& format,
                        const std::string& file) {
    using cdx::KeyKind;
    // Null is settled before the kind is looked at: it becomes zero bytes over the full key
    // length. Each case below either returns or breaks out to the common type error.
    if (value.isNull()) return std::string(static_cast<size_t>(format.length), '\0');
    switch (format.kind) {
        case KeyKind::Number:
            if (value.isNumber()) return cdx::numberKey(value.number());
            if (value.isDateTime()) return cdx::numberKey(dateTimeNumber(value.dateTime()));
            if (value.isDate()) return cdx::dateKey(value.date());
            break;
        case KeyKind::Integer:
            if (value.isNumber() && value.number().fitsInt64()) {
                int64_t v = value.number().toInt64();
                // The key is four bytes wide, so the value is narrowed in two checked steps.
                // 2147483648 fits 64 bits but fails here and ends in the type error instead of
                // wrapping to a negative key.
                if (v >= INT32_MIN && v <= INT32_MAX)
                    return cdx::integerKey(static_cast<int32_t>(v));
            }
            break;
        case KeyKind::Date:
            if (value.isDate()) return cdx::dateKey(value.date());
            if (value.isDateTime()) return cdx::dateKey(value.dateTime().date());
            break;
        case KeyKind::Logical:
            if (value.isLogical()) return cdx::logicalKey(value.logical());
            break;
        case KeyKind::Text:
            break;
    }
    unsuitable(file, "тип значения не совпадает с типом ключа");
}

}  // namespace

std::string encodeKey(const values::Value& value, const KeyFormat& format,
                      const std::string& file) {
    if (format.kind != cdx::KeyKind::Text) return encodeFixed(value, format, file);
    // A null text key is blanks, unlike the zero bytes of the other kinds.
    if (value.isNull()) return std::string(static_cast<size_t>(format.length), ' ');
    if (!value.isText()) unsuitable(file, "тип значения не совпадает с типом ключа");
    return cdx::textKey(textBytes(value, format, file), format.length);
}

std::string encodeSeekKey(const values::Value& value, const KeyFormat& format, bool exact,
                          const std::string& file) {
    // `exact` matters to text alone; keys of the other kinds have a fixed length and are sought
    // whole.
    if (format.kind != cdx::KeyKind::Text) return encodeFixed(value, format, file);
    if (!value.isText()) unsuitable(file, "тип значения не совпадает с типом ключа");
    std::string bytes = textBytes(value, format, file);
    if (exact) return cdx::textKey(bytes, format.length);
    // Stored keys are no longer than the format's length, so a longer prefix could match none.
    // With length 5, "Ivanova" is sought as "Ivano", while "Iv" stays two bytes.
    if (bytes.size() > static_cast<size_t>(format.length)) bytes.resize(format.length);
    return bytes;
}

std::optional<expr::Binding> FieldNames::lookup(std::string_view alias,
                                                std::string_view name) const {
    // An empty alias means a bare field name. The comparison is exact, which is why TagKeys lowers
    // its alias before handing it over.
    if (!alias.empty() && alias != alias_) return std::nullopt;
    std::optional<size_t> i = view_.codec().structure().indexOf(name);
    if (!i) return std::nullopt;
    return view_.binding(*i);
}

TagKeys::TagKeys(const std::string& key, const std::string& filter, RecordView& view,
                 const std::string& alias, const std::string& file, int knownLength,
                 const expr::FunctionLibrary& functions)
    : file_(file), view_(view), names_(view, values::toLower(alias)) {
    key_.emplace(expr::compile(key, names_, functions));
    if (!filter.empty()) filter_.emplace(expr::compile(filter, names_, functions));
    // Must be set before the sample below is measured, since textBytes encodes with this page.
    format_.codePage = view.codec().structure().codePage();

    expr::Shape shape = key_->shape();
    // A length known from the file replaces the expression's width, so a text key of unknown width
    // need not be evaluated on the current record.
    if (shape.type == Type::Text && knownLength > 0) shape.width = knownLength;
    // The expression alone did not tell the type or width, so the view's current record serves as
    // a sample. Width is counted in code page bytes, not UTF-8: five Cyrillic letters give 5, not
    // 10. An empty sample text leaves 0 and is refused below as an empty key.
    if (shape.type == Type::Null || (shape.type == Type::Text && shape.width == 0)) {
        const values::Value& sample = key_->evaluate();
        shape.type = sample.type();
        if (sample.isText())
            shape.width = static_cast<int>(textBytes(sample, format_, file).size());
    }
    const auto& structure = view.codec().structure();
    // Set when the whole key text names a field. An expression over an Integer field therefore
    // gets a Number key, not an Integer one.
    std::optional<size_t> bare = structure.indexOf(key);
    switch (shape.type) {
        case Type::Text:
            format_.kind = cdx::KeyKind::Text;
            format_.length = knownLength > 0 ? knownLength : shape.width;
            break;
        case Type::Number:
            format_.kind = bare && structure.field(*bare).type() == dbf::FieldType::Integer
                               ? cdx::KeyKind::Integer
                               : cdx::KeyKind::Number;
            break;
        case Type::DateTime:
            format_.kind = cdx::KeyKind::Number;
            break;
        case Type::Date:
            format_.kind = cdx::KeyKind::Date;
            break;
        case Type::Logical:
            format_.kind = cdx::KeyKind::Logical;
            break;
        case Type::Null:
            unsuitable(file, "тип ключа " + key + " не определен");
    }
    if (format_.kind != cdx::KeyKind::Text) format_.length = cdx::fixedLengthOf(format_.kind);
    if (format_.length <= 0) unsuitable(file, "пустой ключ " + key);
    if (format_.length > cdx::kMaxKeyLength) unsuitable(file, "слишком длинный ключ " + key);
    // Comes last because the DTOS() test in findRawField reads the final key length.
    if (format_.kind == cdx::KeyKind::Text) findRawField(key, structure);
}

namespace {

/// Upper case of every byte of a code page, as values::toUpper gives it.
const uint8_t* upperMap(values::CodePage cp) {
    // Built on the first call and kept for the life of the program, so a TagKeys may hold on to
    // the returned pointer.
    static std::array<std::array<uint8_t, 256>, 2> maps = [] {
        std::array<std::array<uint8_t, 256>, 2> m{};
        for (int page = 0; page < 2; ++page) {
            auto codePage = page == 0 ? values::CodePage::Windows1251 : values::CodePage::Cp866;
            for (int b = 0; b < 256; ++b) {
                char c = static_cast<char>(b);
                values::EncodeResult up = values::encode(
                    values::toUpper(values::decode(std::string_view(&c, 1), codePage)), codePage);
                // Each byte goes through UTF-8 and back: in Windows-1251, 0xE0 (а) becomes 0xC0
                // (А). A byte whose upper case is not a single byte of the page maps to itself.
                m[page][b] = up.ok() && up.bytes.size() == 1 ? static_cast<uint8_t>(up.bytes[0])
                                                             : static_cast<uint8_t>(b);
            }
        }
        return m;
    }();
    return maps[cp == values::CodePage::Windows1251 ? 0 : 1].data();
}

std::string trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

}  // namespace

// Every early return leaves rawOffset_ at -1, which keeps keyInto on the expression path.
void TagKeys::findRawField(const std::string& key, const dbf::TableStructure& structure) {
    std::string text = values::toLower(trimmed(key));
    bool upper = text.rfind("upper(", 0) == 0 && text.back() == ')';
    // Drops the six characters of "upper(" and the closing bracket: "upper(name)" has 11, so 4 are
    // taken from position 6. A compound key such as "upper(a)+upper(b)" leaves "a)+upper(b", which
    // names no field and is turned away by the lookup.
    if (upper) text = trimmed(std::string_view(text).substr(6, text.size() - 7));
    // DTOS() of a date field is the field's own bytes: "YYYYMMDD", or eight
    // blanks for the empty date, as DTOS gives it.
    const bool dtos = !upper && text.rfind("dtos(", 0) == 0 && text.back() == ')';
    if (dtos) text = trimmed(std::string_view(text).substr(5, text.size() - 6));
    std::optional<size_t> i = structure.indexOf(text);
    if (!i) return;
    const dbf::Field& f = structure.field(*i);
    // Nulls need the expression path, where encodeKey has its own rule for them.
    if (f.def.nullable) return;
    // The conditional covers both alternatives: under DTOS() the field must be a Date and the key
    // 8 bytes long, otherwise the field must be Character.
    if (dtos ? f.type() != dbf::FieldType::Date || format_.length != 8
             : f.type() != dbf::FieldType::Character)
        return;
    rawOffset_ = static_cast<int>(f.offset);
    rawWidth_ = f.width();
    rawDate_ = dtos;
    if (upper) rawUpper_ = upperMap(structure.codePage());
}

std::optional<std::string> TagKeys::keyOf() {
    std::string key;
    if (!keyInto(key)) return std::nullopt;
    return key;
}

bool TagKeys::keyInto(std::string& key) {
    // Tested before `key` is touched, which is what leaves the caller's buffer unchanged for a
    // record that is filtered out.
    if (filter_ && !filter_->test()) return false;
    if (rawOffset_ >= 0) {
        auto bytes = view_.bytes().subspan(rawOffset_, rawWidth_);
        const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A date in any other form than its eight digits (the empty date,
        // zeros another program wrote) is left to the expression.
        if (rawDate_ && raw.find_first_not_of("0123456789") != std::string_view::npos) {
            key = encodeKey(key_->evaluate(), format_, file_);
            return true;
        }
        // The field's bytes, cut or padded with blanks to the key's length.
        const auto length = static_cast<size_t>(format_.length);
        key.assign(raw.substr(0, length));
        key.resize(length, ' ');
        // The map works byte for byte, so cutting first and raising case afterwards gives the same
        // key as the other order.
        if (rawUpper_)
            for (char& c : key) c = static_cast<char>(rawUpper_[static_cast<uint8_t>(c)]);
        return true;
    }
    key = encodeKey(key_->evaluate(), format_, file_);
    return true;
}

const values::Value& TagKeys::value() {
    return key_->evaluate();
}

}  // namespace plat::tables
