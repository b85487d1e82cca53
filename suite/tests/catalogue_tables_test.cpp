// Whole catalogue tables, read once a run while the file stays as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/basic/testing/raised_error.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/sys/testing/temp_folder.h"
#include "suite/catalogue.h"
#include "suite/customers.h"

namespace suite {
namespace {

using basic::test_support::RaisedError;

class CatalogueTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A stamp stands for the content once the change time is past the tick.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    db::Grid Control(const std::string& password) {
        return CatalogueTables(folder.path(), password).Table(kControlTable);
    }
    // Another program's write lock on the catalogue: any read of the file
    // waits on it, and gives up.
    db::Connection Locked() {
        db::Connection c;
        c.Open(folder / kStockDbFile, db::Mode::ReadWrite, password);
        c.Execute("BEGIN EXCLUSIVE");
        return c;
    }
    sys::testing::TempProgramFolder folder{sys::testing::TempProgramFolder::Fill::FromTemplate};
    const std::string password = DatabasePassword(folder.path());
};

// Read once, a table comes again without the file being read: a lock that
// stops every read of it does not stop this one. A wrong password is still
// refused, and an edit is noticed and refused as any changed catalogue is.
TEST_F(CatalogueTablesTest, ATableReadOnceComesFromMemoryWhileTheFileStaysAsItWas) {
    const db::Grid first = Control(password);
    ASSERT_EQ(first.RecordCount(), 2);
    {
        db::Connection lock = Locked();
        const db::Grid again = Control(password);
        ASSERT_EQ(again.RecordCount(), 2);
        EXPECT_EQ(again(0, 0).ToString(), first(0, 0).ToString());
    }
    EXPECT_EQ(RaisedError([&] { Control("wxyz"); }).Description(), db::kNotAValidPassword);
    {
        db::Connection c;
        c.Open(folder / kStockDbFile, db::Mode::ReadWrite, password);
        c.Execute("UPDATE Control SET ControlDate = '2099-12-31' WHERE Seq = 1");
    }
    EXPECT_EQ(RaisedError([&] { Control(password); }).Number(), kErrCatalogueNotAsDelivered);
}

}  // namespace
}  // namespace suite
