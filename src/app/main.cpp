// plat_por: the program.  Started from a working folder other than the
// program folder, without arguments.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/program.h"
#include "core/shell/program_application.h"

int main(int argc, char** argv) {
    plat::core::ProgramApplication qt(argc, argv);  // the last catch of every event
    QTranslator dialogs;                            // the standard dialogs in Russian
    if (dialogs.load(QLocale(QLocale::Russian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogs);

    return plat::core::startProgram(
        plat::app::programOptions(QDir::cleanPath(QApplication::applicationDirPath()).toStdString(),
                                  QDir::cleanPath(QDir::currentPath()).toStdString()));
}
