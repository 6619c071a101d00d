// A workbook of this program: names, saving, showing, printing, closing.

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <filesystem>

#include "platform/sheets/uno/book.h"

namespace plat::sheets::uno {

// Carries out a workbook's operations in the office. The methods of WorkbookImpl wrap their office
// work in a job and pass it to Book::call, which refuses a closed book and lets wait() run the job
// on a worker thread, so a failure comes back as a SheetError beginning with the operation's name.
// Inside a job, Book::sheet and Book::controller find the office objects afresh. Formulas are
// translated through function name tables that are read once and kept in the Connection, shared by
// the books that use it.
void Book::call(const std::string& what, const std::function<void()>& job) {
    call(what, 0, [&](std::atomic<int>&) { job(); });
}

void Book::call(const std::string& what, int total,
                const std::function<void(std::atomic<int>&)>& job) {
    // Checked before wait(), so a closed book costs no thread and its office references are not
    // touched.
    if (closed) throw SheetError(what + ": книга уже закрыта");
    wait(*connection, what, total, job);
}

// Takes a 1-based index and asks for the current sheet count at each call. In a book of 3 sheets,
// 1 to 3 are accepted, while 0 and 4 throw an error that names the index and the count. It talks
// to the office, so it belongs inside a job.
Reference<css::sheet::XSpreadsheet> Book::sheet(int index) const {
    Reference<css::container::XIndexAccess> sheets(document->getSheets(), UNO_QUERY_THROW);
    if (index < 1 || index > sheets->getCount())
        throw SheetError("нет листа " + std::to_string(index) + " (в книге " +
                         std::to_string(sheets->getCount()) + ")");
    return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(index - 1), UNO_QUERY_THROW);
}

// For operations that cannot do without a window. isShown() asks the model directly instead, since
// there a missing controller is an answer and not an error.
Reference<css::frame::XController> Book::controller() const {
    auto c = model->getCurrentController();
    if (!c.is()) throw SheetError("у книги нет окна");
    return c;
}

namespace {

/// Reads the office's two name tables once per office: Excel's names and
/// those of its programming interface, joined by the operation they name.
void readNames(Book& book) {
    Connection& c = *book.connection;
    // Held for the whole reading, so a second thread waits here and then finds namesRead set, and
    // never sees half-filled tables.
    std::lock_guard lock(c.namesMutex);
    if (c.namesRead) return;
    Reference<css::lang::XMultiServiceFactory> factory(book.document, UNO_QUERY_THROW);
    Reference<css::sheet::XFormulaOpCodeMapper> mapper(
        factory->createInstance(u("com.sun.star.sheet.FormulaOpCodeMapper")), UNO_QUERY_THROW);
    using namespace css::sheet;
    auto excel =
        mapper->getAvailableMappings(FormulaLanguage::XL_ENGLISH, FormulaMapGroup::FUNCTIONS);
    auto api = mapper->getAvailableMappings(FormulaLanguage::API, FormulaMapGroup::FUNCTIONS);
    // External functions share this one operation code. Joining by it would pair unrelated
    // functions, so they are left out and keep their names.
    const sal_Int32 external = mapper->getOpCodeExternal();
    std::map<sal_Int32, std::string> apiByCode, excelByCode;
    // When a code has several names, emplace keeps the first one listed; the Excel table below is
    // built the same way.
    for (const auto& e : api)
        if (e.Token.OpCode != external) apiByCode.emplace(e.Token.OpCode, s(e.Name));
    for (const auto& e : excel)
        if (e.Token.OpCode != external) excelByCode.emplace(e.Token.OpCode, s(e.Name));
    for (const auto& [code, name] : excelByCode) {
        auto other = apiByCode.find(code);
        // Only differing pairs are stored. If code 7 is A in Excel and B in the office, toOffice
        // gets A to B and toExcel gets B to A; names left out come back unchanged from lookUp.
        if (other == apiByCode.end() || other->second == name) continue;
        c.toOffice.emplace(name, other->second);
        c.toExcel.emplace(other->second, name);
    }
    // Set last, so that a reading broken off by an exception is tried again at the next request.
    c.namesRead = true;
}

// The tables are read here without the mutex, which works because readNames has run before and
// does not change them once namesRead is set. The returned function holds a bare pointer to the
// Connection and must not outlive it.
FunctionNames lookUp(const Book& book, bool toOffice) {
    Connection* c = book.connection.get();
    return [c, toOffice](const std::string& name) {
        const auto& table = toOffice ? c->toOffice : c->toExcel;
        auto it = table.find(name);
        return it == table.end() ? name : it->second;
    };
}

}  // namespace

