#include "heavyglass/common/form/start_form.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/program_run.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

// The frame alone, as a program's start form would stand on it.
class PlainStart : public StartFormFrame {
  public:
    PlainStart() : StartFormFrame("Start") {}
    void ValidateEntries() override {}
    void ShowProductForm() override {}
};

// A program without a door has no door entries; the dealer's height
// default is its unit height.
TEST(StartFormFrameTest, WithoutADoorTheDoorEntriesAreAbsent) {
    for (const Program* program : {&kTurnara, &kFixara}) {
        testing::ProgramRun run{*program};
        modINI::WriteSetting(program->Section, "DoorH", "96", Start().SettingsPath);
        PlainStart start;
        start.ApplyStartDefaults();
        const bool door = program->HasDoor;
        EXPECT_EQ(start.Find("txtDoorWidth") != nullptr, door) << program->Word;
        EXPECT_EQ(start.Find("txtDrHeight") != nullptr, door) << program->Word;
        EXPECT_EQ(start.Find("ckThold") != nullptr, door) << program->Word;
        EXPECT_EQ(start.Find("lblNote") != nullptr, door) << program->Word;
        EXPECT_EQ(start.txtUnitHeight.Text(), door ? "" : "96") << program->Word;
        if (door) {
            EXPECT_EQ(start.txtDrHeight.Text(), "96");
        }
    }
}

}  // namespace
}  // namespace heavyglass
