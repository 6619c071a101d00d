#pragma once
// Orders to print: one with the longest values every field holds, one as an
// office types it, and ordinary ones whose long fields test each type size
// of their boxes.

#include <map>
#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace plat::documents::test {

/// Characters of a UTF-8 text.
inline size_t charCount(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

/// Words of ordinary Russian text, exactly `width` characters long, cut
/// between letters, never ending in a blank; `start` picks the first word.
inline std::string textOfWidth(size_t width, size_t start) {
    static const char* const kWords[] = {"Общество",
                                         "с",
                                         "ограниченной",
                                         "ответственностью",
                                         "Торговый",
                                         "дом",
                                         "Северо-Западного",
                                         "региона",
                                         "по",
                                         "поставкам",
                                         "строительных",
                                         "материалов",
                                         "и",
                                         "оборудования",
                                         "для",
                                         "предприятий",
                                         "Ленинградской",
                                         "области",
                                         "Санкт-Петербург",
                                         "филиал"};
    std::string out;
    for (size_t i = start; charCount(out) < width; ++i) {
        if (!out.empty()) out += ' ';
        out += kWords[i % std::size(kWords)];
    }
    size_t bytes = 0;
    for (size_t chars = 0; chars < width; ++chars) {
        ++bytes;
        while (bytes < out.size() && (static_cast<unsigned char>(out[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    out.resize(bytes);
    if (out.back() == ' ') out.back() = 'x';
    return out;
}

inline std::string digits(size_t width) {
    std::string out;
    for (size_t i = 0; i < width; ++i) out += static_cast<char>('0' + (i * 7 + 3) % 10);
    return out;
}

/// An order with the longest value of every field.
inline std::map<std::string, values::Value> longestOrder() {
    using values::Date;
    using values::Decimal;
    return {
        {"id", 1},
        {"nomd", Decimal(9999999999)},
        {"data", *Date::fromYmd(2026, 12, 28)},
        {"v_pl", "01"},
        {"naz_pl", "99"},
        {"kodd", digits(25)},
        {"srok", *Date::fromYmd(2026, 12, 31)},
        {"ocher", "5"},
        {"rez", textOfWidth(35, 1)},
        {"vid_plat", "Телеграфом"},
        {"fr_id", 1},
        {"plat", textOfWidth(171, 2)},
        {"plat_s", digits(20)},
        {"plat_b", textOfWidth(160, 5)},
        {"plat_ks", digits(20)},
        {"plat_rkc", textOfWidth(160, 9)},
        {"plat_bik", digits(9)},
        {"plat_inn", digits(12)},
        {"plat_kpp", digits(9)},
        {"p_id", 2},
        {"pol", textOfWidth(171, 13)},
        {"pol_s", digits(20)},
        {"pol_b", textOfWidth(160, 15)},
        {"pol_ks", digits(20)},
        {"pol_rkc", textOfWidth(160, 17)},
        {"pol_bik", digits(9)},
        {"pol_inn", digits(12)},
        {"pol_kpp", digits(9)},
        // The longest amount in words: sixteen digits, 220 characters.
        {"summa", *Decimal::parse("8888888888888888.88")},
        {"sod_plat", textOfWidth(210, 3)},
        {"kbk", digits(20)},
        {"okato", digits(11)},
        {"op", "ТП"},
        {"nper", "МС.12.2026"},
        {"pdd", *Date::fromYmd(2026, 12, 1)},
        {"pnd", "ДЕКЛ-0123456789"},
        {"tpl", "НС"},
        {"pkod", "01"},
    };
}

/// An order as an office types it.
inline std::map<std::string, values::Value> typicalOrder() {
    using values::Date;
    using values::Decimal;
    return {
        {"id", 2},
        {"nomd", 125},
        {"data", *Date::fromYmd(2026, 12, 28)},
        {"v_pl", "01"},
        {"ocher", "5"},
        {"vid_plat", "Электронно"},
        {"fr_id", 1},
        {"plat", "ООО \"Ромашка\" & К"},
        {"plat_s", "40702810900000012345"},
        {"plat_b", "ПАО СБЕРБАНК"},
        {"plat_ks", "30101810400000000225"},
        {"plat_rkc", "г. Москва"},
        {"plat_bik", "044525225"},
        {"plat_inn", "7701234567"},
        {"plat_kpp", "770101001"},
        {"p_id", 2},
        {"pol", "АО Василек"},
        {"pol_s", "40702810100000054321"},
        {"pol_b", "АО АЛЬФА-БАНК"},
        {"pol_ks", "30101810200000000593"},
        {"pol_rkc", "г. Москва"},
        {"pol_bik", "044525593"},
        {"pol_inn", "7709876543"},
        {"pol_kpp", "770901001"},
        {"summa", *Decimal::parse("1234.50")},
        {"sod_plat", "Оплата по счету № 17 от 20.12.2026 за бумагу.\r\nВ т.ч. НДС 20% 205-75"},
    };
}

/// An ordinary order whose long fields hold the most that each smaller type
/// size of their box is meant for: `step` 0 the blank's own 10 pt, 1 the
/// next size down.
inline std::map<std::string, values::Value> orderAtSizeLimit(int step) {
    auto order = typicalOrder();
    order["id"] = 3 + step;
    // The bank's name and settlement centre are shown together, one blank apart.
    order["plat_b"] = textOfWidth(step == 0 ? 60 : 100, 4);
    order["plat_rkc"] = textOfWidth(step == 0 ? 29 : 89, 6);
    order["pol_b"] = textOfWidth(step == 0 ? 90 : 91, 8);
    order["pol_rkc"] = "";
    order["kodd"] = digits(step == 0 ? 10 : 15);
    order["rez"] = textOfWidth(step == 0 ? 13 : 19, 10);
    order["pnd"] = step == 0 ? "ДЕКЛ-0123456" : "ДЕКЛ-01234567";
    return order;
}

/// An ordinary order whose purpose is typed on `lines` short lines.
inline std::map<std::string, values::Value> orderWithPurposeLines(int lines) {
    auto order = typicalOrder();
    std::string purpose;
    for (int i = 1; i <= lines; ++i)
        purpose += (i > 1 ? "\r\n" : "") + std::to_string(i) + " " + textOfWidth(12, i);
    order["sod_plat"] = purpose;
    return order;
}

}  // namespace plat::documents::test
