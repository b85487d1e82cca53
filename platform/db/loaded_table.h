// LoadedTable: a whole table read into memory in the compact form the
// lookups walk: each field a number (kept as a double, as the lookups read
// it), an interned text or NULL, nine bytes a field and one copy of each
// distinct text. Records may differ in width, as a Grid's may. Reading is the same as db::Grid's,
// (field, record) with record 0 first. Hubara's start-up loads its catalogue tables into it
// (PriceRows, StockSizeRows, ...); the price lookups and stock checks read it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/grid.h"

namespace db {

namespace detail {

// Asks for huge pages over a large block: filling a table of tens of
// megabytes otherwise takes a page fault every 4 KiB.
void AdviseHugePages(void* block, std::size_t bytes);
// Maps in a block about to be written whole, in one call rather than a page
// fault a page.
void Prefault(void* block, std::size_t bytes);

// An array of plain values that grows through realloc, which moves a large
// block by remapping its pages instead of copying them into fresh ones.
template <class T>
class GrowingArray {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    GrowingArray() = default;
    GrowingArray(const GrowingArray& other) {
        Reserve(other.size_);
        if (other.size_) std::memcpy(data_, other.data_, other.size_ * sizeof(T));
        size_ = populated_ = other.size_;
    }
    GrowingArray(GrowingArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)),
          populated_(std::exchange(other.populated_, 0)) {}
    GrowingArray& operator=(GrowingArray other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(populated_, other.populated_);
        return *this;
    }
    ~GrowingArray() { std::free(data_); }

    void push_back(const T& value) {
        if (size_ == populated_) Populate();
        data_[size_++] = value;
    }
    const T& operator[](std::size_t i) const { return data_[i]; }
    std::size_t size() const { return size_; }
    const T* data() const { return data_; }
    // Makes the array `size` values long and returns them to be written;
    // values it held before are kept as far as they reach.
    T* Resize(std::size_t size) {
        Reserve(size);
        if (size > size_) Prefault(data_ + size_, (size - size_) * sizeof(T));
        size_ = size;
        populated_ = std::max(populated_, size);
        return data_;
    }

  private:
    void Reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        void* p = std::realloc(data_, capacity * sizeof(T));
        if (!p) throw std::bad_alloc();
        AdviseHugePages(p, capacity * sizeof(T));
        data_ = static_cast<T*>(p);
        capacity_ = capacity;
    }
    // Maps in the next piece of the room ahead of the values, growing the
    // room when it is full: a table of a few megabytes otherwise takes a
    // page fault every 4 KiB, and a piece at a time keeps the room beyond
    // what is written unmapped.
    void Populate() {
        if (size_ == capacity_) Reserve(capacity_ ? capacity_ * 2 : 256);
        constexpr std::size_t kPiece =
            std::max<std::size_t>(1, (std::size_t{256} << 10) / sizeof(T));
        populated_ = std::min(capacity_, size_ + kPiece);
        Prefault(data_ + size_, (populated_ - size_) * sizeof(T));
    }

    T* data_ = nullptr;
    // Values held, room for them, and how far the room is mapped in (or
    // need not be told).
    std::size_t size_ = 0, capacity_ = 0, populated_ = 0;
};

}  // namespace detail

class LoadedTable {
  public:
    LoadedTable() { starts_.push_back(0); }

    bool IsEmpty() const { return RecordCount() == 0; }
    long RecordCount() const { return static_cast<long>(starts_.size()) - 1; }
    // Fields of the first record.
    long FieldCount() const { return IsEmpty() ? 0 : static_cast<long>(starts_[1]); }
    // Fields of one record (error 9 outside the table).
    long FieldCount(long record) const;

    // The value as a Grid holds it; error 9 outside the table.
    GridValue operator()(long field, long record) const;
    bool IsNull(long field, long record) const { return Kind(At(field, record)) == kNull; }
    bool IsNumber(long field, long record) const { return Kind(At(field, record)) == kNumber; }
    // As GridValue::Number: a number as it stands, a text by the language's
    // rules (13 when it is none), NULL raises 94.
    double Number(long field, long record) const;
    // Whether the field reads as exactly `text` (a NULL field equals nothing).
    bool TextEquals(long field, long record, std::string_view text) const;

    void AddRecord(const std::vector<GridValue>& fields);
    void Clear() { *this = LoadedTable(); }

    // Appends one field of the record being built (loaders); EndRecord
    // closes the record.
    void AddNull();
    void AddNumber(double value);
    void AddText(std::string_view text);
    // The same, with `last` the text this column held in the record before
    // (the loader keeps one a column): a column that repeats its text from
    // record to record is not looked up again.
    void AddText(std::string_view text, std::uint32_t& last);
    void EndRecord();

  private:
    enum : std::uint8_t { kNull, kNumber, kText };
    union Cell {
        double number;
        std::uint32_t text;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };

    std::size_t At(long field, long record) const;
    std::uint8_t Kind(std::size_t i) const { return kinds_[i]; }

    // Where each record's fields begin, and one past the last record's.
    detail::GrowingArray<std::uint32_t> starts_;
    detail::GrowingArray<std::uint8_t> kinds_;
    detail::GrowingArray<Cell> cells_;
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> textIds_;
};

// Reads every row of the query into a table, replacing what `target` held
// only when the result has a record. Errors of the engine reach the caller.
// Returns whether a record was read.
bool ReadLoadedTable(const Connection& connection, std::string_view sql, LoadedTable& target);

}  // namespace db
