// plat_por: the program.  Started from a working folder other than the
// program folder, without arguments.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/form_list.h"
#include "core/shell/start_road.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QTranslator dialogs;  // the standard dialogs in Russian
    if (dialogs.load(QLocale(QLocale::Russian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogs);

    plat::core::StartOptions options;
    options.application.cappname = "plat_por";
    options.application.cmainwindcaption = "Платежные поручения";
    options.application.programFolder =
        QDir::cleanPath(QApplication::applicationDirPath()).toStdString();
    options.application.workingFolder = QDir::cleanPath(QDir::currentPath()).toStdString();
    options.listForms = plat::app::listForms;
    return plat::core::startProgram(std::move(options));
}
