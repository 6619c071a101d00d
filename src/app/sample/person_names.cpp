#include "app/sample/person_names.h"

#include "app/sample/words.h"

namespace plat::app::sample {

namespace {

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// "Иванов" → "Иванова", "Ковальский" → "Ковальская".
std::string femaleSurname(std::string surname) {
    if (endsWith(surname, "ий")) return surname.substr(0, surname.size() - 4) + "ая";
    return surname + "а";
}

/// "Сергеевич" → "Сергеевна".
std::string femalePatronymic(std::string patronymic) {
    return patronymic.substr(0, patronymic.size() - 4) + "на";
}

}  // namespace

PersonName inventPerson(Random& random) {
    PersonName person;
    person.female = random.chance(45);
    std::string surname(random.pick(surnames()));
    std::string patronymic(random.pick(patronymics()));
    std::string given(random.pick(person.female ? femaleNames() : maleNames()));
    if (person.female) {
        surname = femaleSurname(surname);
        patronymic = femalePatronymic(patronymic);
    }
    person.full = surname + " " + given + " " + patronymic;
    return person;
}

}  // namespace plat::app::sample
