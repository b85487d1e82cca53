// The factory's record files: one unit's record stays one line of fields
// whatever a dealer typed, and the file is written whole or not at all.
#include "suite/factory_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"

namespace suite {
namespace {

TEST(FactoryRecords, TypedLineBreaksAndCommasStayInsideTheirField) {
    EXPECT_EQ(FactoryRecord({"1", "1500", "C1\r\n2, 1500", "left,\nright", ""}),
              "1, 1500, C1  2; 1500, left; right, ");
    EXPECT_EQ(FactoryField(" Polished"), " Polished");
}

TEST(FactoryRecords, AFullDiskLeavesTheOldFileWhole) {
    sys::testing::TempFolder dir;
    dir.Write("1500.txt", "old\r\n");
    std::string error;
    ASSERT_TRUE(WriteFactoryRecords(dir / "1500.txt", {"a", "b"}, &error)) << error;
    EXPECT_EQ(dir.Read("1500.txt"), "a\r\nb\r\n");
    {
        sys::testing::NoRoomBeyond room(100);
        EXPECT_FALSE(WriteFactoryRecords(dir / "1500.txt", {std::string(5000, 'x')}, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.Read("1500.txt"), "a\r\nb\r\n");
}

}  // namespace
}  // namespace suite
