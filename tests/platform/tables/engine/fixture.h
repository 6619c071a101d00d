#pragma once
// A scratch folder on disk and a small partners table for the engine tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../../support/scratch_folder.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"

namespace plat::tables::testing {

using Folder = plat::test::ScratchFolder;

inline values::Value num(int64_t v) {
    return values::Value(values::Decimal(v));
}
inline values::Value money(const char* text) {
    return values::Value(*values::Decimal::parse(text));
}

/// kod N(6), name C(20), summa N(12,2), data D, note M; tags KOD on kod and
/// NAME on upper(name).
inline CreateOptions partnerTable(bool withTags = true) {
    using dbf::FieldType;
    CreateOptions o;
    o.fields = {{"KOD", FieldType::Numeric, 6, 0},
                {"NAME", FieldType::Character, 20, 0},
                {"SUMMA", FieldType::Numeric, 12, 2},
                {"DATA", FieldType::Date, 8, 0},
                {"NOTE", FieldType::Memo, 4, 0}};
    if (withTags) o.tags = {{"KOD", "kod"}, {"NAME", "upper(name)"}};
    return o;
}

inline void addPartner(Table& t, int64_t kod, const std::string& name, const char* summa = "0") {
    Assignment row[] = {{"kod", num(kod)}, {"name", name}, {"summa", money(summa)}};
    t.append(row);
}

}  // namespace plat::tables::testing
