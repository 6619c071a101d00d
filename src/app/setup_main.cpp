// plat_por_setup: lays out the installation, or brings it up to date.
//
//   plat_por_setup --home DIR --data DIR [--work DIR] [--templates DIR]...
//
// --templates names a further folder of delivered templates (the workbooks
// that the build makes); it may be given more than once.
// Prints what it did; exit status 0 when the installation stands, 1 with the
// reason on the error stream otherwise.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/installation.h"

int main(int argc, char** argv) {
    plat::app::InstallOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--home")
            options.home = value;
        else if (name == "--data")
            options.dataFolder = value;
        else if (name == "--work")
            options.workFolder = value;
        else if (name == "--templates")
            options.moreTemplateFolders.push_back(value);
        else {
            std::cerr << "Неизвестный параметр " << name << "\n";
            return 1;
        }
    }
    if (options.home.empty() || options.dataFolder.empty()) {
        std::cerr << "Вызов: plat_por_setup --home КАТАЛОГ --data КАТАЛОГ [--work КАТАЛОГ]"
                     " [--templates КАТАЛОГ]...\n";
        return 1;
    }
    try {
        const plat::app::InstallReport report = plat::app::install(options);
        std::cout << (report.fresh ? "Установка создана: " : "Установка обновлена: ")
                  << report.programFolder << "\n";
        if (report.dictionaryChanged)
            std::cout << "  словарь данных обновлен: таблицы будут перестроены при запуске\n";
        for (const std::string& table : report.tablesMade)
            std::cout << "  создана таблица " << table << "\n";
        for (const std::string& kept : report.templatesKept)
            std::cout << "  шаблон изменен в офисе и оставлен: " << kept << "\n";
        std::cout << "Рабочий каталог: " << report.workFolder << "\n";
    } catch (const std::exception& error) {
        std::cerr << "Установка не удалась: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
