// The build-door blocks of the framed doors: heading or empty line, the
// rails and stiles with their cut lengths and notes, half the pieces for one
// replacement panel, and the glazing hardware recorded for a glazed door.
#include "main/pricing/bypas_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/test_product_form.h"
#include "main/library/tests/cut_sheet_fixture.h"

namespace hubara::testing {
namespace {

class BuildDoorTest : public CutSheetTest {
  protected:
    void Open(const std::string& name, const std::string& glass) {
        form_ = std::make_unique<TestProductForm>(name);
        Unit().ActiveForm = form_.get();
        form_->doorGlass->DrGlass1.SetText(glass);
        form_->doorGlassLabels->DGW.SetCaption("24");
        form_->doorGlassLabels->DGH.SetCaption("68 1/2");
        Unit().Qty = 2;
        Unit().DoorWidth = 48;
    }
    // The lines after the opening one, trailing blanks dropped.
    static std::vector<std::string> Block() {
        std::vector<std::string> out;
        for (const std::string& l : Lines()) out.push_back(basic::RTrim(l));
        while (!out.empty() && out.back().empty()) out.pop_back();
        return out;
    }
    static std::vector<std::string> Parts() {
        std::vector<std::string> out;
        for (const AllocationRecord& r : Unit().AllocationLines)
            out.push_back(r.Quantity + " " + r.Part + " " + r.Length);
        return out;
    }
    void TearDown() override {
        form_.reset();
        CutSheetTest::TearDown();
    }
    std::unique_ptr<TestProductForm> form_;
};

TEST_F(BuildDoorTest, OrmaneBlockGlazedAndKnockDown) {
    Open("Oxb010f", "Clear");
    BypasPrint::OxbBuildDoor(2);
    const std::vector<std::string> lines = Block();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "     BUILD DOOR");
    EXPECT_NE(lines[1].find("RAILS"), std::string::npos);
    EXPECT_EQ(basic::Trim(lines[1].substr(0, 10)), "8");
    EXPECT_NE(lines[1].find("25 3/16"), std::string::npos);
    EXPECT_NE(lines[2].find("69 11/16"), std::string::npos);
    EXPECT_NE(lines[2].find("Large Center Holes"), std::string::npos);
    const size_t glazed = Unit().AllocationLines.size();
    EXPECT_GT(glazed, 2u);  // the two frame lines and the glazing set

    SharedControls::CutSheetText().clear();
    Unit().AllocationLines.clear();
    Open("Oxb010f", "KD");
    BypasPrint::OxbBuildDoor(1);
    const std::vector<std::string> kd = Block();
    ASSERT_EQ(kd.size(), 3u);
    EXPECT_EQ(kd[0], "");
    EXPECT_EQ(basic::Trim(kd[1].substr(0, 10)), "4");  // half for one panel
    EXPECT_EQ(Unit().AllocationLines.size(), 2u);      // no glazing hardware
}

TEST_F(BuildDoorTest, HalvernAndLumoraBlocks) {
    Open("Hvb010f", "KD");
    BypasPrint::HvbBuildDoor(2);
    std::vector<std::string> lines = Block();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("25 11/16"), std::string::npos);
    EXPECT_NE(lines[2].find("STILES"), std::string::npos);
    EXPECT_NE(lines[2].find("70 3/16"), std::string::npos);

    for (int style : {7, 0}) {
        SharedControls::CutSheetText().clear();
        Unit().AllocationLines.clear();
        Open("Lqb010f", "KD");
        Unit().HandleStyle = static_cast<int16_t>(style);
        BypasPrint::LqbBuildDoor(2);
        lines = Block();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2].find("No Center Holes In Stile") != std::string::npos, style == 7);
        // The Lumora part of (48 + 2) / 12 feet is recorded even for a KD door.
        EXPECT_EQ(Unit().AllocationLines.size(), 3u);
        EXPECT_EQ(Unit().AllocationLines.back().Length, "4");
    }
}

TEST_F(BuildDoorTest, FramedPivotAndHingedDoorBlocks) {
    Open("Hvp010f", "Clear");
    BypasPrint::HvpBuildDoor();
    std::vector<std::string> lines = Block();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("MAG STILE"), std::string::npos);
    EXPECT_EQ(basic::Trim(lines[1].substr(0, 10)), "2");
    EXPECT_NE(lines[2].find("NO HOLES"), std::string::npos);
    EXPECT_EQ(basic::Trim(lines[3].substr(0, 10)), "4");

    SharedControls::CutSheetText().clear();
    Open("Hvh010f", "KD");
    BypasPrint::HvhBuildDoor();
    lines = Block();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("HINGE JAMB"), std::string::npos);
    EXPECT_NE(lines[1].find("71 3/16"), std::string::npos);
    // The hinged door's sleeve of a jamb up to 72 11/16, recorded once.
    EXPECT_NE(lines[1].find("KVH413 sleeve"), std::string::npos) << lines[1];
    const std::vector<std::string> parts = Parts();
    EXPECT_NE(std::find(parts.begin(), parts.end(), "1 KVH413 0"), parts.end());
    EXPECT_NE(lines[3].find("STRIKE STILE"), std::string::npos);
    EXPECT_NE(lines[4].find("RAIL"), std::string::npos);
}

}  // namespace
}  // namespace hubara::testing