FunctionNames Book::toOffice() const {
    // The cast is needed because readNames takes a changeable Book, though what it fills belongs
    // to the Connection and not to the book.
    readNames(const_cast<Book&>(*this));
    return lookUp(*this, true);
}

FunctionNames Book::toExcel() const {
    readNames(const_cast<Book&>(*this));
    return lookUp(*this, false);
}

namespace {

// These are the office's internal filter names and must match its spelling exactly. A value
// outside the enumeration falls through to the old Excel format.
const char* filterOf(FileFormat f) {
    switch (f) {
        case FileFormat::Xls:
            return "MS Excel 97";
        case FileFormat::Xlsx:
            return "Calc MS Excel 2007 XML";
        case FileFormat::Ods:
            return "calc8";
        case FileFormat::Pdf:
            return "calc_pdf_Export";
    }
    return "MS Excel 97";
}

// Reads one cell by its content type: empty gives an empty Cell, a number its value, a text its
// string. A formula cell reports only that it is a formula, so its result type has to be asked
// separately.
Cell cellValue(const Reference<css::table::XCell>& cell) {
    using namespace css::table;
    Reference<css::text::XTextRange> text(cell, UNO_QUERY);
    auto type = cell->getType();
    if (type == CellContentType_EMPTY) return {};
    if (type == CellContentType_VALUE) return cell->getValue();
    if (type == CellContentType_TEXT) return text.is() ? Cell(s(text->getString())) : Cell();
    // A formula: a number, or the text it gives.
    Reference<css::beans::XPropertySet> p(cell, UNO_QUERY);
    sal_Int32 result = 0;
    p->getPropertyValue(u("FormulaResultType2")) >>= result;
    // Other result kinds, an error among them, are returned as the text the cell displays.
    if (result == css::sheet::FormulaResult::VALUE) return cell->getValue();
    return text.is() ? Cell(s(text->getString())) : Cell();
}

// Keeps no state besides the shared book. Sheet, row and column numbers are 1-based in this
// interface and become 0-based only where the office is called.
class WorkbookImpl final : public Workbook {
public:
    explicit WorkbookImpl(BookPtr b) : book_(std::move(b)) {}

    std::string name() const override {
        std::string r;
        // The job may fill r by reference, because wait() joins the worker before it returns or
        // throws its error. The other getters rely on the same order.
        book_->call("Имя книги", [&] {
            Reference<css::frame::XTitle> title(book_->model, UNO_QUERY);
            r = title.is() ? s(title->getTitle()) : std::string();
        });
        return r;
    }

    void setTitle(const std::string& title) override {
        book_->call("Заголовок книги", [&] {
            Reference<css::frame::XTitle>(book_->model, UNO_QUERY_THROW)->setTitle(u(title));
        });
    }

    std::string fileName() const override {
        std::string r;
        book_->call("Файл книги", [&] { r = pathOfUrl(book_->model->getURL()); });
        return r;
    }

    std::vector<std::string> sheetNames() const override {
        std::vector<std::string> r;
        book_->call("Листы книги", [&] {
            Reference<css::container::XIndexAccess> sheets(book_->document->getSheets(),
                                                           UNO_QUERY_THROW);
            for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
                Reference<css::container::XNamed> n(sheets->getByIndex(i), UNO_QUERY_THROW);
                r.push_back(s(n->getName()));
            }
        });
        return r;
    }

    void renameSheet(int sheet, const std::string& name) override {
        book_->call("Переименование листа " + std::to_string(sheet), [&] {
            Reference<css::container::XNamed> n(book_->sheet(sheet), UNO_QUERY_THROW);
            n->setName(u(name));
        });
    }

    SheetSnapshot snapshot(int sheet) const override {
        SheetSnapshot r;
        // The whole sheet is read as one job that reports no steps, so all of it has to fit into
        // the connection's answerSeconds.
        book_->call("Чтение листа " + std::to_string(sheet) + " книги " + book_->loadedFrom,
                    [&] { r = readSnapshot(*book_, sheet); });
        return r;
    }

