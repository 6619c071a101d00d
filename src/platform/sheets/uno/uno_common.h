#pragma once
// What the parts of the office module share: text and address helpers, the
// connection to the running office and the wait that keeps windows painting.

#include <sys/types.h>

#include <atomic>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <rtl/ustring.hxx>
#include <string>
#include <vector>

#include "platform/sheets/sheets.h"

namespace plat::sheets::uno {

namespace css = ::com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using ::rtl::OString;
using ::rtl::OStringToOUString;
using ::rtl::OUString;
using ::rtl::OUStringToOString;

inline OUString u(std::string_view s) {
    return OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8);
}
inline std::string s(const OUString& o) {
    OString b = OUStringToOString(o, RTL_TEXTENCODING_UTF8);
    return std::string(b.getStr(), static_cast<size_t>(b.getLength()));
}
std::string fileUrl(const std::string& path);
std::string pathOfUrl(const OUString& url);

css::beans::PropertyValue prop(const char* name, const Any& value);
template <class T>
Sequence<T> seq(std::initializer_list<T> items) {
    return Sequence<T>(items.begin(), static_cast<sal_Int32>(items.size()));
}
template <class T>
T get(const Reference<css::beans::XPropertySet>& p, const char* name) {
    T v{};
    p->getPropertyValue(OUString::createFromAscii(name)) >>= v;
    return v;
}
inline void set(const Reference<css::beans::XPropertySet>& p, const char* name, const Any& v) {
    p->setPropertyValue(OUString::createFromAscii(name), v);
}

/// A block of `sheet` (0-based in the office) from a 1-based area.
css::table::CellRangeAddress address(int sheet, const Area& a);

/// The running office: its process, the remote context and the desktop.
struct Connection {
    Reference<css::uno::XComponentContext> context;
    Reference<css::frame::XDesktop2> desktop;
    pid_t pid = 0;  // 0 when this program did not start it
    std::atomic<bool> dead{false};
    std::atomic<bool> starting{false};  // the start looks after the process itself
    std::atomic<int> answerSeconds{60};
    /// Names the office gives a function in Excel and in its own interface.
    std::mutex namesMutex;
    std::map<std::string, std::string> toOffice, toExcel;
    bool namesRead = false;

    /// Ends the process, when it is ours; every waiting call then fails.
    void kill();
};

/// Runs `job` on a worker thread while this thread keeps the program's
/// windows painting and reports progress; `done` is what the job counts of
/// `total`.  An office silent for `answerSeconds` is ended.  Every failure
/// comes out as SheetError, its text beginning with `what`.
void wait(Connection& c, const std::string& what, int total,
          const std::function<void(std::atomic<int>& done)>& job);
inline void wait(Connection& c, const std::string& what, const std::function<void()>& job) {
    wait(c, what, 0, [&](std::atomic<int>&) { job(); });
}
void setProgressHook(std::function<void(int, int)> hook);

/// Runs `action` later on the program's thread (at once when there is none).
void post(std::function<void()> action);

/// The shared state of one workbook of this program.
struct Book;
using BookPtr = std::shared_ptr<Book>;
std::unique_ptr<Workbook> makeWorkbook(BookPtr book);

}  // namespace plat::sheets::uno
