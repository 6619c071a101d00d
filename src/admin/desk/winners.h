#pragma once
// The game's table of winners, `tetris`: one record per saved game
// (nnumber, cwiner, nscore, ckodcom, tdatacrea).  The game only appends.
//
// The table is looked for by name as every table is (the working folder,
// then the profile's folders) and then in the program folder, where it is
// made, empty, when it is found nowhere; so a table made there is found
// there again.  Reading and appending never show an error: a table that
// cannot be opened leaves the list as it was and the score unsaved.  The
// table is opened shared for one read or one append and closed at once.

#include <optional>
#include <string>
#include <vector>

#include "platform/values/date.h"

namespace plat::tables {
class DataSession;
}

namespace plat::admin {

/// A row of the list of winners.
struct Winner {
    int nnumber = 0;  // the rank in the list; 0 in the table
    std::string cwiner;
    int nscore = 0;
};

/// The ten best scores, best first, with every row tied with the tenth;
/// nnumber numbered 1, 2, 3 ...
std::vector<Winner> rankWinners(std::vector<Winner> rows);

/// The name stored for what the player typed: blanks around it and
/// characters that the table's code page lacks dropped, "Некто" when
/// nothing is left, at most 25 characters.
std::string winnerName(const std::string& typed);

class WinnersTable {
public:
    /// Over a session whose default folder and search path are the
    /// program's; `programFolder` is where the table is made.
    WinnersTable(tables::DataSession& session, std::string programFolder);

    /// The table's file, or nullopt when there is none.
    std::optional<std::string> find() const;
    /// Makes the table in the program folder unless it is found; false when
    /// it could not be made.
    bool ensure();
    /// Appends one game; false when the table is not found or refused it.
    bool append(const std::string& name, int score, const std::string& workstation,
                const values::DateTime& when);
    /// The ranked list; nullopt when the table could not be read.
    std::optional<std::vector<Winner>> winners();

private:
    tables::DataSession& session_;
    std::string programFolder_;
};

}  // namespace plat::admin
