// The data step: databases built from SQL files, by the library and by the
// quorvex_builddb tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/seal.h"
#include "platform/db/tests/db_fixture.h"

namespace db {
namespace {

using testing::RaisedError;

// Runs the build tool as a separate process inside a scratch folder, so the tests see its exit
// status and the files it leaves, as a build script would.
class BuildTest : public testing::ScratchFolder {
  protected:
    // Returns the raw status of std::system, so callers only compare it with zero. The arguments
    // reach the shell unquoted: a path with a space would be split in two.
    int RunTool(const std::string& args) {
        std::string command =
            std::string(QUORVEX_BUILDDB) + " " + args + " 2>" + PathOf("stderr.txt");
        return std::system(command.c_str());
    }
};

TEST_F(BuildTest, ToolBuildsFromScriptsInOrderAndStampsThePassword) {
    std::string schema = WriteFile("010.sql", "CREATE TABLE Control (D TEXT);\n");
    // These inserts need the table from 010.sql, so the build succeeds only if the scripts run in
    // the order given. The doubled quote in O''Neil is SQL escaping and reads back as O'Neil.
    std::string rows = WriteFile("020.sql",
                                 "-- rows\nINSERT INTO Control VALUES ('2049-12-31');\n"
                                 "INSERT INTO Control VALUES ('O''Neil');\n");
    // The file ends in a newline but the open below passes plain "abcd", so the line end must not
    // count as part of the password.
    std::string pw = WriteFile("pw", "abcd\n");
    std::string out = PathOf("share/quorvex/Stock.db");
    ASSERT_EQ(RunTool("--password-file " + pw + " " + out + " " + schema + " " + rows), 0);

    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(out, Mode::ReadOnly, "vusk"); }).Description(),
              kNotAValidPassword);
    c.Open(out, Mode::ReadOnly, "abcd");
    RowSet rs = c.Query("SELECT D FROM Control ORDER BY rowid");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields(0).ToString(), "2049-12-31");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(0).ToString(), "O'Neil");
}

TEST_F(BuildTest, FailedBuildNamesTheFileAndKeepsTheOldDatabase) {
    std::string good = WriteFile("good.sql", "CREATE TABLE T (A TEXT);");
    std::string bad =
        WriteFile("bad.sql", "CREATE TABLE U (A TEXT);\nINSERT INTO Nowhere VALUES (1);");
    std::string out = PathOf("T.db");
    BuildDatabase(out, {good}, "vusk");

    // The second build gets through good.sql and creates U before the insert into the absent table
    // Nowhere fails. Finding T but not U afterwards shows that the failed build did not replace
    // the earlier file.
    basic::RuntimeError e = RaisedError([&] { BuildDatabase(out, {good, bad}, "vusk"); });
    EXPECT_NE(e.Description().find(bad), std::string::npos) << e.Description();
    Connection c;
    c.Open(out, Mode::ReadOnly, "vusk");
    EXPECT_TRUE(c.HasTable("T"));
    EXPECT_FALSE(c.HasTable("U"));
    c.Close();

    // The same failure through the tool, now with no earlier database: neither the output nor its
    // .building file may remain.
    EXPECT_NE(RunTool(PathOf("new.db") + " " + bad), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.db")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.db.building")));
}

TEST_F(BuildTest, WithoutPasswordTheDatabaseOpensOnlyWithAnEmptyOne) {
    std::string script = WriteFile("s.sql", "CREATE TABLE T (A TEXT);");
    std::string out = PathOf("open.db");
    ASSERT_EQ(RunTool(out + " " + script), 0);
    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(out, Mode::ReadOnly, "vusk"); }).Description(),
              kNotAValidPassword);
    c.Open(out, Mode::ReadOnly, "");
    EXPECT_TRUE(c.HasTable("T"));
}

TEST_F(BuildTest, ToolSealsWithTheSigningKeyItIsGiven) {
    const SigningKey key = SigningKey::Generate();
    const std::string keyFile = WriteFile("signer.pem", key.Pem());
    const std::string script = WriteFile("s.sql",
                                         "CREATE TABLE T (A REAL);\n"
                                         "INSERT INTO T VALUES (0.45);\n");
    const std::string out = PathOf("Stock.db");
    ASSERT_EQ(RunTool("--signing-key " + keyFile + " " + out + " " + script), 0);
    {
        Connection c;
        c.Open(out, Mode::ReadOnly, "");
        // The seal is checked with the public half of the key whose private half went to the tool,
        // so a seal made with another key would not match.
        EXPECT_EQ(CheckSeal(c, key.PublicKey()), SealState::Matches);
    }

    // A key that is no Ed25519 private key is refused, and nothing is built.
    const std::string bad = WriteFile("bad.pem", "-----BEGIN PUBLIC KEY-----\n");
    EXPECT_NE(RunTool("--signing-key " + bad + " " + PathOf("new.db") + " " + script), 0);
    EXPECT_NE(
        RunTool("--signing-key " + PathOf("none.pem") + " " + PathOf("new.db") + " " + script), 0);
    // Both refused runs, the malformed key and the absent key file, name the same output, so one
    // check covers them.
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.db")));
}

}  // namespace
}  // namespace db
