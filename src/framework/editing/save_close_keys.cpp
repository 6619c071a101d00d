/*
 * Builds the save and close commands from the caller's texts and callbacks and registers both,
 * save first. It only describes the commands; what saving and closing do is up to the callbacks.
 */
#include "framework/editing/save_close_keys.h"

#include <utility>

#include "framework/commands/dogr.h"

namespace plat::framework {

// The callbacks are moved into the registry's commands. If they capture a form, as prog_set's do,
// the registry must not run them after that form is gone.
void addSaveCloseKeys(dogr& registry, const SaveCloseTexts& texts, std::function<void()> save,
                      std::function<void()> close) {
    registry.setkey({.pad = "Сохранить",
                     .key = "Ctrl+Enter",
                     .keyInfo = "Ctrl+Enter",
                     .message = "Сохранить " + texts.saved,
                     .tooltip = "Сохранить " + texts.saved + " (Ctrl+Enter)",
                     .command = Command("save()", std::move(save)),
                     .button = true,
                     .icon = "save.bmp"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Завершить редактирование без сохранения " + texts.unsaved,
                     .tooltip = "Закрыть без сохранения (Esc)",
                     .command = Command("release()", std::move(close)),
                     .button = true,
                     .icon = "exit.bmp"});
}

}  // namespace plat::framework
