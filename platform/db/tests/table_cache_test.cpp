// The table cache gives back exactly the tables written, and only for the
// file, seal and key it was written for: anything else, or any damaged
// byte, leaves it untrusted.
#include "platform/db/table_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/db/signing_key.h"
#include "platform/db/tests/db_fixture.h"

namespace db {
namespace {

// Covers what a cache could mix up: a whole and a fractional number, a negative one, a text that
// repeats in its column, an empty text beside a NULL, and a record of two fields among records of
// three.
LoadedTable Sample() {
    LoadedTable t;
    t.AddRecord({GridValue(18.0), GridValue(std::string("Clear")), GridValue()});
    t.AddRecord({GridValue(2.5), GridValue(std::string("Clear"))});  // a shorter record
    t.AddRecord({GridValue(std::string("")), GridValue(-0.125), GridValue(std::string("Rain"))});
    return t;
}

// Each record's width is compared before its fields, since reading a field outside a record raises
// an error. The fatal assertions leave only this helper, so a calling test carries on after a
// mismatch.
void ExpectSameTable(const LoadedTable& actual, const LoadedTable& expected) {
    ASSERT_EQ(actual.RecordCount(), expected.RecordCount());
    for (long r = 0; r < expected.RecordCount(); ++r) {
        ASSERT_EQ(actual.FieldCount(r), expected.FieldCount(r)) << "record " << r;
        for (long f = 0; f < expected.FieldCount(r); ++f) {
            EXPECT_EQ(actual.IsNull(f, r), expected.IsNull(f, r));
            EXPECT_EQ(actual.IsNumber(f, r), expected.IsNumber(f, r));
            EXPECT_EQ(actual(f, r).ToString(), expected(f, r).ToString());
        }
    }
}

// Gives each test a settled file to cache for, its stamp and a path where no cache exists yet. The
// "database" is plain text: these tests use it only for its stamp.
class TableCacheTest : public testing::ScratchFolder {
  protected:
    void SetUp() override {
        WriteFile("Stock.db", "catalogue");
        // A file changed this instant is never cached.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        // Taken once, after the wait. Tests that rewrite the file compare the new stamp with this
        // one.
        stamp_ = FileStamp::Of(PathOf("Stock.db")).value();
        path_ = PathOf("Stock.cache");
    }

    // Writes the sample and an empty table under the query names.
    void WriteSample() {
        const LoadedTable sample = Sample(), empty;
        ASSERT_TRUE(TableCache::Checked(path_, stamp_, "seal", "vusk")
                        .Write({{"Select * from T", &sample}, {"Select * from E", &empty}}));
    }

