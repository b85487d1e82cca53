// LoadedTable: see loaded_table.h.
#include "platform/db/loaded_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/statement.h"

namespace db {

namespace {

[[noreturn]] void OutOfRange() { throw basic::RuntimeError(9, "Subscript out of range"); }

}  // namespace

namespace {

// Gives the whole pages inside a block to madvise; only advice, so a
// kernel without it leaves the block working as it is. Ranges shorter than
// `minimumPages` are left alone.
void AdviseWholePages(void* block, std::size_t bytes, std::size_t minimumPages, int advice) {
    // The start is rounded up and the end down, so no page shared with a neighbouring block is
    // touched. With 4096-byte pages, a block of 20000 bytes at address 10000 gives 12288 to 28672,
    // four whole pages.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    // A small block can round to an end before its begin; comparing by addition, with at least one
    // page asked for, keeps the subtraction below from wrapping.
    if (end >= begin + std::max<std::size_t>(minimumPages, 1) * page)
        // Page addresses: the cast back to a pointer is the point here.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

}  // namespace

void detail::AdviseHugePages(void* block, std::size_t bytes) {
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    // Only blocks of 8 MiB or more are advised, so that several whole 2 MiB pages fit inside.
    if (bytes >= 4 * kHuge) AdviseWholePages(block, bytes, 1, MADV_HUGEPAGE);
}

void detail::Prefault(void* block, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Populating leaves the contents as they are. Under 16 whole pages (64 KiB with 4 KiB pages)
    // the block simply faults in as it is written.
    AdviseWholePages(block, bytes, 16, MADV_POPULATE_WRITE);
#else
    (void)block, (void)bytes;
#endif
}

long LoadedTable::FieldCount(long record) const {
    if (record < 0 || record >= RecordCount()) OutOfRange();
    const auto r = static_cast<std::size_t>(record);
    // There is one more start than there are records, so r + 1 is valid for the last record too:
    // starts of 0, 3, 5 give record 1 two fields.
    return static_cast<long>(starts_[r + 1] - starts_[r]);
}

std::size_t LoadedTable::At(long field, long record) const {
    // FieldCount checks the record before the start below is read.
    if (field < 0 || field >= FieldCount(record)) OutOfRange();
    return starts_[static_cast<std::size_t>(record)] + static_cast<std::size_t>(field);
}

GridValue LoadedTable::operator()(long field, long record) const {
    const std::size_t i = At(field, record);
    switch (Kind(i)) {
        case kNumber:
            return GridValue(cells_[i].number);
        case kText:
            return GridValue(texts_[cells_[i].text]);
        default:
            return GridValue();
    }
}

double LoadedTable::Number(long field, long record) const {
    const std::size_t i = At(field, record);
    if (Kind(i) == kNumber) return cells_[i].number;
    // Texts and NULL take the slower way through GridValue, which converts or raises the error.
    return (*this)(field, record).Number();
}

bool LoadedTable::TextEquals(long field, long record, std::string_view text) const {
    const std::size_t i = At(field, record);
    switch (Kind(i)) {
        case kText:
            return texts_[cells_[i].text] == text;
        case kNumber:
            // A number is compared by the text GridValue makes of it, so the match depends on that
            // spelling.
            return GridValue(cells_[i].number).Text() == text;
        default:
            return false;
    }
}

void LoadedTable::AddNull() {
    kinds_.push_back(kNull);
    // The cell is only filler: it keeps kinds_ and cells_ in step, so one index serves both.
    cells_.push_back(Cell{0.0});
}

void LoadedTable::AddNumber(double value) {
    kinds_.push_back(kNumber);
    cells_.push_back(Cell{value});
}

void LoadedTable::AddText(std::string_view text) {
    // The hash and comparison accept a string_view, so looking up a known text builds no string.
    auto found = textIds_.find(text);
    if (found == textIds_.end()) {
        found =
            textIds_.emplace(std::string(text), static_cast<std::uint32_t>(texts_.size())).first;
        texts_.emplace_back(text);
    }
    Cell cell;
    cell.text = found->second;
    kinds_.push_back(kText);
    cells_.push_back(cell);
}

void LoadedTable::AddText(std::string_view text, std::uint32_t& last) {
    // The bounds check also covers the loader's starting value, the largest 32-bit number, which
    // means no text yet.
    if (last < texts_.size() && texts_[last] == text) {
        Cell cell;
        cell.text = last;
        kinds_.push_back(kText);
        cells_.push_back(cell);
        return;
    }
    AddText(text);
    // The cell just added holds the id, whether the text was new or already known.
    last = cells_[cells_.size() - 1].text;
}

// Closing records of three and then two fields leaves starts of 0, 3, 5; the last start is also
// where the next record begins.
void LoadedTable::EndRecord() { starts_.push_back(static_cast<std::uint32_t>(cells_.size())); }

void LoadedTable::AddRecord(const std::vector<GridValue>& fields) {
    for (const GridValue& v : fields) {
        switch (v.GetType()) {
            case Value::Type::Null:
                AddNull();
                break;
            case Value::Type::Integer:
                // Whole numbers are exact as doubles up to 2^53; larger ones may be rounded.
                AddNumber(static_cast<double>(v.AsInteger()));
                break;
            case Value::Type::Double:
                AddNumber(v.AsDouble());
                break;
            case Value::Type::Text:
                AddText(v.AsText());
                break;
        }
    }
    EndRecord();
}

bool ReadLoadedTable(const Connection& connection, std::string_view sql, LoadedTable& target) {
    detail::Statement statement(detail::SharedHandle(connection), sql, {}, connection.Path());
    sqlite3_stmt* s = statement.Handle();
    // Rows go into a local table, so an error partway leaves the target untouched.
    LoadedTable table;
    // Each column's text of the record before: none yet.
    std::vector<std::uint32_t> lastText(static_cast<std::size_t>(sqlite3_column_count(s)),
                                        std::numeric_limits<std::uint32_t>::max());
    // Receives the fields from ReadField and appends them to the table; lastText must point to the
    // current column's slot before each call.
    struct ToTable {
        LoadedTable& table;
        std::uint32_t* lastText;
        void Integer(long long v) { table.AddNumber(static_cast<double>(v)); }
        void Real(double v) { table.AddNumber(v); }
        void Null() { table.AddNull(); }
        void Text(std::string_view text) { table.AddText(text, *lastText); }
    } to{table, nullptr};
    while (statement.Step()) {
        const int n = sqlite3_column_count(s);
        for (int i = 0; i < n; ++i) {
            to.lastText = &lastText[static_cast<std::size_t>(i)];
            detail::ReadField(s, i, to);
        }
        table.EndRecord();
    }
    // An empty result returns before the move, so the target keeps its earlier rows.
    if (table.IsEmpty()) return false;
    target = std::move(table);
    return true;
}

}  // namespace db
