// What a shown workbook tells the program.  The office calls these on a
// thread of its own while it waits: the double click is answered there, from
// the bound events, and every handler is posted to the program's thread.

#include <QCoreApplication>
#include <QTimer>
#include <com/sun/star/awt/EnhancedMouseEvent.hpp>
#include <com/sun/star/awt/MouseButton.hpp>
#include <com/sun/star/awt/XEnhancedMouseClickHandler.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/DocumentEvent.hpp>
#include <com/sun/star/document/XDocumentEventBroadcaster.hpp>
#include <com/sun/star/document/XDocumentEventListener.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFrames.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XEnhancedMouseClickBroadcaster.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/implbase1.hxx>

#include "platform/sheets/uno/book.h"

namespace plat::sheets::uno {
namespace {

// Carries clicks and document events from the office to the handlers bound to a Book, and
// registers and removes the two listeners that receive them. Both listeners hold the Book weakly
// and take a shared copy of its events under eventsMutex, so a handler already posted stays valid
// after the events are unbound. Once the document unloads, its view closes or it is disposed of,
// the Book is marked closed and its events are dropped. The lock covers only the pointer, never a
// handler or a call to the office.
std::shared_ptr<const WorkbookEvents> boundEvents(Book& book) {
    std::lock_guard lock(book.eventsMutex);
    return book.events;
}

/// The clicked cell, 1-based; false when the click was not on a cell.
bool clickedCell(const Reference<css::uno::XInterface>& target, int& sheet, int& row, int& column) {
    // The office counts from 0: a click on C5 arrives as row 4, column 2 and leaves as row 5,
    // column 3.
    Reference<css::sheet::XCellAddressable> cell(target, UNO_QUERY);
    if (cell.is()) {
        auto a = cell->getCellAddress();
        sheet = a.Sheet + 1;
        row = a.Row + 1;
        column = a.Column + 1;
        return true;
    }
    // A target that is a range is reported by its top left cell.
    Reference<css::sheet::XCellRangeAddressable> range(target, UNO_QUERY);
    if (range.is()) {
        auto a = range->getRangeAddress();
        sheet = a.Sheet + 1;
        row = a.StartRow + 1;
        column = a.StartColumn + 1;
        return true;
    }
    return false;
}

// The Book keeps a reference to this handler, so a strong pointer back would form a cycle and
// neither would be freed.
class MouseHandler : public cppu::WeakImplHelper1<css::awt::XEnhancedMouseClickHandler> {
public:
    explicit MouseHandler(std::weak_ptr<Book> book) : book_(std::move(book)) {}

    // True lets the office go on with the click; false takes it.
    sal_Bool SAL_CALL mousePressed(const css::awt::EnhancedMouseEvent& e) override {
        auto book = book_.lock();
        if (!book || book->closed) return true;
        int sheet = 0, row = 0, column = 0;
        if (!clickedCell(e.Target, sheet, row, column)) return true;
        auto events = boundEvents(*book);
        // Buttons is a bit mask, so it is tested with & and not for equality.
        if (e.ClickCount == 2 && (e.Buttons & css::awt::MouseButton::LEFT)) {
            // The office waits for this answer; a handler that fails claims nothing.
            bool claimed = false;
            try {
                claimed = events && events->claimsDoubleClick &&
                          events->claimsDoubleClick(sheet, row, column);
            } catch (...) {
                claimed = false;
            }
            // A true claim implies that events is not null. The lambda holds its own share of
            // events, which may be unbound before it runs.
            if (claimed && events->doubleClick)
                post([events, sheet, row, column] { events->doubleClick(sheet, row, column); });
            // The click is also taken when editing in cells is off: unclaimed with editInCell true
            // gives true, unclaimed with editInCell false gives false.
            return !(claimed || !book->editInCell);
        }
        // A right click is only reported; the office still goes on with it.
        if (e.ClickCount == 1 && (e.Buttons & css::awt::MouseButton::RIGHT) && events &&
            events->rightClick)
            post([events, sheet, row, column] { events->rightClick(sheet, row, column); });
        return true;
    }

    sal_Bool SAL_CALL mouseReleased(const css::awt::EnhancedMouseEvent&) override { return true; }
    void SAL_CALL disposing(const css::lang::EventObject&) override {}

private:
    std::weak_ptr<Book> book_;
};

/// The office puts its start page where the user closed the last workbook;
/// a private office goes back out of sight instead.
void hideStartPage(std::shared_ptr<Connection> c, int attempts) {
    // Posted because the caller is inside a callback from the office, while this work calls the
    // office and waits for it.
    post([c, attempts] {
        bool hidden = false;
        try {
            wait(*c, "Окно LibreOffice Calc", [&] {
                auto frames = c->desktop->getFrames();
                for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
                    Reference<css::frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
                    if (!frame.is()) continue;
                    auto controller = frame->getController();
                    // Frames that show a document are skipped, so other open workbooks stay
                    // visible.
                    if (controller.is() && controller->getModel().is()) continue;
                    Reference<css::awt::XWindow2> window(frame->getContainerWindow(), UNO_QUERY);
                    if (window.is() && window->isVisible()) {
                        window->setVisible(false);
                        hidden = true;
                    }
                }
            });
        } catch (const SheetError&) {
            // An office that no longer answers ends the retries as well.
            return;
        }
        // The start page may appear only after the workbook has gone, so an attempt that hid
        // nothing is repeated. Ten attempts have nine pauses of 200 ms, about 1.8 seconds besides
        // the calls themselves.
        if (!hidden && attempts > 1 && QCoreApplication::instance())
            QTimer::singleShot(200, QCoreApplication::instance(),
                               [c, attempts] { hideStartPage(c, attempts - 1); });
    });
}

class DocumentListener : public cppu::WeakImplHelper1<css::document::XDocumentEventListener> {
public:
    explicit DocumentListener(std::weak_ptr<Book> book) : book_(std::move(book)) {}