    void apply(const Script& script) override {
        // The script's size is the total shown as progress, and each change of done also restarts
        // the silence clock in wait().
        book_->call("Заполнение книги", static_cast<int>(script.size()),
                    [&](std::atomic<int>& done) { applyScript(*book_, script, done); });
    }

    // Borrows a cell of the sheet: it notes the old content, enters the formula, reads the result,
    // then puts the content and the calculation mode back. Other cells that refer to this one may
    // be recalculated meanwhile.
    Cell compute(int sheet, int row, int column, const std::string& formula) override {
        Cell r;
        book_->call("Вычисление " + formula, [&] {
            // The office takes the column first, both counted from 0: row 3, column 2 becomes
            // position (1, 2), which is B3.
            auto cell = book_->sheet(sheet)->getCellByPosition(column - 1, row - 1);
            Reference<css::sheet::XCalculatable> calc(book_->document, UNO_QUERY_THROW);
            bool automatic = calc->isAutomaticCalculationEnabled();
            // The cell is given back as it was: its formula or value, or text.
            auto type = cell->getType();
            OUString before = cell->getFormula();
            Reference<css::text::XTextRange> text(cell, UNO_QUERY_THROW);
            OUString beforeText = text->getString();
            // With automatic calculation off, the new formula might not be worked out before
            // cellValue reads it.
            calc->enableAutomaticCalculation(true);
            cell->setFormula(u(excelToOffice(formula, book_->toOffice())));
            r = cellValue(cell);
            // A text goes back through setString, because setFormula would interpret it: the text
            // "123" would return as a number. Numbers and formulas do go back through setFormula.
            if (type == css::table::CellContentType_TEXT)
                text->setString(beforeText);
            else if (type == css::table::CellContentType_EMPTY)
                text->setString(OUString());
            else
                cell->setFormula(before);
            calc->enableAutomaticCalculation(automatic);
        });
        return r;
    }

    void saveAs(const std::string& path, FileFormat format) override {
        book_->call("Ошибка сохранения книги " + path, [&] {
            std::error_code ec;
            auto folder = std::filesystem::path(path).parent_path();
            // A bare file name has no parent folder and skips the check. With ec given, a failed
            // lookup does not throw but counts as a missing folder.
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                throw SheetError("нет папки " + folder.string());
            Reference<css::frame::XStorable> storable(book_->model, UNO_QUERY_THROW);
            auto args = seq<css::beans::PropertyValue>(
                {prop("FilterName", Any(u(filterOf(format)))), prop("Overwrite", Any(true))});
            try {
                // storeToURL writes a copy and leaves the book tied to its present file, which
                // suits PDF as an export. storeAsURL makes the new path the book's own file, so
                // fileName() changes with it.
                if (format == FileFormat::Pdf)
                    storable->storeToURL(u(fileUrl(path)), args);
                else
                    storable->storeAsURL(u(fileUrl(path)), args);
            } catch (const css::io::IOException& e) {
                // Rethrown as SheetError to put plain words before the office's message. With the
                // prefix added by wait(), saving b.xls fails as "Ошибка сохранения книги b.xls:
                // файл не записывается", followed by that message if there is one.
                throw SheetError("файл не записывается" +
                                 (e.Message.isEmpty() ? std::string() : ": " + s(e.Message)));
            }
        });
    }

    void setModified(bool modified) override {
        book_->call("Отметка книги", [&] {
            Reference<css::util::XModifiable> m(book_->model, UNO_QUERY_THROW);
            m->setModified(modified);
        });
    }

    void show(int sheet, bool editInCell) override {
        // Set before the job starts, so the choice is already in place when attachMouse runs at
        // its end.
        book_->editInCell = editInCell;
        book_->call("Показ книги", [&] {
            auto controller = book_->controller();
            Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
            auto target = book_->sheet(sheet);
            view->setActiveSheet(target);
            Reference<css::view::XSelectionSupplier> selection(controller, UNO_QUERY_THROW);
            // Selects A1 of the sheet just made active; the four zeros are first column, first
            // row, last column and last row.
            selection->select(Any(target->getCellRangeByPosition(0, 0, 0, 0)));
            auto window = controller->getFrame()->getContainerWindow();
            window->setVisible(true);
            // Maximizing and raising are optional: a window that lacks either interface is still
            // shown, just without that step.
            Reference<css::awt::XTopWindow2> top(window, UNO_QUERY);
            if (top.is()) top->setIsMaximized(true);
            Reference<css::awt::XTopWindow> front(window, UNO_QUERY);
            if (front.is()) front->toFront();
            book_->attachMouse();
        });
        // Reached only when the job succeeded, so a failed attempt does not mark the book as
        // shown.
        book_->shown = true;
    }