    // Read in binary mode, because the damage test needs the exact bytes and length.
    std::string Bytes() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    FileStamp stamp_;
    std::string path_;
};

// Take hands a table out once: the second request for the same query fails, as does a query that
// was never written. An empty table still counts as found, so true does not mean that there are
// records.
TEST_F(TableCacheTest, GivesBackEachTableOnceForItsFileSealAndKey) {
    WriteSample();
    TableCache cache = TableCache::Read(path_, stamp_, "seal", "vusk");
    ASSERT_TRUE(cache.Trusted());
    LoadedTable t, e, unknown;
    ASSERT_TRUE(cache.Take("Select * from T", t));
    ExpectSameTable(t, Sample());
    ASSERT_TRUE(cache.Take("Select * from E", e));
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_FALSE(cache.Take("Select * from T", t));
    EXPECT_FALSE(cache.Take("Select * from X", unknown));
    // A table read from the cache takes new texts like one read from the database.
    t.AddRecord({GridValue(std::string("Clear")), GridValue(std::string("Gray"))});
    // The refused second Take left t with its three sample records, so the added one is record 3.
    EXPECT_TRUE(t.TextEquals(0, 3, "Clear"));
    EXPECT_TRUE(t.TextEquals(1, 3, "Gray"));
}

TEST_F(TableCacheTest, AnyOtherFileSealOrKeyLeavesItUntrusted) {
    WriteSample();
    // Returns a copy of the fixture's stamp with one change, so each case below differs from the
    // written cache in a single respect.
    const auto other = [this](auto change) {
        FileStamp s = stamp_;
        change(s);
        return s;
    };
    const struct {
        const char* what;
        FileStamp stamp;
        const char* seal;
        const char* key;
    } cases[] = {
        {"other device", other([](FileStamp& s) { ++s.device; }), "seal", "vusk"},
        {"other inode", other([](FileStamp& s) { ++s.inode; }), "seal", "vusk"},
        {"other size", other([](FileStamp& s) { ++s.size; }), "seal", "vusk"},
        {"modified", other([](FileStamp& s) { ++s.modifiedNs; }), "seal", "vusk"},
        {"changed", other([](FileStamp& s) { ++s.changedNs; }), "seal", "vusk"},
        {"other seal", stamp_, "seam", "vusk"},
        {"other key", stamp_, "seal", "wxyz"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(TableCache::Read(path_, c.stamp, c.seal, c.key).Trusted()) << c.what;
    }
    // An absent cache file gives an untrusted cache, not an error, so a caller needs just the one
    // test of Trusted.
    EXPECT_FALSE(TableCache::Read(PathOf("none.cache"), stamp_, "seal", "vusk").Trusted());
}

// Works on bytes in memory, so that every position can be tried without rewriting the file. Each
// round flips one bit of byte i and then cuts the content to its first i bytes, beginning with
// nothing at all. The undamaged bytes are checked first, otherwise a cache that is never trusted
// would pass.
TEST_F(TableCacheTest, EveryDamagedOrMissingByteLeavesItUntrusted) {
    WriteSample();
    const std::string bytes = Bytes();
    ASSERT_TRUE(TableCache::FromBytes(bytes, stamp_, "seal", "vusk").Trusted());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x10);
        EXPECT_FALSE(TableCache::FromBytes(damaged, stamp_, "seal", "vusk").Trusted())
            << "byte " << i;
        EXPECT_FALSE(TableCache::FromBytes(bytes.substr(0, i), stamp_, "seal", "vusk").Trusted())
            << "cut at " << i;
    }
    // Adding a char appends a real zero byte, so the content is one byte too long.
    EXPECT_FALSE(TableCache::FromBytes(bytes + '\0', stamp_, "seal", "vusk").Trusted());
}

TEST_F(TableCacheTest, OnlyACheckedCacheIsWrittenAndAFailureLeavesNoFile) {
    const LoadedTable sample = Sample();
    WriteFile("Fresh.db", "just written");
    // No wait here on purpose: the stamp is taken right after the write, and such a fresh file
    // must be refused.
    const FileStamp fresh = FileStamp::Of(PathOf("Fresh.db")).value();
    EXPECT_FALSE(TableCache::Checked(path_, fresh, "seal", "vusk").Write({{"q", &sample}}));
    // Neither a default cache nor one that Read found untrusted may write. With the missing folder
    // the cache is a checked one, but the write fails and does not create the folder.
    EXPECT_FALSE(TableCache().Write({{"Select * from T", &sample}}));
    EXPECT_FALSE(TableCache::Read(path_, stamp_, "seal", "vusk").Write({{"q", &sample}}));
    const std::string missing = PathOf("no/such/folder/Stock.cache");
    EXPECT_FALSE(TableCache::Checked(missing, stamp_, "seal", "vusk").Write({{"q", &sample}}));
    EXPECT_FALSE(folder_.Exists("no"));
    EXPECT_FALSE(folder_.Exists("Stock.cache"));
}

// A cache written while its database's check is under way stands only once
// the check confirms it; unconfirmed, it leaves no file at all.
TEST_F(TableCacheTest, APendingCacheStandsOnlyOnceConfirmed) {
    namespace fs = std::filesystem;
    const LoadedTable sample = Sample();
    // Counts every entry rather than looking for one name, so a leftover under any temporary name
    // shows up too.
    auto filesInFolder = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
            (void)entry;
            ++n;
        }
        return n;
    };
    const int before = filesInFolder();
    {
        // Until Confirm, a successful Write puts nothing at the final path. The pending state
        // moves with the object, and the new holder can write again. When the block ends without a
        // Confirm, whatever was written is removed.
        TableCache pending = TableCache::Pending(path_, stamp_, "seal", "vusk");
        EXPECT_FALSE(pending.Trusted());
        EXPECT_TRUE(pending.Write({{"Select * from T", &sample}}));
        EXPECT_FALSE(folder_.Exists("Stock.cache"));
        TableCache moved = std::move(pending);
        EXPECT_TRUE(moved.Write({{"Select * from T", &sample}}));
    }
    EXPECT_EQ(filesInFolder(), before);
    EXPECT_FALSE(folder_.Exists("Stock.cache"));

    // Confirm makes the cache trusted and puts its file in place, one entry more than before and
    // no leftovers. It works once: a second call answers false, as does Confirm on a cache that
    // was opened as checked.
    TableCache pending = TableCache::Pending(path_, stamp_, "seal", "vusk");
    ASSERT_TRUE(pending.Write({{"Select * from T", &sample}}));
    ASSERT_TRUE(pending.Confirm());
    EXPECT_TRUE(pending.Trusted());
    EXPECT_FALSE(pending.Confirm());
    EXPECT_EQ(filesInFolder(), before + 1);
    TableCache read = TableCache::Read(path_, stamp_, "seal", "vusk");
    ASSERT_TRUE(read.Trusted());
    LoadedTable t;
    ASSERT_TRUE(read.Take("Select * from T", t));
    ExpectSameTable(t, Sample());
    EXPECT_FALSE(TableCache::Checked(path_, stamp_, "seal", "vusk").Confirm());
}

