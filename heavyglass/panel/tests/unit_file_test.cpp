// Fixara's unit data file over a form with the controls the file reads.
#include "heavyglass/panel/unit_file.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/common/testing/unit_files.h"
#include "heavyglass/panel/testing/unit_form.h"

namespace heavyglass::modPanelOnly {
namespace {

using UnitForm = testing::PanelUnitForm;

// Runs a save and a load against a small form and the shared unit. Tests set values through u and
// the form's controls, then compare both after Load.
class PanelOnlyUnitFileTest : public ::testing::Test {
  protected:
    std::string Save() {
        return testing::SaveUnitFile(run.home / "Quotes/unit.xml", kFileType, UnitElements(form));
    }
    // The reset comes before reading, as LoadUnitValues only applies what the file holds and does
    // not clear the unit itself.
    void Load(const std::string& path) {
        ResetUnit();
        const UnitReader file(path);
        LoadUnitValues(file, form, {});
    }
    // Writes a file with the header top, AtTop 5, and the older sleeve-over entry, so that a
    // result of 6 can only come from that entry.
    std::string Write(const std::string& name, const std::string& text) {
        return testing::SaveUnitFile(
            run.home / name, "Fixara",
            testing::TextElements({{"AtTop", "5"}, {"SleeveOver90", text}}));
    }
    // Declared first, so the run is built before the form and is destroyed after it.
    testing::ProgramRun run{kFixara};
    UnitForm form;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(PanelOnlyUnitFileTest, AUnitComesBackAsItWasWrittenWithoutADoor) {
    SharedVariables::SetUnitHalfInch(true);
    u.HngEdge = 9;
    u.AtTop = 5;
    form.cmbColor.SetListIndex(5);
    form.txtUnitHeight.SetText("96");
    form.Slot(true, 0).SetText("Lev Inline");
    form.Slot(true, 1).SetText("Wall");
    form.Slot(false, 0).SetText("Lev Return");
    form.Slot(false, 1).SetText("Open");
    u.LeftSlots[0].Width = 30;
    u.RightSlots[0].Width = 24.5;
    u.RightSlots[0].Soffit = " 1/4 drop";
    u.ManualTbars = {{"Right panel(0)", 18, 3, 40}};
    const std::string path = Save();
    const std::string text = UnitReader(path).Value("FileType");
    EXPECT_EQ(text, "Fixara");
    const UnitReader written(path);
    for (const char* door : {"TvnHalf", "LPnlHalf", "txtDoorWidth", "noDoor", "optHinge",
                             "DoorHandle", "dblRightPanelWidth1"})
        EXPECT_FALSE(written.Has(door)) << door;  // no door, and "Open" holds no panel
    EXPECT_EQ(written.Value("OrderAsKD"), "0");

    // Wipes the unit and the controls so that nothing checked below can be left over from before
    // the save. Assigning in place keeps the reference u valid.
    SharedVariables::Unit() = UnitState{};
    form.cmbColor.SetListIndex(0);
    form.txtUnitHeight.SetText("");
    Load(path);
    EXPECT_TRUE(u.TvnPnlHalf);
    // The file has no entry for the two sides. They are set because reading TvnPnlHalf goes
    // through SetUnitHalfInch.
    EXPECT_TRUE(u.LPnlHalf && u.RPnlHalf);
    EXPECT_EQ(u.HngEdge, 9);
    EXPECT_EQ(u.AtTop, 5);
    EXPECT_EQ(form.cmbColor.ListIndex(), 5);
    EXPECT_EQ(form.txtUnitHeight.Text(), "96");
    EXPECT_EQ(form.Slot(false, 1).Text(), "Open");
    EXPECT_DOUBLE_EQ(u.LeftSlots[0].Width, 30);
    EXPECT_DOUBLE_EQ(u.RightSlots[0].Width, 24.5);
    // The leading space belongs to the text and must survive the trip.
    EXPECT_EQ(u.RightSlots[0].Soffit, " 1/4 drop");
    ASSERT_EQ(u.ManualTbars.size(), 1u);
    EXPECT_EQ(u.ManualTbars[0].PanelLoc, "Right panel(0)");
    EXPECT_TRUE(u.noDoor);
}

TEST_F(PanelOnlyUnitFileTest, AnOlderSleeveOverMakesTheTop) {
    // Only a count of 1 turns top 5 into 6 here; zero, empty and unreadable counts leave AtTop as
    // read.
    const std::pair<const char*, int> cases[] = {{"1", 6}, {"0", 5}, {"", 5}, {"x", 5}};
    for (auto [count, top] : cases) {
        Load(Write("Quotes/old.xml", count));
        EXPECT_EQ(u.AtTop, top) << count;
    }
}

TEST_F(PanelOnlyUnitFileTest, AnOlderColourNameSelectsItsFinish) {
    const std::pair<const char*, int> cases[] = {{"Matte Black", 5}, {"Silver", 0}, {"ORBz", 3}};
    for (auto [name, index] : cases) {
        // Starts on position 2, which none of the cases expects, so a load that changes nothing
        // fails each of them.
        form.cmbColor.SetListIndex(2);
        Load(testing::SaveUnitFile(run.home / "Quotes/colour.xml", "Fixara",
                                   testing::TextElements({{"scmbColor", name}})));
        EXPECT_EQ(form.cmbColor.ListIndex(), index) << name;
    }
}

TEST_F(PanelOnlyUnitFileTest, AnotherProgramsFileIsRefusedAndAResetHasNoDoor) {
    const std::string path = testing::SaveUnitFile(run.home / "Quotes/turnara.xml", "Turnara");
    EXPECT_EQ(testing::UnitFileRefusal(path, kFileType), "Invalid XML Format");
    // Both fields are moved away from their reset values first, so the checks prove that ResetUnit
    // sets them.
    u.clampFace = 2;
    u.noDoor = false;
    ResetUnit();
    EXPECT_TRUE(u.noDoor);
    EXPECT_EQ(u.clampFace, 1);
}

}  // namespace
}  // namespace heavyglass::modPanelOnly
