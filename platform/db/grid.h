// Grid: a whole database table held in memory, indexed (field, record) with
// record 0 first. The programs' start-up table loads fill their loaded tables
// with it (Hubara's ControlRows, GlassPriceRows, ...), and the
// customer dialogs read CustomerData1 through it. Used by the price lookups,
// the stock checks, the order header and the customer database dialog.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/value.h"

namespace db {

// One value of a table: NULL, a number or a text, with the record-field
// conversions of db::Value (Text() and Number() raise error 94 for NULL).
class GridValue : public Value {
  public:
    using Value::Value;
    GridValue() = default;
    GridValue(const Value& v) : Value(v) {}

    bool IsNumber() const { return GetType() == Type::Integer || GetType() == Type::Double; }
    bool IsText() const { return GetType() == Type::Text; }
    // A text is read as a number by the language's rules (error 13 when it
    // is none).
    double Number() const { return ToDouble(); }
};

// A table as rows of values. An empty grid has no records; reading outside
// it raises error 9 like an array subscript.
class Grid {
  public:
    std::vector<std::vector<GridValue>> Records;

    Grid() = default;
    explicit Grid(std::vector<std::vector<GridValue>> records) : Records(std::move(records)) {}
    // The rows of a client-side row set (RowSet::Rows()).
    explicit Grid(const std::vector<std::vector<Value>>& rows) {
        Records.reserve(rows.size());
        for (const auto& row : rows) Records.emplace_back(row.begin(), row.end());
    }

    bool IsEmpty() const { return Records.empty(); }
    long RecordCount() const { return static_cast<long>(Records.size()); }
    // Fields of the first record (every record of a table has as many).
    long FieldCount() const {
        return Records.empty() ? 0 : static_cast<long>(Records.front().size());
    }

    const GridValue& operator()(long field, long record) const {
        if (record < 0 || record >= RecordCount() || field < 0 ||
            field >= static_cast<long>(Records[static_cast<std::size_t>(record)].size())) {
            throw basic::RuntimeError(9, "Subscript out of range");
        }
        return Records[static_cast<std::size_t>(record)][static_cast<std::size_t>(field)];
    }

    void AddRecord(std::vector<GridValue> fields) { Records.push_back(std::move(fields)); }
    void Clear() { Records.clear(); }
};

}  // namespace db