    bool isShown() const override {
        // A closed book answers false here, where call() would throw. The window's real state is
        // then asked for, since the user may have changed it after show().
        if (!book_->isOpen()) return false;
        bool r = false;
        book_->call("Окно книги", [&] {
            auto c = book_->model->getCurrentController();
            if (!c.is()) return;
            Reference<css::awt::XWindow2> w(c->getFrame()->getContainerWindow(), UNO_QUERY);
            r = w.is() && w->isVisible();
        });
        return r;
    }

    void selectCell(int sheet, int row, int column) override {
        book_->call("Выбор ячейки", [&] {
            auto controller = book_->controller();
            Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
            auto target = book_->sheet(sheet);
            // The sheet is activated before selecting, so that the selection lands in the sheet on
            // view. Row 5, column 2 becomes the one-cell range (1, 4, 1, 4), which is B5.
            view->setActiveSheet(target);
            Reference<css::view::XSelectionSupplier> selection(controller, UNO_QUERY_THROW);
            selection->select(
                Any(target->getCellRangeByPosition(column - 1, row - 1, column - 1, row - 1)));
        });
    }

    void bindEvents(WorkbookEvents events) override {
        {
            std::lock_guard lock(book_->eventsMutex);
            // The handlers are replaced as a whole object, so code still holding the former
            // pointer keeps a complete set. The lock ends before the call below, which handles
            // program events while it waits.
            book_->events = std::make_shared<const WorkbookEvents>(std::move(events));
        }
        book_->call("Привязка событий книги", [&] { book_->attachMouse(); });
    }

    void unbindEvents() override {
        {
            std::lock_guard lock(book_->eventsMutex);
            // The handlers are dropped first, so they are gone from the book even if detaching
            // fails. A closed book skips the detaching and raises no error.
            book_->events.reset();
        }
        if (book_->isOpen()) book_->call("Отвязка событий книги", [&] { book_->detachMouse(); });
    }

    void runMacro(const std::string& name) override {
        book_->call("Ошибка выполнения макроса " + name, [&] { runBookMacro(*book_, name); });
    }

    void importModule(const std::string& file) override {
        book_->call("Ошибка загрузки модуля " + file, [&] { importBookModule(*book_, file); });
    }

    void copySheetTo(int sheet, const std::string& destination) override {
        book_->call("Ошибка копирования листа в книгу " + destination,
                    [&] { copyBookSheet(*book_, sheet, destination); });
    }

    void print(int sheet, int copies) override {
        // Selection limits printing to the one sheet, and a copy count below 1 is sent as 1. Wait
        // makes print() return only when the job is done, so that time counts towards
        // answerSeconds.
        book_->call("Печать листа " + std::to_string(sheet), [&] {
            Reference<css::view::XPrintable> printable(book_->model, UNO_QUERY_THROW);
            auto args = seq<css::beans::PropertyValue>({
                prop("CopyCount", Any(static_cast<sal_Int16>(copies < 1 ? 1 : copies))),
                prop("Selection", Any(book_->sheet(sheet))),
                prop("Wait", Any(true)),
            });
            printable->print(args);
        });
    }

    // Returns false for a book that is not open, so a repeated call does no harm.
    bool close() override {
        if (!book_->isOpen()) return false;
        book_->call("Закрытие книги", [&] {
            // The mouse listener is removed while the window still exists, before the document
            // goes.
            book_->detachMouse();
            Reference<css::util::XCloseable> closeable(book_->model, UNO_QUERY_THROW);
            // With true, whoever objects to the closing takes over the duty to close the document
            // later; the objection itself still arrives here as an exception.
            closeable->close(true);
        });
        // Set only after the job succeeded. If closing fails, the flag stays unset and close() can
        // be tried again while the office is alive.
        book_->closed = true;
        return true;
    }

    bool isOpen() const override { return book_->isOpen(); }

private:
    BookPtr book_;
};

}  // namespace

std::unique_ptr<Workbook> makeWorkbook(BookPtr book) {
    return std::make_unique<WorkbookImpl>(std::move(book));
}

}  // namespace plat::sheets::uno
