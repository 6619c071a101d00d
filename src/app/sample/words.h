#pragma once
// The words of the invented data: regions with their codes, parts of firm
// names, people's names, streets, goods and services.  Plain lists, so that
// the generator can draw from them by index.

#include <span>
#include <string_view>

namespace plat::app::sample {

/// A region as its codes tell it.
struct Region {
    std::string_view taxCode;  // first two digits of ИНН and КПП
    std::string_view okato;    // the region's digits in a БИК
    std::string_view city;     // "г. Москва"
    std::string_view cityOf;   // "г. Москве", as in "УФК по г. Москве"
    std::string_view centre;   // the Bank of Russia's office there
    int postcodeLow = 0;       // the first three digits of its post codes
    int postcodeHigh = 0;
    std::string_view phoneCode;  // "495"
    std::string_view oktmo;      // the first digits of its ОКТМО
};

std::span<const Region> regions();

/// Two halves of a firm's name ("Строй" + "ресурс") and whole words.
std::span<const std::string_view> namePrefixes();
std::span<const std::string_view> nameSuffixes();
std::span<const std::string_view> nameWords();
std::span<const std::string_view> bankWords();

/// Surnames in their male form (ending in -ов, -ев, -ин or -ский), given
/// names and patronymics (male forms; female ones are derived).
std::span<const std::string_view> surnames();
std::span<const std::string_view> maleNames();
std::span<const std::string_view> femaleNames();
std::span<const std::string_view> patronymics();  // "Сергеевич"

std::span<const std::string_view> streets();
std::span<const std::string_view> positions();

/// What a firm pays for: a supplier's goods or services, in the accusative
/// ("за строительные материалы").
std::span<const std::string_view> purchases();
/// Monthly payments ("за аренду помещения"), followed by the month.
std::span<const std::string_view> monthlyPayments();
std::span<const std::string_view> notes();

/// Month names as "за январь 2026 г." writes them.
std::span<const std::string_view> months();

}  // namespace plat::app::sample
