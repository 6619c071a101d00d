#pragma once
// A small list to put grids on: a temporary folder with the table "firms"
// (kod, name, summa, datd; tags KOD and NAME on UPPER(name)), a data
// session over it in the office's working environment, and a second
// session that stands for another workstation.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app/working_environment.h"
#include "framework/support/answering_interaction.h"
#include "framework/support/qt_app.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace plat::fwtest {

struct Firm {
    int kod;
    std::string name;
    const char* summa;
};

class GridFixture : public ::testing::Test {
protected:
    GridFixture() {
        qtApp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("plat_grids_" + std::to_string(::getpid()) + "_" + std::to_string(++serial()));
        std::filesystem::create_directories(folder_);
        core::setenvir(session);
        core::setenvir(other);
        session.setDefaultFolder(folder_.string());
        other.setDefaultFolder(folder_.string());
    }
    ~GridFixture() override {
        session.closeAll();
        other.closeAll();
        std::filesystem::remove_all(folder_);
    }

    /// Creates "firms" with the rows (kod 1, 2, ... unless given) and opens
    /// it shared in `session`, ordered by KOD.
    tables::Table& makeFirms(const std::vector<Firm>& rows) {
        using tables::dbf::FieldType;
        tables::CreateOptions o;
        o.fields = {{"KOD", FieldType::Numeric, 10, 0},
                    {"NAME", FieldType::Character, 40, 0},
                    {"SUMMA", FieldType::Numeric, 12, 2},
                    {"DATD", FieldType::Date, 8, 0}};
        o.tags = {{"KOD", "kod"}, {"NAME", "UPPER(name)"}};
        o.open.exclusive = false;
        tables::Table& t = session.create(path("firms.dbf"), o);
        tables::Transaction tx;
        for (const Firm& f : rows) append(t, f);
        tx.commit();
        t.setOrder("KOD");
        t.goTop();
        return t;
    }
    /// `count` rows "Фирма 0001" ..., summa kod * 10.
    tables::Table& makeNumbered(int count) {
        std::vector<Firm> rows;
        names_.clear();
        for (int i = 1; i <= count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Фирма %04d", i);
            names_.push_back(name);
            rows.push_back({i, names_.back(), nullptr});
        }
        return makeFirms(rows);
    }
    static void append(tables::Table& t, const Firm& f) {
        std::vector<tables::Assignment> a = {{"kod", values::Value(f.kod)},
                                             {"name", values::Value(f.name)}};
        a.push_back({"summa", f.summa ? values::Value(*values::Decimal::parse(f.summa))
                                      : values::Value(values::Decimal(f.kod * 10))});
        t.append(a);
    }
    /// The same table as another workstation has it open.
    tables::Table& elsewhere() {
        if (auto* t = other.find("firms")) return *t;
        tables::OpenOptions o;
        o.exclusive = false;
        return other.open(path("firms.dbf"), o);
    }
    /// The layouts table, as the set-up makes it.
    void makeLayouts() {
        using tables::dbf::FieldType;
        tables::CreateOptions o;
        o.fields = {{"GRID_NAME", FieldType::Character, 120, 0},
                    {"COLUMN_DAT", FieldType::Memo, 4, 0},
                    {"LOCK_COLUM", FieldType::Numeric, 2, 0}};
        o.tags = {{"GRID_NAME", "UPPER(grid_name)"}};
        o.open.exclusive = false;
        session.close(session.create(path("grd_data.dbf"), o));
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    tables::DataSession session;
    tables::DataSession other;
    AnsweringInteraction ui;

private:
    static int& serial() {
        static int n = 0;
        return n;
    }
    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

}  // namespace plat::fwtest
