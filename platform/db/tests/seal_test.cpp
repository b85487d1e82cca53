#include "platform/db/seal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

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
                   "vusk", &key_);
    }

    SealState Check() { return Check(key_.PublicKey()); }
    SealState Check(std::string_view publicKey) {
        Connection c;
        c.Open(path_, Mode::ReadOnly, "vusk");
        return CheckSeal(c, publicKey);
    }

    // The delivered file again, then edited with `sql` with another tool.
    void EditDelivered(const std::string& sql) {
        const std::string delivered = PathOf("delivered.db");
        if (!std::filesystem::exists(delivered)) std::filesystem::copy_file(path_, delivered);
        std::filesystem::copy_file(delivered, path_,
                                   std::filesystem::copy_options::overwrite_existing);
        EditOutside(sql);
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

    const SigningKey key_ = SigningKey::Generate();
    static std::string Hex(const std::string& bytes) {
        std::string hex;
        for (const char c : bytes) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[static_cast<unsigned char>(c) >> 4];
            hex += digits[static_cast<unsigned char>(c) & 0x0f];
        }
        return hex;
    }

    std::string path_;
};

TEST_F(SealTest, BuiltDatabaseMatchesOnlyUnderItsSignersPublicKey) {
    EXPECT_EQ(Check(), SealState::Matches);
    EXPECT_EQ(Check(SigningKey::Generate().PublicKey()), SealState::Differs);
    EXPECT_EQ(Check("wxyz"), SealState::Differs);
}

TEST(SealBuild, ADatabaseBuiltWithoutASignerCarriesNoSeal) {
    sys::testing::TempFolder folder;
    const std::string path = folder / "T.db";
    BuildDatabase(path, {folder.Write("t.sql", "CREATE TABLE T (A TEXT);")}, "");
    Connection c;
    c.Open(path, Mode::ReadOnly, "");
    EXPECT_EQ(CheckSeal(c, SigningKey::Generate().PublicKey()), SealState::Missing);
    EXPECT_FALSE(StoredSeal(c));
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
        // The rows stay as they were: only the schema entry's text tells.
        {"an index's columns", "DROP INDEX ByGlass; CREATE INDEX ByGlass ON PriceTable (Model)",
         SealState::Differs},
        {"a column's type",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'Price REAL', "
         "'Price DOUBLE NOT NULL') WHERE name = 'PriceTable'",
         SealState::Differs},
        {"a column's default",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'Glass TEXT', "
         "'Glass TEXT DEFAULT ''Clear''') WHERE name = 'PriceTable'",
         SealState::Differs},
        {"the digest", "UPDATE QuorvexSeal SET Digest = zeroblob(32)", SealState::Differs},
        {"the signature", "UPDATE QuorvexSeal SET Signature = zeroblob(64)", SealState::Differs},
        {"the version", "UPDATE QuorvexSeal SET Version = 1", SealState::Differs},
        {"the seal removed", "DROP TABLE QuorvexSeal", SealState::Missing},
    };
    for (const auto& c : cases) {
        EditDelivered(c.sql);
        EXPECT_EQ(Check(), c.expected) << c.what;
    }
}

TEST_F(SealTest, TheDeliveredFileIsToldByItsBytesAndACopyOfItsContentByItsRows) {
    auto fileSealHolds = [&](std::string_view publicKey) {
        Connection c;
        c.Open(path_, Mode::ReadOnly, "vusk");
        return FileSealHolds(c, publicKey);
    };
    // A file changed this instant is walked: its change might not show yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_TRUE(fileSealHolds(key_.PublicKey()));
    EXPECT_FALSE(fileSealHolds(SigningKey::Generate().PublicKey()));
    // The same content laid out anew: no longer the signed bytes, still the
    // signed rows.
    EditOutside("VACUUM");
    EXPECT_FALSE(fileSealHolds(key_.PublicKey()));
    EXPECT_EQ(Check(), SealState::Matches);
}

