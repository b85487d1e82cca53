#include "platform/db/seal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/db/tests/db_fixture.h"

namespace db {
namespace {

class SealTest : public testing::ScratchFolder {
  protected:
    void SetUp() override {
        path_ =
            MakeDb("Stock.db",
                   "CREATE TABLE PriceTable (Model INTEGER, Glass TEXT, Price REAL);\n"
                   "INSERT INTO PriceTable VALUES (19, 'Clear', 2731.0), (19, 'Rain', 2800.5);\n"
                   "CREATE TABLE Codes (Code TEXT PRIMARY KEY, Part TEXT) WITHOUT ROWID;\n"
                   "INSERT INTO Codes VALUES ('HNG', 'HNG-37'), ('CLP', 'CLP-90');\n"
                   "CREATE INDEX ByGlass ON PriceTable (Glass);\n",
                   "vusk");
    }

    SealState Check(const std::string& key = "vusk") {
        Connection c;
        c.Open(path_, Mode::ReadOnly, "vusk");
        return CheckSeal(c, key);
    }

    // An edit with another tool, which knows nothing of the password.
    void EditOutside(const std::string& sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        char* error = nullptr;
        int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
        std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    std::string path_;
};

TEST_F(SealTest, BuiltDatabaseMatchesOnlyUnderItsKey) {
    EXPECT_EQ(Check(), SealState::Matches);
    EXPECT_EQ(Check("wxyz"), SealState::Differs);
}

TEST_F(SealTest, EveryEditWithAnotherToolBreaksTheSeal) {
    const struct {
        const char* what;
        const char* sql;
        SealState expected;
    } cases[] = {
        {"a price", "UPDATE PriceTable SET Price = 3755 WHERE Glass = 'Clear'", SealState::Differs},
        {"a row added", "INSERT INTO PriceTable VALUES (20, 'Clear', 1.0)", SealState::Differs},
        {"row ids moved", "UPDATE PriceTable SET rowid = rowid + 10", SealState::Differs},
        {"a keyed row", "UPDATE Codes SET Part = 'HNG-38' WHERE Code = 'HNG'", SealState::Differs},
        {"a view", "CREATE VIEW Cheap AS SELECT * FROM PriceTable", SealState::Differs},
        {"an index", "DROP INDEX ByGlass", SealState::Differs},
        {"the seal itself", "UPDATE QuorvexSeal SET Digest = upper(Digest)", SealState::Differs},
        {"the seal removed", "DROP TABLE QuorvexSeal", SealState::Missing},
    };
    const std::string delivered = PathOf("delivered.db");
    std::filesystem::copy_file(path_, delivered);
    for (const auto& c : cases) {
        std::filesystem::copy_file(delivered, path_,
                                   std::filesystem::copy_options::overwrite_existing);
        EditOutside(c.sql);
        EXPECT_EQ(Check(), c.expected) << c.what;
    }
}

// One bit of a stored value flipped on disk: the engine's own check passes.
TEST_F(SealTest, FlippedBitInTheFileBreaksTheSeal) {
    std::string bytes;
    {
        std::ifstream in(path_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find("CLP-90");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 4] ^= 0x01;  // CLP-90 -> CLP-80
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;

    Connection c;
    c.Open(path_, Mode::ReadOnly, "vusk");
    EXPECT_EQ(c.Query("PRAGMA integrity_check").Fields(0).ToString(), "ok");
    EXPECT_EQ(CheckSeal(c, "vusk"), SealState::Differs);
}

TEST_F(SealTest, ResealingAfterALegitimateChangeMatchesAgain) {
    Connection c;
    c.Open(path_, Mode::ReadWrite, "vusk");
    c.Execute("UPDATE PriceTable SET Price = Price + 1");
    EXPECT_EQ(CheckSeal(c, "vusk"), SealState::Differs);
    SealDatabase(c, "vusk");
    EXPECT_EQ(CheckSeal(c, "vusk"), SealState::Matches);
}

}  // namespace
}  // namespace db
