#pragma once
// The small text rules the documents' print data share: texts counted and
// cut by characters (not bytes), padded to a printed width, a field's text
// without its blanks, and a table opened for one read and closed after it.
//
//     CloseAfter closing{session, firms};
//     add("f_schet", padded(bankLine(firms), kBankLineWidth));

#include <string>
#include <string_view>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents {

/// The characters of a UTF-8 text.
size_t characters(std::string_view text);
/// The first `width` characters of a UTF-8 text.
std::string cut(std::string text, size_t width);
/// The text cut to `width` characters, or filled with blanks up to it.
std::string padded(std::string text, size_t width);
/// The field's text without its leading and trailing blanks.
std::string trimmed(tables::Table& table, const char* field);

/// Closes a table opened for one read.
struct CloseAfter {
    tables::DataSession& session;
    tables::Table& table;
    ~CloseAfter() { session.close(table); }
};

}  // namespace plat::documents
