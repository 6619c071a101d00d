#pragma once
// One workbook of this program in the office, shared by every handle to it
// and by the listeners that the office calls back.

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>

#include "platform/sheets/formula_text.h"
#include "platform/sheets/uno/uno_common.h"

namespace plat::sheets::uno {

struct Book : std::enable_shared_from_this<Book> {
    std::shared_ptr<Connection> connection;
    Reference<css::frame::XModel> model;
    Reference<css::sheet::XSpreadsheetDocument> document;
    std::string loadedFrom;  // the template or file, for messages
    std::atomic<bool> closed{false};
    std::atomic<bool> editInCell{true};
    std::atomic<bool> shown{false};  // shown by this program once

    std::mutex eventsMutex;
    std::shared_ptr<const WorkbookEvents> events;  // null while unbound
    Reference<css::uno::XInterface> mouseHandler;  // on `eventController`
    Reference<css::frame::XController> eventController;
    Reference<css::uno::XInterface> documentListener;

    std::map<std::string, sal_Int32> numberFormats;  // Excel code -> key

    bool isOpen() const { return !closed && !connection->dead; }
    /// Runs `job` against the office; SheetError when the book is gone.
    void call(const std::string& what, const std::function<void()>& job);
    void call(const std::string& what, int total,
              const std::function<void(std::atomic<int>&)>& job);

    Reference<css::sheet::XSpreadsheet> sheet(int index) const;  // 1-based
    Reference<css::frame::XController> controller() const;
    /// The Excel and office names of functions, read once per office.
    FunctionNames toOffice() const;
    FunctionNames toExcel() const;
    /// Listens to the document for closing, printing and the user's close.
    void listen();
    /// Puts the mouse handler on the current view (after show or bind).
    void attachMouse();
    void detachMouse();
    /// Takes every listener of this program off the document.
    void unlisten();
};

/// The script carried out against `book` (script.cpp), and a sheet read.
void applyScript(Book& book, const Script& script, std::atomic<int>& done);
SheetSnapshot readSnapshot(Book& book, int sheet);
/// Numbers of the office's number formats for an Excel format code.
sal_Int32 numberFormat(Book& book, const std::string& code);
/// The Excel code (English) of the office's number format `key`; "General"
/// for the standard one.
std::string numberFormatCode(Book& book, sal_Int32 key);
/// What a caller asks beyond a script (book_calls.cpp).
void runBookMacro(Book& book, const std::string& name);
void importBookModule(Book& book, const std::string& file);
void copyBookSheet(Book& book, int sheet, const std::string& destination);
/// The shapes on a sheet's drawing layer.
Reference<css::uno::XInterface> drawPageOf(const Reference<css::sheet::XSpreadsheet>& sheet);
/// The page style of a sheet.
Reference<css::beans::XPropertySet> pageStyle(Book& book, int sheet);

}  // namespace plat::sheets::uno