TEST_F(TableCacheTest, ARewriteOfTheSameSizeChangesTheStampEvenWithItsTimeSetBack) {
    const std::string db = PathOf("Stock.db");
    struct stat before {};
    ASSERT_EQ(::stat(db.c_str(), &before), 0);
    WriteFile("Stock.db", "katalogue");
    // utimensat takes the access time first, then the modification time. It cannot set the
    // status-change time, which the system moves forward itself. So with equal size and
    // modification time the stamps still differ.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, db.c_str(), times, 0), 0);
    const FileStamp after = FileStamp::Of(db).value();
    EXPECT_EQ(after.size, stamp_.size);
    EXPECT_EQ(after.modifiedNs, stamp_.modifiedNs);
    EXPECT_NE(after, stamp_);
}

// The cache key rests on a secret of this installation, not on anything a
// delivered copy carries, and on the signer's public key.
TEST_F(TableCacheTest, TheInstallationKeyIsItsOwnSecretKeptForItsOwnerOnly) {
    const std::string secret = PathOf("StockTables.key");
    const std::string signer(kPublicKeySize, 'p');
    // The first call creates the secret file, and later calls derive the same key from it. A
    // different public key over the same secret gives a different key.
    const std::optional<std::string> key = TableCache::InstallationKey(secret, signer);
    ASSERT_TRUE(key);
    struct stat st {};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    // The mask strips the file type bits, leaving the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(TableCache::InstallationKey(secret, signer), key);
    EXPECT_NE(TableCache::InstallationKey(secret, std::string(kPublicKeySize, 'q')), key);

    // Another installation, with the same catalogue and signer, cannot read
    // this one's caches.
    const std::optional<std::string> other =
        TableCache::InstallationKey(PathOf("other.key"), signer);
    ASSERT_TRUE(other);
    EXPECT_NE(other, key);

    // A damaged secret is replaced; its caches are merely read again.
    WriteFile("StockTables.key", "short");
    // The unusable content does not make the call fail. A new secret is stored, as the repeated
    // call below shows by returning the renewed key.
    const std::optional<std::string> renewed = TableCache::InstallationKey(secret, signer);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, key);
    EXPECT_EQ(TableCache::InstallationKey(secret, signer), renewed);

    // Where the secret cannot be stored, there is no key at all.
    EXPECT_FALSE(TableCache::InstallationKey(PathOf("no/such/folder/StockTables.key"), signer));
}

}  // namespace
}  // namespace db
