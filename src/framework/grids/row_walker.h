#pragma once
// How a grid walks its rows: in the table's own order (TableWalker), or in
// an order of record numbers sorted in memory (SortedWalker, sorted_order.h
// builds it).  Either way the table's record pointer stands on the record
// walked to, so whatever reads the table's current row sees the grid's
// current row; the table keeps its own order meanwhile.
//
// The calls mean what the table's own do: skip past the last record ends
// past the end (eof); skip before the first stays on it and sets bof; go(0)
// goes past the end.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/tables/table.h"

namespace plat::framework {

class RowWalker {
public:
    virtual ~RowWalker() = default;
    virtual void goTop() = 0;
    virtual void goBottom() = 0;
    virtual void skip(int64_t rows) = 0;
    /// False (and past the end) for a record outside the walk.
    virtual bool go(uint32_t recno) = 0;
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    /// The 0-based place of a record in the walk, when the walk knows it.
    virtual std::optional<int> position(uint32_t /*recno*/) const { return std::nullopt; }
    /// The number of records walked, when known.
    virtual std::optional<int> size() const { return std::nullopt; }
    /// The record at a place of the walk, when known (0: none).
    virtual uint32_t recnoAt(int /*position*/) const { return 0; }
};

class TableWalker final : public RowWalker {
public:
    explicit TableWalker(tables::Table& table) : table_(table) {}
    void goTop() override { table_.goTop(); }
    void goBottom() override { table_.goBottom(); }
    void skip(int64_t rows) override { table_.skip(rows); }
    bool go(uint32_t recno) override { return table_.go(recno); }
    bool eof() const override { return table_.eof(); }
    bool bof() const override { return table_.bof(); }

private:
    tables::Table& table_;
};

class SortedWalker final : public RowWalker {
public:
    /// `order`: the record numbers in the sorted order; `passes` tells
    /// whether the record the table stands on is still to be shown (a
    /// record deleted since the sort is stepped over).
    SortedWalker(tables::Table& table, std::vector<uint32_t> order, std::function<bool()> passes);
    void goTop() override;
    void goBottom() override;
    void skip(int64_t rows) override;
    bool go(uint32_t recno) override;
    bool eof() const override { return at_ >= order_.size(); }
    bool bof() const override { return bof_; }
    std::optional<int> position(uint32_t recno) const override;
    std::optional<int> size() const override { return static_cast<int>(order_.size()); }
    uint32_t recnoAt(int position) const override;

private:
    bool stand(size_t at, int direction);
    void past();

    tables::Table& table_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> place_;  // by record number: its place + 1; 0 outside
    std::function<bool()> passes_;
    size_t at_ = 0;
    bool bof_ = false;
};

}  // namespace plat::framework
