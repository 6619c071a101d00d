#pragma once
// A report template as the program holds it, parsed from a .frf file
// (frf_format.h tells the file on one page).
//
// Everything is in millimetres, measured from the page's top left corner for
// the margins and from the band's top left corner for the boxes.  A template
// is plain data: it is made by the parser, read by the layout engine and never
// changed while a report is built from it.

#include <string>
#include <string_view>
#include <vector>

namespace plat::printing {

/// A child band prints only where a box of another band calls showband().
enum class BandKind {
    Title,
    PageHeader,
    GroupHeader,
    Data,
    GroupFooter,
    Summary,
    PageFooter,
    Child
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// The sides of a box that carry a rule.
struct Borders {
    bool left = false, top = false, right = false, bottom = false;
    bool any() const { return left || top || right || bottom; }
    friend bool operator==(const Borders&, const Borders&) = default;
};

struct FontStyle {
    std::string family = "Times New Roman";
    double points = 10;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct Box {
    std::string name;  // for finding the box by name; may be empty
    double x = 0, y = 0, width = 0, height = 0;
    /// Literal text with [expression] fields (box_text.h).
    std::string text;
    FontStyle font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    Borders borders;
    double ruleWidth = 0.2;  // mm
    double padding = 0.5;    // mm, between the text and the box's edges
    /// The box grows downwards until its whole text shows.
    bool grow = false;
    /// false: the box is not printed at all.
    bool visible = true;
    int line = 0;  // of the template file, for messages; unique to the box
};

struct Band {
    BandKind kind = BandKind::Data;
    std::string name;
    double height = 0;
    /// Group bands: the expression whose change starts a new group.
    std::string groupOn;
    /// Data band: the data source whose rows it prints.
    std::string source;
    /// The band starts on a new page (not on the first page's first band).
    bool newPage = false;
    /// false: the band is not printed at all.
    bool visible = true;
    /// Data band: across the page in this many columns, row after row.
    int columns = 1;
    std::vector<Box> boxes;
    int line = 0;
};

/// A named source of rows.  `table` or `sql` say where the connection finds
/// it; both empty: the caller hands the rows over.
struct SourceDecl {
    std::string name;  // lower case
    std::string table;
    std::string sql;
    /// The database whose folder holds the table (lower case); empty: the
    /// folder the caller's connection reads.
    std::string database;
    int line = 0;
};

/// A connection to a folder of tables, by the text that names the folder
/// (connectionFolder in folder_connection.h reads both of its forms).
struct DatabaseDecl {
    std::string name;  // lower case
    std::string connection;
    int line = 0;
};

struct PageSetup {
    double width = 210, height = 297;
    double left = 10, top = 10, right = 10, bottom = 10;
    double contentWidth() const { return width - left - right; }
    double contentHeight() const { return height - top - bottom; }
};

struct ReportTemplate {
    std::string fileName;  // as given to the parser, for messages
    std::string title;
    PageSetup page;
    FontStyle font;  // the default of every box
    std::vector<DatabaseDecl> databases;
    std::vector<SourceDecl> sources;
    std::vector<Band> bands;  // in the file's order

    const Band* find(BandKind kind) const;
    const SourceDecl* source(std::string_view name) const;
    const DatabaseDecl* database(std::string_view name) const;
};

}  // namespace plat::printing
