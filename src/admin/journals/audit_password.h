#pragma once
// audit_sheet_password: the password that protects the audit report's sheets
// for users refused right 683.  It is constant 196 of the profile, hidden
// from the constants editor, and its first value comes from the catalogue
// row.  Sheet protection needs the password itself, so it is kept as it is;
// no screen, export or log shows it, and only the administrator's tool
// changes it.

#include <string>
#include <string_view>

namespace plat::tables {
class DataSession;
}

namespace plat::admin::journals {

/// The constant that keeps audit_sheet_password.
inline constexpr int kAuditPasswordConstant = 196;

/// audit_sheet_password of the profile the session reads (konst opened
/// there when it is not).
std::string auditSheetPassword(tables::DataSession& session);

/// Stores a new audit_sheet_password in the profile the session reads;
/// false when the constant could not be written.
bool setAuditSheetPassword(tables::DataSession& session, std::string_view password);

}  // namespace plat::admin::journals
