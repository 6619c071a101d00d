// The calls on a whole book that a report makes only when its caller asks:
// a macro run, a code module imported, a sheet copied into another workbook
// file.

#include <cctype>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/script/XLibraryContainer.hpp>
#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheets2.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sheets/uno/book.h"

namespace plat::sheets::uno {

namespace {

// Runs, extends and copies out of an open workbook through the office's own Basic and sheet
// services. runBookMacro resolves a name to library, module and macro, then invokes it;
// importBookModule turns an exported module file into a Basic module of the document;
// copyBookSheet appends a sheet to another file and saves that file. None of them goes through
// Book::call, so besides SheetError a UNO exception can leave them as it is. This helper lets
// names and keywords be compared without regard to case, as Basic does.
std::string lower(std::string t) {
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

void runBookMacro(Book& book, const std::string& name) {
    // "Module.Macro" names it fully; a bare name is looked for in the modules.
    std::string library = "Standard", module, macro = name;
    // The last dot splits off the macro and the first remaining dot splits off the library.
    // "Lib.Module1.Run" gives Lib, Module1 and Run; "Module1.Run" keeps the library Standard.
    if (auto dot = name.rfind('.'); dot != std::string::npos) {
        module = name.substr(0, dot);
        macro = name.substr(dot + 1);
        if (auto first = module.find('.'); first != std::string::npos) {
            library = module.substr(0, first);
            module = module.substr(first + 1);
        }
    }
    // Without a module the source of every library is searched until one declares the macro; the
    // first match in the container's order wins.
    if (module.empty()) {
        Reference<css::beans::XPropertySet> docProps(book.document, UNO_QUERY_THROW);
        Reference<css::script::XLibraryContainer> libraries;
        docProps->getPropertyValue(u("BasicLibraries")) >>= libraries;
        if (libraries.is()) {
            for (const auto& lib : libraries->getElementNames()) {
                // A library's modules can be read only once it is loaded.
                libraries->loadLibrary(lib);
                Reference<css::container::XNameContainer> modules(libraries->getByName(lib),
                                                                  UNO_QUERY);
                if (!modules.is()) continue;
                for (const auto& m : modules->getElementNames()) {
                    OUString code;
                    modules->getByName(m) >>= code;
                    std::string text = lower(s(code));
                    std::string wanted = lower(macro);
                    // Both sides are in lower case here: for the macro "Run", the line "Sub Run()"
                    // is found as "sub run".
                    if (text.find("sub " + wanted) != std::string::npos ||
                        text.find("function " + wanted) != std::string::npos) {
                        library = s(lib);
                        module = s(m);
                        // This leaves only the loop over modules; the filled module name then ends
                        // the loop over libraries.
                        break;
                    }
                }
                if (!module.empty()) break;
            }
        }
        if (module.empty()) throw SheetError("в книге нет макроса " + name);
    }
    Reference<css::script::provider::XScriptProviderSupplier> supplier(book.model, UNO_QUERY_THROW);
    // For Module1.Run the address becomes
    // "vnd.sun.star.script:Standard.Module1.Run?language=Basic&location=document". The location
    // makes the provider look in this document and not in the user's own macros.
    auto script = supplier->getScriptProvider()->getScript(u("vnd.sun.star.script:" + library +
                                                             "." + module + "." + macro +
                                                             "?language=Basic&location=document"));
    // invoke demands both output sequences even though the macro gets no arguments; its result is
    // dropped.
    Sequence<sal_Int16> outIndex;
    Sequence<Any> out;
    script->invoke(Sequence<Any>(), outIndex, out);
}

// Changes only the document in memory: nothing here stores the workbook. A module of the same name
// in Standard is replaced.
void importBookModule(Book& book, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SheetError("файл не найден");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string bytes = buffer.str();
    // Exported modules are written in the Windows code page unless UTF-8.
    OUString code;
    // The strict flags make the conversion fail on malformed UTF-8 instead of substituting
    // characters, and that failure selects the code page. The bytes CF F0, for instance, are two
    // letters in Windows-1251 but no valid UTF-8 sequence.
    if (!rtl_convertStringToUString(
            &code.pData, bytes.data(), static_cast<sal_Int32>(bytes.size()), RTL_TEXTENCODING_UTF8,
            RTL_TEXTTOUNICODE_FLAGS_UNDEFINED_ERROR | RTL_TEXTTOUNICODE_FLAGS_MBUNDEFINED_ERROR |
                RTL_TEXTTOUNICODE_FLAGS_INVALID_ERROR))
        code = OStringToOUString(OString(bytes.data(), static_cast<sal_Int32>(bytes.size())),
                                 RTL_TEXTENCODING_MS_1251);
    // The file's stem serves as the module name unless a VB_Name attribute below overrides it.
    std::string name = std::filesystem::path(file).stem().string();
    std::stringstream lines(s(code));
    std::string line, body;
    bool header = false;
    while (std::getline(lines, line)) {
        // Files with CRLF endings leave a '\r' after getline; it must go, or the exact comparisons
        // with "begin" and "end" would miss.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string low = lower(line);
        if (low.starts_with("attribute vb_name")) {
            auto q1 = line.find('"'), q2 = line.rfind('"');
            // Takes the text between the outer quotes: Attribute VB_Name = "Module1" gives
            // Module1. With fewer than two quotes the earlier name stays.
            if (q1 != std::string::npos && q2 > q1) name = line.substr(q1 + 1, q2 - q1 - 1);
            continue;
        }
        if (low.starts_with("attribute ") || low.starts_with("version ")) continue;
        // The flag is set before it is tested, so the "begin" line is dropped along with the
        // block, and "end" is dropped too.
        if (low == "begin") header = true;
        if (header) {
            if (low == "end") header = false;
            continue;
        }
        body += line + "\n";
    }
    // The option switches Basic to its VBA-compatible mode and has to precede the procedures, so
    // it goes in front. A module that already has it, in whatever case, is left alone.
    if (lower(body).find("option vbasupport") == std::string::npos)
        body = "Option VBASupport 1\n" + body;
    Reference<css::beans::XPropertySet> docProps(book.document, UNO_QUERY_THROW);
    Reference<css::script::XLibraryContainer> libraries;
    docProps->getPropertyValue(u("BasicLibraries")) >>= libraries;
    if (!libraries.is()) throw SheetError("у книги нет библиотек макросов");
    if (!libraries->hasByName(u("Standard"))) libraries->createLibrary(u("Standard"));
    libraries->loadLibrary(u("Standard"));
    Reference<css::container::XNameContainer> modules(libraries->getByName(u("Standard")),
                                                      UNO_QUERY_THROW);
    // insertByName refuses a name already taken and replaceByName one that is absent, hence the
    // choice.
    if (modules->hasByName(u(name)))
        modules->replaceByName(u(name), Any(u(body)));
    else
        modules->insertByName(u(name), Any(u(body)));
}

void copyBookSheet(Book& book, int sheet, const std::string& destination) {
    std::error_code ec;
    // With the error code a path that cannot be examined counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(destination, ec)) throw SheetError("файл не найден");
    // Resolved before the destination is loaded, so a wrong sheet number leaves that file
    // unopened.
    Reference<css::container::XNamed> named(book.sheet(sheet), UNO_QUERY_THROW);
    auto args = seq<css::beans::PropertyValue>({
        prop("Hidden", Any(true)),
        prop("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
        prop("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE)),
    });
    auto component = book.connection->desktop->loadComponentFromURL(u(fileUrl(destination)),
                                                                    u("_blank"), 0, args);
    // Neither query throws, so the guard below is in place before the first check that can fail.
    Reference<css::sheet::XSpreadsheetDocument> target(component, UNO_QUERY);
    Reference<css::util::XCloseable> closeable(component, UNO_QUERY);
    // Closes the hidden document on every way out, including a failed import or store. Exceptions
    // stop here because one leaving a destructor during unwinding would end the program.
    struct Close {
        Reference<css::util::XCloseable> c;
        ~Close() {
            try {
                if (c.is()) c->close(true);
            } catch (...) {
            }
        }
    } close{closeable};
    if (!target.is()) throw SheetError("файл не является книгой");
    Reference<css::sheet::XSpreadsheets2> sheets(target->getSheets(), UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> indexed(sheets, UNO_QUERY_THROW);
    // Positions count from 0, so the sheet count means "after the last": with three sheets the
    // copy lands at position 3.
    sheets->importSheet(book.document, named->getName(), indexed->getCount());
    Reference<css::frame::XStorable>(component, UNO_QUERY_THROW)->store();
}

}  // namespace plat::sheets::uno
