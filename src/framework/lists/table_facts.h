#pragma once
// What a list form knows of its main table from the table metadata
// (data_dict): the key field, the companion and detail tables, the event
// logged on deletion, the period-boundary date field, the parent tag of a
// group table, and the tables that refer to the table's keys or hang on
// them.  Read once per operation through aplication::get_dict; a table
// without a row in data_dict gets empty facts (no key, nothing logged).

#include <string>
#include <string_view>
#include <vector>

namespace plat::core {
class aplication;
}

namespace plat::framework {

/// One "table.name" entry of the Relation or child_rel lists.
struct TableField {
    std::string table;
    std::string field;  // a tag name for Relation, a field name for child_rel
};

struct TableFacts {
    std::string idField;                 // id_field: key field and the tag on it
    int deleteEvent = 0;                 // Event_del: logged when a row is deleted
    bool dated = false;                  // is_sdata: rows carry a document date
    std::string dateField;               // sdataname
    std::string parentTag;               // Parent_id: tag on the parent key of a group table
    std::string companion;               // f2_name: at most one row per key
    std::string companionTag;            // id2_field
    std::string detail;                  // f3_name: any number of rows per key
    std::string detailField;             // id3_field
    std::vector<TableField> references;  // Relation: rows that refer to the key
    std::vector<TableField> children;    // child_rel: rows deleted with the row
};

/// The facts of `alias` as data_dict gives them.
TableFacts readTableFacts(core::aplication& app, std::string_view alias);

/// Splits "a.x,b.y" into its entries; blanks around names are dropped and
/// empty entries skipped.
std::vector<TableField> splitTableFields(std::string_view list);

}  // namespace plat::framework
