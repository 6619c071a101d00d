// The module's entry: the office of this program, its workbooks, and the
// end of a hidden office at exit.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFrames.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <filesystem>
#include <thread>

#include "platform/sheets/module.h"
#include "platform/sheets/uno/book.h"
#include "platform/sheets/uno/office_process.h"

namespace plat::sheets::uno {
namespace {

/// A workbook file that the office could only read as text or a web page is
/// damaged: a text import would make a workbook of its bytes.
bool readAsPlainText(const Reference<css::frame::XModel>& model, const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (auto& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (path.empty() || extension == ".csv" || extension == ".txt" || extension == ".htm" ||
        extension == ".html")
        return false;
    OUString filter;
    for (const auto& arg : model->getArgs())
        if (arg.Name == "FilterName") arg.Value >>= filter;
    return filter.indexOf("Text") >= 0 || filter.indexOf("CSV") >= 0 || filter.indexOf("HTML") >= 0;
}

class OfficeImpl final : public Office {
public:
    std::mutex mutex;
    std::shared_ptr<Connection> connection;
    std::vector<BookPtr> books;  // this program's, while open

    std::unique_ptr<Workbook> create(const std::string& path) override { return load(path, true); }
    std::unique_ptr<Workbook> open(const std::string& path) override { return load(path, false); }

    std::vector<std::unique_ptr<Workbook>> workbooks() override {
        std::lock_guard lock(mutex);
        std::vector<std::unique_ptr<Workbook>> r;
        std::erase_if(books, [](const BookPtr& b) { return !b->isOpen(); });
        for (auto& b : books) r.push_back(makeWorkbook(b));
        return r;
    }

    std::unique_ptr<Workbook> load(const std::string& path, bool asTemplate) {
        std::shared_ptr<Connection> c;
        {
            std::lock_guard lock(mutex);
            c = connection;
        }
        std::string what =
            asTemplate ? "Ошибка открытия шаблона " + path : "Ошибка открытия файла " + path;
        if (path.empty()) what = "Ошибка создания новой книги";
        if (!path.empty()) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec))
                throw SheetError(what + ": файл не найден");
            if (::access(path.c_str(), R_OK) != 0) throw SheetError(what + ": нет доступа к файлу");
        }
        auto book = std::make_shared<Book>();
        book->connection = c;
        book->loadedFrom = path;
        wait(*c, what, [&] {
            // A template's macros never run and its outside links stay as saved.
            auto args = seq<css::beans::PropertyValue>({
                prop("Hidden", Any(true)),
                prop("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
                prop("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE)),
                prop("AsTemplate", Any(asTemplate)),
            });
            std::string url = path.empty() ? std::string("private:factory/scalc") : fileUrl(path);
            Reference<css::lang::XComponent> component;
            try {
                component = c->desktop->loadComponentFromURL(u(url), u("_blank"), 0, args);
            } catch (const css::lang::IllegalArgumentException&) {
                throw SheetError("файл поврежден или не является книгой");
            } catch (const css::io::IOException& e) {
                throw SheetError("файл не читается: " + s(e.Message));
            }
            if (!component.is()) throw SheetError("файл поврежден или не является книгой");
            book->document.set(component, UNO_QUERY);
            book->model.set(component, UNO_QUERY);
            if (!book->document.is() || !book->model.is() || readAsPlainText(book->model, path)) {
                // Something the office opened, but no workbook: nothing stays behind.
                Reference<css::util::XCloseable> closeable(component, UNO_QUERY);
                if (closeable.is()) closeable->close(true);
                throw SheetError("файл не является книгой");
            }
            book->listen();
        });
        std::lock_guard lock(mutex);
        books.push_back(book);
        return makeWorkbook(book);
    }
};

bool anyWindowShown(Connection& c) {
    auto frames = c.desktop->getFrames();
    for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
        Reference<css::frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
        if (!frame.is()) continue;
        // A window without a document (the office's start page) is not one.
        auto controller = frame->getController();
        if (!controller.is() || !controller->getModel().is()) continue;
        Reference<css::awt::XWindow2> window(frame->getContainerWindow(), UNO_QUERY);
        if (window.is() && window->isVisible()) return true;
    }
    return false;
}

class BridgeImpl final : public detail::Bridge {
public:
    OfficeImpl impl;
    std::string lastProblem;
    bool starting = false;

