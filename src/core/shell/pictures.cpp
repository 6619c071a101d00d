/*
 * Resolves a picture name by a linear walk through a fixed table and asks Qt for the theme icon of
 * the row that matches. QIcon::fromTheme() looks in whichever theme is current, so
 * usePictureTheme() has to run before picture() for the icon names to be looked up in Breeze. Two
 * names may share one icon, as "exit.bmp" and "exit1.bmp" do.
 */
#include "core/shell/pictures.h"

#include <QString>
#include <array>
#include <utility>

namespace plat::core {

namespace {

// picture name -> icon name of the theme
constexpr std::array<std::pair<std::string_view, const char*>, 29> kPictures{{
    {"calc.bmp", "accessories-calculator"},
    {"calendar.bmp", "office-calendar"},
    {"keys.bmp", "dialog-password"},
    {"user.bmp", "system-users"},
    {"lock.bmp", "object-locked"},
    {"toolbar.bmp", "configure-toolbars"},
    {"monitor.bmp", "utilities-system-monitor"},
    {"game.bmp", "applications-games"},
    {"new.bmp", "document-new"},
    {"save.bmp", "document-save"},
    {"exit.bmp", "application-exit"},
    {"find.bmp", "edit-find"},
    {"copy.bmp", "edit-copy"},
    {"open.bmp", "document-edit"},
    {"delete.bmp", "edit-delete"},
    {"print.bmp", "document-print"},
    {"excel.bmp", "x-office-spreadsheet"},
    {"exit1.bmp", "application-exit"},
    {"prop.bmp", "document-properties"},
    {"clear.bmp", "folder"},
    {"target.gif", "mail-message-new"},
    {"scrollrt.bmp", "go-next"},
    {"cut.bmp", "edit-cut"},
    {"paste.bmp", "edit-paste"},
    {"undo.bmp", "edit-undo"},
    {"redo.bmp", "edit-redo"},
    {"calculat.bmp", "accessories-calculator"},
    {"mark.bmp", "dialog-ok-apply"},
    {"filter.bmp", "view-filter"},
}};

}  // namespace

QIcon picture(std::string_view name) {
    // A string_view need not end in a null byte, so its length goes along. The whole name is
    // compared: "CALC.BMP" finds the first row, "img/calc.bmp" finds none.
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const auto& [file, icon] : kPictures)
        if (wanted.compare(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())),
                           Qt::CaseInsensitive) == 0)
            return QIcon::fromTheme(icon);
    return {};
}

void usePictureTheme() {
    QIcon::setThemeName("breeze");
}

}  // namespace plat::core
