/*
 * Joins the folder and the fixed provider settings into one of two connection strings.
 */
#include "reporting/frwrap/connection_text.h"

namespace plat::reporting {

std::string connectionText(std::string_view folder, ConnectionForm form) {
    const std::string dir(folder);
    if (form == ConnectionForm::Provider)
        return std::string("Provider=") + kTablesProvider + ";Data Source=" + dir +
               ";Mode=Read;Password=\"\";Collating Sequence=MACHINE";
    // The driver's settings sit inside one quoted property, so their semicolons do not end the
    // outer list.
    return std::string("Provider=") + kBridgeProvider +
           ";User ID=\"\";Extended Properties=\"Driver={" + kTablesDriver +
           "};UID=;PWD=;SourceDB=" + dir +
           ";SourceType=DBF;Exclusive=No;BackgroundFetch=No;Collate=MACHINE;Null=Yes;Deleted=No;\"";
}

}  // namespace plat::reporting