    Office* office(const detail::OfficeSettings& settings) override {
        std::shared_ptr<Connection> c;
        {
            std::lock_guard lock(impl.mutex);
            c = impl.connection;
        }
        if (c) c->answerSeconds = settings.answerSeconds;
        if (c && answers(*c)) return &impl;
        // While the office starts, the program's thread keeps running; a
        // second call from it meanwhile waits for nothing and starts nothing.
        if (starting) {
            lastProblem = "LibreOffice Calc еще запускается, повторите действие";
            return nullptr;
        }
        starting = true;
        try {
            c = connectOffice(settings);
        } catch (const SheetError& e) {
            starting = false;
            lastProblem = e.what();
            return nullptr;
        }
        starting = false;
        std::lock_guard lock(impl.mutex);
        impl.connection = c;
        impl.books.clear();
        lastProblem.clear();
        return &impl;
    }

    std::string problem() const override { return lastProblem; }

    void configure(const detail::OfficeSettings& settings) override {
        std::lock_guard lock(impl.mutex);
        if (impl.connection) impl.connection->answerSeconds = settings.answerSeconds;
    }

    void shutdown() override {
        std::shared_ptr<Connection> c;
        std::vector<BookPtr> books;
        {
            std::lock_guard lock(impl.mutex);
            c = impl.connection;
            books = impl.books;
        }
        if (!c) return;
        if (c->dead) {
            // The office has gone of itself (the user closed its last
            // window).  What refers to it is let go of without a word to
            // it: released at the program's end, the references would call
            // into a bridge that is no more.
            static auto* gone =
                new std::vector<std::pair<std::vector<BookPtr>, std::shared_ptr<Connection>>>();
            std::lock_guard lock(impl.mutex);
            gone->emplace_back(std::move(impl.books), std::move(impl.connection));
            impl.books.clear();
            return;
        }
        try {
            bool shown = false;
            wait(*c, "Завершение LibreOffice Calc", [&] {
                shown = anyWindowShown(*c);
                if (shown) {
                    // The office stays with the user and no longer calls here.
                    for (auto& b : books)
                        if (b->isOpen()) b->unlisten();
                    return;
                }
                for (auto& b : books) {
                    if (!b->isOpen()) continue;
                    Reference<css::util::XCloseable> closeable(b->model, UNO_QUERY);
                    if (closeable.is()) closeable->close(true);
                }
                c->desktop->terminate();
            });
            if (shown) {
                // The user's now.  What refers to it is let go of without a
                // word to the office, which sees this program's end for itself.
                std::lock_guard lock(impl.mutex);
                new std::vector<BookPtr>(std::move(impl.books));
                new std::shared_ptr<Connection>(std::move(impl.connection));
                return;
            }
        } catch (const SheetError&) {
        }
        // The process goes; a refusal to end is not waited on for long.
        if (c->pid > 0) {
            for (int i = 0; i < 100; ++i) {
                int status = 0;
                pid_t r = ::waitpid(c->pid, &status, WNOHANG);
                // Not a child when a program before this one started it.
                if (r == c->pid || (r < 0 && ::kill(c->pid, 0) != 0)) {
                    c->pid = 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        c->kill();
        std::lock_guard lock(impl.mutex);
        impl.connection.reset();
        impl.books.clear();
    }

    void setProgressHook(std::function<void(int, int)> hook) override {
        uno::setProgressHook(std::move(hook));
    }
};

}  // namespace
}  // namespace plat::sheets::uno

extern "C" __attribute__((visibility("default"))) plat::sheets::detail::Bridge*
plat_sheets_bridge() {
    static plat::sheets::uno::BridgeImpl bridge;
    return &bridge;
}
