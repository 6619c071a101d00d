#pragma once
// What the documents' list forms have alike: the head over the grid (the
// report picker "Печатать по шаблону" of the list's report kind, and the
// export button at the right edge), the word of Ctrl+F2 where the program
// has no filter dialog, and the print of the current row.
//
//     bool befor_init() override {
//         if (!datagrid::befor_init()) return false;
//         head_ = makeListHead(*this, reporting::ReportKind::ContractList, "v:h:c4:c5:");
//         arrange(framework::Column{head_.row(), datalist()});
//         ...
//     }
//     void print_report() override {
//         printCurrent(*this, [&](std::optional<int64_t> id) { printContract({...}); });
//     }

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/layout/arrange.h"
#include "reporting/registry/report_files.h"

namespace plat::framework {
class datagrid;
class excelb;
class repsel;
}  // namespace plat::framework

namespace plat::documents {

/// The head of a list form: its picker and its export button.
struct ListHead {
    std::unique_ptr<framework::repsel> picker;
    std::unique_ptr<framework::excelb> exporter;  // "Экспорт списка в Excel"

    /// "Печатать по шаблону", the picker and, at the right edge, the
    /// export button.
    framework::Row row() const;

    ListHead();
    ListHead(ListHead&&) noexcept;
    ListHead& operator=(ListHead&&) noexcept;
    ~ListHead();
};

/// Makes the head of `list` for the reports of `kind` (the delivered file
/// of that kind by default); the grid takes the layout tags `gridTags` (the
/// columns that take a wider form's width).
ListHead makeListHead(framework::datagrid& list, reporting::ReportKind kind,
                      const std::string& gridTags);

/// Ctrl+F2: the program's filter dialog where it has one, else `message`.
void selectOrSay(framework::datagrid& list, const std::string& message);

/// The key "id" of the list's current row; nullopt past the end or when it
/// is not a number.
std::optional<int64_t> currentId(framework::datagrid& list);

/// F7: hands `print` the current row's key, then gives the keys back to the
/// grid.
void printCurrent(framework::datagrid& list,
                  const std::function<void(std::optional<int64_t>)>& print);

}  // namespace plat::documents