    void SAL_CALL documentEventOccured(const css::document::DocumentEvent& e) override {
        auto book = book_.lock();
        if (!book) return;
        auto events = boundEvents(*book);
        if (e.EventName == "OnPrepareViewClosing") {
            // Without bound events the modified flag is left alone, so the office may still ask
            // about unsaved changes.
            if (!events) return;
            // Closing asks nothing: the workbook counts as saved.
            Reference<css::util::XModifiable> m(book->model, UNO_QUERY);
            // Done at once and not posted: the flag must be clear before the office goes on with
            // closing.
            if (m.is()) m->setModified(false);
            if (events->closing) post([events] { events->closing(); });
        } else if (e.EventName == "OnPrint") {
            if (events && events->beforePrint) post([events] { events->beforePrint(); });
        } else if (e.EventName == "OnUnload" || e.EventName == "OnViewClosed") {
            bool wasShown = book->shown;
            gone(*book);
            // A book never shown left no window behind, so there is no start page to look for.
            if (wasShown) hideStartPage(book->connection, 10);
        }
    }

    // Covers a document that is disposed of without an unload event; gone may run more than once
    // without harm.
    void SAL_CALL disposing(const css::lang::EventObject&) override {
        if (auto book = book_.lock()) gone(*book);
    }

private:
    static void gone(Book& book) {
        // Set before the events are dropped, so isOpen is already false when they disappear.
        book.closed = true;
        std::lock_guard lock(book.eventsMutex);
        book.events.reset();
    }

    std::weak_ptr<Book> book_;
};

}  // namespace

// The Book must already be owned by a shared_ptr, otherwise weak_from_this is empty and the
// listener ignores every event. The listener is stored because unlisten has to pass the same
// object for removal.
void Book::listen() {
    Reference<css::document::XDocumentEventBroadcaster> b(model, UNO_QUERY_THROW);
    Reference<css::document::XDocumentEventListener> l(new DocumentListener(weak_from_this()));
    b->addDocumentEventListener(l);
    documentListener = l;
}

void Book::attachMouse() {
    auto c = model->getCurrentController();
    if (!c.is()) return;
    // Repeated calls for the same view do nothing; a second registration would report each click
    // twice.
    if (mouseHandler.is() && eventController == c) return;
    // The view has changed, so the handler is taken off the old controller first. If the new one
    // does not broadcast clicks, both fields stay empty.
    detachMouse();
    Reference<css::sheet::XEnhancedMouseClickBroadcaster> b(c, UNO_QUERY);
    if (!b.is()) return;
    Reference<css::awt::XEnhancedMouseClickHandler> h(new MouseHandler(weak_from_this()));
    b->addEnhancedMouseClickHandler(h);
    mouseHandler = h;
    eventController = c;
}

void Book::detachMouse() {
    if (!mouseHandler.is() || !eventController.is()) return;
    Reference<css::sheet::XEnhancedMouseClickBroadcaster> b(eventController, UNO_QUERY);
    Reference<css::awt::XEnhancedMouseClickHandler> h(mouseHandler, UNO_QUERY);
    // The fields are cleared before the call to the office, so they are empty even if removal
    // throws; h keeps the handler alive until then.
    mouseHandler.clear();
    eventController.clear();
    if (b.is() && h.is()) b->removeEnhancedMouseClickHandler(h);
}

}  // namespace plat::sheets::uno

namespace plat::sheets::uno {

// Leaves closed untouched: the document stays open in the office and only stops reporting here.
// The queries do not throw, so a Book that was never listening passes through.
void Book::unlisten() {
    detachMouse();
    Reference<css::document::XDocumentEventBroadcaster> b(model, UNO_QUERY);
    Reference<css::document::XDocumentEventListener> l(documentListener, UNO_QUERY);
    if (b.is() && l.is()) b->removeDocumentEventListener(l);
    documentListener.clear();
    // Locked only after the calls to the office, since a callback arriving during them needs this
    // mutex in boundEvents.
    std::lock_guard lock(eventsMutex);
    events.reset();
}

}  // namespace plat::sheets::uno
