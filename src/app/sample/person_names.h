#pragma once
// An invented person: surname, given name and patronymic in the male or
// the female form, as "Петрова Анна Сергеевна".

#include <string>

#include "app/sample/random.h"

namespace plat::app::sample {

struct PersonName {
    std::string full;
    bool female = false;
};

PersonName inventPerson(Random& random);

}  // namespace plat::app::sample
