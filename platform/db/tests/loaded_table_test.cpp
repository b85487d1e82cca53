// The compact loaded table reads every field as a Grid of the same rows
// reads it, and refuses reads outside its records.
#include "platform/db/loaded_table.h"

#include <gtest/gtest.h>

#include "platform/db/tests/db_fixture.h"

namespace db {
namespace {

using testing::RaisedError;

// All tests here share one small database. Table T mixes numbers, texts, a blob and NULLs within
// its columns, so a type is a matter of the single field, not of the column. Table Empty exists
// but has no rows.
class LoadedTables : public testing::ScratchFolder {
  protected:
    void SetUp() override {
        const std::string path = MakeDb("t.db",
                                        "CREATE TABLE T (a, b, c);"
                                        "INSERT INTO T VALUES (18, 'Clear', NULL);"
                                        "INSERT INTO T VALUES (2.5, 'Clear', '12.5');"
                                        "INSERT INTO T VALUES ('x', X'4142', 7);"
                                        // Texts that repeat, change and come back
                                        // from record to record in one column.
                                        "INSERT INTO T VALUES ('Clear', 'Clear', '12.5');"
                                        "INSERT INTO T VALUES ('x', 'Clear ', '12.5');"
                                        "CREATE TABLE Empty (a);",
                                        "");
        connection_.Open(path, Mode::ReadOnly, "");
    }
    Connection connection_;
};

// Both readers run the same query over the same connection, and the Grid serves as the reference.
// Arguments go field first, record second, in both classes.
TEST_F(LoadedTables, EveryFieldReadsAsTheGridOfTheSameRowsReadsIt) {
    LoadedTable table;
    ASSERT_TRUE(ReadLoadedTable(connection_, "SELECT * FROM T", table));
    const Grid grid(connection_.Query("SELECT * FROM T").Rows());
    ASSERT_EQ(table.RecordCount(), 5);
    ASSERT_EQ(table.FieldCount(), 3);
    for (long r = 0; r < 5; ++r) {
        for (long f = 0; f < 3; ++f) {
            SCOPED_TRACE(::testing::Message() << "field " << f << " record " << r);
            const GridValue expected = grid(f, r);
            EXPECT_EQ(table.IsNull(f, r), expected.IsNull());
            EXPECT_EQ(table(f, r).ToString(), expected.ToString());
            EXPECT_EQ(table.IsNumber(f, r), expected.IsNumber());
        }
    }
    // Numbers as numbers, a text read by the language's rules.
    EXPECT_EQ(table.Number(0, 0), 18);
    // Field 2 of record 1 was stored as the text '12.5', so this number comes from a conversion.
    // The two reads below cannot convert: 'x' in record 2 raises 13, and the NULL in record 0
    // raises 94.
    EXPECT_EQ(table.Number(2, 1), 12.5);
    EXPECT_EQ(RaisedError([&] { table.Number(0, 2); }).Number(), 13);
    EXPECT_EQ(RaisedError([&] { table.Number(2, 0); }).Number(), 94);
}

// Equality is exact: case and a trailing space both count. A number compares by its text, so 18
// equals "18", and the blob X'4142' compares as "AB". NULL equals no text here, not even the empty
// one.
TEST_F(LoadedTables, TextEqualityAsTheLookupsCompare) {
    LoadedTable table;
    ReadLoadedTable(connection_, "SELECT * FROM T", table);
    struct Case {
        long field, record;
        const char* text;
        bool equal;
    } cases[] = {
        {1, 0, "Clear", true}, {1, 1, "Clear", true},  {1, 0, "clear", false},
        {0, 0, "18", true},    {2, 0, "", false},      {1, 2, "AB", true},
        {1, 3, "Clear", true}, {1, 4, "Clear", false}, {1, 4, "Clear ", true},
        {0, 3, "Clear", true}, {0, 4, "x", true},      {2, 4, "12.5", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.TextEquals(c.field, c.record, c.text), c.equal)
            << c.field << "," << c.record << " " << c.text;
}

// A query without rows answers false and leaves the earlier record in place, so a caller must look
// at the result before using the table. A query that cannot run raises an error instead of
// answering false.
TEST_F(LoadedTables, AnEmptyResultLeavesTheTableAsItWas) {
    LoadedTable table;
    table.AddRecord({"kept"});
    EXPECT_FALSE(ReadLoadedTable(connection_, "SELECT * FROM Empty", table));
    ASSERT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table(0, 0).Text(), "kept");
    EXPECT_NE(
        RaisedError([&] { ReadLoadedTable(connection_, "SELECT * FROM Missing", table); }).Number(),
        0);
}

// Records keep their own widths of 3, 0 and 2 fields, while the table as a whole reports 3.
TEST_F(LoadedTables, RecordsOfDifferentWidthsAndReadsOutside) {
    LoadedTable table;
    table.AddRecord({1, "Clear", 2.5});
    table.AddRecord({});
    table.AddRecord({nullptr, "Clear"});
    EXPECT_EQ(table.FieldCount(), 3);
    EXPECT_EQ(table.FieldCount(1), 0);
    EXPECT_TRUE(table.TextEquals(1, 2, "Clear"));
    EXPECT_TRUE(table.IsNull(0, 2));
    // The unary plus turns each lambda into a plain function pointer, giving the braced list one
    // element type. The reads miss in different ways: t(2, 2) lies within the table's width of 3
    // but past the two fields of record 2, and t(0, 1) hits the record without fields. Error 9
    // answers them all.
    for (auto read :
         {+[](const LoadedTable& t) { t(3, 0); }, +[](const LoadedTable& t) { t(0, 1); },
          +[](const LoadedTable& t) { t(2, 2); }, +[](const LoadedTable& t) { t(0, 3); },
          +[](const LoadedTable& t) { t(0, -1); }})
        EXPECT_EQ(RaisedError([&] { read(table); }).Number(), 9);
    // Clearing drops the width along with the records.
    table.Clear();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.FieldCount(), 0);
}

}  // namespace
}  // namespace db
