#pragma once
// The two commands of every form that edits and saves: "Сохранить" on
// Ctrl+Enter and "Закрыть" on Esc, each with its button and icon.  `what`
// names what is saved, in the genitive the texts need ("данные",
// "настройки"): "Сохранить данные", "Завершить редактирование без
// сохранения данных".

#include <functional>
#include <string>

namespace plat::framework {

class dogr;

/// What the two commands say and run.
struct SaveCloseTexts {
    std::string saved;    // "данные": "Сохранить данные"
    std::string unsaved;  // "данных": "... без сохранения данных"
};

/// Registers the save command (its call text "save()") and the close command
/// ("release()") on `registry`.
void addSaveCloseKeys(dogr& registry, const SaveCloseTexts& texts, std::function<void()> save,
                      std::function<void()> close);

}  // namespace plat::framework
