// Part codes are read once per stock connection: a catalogue opened in its
// place is read afresh, and one without the table gives empty codes.
#include "main/library/part_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "main/state/shared_variables.h"
#include "platform/db/connection.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {
namespace {

using SharedControls::PartCode;

class PartCodes : public ::testing::Test {
  protected:
    void TearDown() override { Unit().StockConnection = std::move(saved_); }

    // A catalogue of its own holding `sql`, opened as the stock database.
    void OpenCatalogue(const std::string& name, const std::string& sql) {
        const std::string path = folder_ / (name + ".db");
        db::BuildDatabase(path, {folder_.Write(name + ".sql", sql)}, "");
        Unit().StockConnection = db::Connection();
        Unit().StockConnection.Open(path, db::Mode::ReadOnly, "");
    }

    static std::string Table(const char* hinge) {
        return std::string(
                   "CREATE TABLE PartCodes (Role TEXT, Variant TEXT, Part TEXT,"
                   " PRIMARY KEY (Role, Variant));"
                   "INSERT INTO PartCodes VALUES ('Hinge', '', '") +
               hinge + "'), ('Hinge', 'Gold', 'G-" + hinge + "');";
    }

    sys::testing::TempFolder folder_;
    db::Connection saved_ = std::move(Unit().StockConnection);
};

TEST_F(PartCodes, EachCatalogueOpenedIsReadAfresh) {
    OpenCatalogue("first", Table("H1"));
    EXPECT_EQ(PartCode("Hinge"), "H1");
    EXPECT_EQ(PartCode("Hinge", "Gold"), "G-H1");
    EXPECT_EQ(PartCode("Hinge", "Silver"), "");
    EXPECT_EQ(PartCode("Hing", "e"), "") << "role and variant are not run together";

    OpenCatalogue("second", Table("H2"));
    EXPECT_EQ(PartCode("Hinge"), "H2");

    OpenCatalogue("none", "CREATE TABLE Other (A TEXT);");
    EXPECT_EQ(PartCode("Hinge"), "");

    Unit().StockConnection.Close();
    EXPECT_EQ(PartCode("Hinge"), "");
}

}  // namespace
}  // namespace hubara::testing