// The file's signature put where the check might find it first, or beside
// other bytes.
TEST_F(SealTest, TheFilesSignatureStandsForNoOtherBytes) {
    const char* edits[] = {
        "CREATE TABLE A (S BLOB); INSERT INTO A SELECT FileSignature FROM QuorvexSeal",
        "UPDATE Codes SET Part = (SELECT FileSignature FROM QuorvexSeal) WHERE Code = 'CLP'",
        "UPDATE PriceTable SET Price = 3755 WHERE Glass = 'Clear'",
    };
    for (const char* sql : edits) {
        EditDelivered(sql);
        Connection c;
        c.Open(path_, Mode::ReadOnly, "vusk");
        EXPECT_FALSE(FileSealHolds(c, key_.PublicKey())) << sql;
        EXPECT_EQ(CheckSeal(c, key_.PublicKey()), SealState::Differs) << sql;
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
    EXPECT_EQ(CheckSeal(c, key_.PublicKey()), SealState::Differs);
}

// Everything a forger can do without the private key: seal the edit with a
// key of his own, or put the edited content's true digest beside the
// delivered signature.
TEST_F(SealTest, AnEditResealedWithoutTheSignersKeyIsRefused) {
    std::string delivered;
    {
        Connection c;
        c.Open(path_, Mode::ReadWrite, "vusk");
        delivered = StoredSeal(c).value();
        c.Execute("UPDATE PriceTable SET Price = Price * 2");
        SealDatabase(c, SigningKey::Generate());
    }
    EXPECT_EQ(Check(), SealState::Differs);

    const std::string digest = delivered.substr(0, 32);
    std::string forged;
    {
        Connection c;
        c.Open(path_, Mode::ReadOnly, "vusk");
        forged = StoredSeal(c).value();
    }
    ASSERT_NE(forged.substr(0, 32), digest);  // the digest follows the content
    EditOutside("UPDATE QuorvexSeal SET Signature = x'" + Hex(delivered.substr(32)) + "'");
    EXPECT_EQ(Check(), SealState::Differs);
}

TEST_F(SealTest, ResealingAfterALegitimateChangeMatchesAgain) {
    Connection c;
    c.Open(path_, Mode::ReadWrite, "vusk");
    c.Execute("UPDATE PriceTable SET Price = Price + 1");
    EXPECT_EQ(CheckSeal(c, key_.PublicKey()), SealState::Differs);
    SealDatabase(c, key_);
    EXPECT_EQ(CheckSeal(c, key_.PublicKey()), SealState::Matches);
}

// Each value is covered exactly as stored: a real by its bits, a text by
// its bytes.
TEST_F(SealTest, TheSmallestChangeOfAValueBreaksTheSeal) {
    const char* edits[] = {
        "UPDATE PriceTable SET Price = 2731.01 WHERE Glass = 'Clear'",
        "UPDATE PriceTable SET Price = 2800.500000001 WHERE Glass = 'Rain'",
        "UPDATE Codes SET Part = 'HNG-37 ' WHERE Code = 'HNG'",
    };
    for (const char* sql : edits) {
        EditDelivered(sql);
        EXPECT_EQ(Check(), SealState::Differs) << sql;
    }
}

// A walk through every row passes over each page once: it leaves the
// connection's cache as small as it found it and of the size it was.
TEST_F(SealTest, AWalkThroughEveryRowHoldsAFewPagesOfCache) {
    // Some 400 pages of rows, laid out anew so that the rows are walked.
    EditOutside(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
        "INSERT INTO PriceTable SELECT i, printf('%.400c', 'x'), i FROM n");
    Connection c;
    c.Open(path_, Mode::ReadWrite, "vusk");
    SealDatabase(c, key_);
    EditOutside("VACUUM");
    for (const char* size : {"1000", "-2000"}) {
        Connection walked;
        walked.Open(path_, Mode::ReadOnly, "vusk");
        walked.Execute(std::string("PRAGMA cache_size = ") + size);
        ASSERT_FALSE(FileSealHolds(walked, key_.PublicKey()));
        ASSERT_EQ(CheckSeal(walked, key_.PublicKey()), SealState::Matches);
        sqlite3* raw = detail::SharedHandle(walked).get();
        int used = 0, highest = 0;
        sqlite3_db_status(raw, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        EXPECT_LT(used, 32 * 4096) << size;
        EXPECT_EQ(walked.Query("PRAGMA cache_size").Rows().at(0).at(0).ToString(), size);
    }
}

}  // namespace
}  // namespace db
