// db::RowSet: the rows a query returned, either read whole into memory (a
// client-side copy that can move both ways and knows its record count) or a
// forward-only cursor over the open statement. Fields by position or by name
// without regard to case. Made by db::Connection; used by every reader of
// the customer and stock databases.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace db {

namespace detail {
struct Cursor;  // the open statement of a forward-only row set
}

class RowSet {
  public:
    RowSet();  // a closed row set
    RowSet(RowSet&&) noexcept;
    RowSet& operator=(RowSet&&) noexcept;
    ~RowSet();

    bool IsOpen() const { return open_; }
    // Releases the rows (and the statement of a cursor). Closing twice does
    // nothing.
    void Close();

    // True when the client-side copy holds all rows, false for a cursor.
    bool IsClientSide() const { return !cursor_; }

    // Position: EOF after the last row, BOF before the first. A fresh row set
    // stands on its first row (EOF and BOF both true when it has none).
    bool Eof() const;
    bool Bof() const;
    void MoveNext();
    // The moves below need the client-side copy; a cursor raises 3021.
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    // 0-based index of the current row in the copy; -1 at BOF or EOF.
    long Position() const;

    // Number of rows of the copy; -1 for a cursor, which does not know it.
    long RecordCount() const;

    long FieldCount() const;
    // The column name as the query returned it.
    const std::string& FieldName(long index) const;
    // Index of a column by name, without regard to case; -1 when none.
    long FieldIndex(std::string_view name) const;

    // The current row's value. A missing field raises 3265, no current row
    // 3021, a closed row set 3704.
    const Value& Fields(long index) const;
    const Value& Fields(std::string_view name) const;

    // All rows of the client-side copy (fields by records), for the table
    // loads that copy a whole table into memory.
    const std::vector<std::vector<Value>>& Rows() const;
    // Hands the rows of the client-side copy over, leaving the row set
    // closed: for a caller that keeps them in another form.
    std::vector<std::vector<Value>> TakeRows();
    const std::vector<std::string>& FieldNames() const { return names_; }

  private:
    friend class Connection;
    static RowSet FromRows(std::vector<std::string> names, std::vector<std::vector<Value>> rows);
    static RowSet FromCursor(std::unique_ptr<detail::Cursor> cursor);

    void RequireOpen() const;
    const std::vector<Value>& CurrentRow() const;

    bool open_ = false;
    std::vector<std::string> names_;
    std::vector<std::vector<Value>> rows_;
    long pos_ = 0;  // client-side: -1 BOF, rows_.size() EOF
    std::unique_ptr<detail::Cursor> cursor_;
};

}  // namespace db
