/*
 * Writes the period boundary into the profile's constant, making the constant when the profile has
 * none, and turns each way of failing into a message for the caller. Existence is checked first,
 * then the stored type, and only then is the value written.
 */
#include "admin/settings/period_boundary.h"

#include "core/services/constants.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {

std::optional<std::string> storeBoundary(tables::DataSession& session, values::Date boundary,
                                         const core::LockWait& wait) {
    const values::Value value(boundary);
    const std::string unsaved = "Граница периода установлена только на этом компьютере:\n";
    if (!core::FindKonst(session, kBoundaryConstant)) {
        // The first boundary of the profile: the constant is made holding it.
        if (core::GetKonst(session, kBoundaryConstant, value, wait)) return std::nullopt;
        return unsaved + "константа 179 не создана, таблица констант занята ...";
    }
    // The type is read from the record `konst` stands on after the lookup above, so nothing may
    // move that table in between.
    if (session.table("konst").value("vtype") != values::Value("D"))
        return unsaved + "константа 179 хранит не дату !!!";
    if (core::SetKonst(session, kBoundaryConstant, value, wait)) return std::nullopt;
    return unsaved + "константа 179 заблокирована другим пользователем ...";
}

}  // namespace plat::admin
