/*
 * Serves query rows from one of two sources: a vector held in memory and walked by an index, or a
 * live statement stepped one row at a time. Whether cursor_ is set decides which, and the movement
 * and position methods branch on it. Field lookups end in CurrentRow, which picks the source and
 * refuses when no row is current. Closing drops both sources, after which reads and moves raise
 * the closed error.
 */
#include "platform/db/rowset.h"

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/db/errors.h"
#include "platform/db/statement.h"

namespace db {

RowSet::RowSet() = default;
RowSet::RowSet(RowSet&&) noexcept = default;
RowSet& RowSet::operator=(RowSet&&) noexcept = default;
RowSet::~RowSet() = default;

RowSet RowSet::FromRows(std::vector<std::string> names, std::vector<std::vector<Value>> rows) {
    RowSet rs;
    rs.open_ = true;
    rs.names_ = std::move(names);
    rs.rows_ = std::move(rows);
    rs.pos_ = 0;
    return rs;
}

// Takes no step itself: the cursor must arrive with eof and current already set for its first row.
RowSet RowSet::FromCursor(std::unique_ptr<detail::Cursor> cursor) {
    RowSet rs;
    rs.open_ = true;
    // Read before the move below, which leaves `cursor` null.
    rs.names_ = cursor->statement->ColumnNames();
    rs.cursor_ = std::move(cursor);
    return rs;
}

void RowSet::Close() {
    open_ = false;
    names_.clear();
    rows_.clear();
    pos_ = 0;
    cursor_.reset();
}

void RowSet::RequireOpen() const {
    if (!open_) throw basic::RuntimeError(kErrClosed, kObjectClosed);
}

bool RowSet::Eof() const {
    RequireOpen();
    if (cursor_) return cursor_->eof;
    // The cast keeps the comparison signed; unsigned, a pos_ of -1 would turn huge and read as
    // EOF.
    return pos_ >= static_cast<long>(rows_.size());
}

bool RowSet::Bof() const {
    RequireOpen();
    if (cursor_) return false;
    return pos_ < 0 || rows_.empty();
}

void RowSet::MoveNext() {
    if (Eof()) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    if (cursor_) {
        cursor_->eof = !cursor_->statement->Step();
        // Replaces the row that earlier Fields references point into, so they don't outlive a
        // move.
        cursor_->current = cursor_->eof ? std::vector<Value>{} : cursor_->statement->Row();
        return;
    }
    ++pos_;
}

void RowSet::MovePrevious() {
    RequireOpen();
    if (cursor_ || Bof()) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    // With three rows, EOF (3) goes back to the last row (2); from row 0 it reaches BOF (-1),
    // where another call raises.
    --pos_;
}

void RowSet::MoveFirst() {
    RequireOpen();
    if (cursor_) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    pos_ = 0;
}

void RowSet::MoveLast() {
    RequireOpen();
    if (cursor_) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    pos_ = rows_.empty() ? 0 : static_cast<long>(rows_.size()) - 1;
}

long RowSet::Position() const {
    if (Eof() || Bof() || cursor_) return -1;
    return pos_;
}

long RowSet::RecordCount() const {
    RequireOpen();
    return cursor_ ? -1 : static_cast<long>(rows_.size());
}

long RowSet::FieldCount() const {
    RequireOpen();
    return static_cast<long>(names_.size());
}

const std::string& RowSet::FieldName(long index) const {
    RequireOpen();
    if (index < 0 || index >= static_cast<long>(names_.size())) {
        throw basic::RuntimeError(kErrItemNotFound, kItemNotFound);
    }
    return names_[static_cast<std::size_t>(index)];
}

long RowSet::FieldIndex(std::string_view name) const {
    RequireOpen();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // The first match wins when column names repeat.
        if (basic::EqualsNoCase(names_[i], name)) return static_cast<long>(i);
    }
    return -1;
}

const std::vector<Value>& RowSet::CurrentRow() const {
    if (Eof() || Bof()) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    if (cursor_) return cursor_->current;
    return rows_[static_cast<std::size_t>(pos_)];
}

const Value& RowSet::Fields(long index) const {
    RequireOpen();
    // Checked before the row, so a bad index raises item-not-found even at EOF.
    if (index < 0 || index >= static_cast<long>(names_.size())) {
        throw basic::RuntimeError(kErrItemNotFound, kItemNotFound);
    }
    return CurrentRow()[static_cast<std::size_t>(index)];
}

const Value& RowSet::Fields(std::string_view name) const {
    long index = FieldIndex(name);
    if (index < 0) throw basic::RuntimeError(kErrItemNotFound, kItemNotFound);
    return Fields(index);
}

const std::vector<std::vector<Value>>& RowSet::Rows() const {
    RequireOpen();
    if (cursor_) throw basic::RuntimeError(kErrNoCurrentRecord, kNoCurrentRecord);
    return rows_;
}

std::vector<std::vector<Value>> RowSet::TakeRows() {
    // Called only for its checks: raises on a closed set or a cursor.
    Rows();
    std::vector<std::vector<Value>> rows = std::move(rows_);
    Close();
    return rows;
}

}  // namespace db
