#include "heavyglass/hinge/unit_parts.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/bare_unit.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"

namespace heavyglass::modSwingara {
namespace {

using mParts::PartCode;
using mParts::PartsList;
using SharedVariables::Unit;

// A slot as the shared one, at the door's height of 72.
PanelSlot Panel(const char* kind, double width, int post, double buttressHeight = 0) {
    PanelSlot s = testing::Slot(kind, width, post, 0, buttressHeight);
    s.HeightL = s.HeightR = 72;
    return s;
}

// Swingara's rules on the delivered catalogue, run on the open form's
// entries without the rest of the recompute.
class SwingaraPartsTest : public testing::SwingaraTest {
  protected:
    SwingaraPartsTest() {
        frmSwingara& f = Form();
        f.glassFrame.cmbColor.SetListIndex(0);
        f.OptHngLeft.SetValue(true);
        Door("30", "72");
        u.HngType = 3, u.HngFace = 1, u.BackPlate = 0, u.HngRange = 0;
        testing::ClearPartOptions(u);
        mGlass::GlassPieces().StockDoorPart.clear();
    }
    void Door(const char* width, const char* height) {
        Form().txtDoorWidth.SetText(width);
        Form().txtDrHeight.SetText(height);
        Form().txtUnitHeight.SetText(height);
    }
    // The rows of the rules as code, price quantity, pieces, length text.
    std::vector<std::vector<std::string>> Rows() {
        AddUnitParts();
        std::vector<std::vector<std::string>> rows;
        for (const auto& r : PartsList()) rows.push_back({r[0], r[1], r[2], r[3]});
        return rows;
    }
    std::vector<std::string> Row(const std::string& role, const std::string& quantity,
                                 const std::string& pieces, const std::string& length = "") {
        return {PartCode(role), quantity, pieces, length};
    }
    UnitState& u = Unit();
};

TEST_F(SwingaraPartsTest, EveryRoleOfTheRulesHasAPricedPart) {
    // The role table and the parts table agree: each role's code has a row.
    const db::Grid& roles = u.RoleRows;
    ASSERT_GT(roles.RecordCount(), 100);
    for (long r = 0; r < roles.RecordCount(); ++r) {
        const std::string role = roles(1, r).Text(), code = roles(2, r).Text();
        if (role.rfind("Cut length family", 0) == 0) continue;
        EXPECT_GT(mParts::ItemPrice(code), 0) << role << " " << code;
    }
}

TEST_F(SwingaraPartsTest, AWallHungDoorGetsWallHingesAndItsHandle) {
    u.DoorHandle = 11;
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                          Row("Wall hinge heavy beveled", "2", "2"), Row("Handle 11", "1", "1")}));
    EXPECT_EQ(PartsList()[0][mParts::UnitPriceCell], "76.00");
    // The series, back and face choose the family; adjustability its variant.
    u.HngType = 1, u.BackPlate = 1, u.HngRange = 1;
    EXPECT_EQ(HingeRole(), "Wall hinge standard offset adjustable");
    u.BackPlate = 0, u.HngFace = 2, u.HngRange = 0;
    EXPECT_EQ(HingeRole(), "Wall hinge standard square");
}

TEST_F(SwingaraPartsTest, HingesOnAButtressPanel) {
    u.LeftSlots[0] = Panel("But Inline", 20, 180, 4);
    u.LeftSlots[1].Kind = "Wall";
    u.HngEdge = 8;  // 8 is at least 4 + 4: every hinge on glass
    const std::string glass = GtgHingePrefix(180);
    ASSERT_FALSE(glass.empty());
    EXPECT_EQ(Rows()[0], Row("Glass hinge heavy beveled 180 adjustable", "2", "2"));
    // Buttress 5: the top hinge lies on glass above it, the lower one on the wall.
    u.LeftSlots[0].ButtressHeight = 5;
    const auto rows = Rows();
    EXPECT_EQ(rows[0], Row("Wall hinge heavy beveled", "1", "1"));
    EXPECT_EQ(rows[1], Row("Glass hinge heavy beveled 180 adjustable", "1", "1"));
}

TEST_F(SwingaraPartsTest, GlassHingeByPostAngle) {
    EXPECT_EQ(GtgHingePrefix(-180), PartCode("Glass hinge heavy beveled 180 adjustable"));
    EXPECT_EQ(GtgHingePrefix(120), PartCode("Glass hinge heavy beveled 135 adjustable"));
    EXPECT_EQ(GtgHingePrefix(135), PartCode("Glass hinge heavy beveled 135"));
    EXPECT_EQ(GtgHingePrefix(45), "");
    EXPECT_EQ(GtgHingePrefix(0), HingePartPrefix());
    // A dealer past the price date: the fixed hinges have no price, so the adjustable.
    u.ControlRows.Records[0][0] = db::GridValue("2020-01-01");
    EXPECT_EQ(GtgHingePrefix(135), PartCode("Glass hinge heavy beveled 135 adjustable"));
    EXPECT_EQ(GtgHingePrefix(90), PartCode("Glass hinge heavy beveled 90 adjustable"));
}

TEST_F(SwingaraPartsTest, SweepsByDoorWidth) {
    u.DoorSweep = 2;
    Door("32", "72");
    EXPECT_EQ(Rows().back(), Row("Dual wipe sweep 3/8 precut", "1", "1"));
    Door("32.0625", "72");
    EXPECT_EQ(Rows().back(), Row("Dual wipe sweep 3/8", "0.5", "1", "34"));
    u.TvnHalf = true;
    EXPECT_EQ(Rows().back(), Row("Dual wipe sweep 1/2", "0.5", "1", "34"));
    u.DoorSweep = 3;  // no H-wipe for 1/2-inch glass
    EXPECT_EQ(Rows().back()[0], PartCode("Wall hinge heavy beveled"));
}

TEST_F(SwingaraPartsTest, SealsTapeAndDams) {
    u.HingeSeal = 1, u.DoorStrike = 5, u.AcrylicDam = true;
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], Row("Acrylic dam", "0.5", "1", "32"));
    EXPECT_EQ(rows[2], Row("Bulb seal", "1", "1", "74~ "));
    EXPECT_EQ(rows[3], Row("Strike jamb 180", "1", "1", "74~ "));
    // Without the jamb a bulb seal takes the tape.
    u.DoorStrike = 3;
    EXPECT_EQ(Rows().back(), Row("Mounting tape", "1", "1"));
}

TEST_F(SwingaraPartsTest, ClipsComeInPairsAndTheClampFamilyIsNotWritten) {
    u.RightSlots[0] = Panel("Inline", 20, 180);
    u.RightSlots[1].Kind = "Wall";
    u.NoInstall = true;
    u.GtgOpenClosed = 0;
    auto clips = [](int n) {
        AutoFittings().RightAutoClamps.assign(n, AutoClampEntry{.ClampType = 8});
    };
    clips(3);
    EXPECT_EQ(Rows().back(), Row("Panel clips", "2", "2"));
    clips(1);
    EXPECT_EQ(Rows().back(), Row("Panel clips", "1", "1"));
    AutoFittings().RightAutoClamps = {{.Panel = 0, .ClampType = 5, .Edge = 1},
                                      {.Panel = 0, .ClampType = 5, .Edge = 1}};
    // Left edge clamps of a right panel are not glass-to-glass at its right edge.
    EXPECT_EQ(Rows().back()[0], PartCode("Wall hinge heavy beveled"));
    AutoFittings().RightAutoClamps = {{.Panel = 0, .ClampType = 5, .Edge = 2}};
    EXPECT_EQ(Rows().back(), Row("Glass clamp beveled 180", "1", "1"));
    EXPECT_EQ(u.GtgOpenClosed, 0);
}

TEST_F(SwingaraPartsTest, LockGlassOnlyAndNoDoor) {
    u.DoorHandle = 11;
    mParts::PartsList() = {{"KEPT", "1", "1", "", "5.00", "5.00"}};
    u.partsLocked = true;
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"KEPT", "1", "1", ""}}));
    // Glass only lists the stock door glass, lock or not.
    u.glassOnly = true;
    mGlass::GlassPieces().StockDoorPart = "SD2872";
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"SD2872", "1", "1", ""}}));
    u.glassOnly = u.partsLocked = false;
    // No door: nothing of the door, but what the panels take.
    u.noDoor = true;
    u.xHardware[2] = 2;
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                          Row("Extra hardware 2", "2", "2", "extra requested")}));
}

TEST_F(SwingaraPartsTest, ExtraHardwareBeyondTheOlderSixteenIsListed) {
    u.noDoor = true;
    u.TvnHalf = true;
    u.xHardware[17] = 1;
    u.xHardware[22] = 3;
    u.xHardware[24] = 2;  // a spare row: no item, nothing ordered
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                          Row("Extra hardware 17 1/2", "1", "1", "extra requested"),
                          Row("Extra hardware 22", "3", "3", "extra requested")}));
}

TEST_F(SwingaraPartsTest, HeaderPiecesAndTheOpeningHeader) {
    mParts::HeaderRuns h = mParts::ComputeHeaderRuns(135, 0);
    EXPECT_EQ(h.Cuts, "143~");
    EXPECT_EQ(mParts::ComputeHeaderRuns(136, 0).Cuts, "138~");
    u.AtTop = 5;
    u.RightSlots[0] = Panel("Inline", 20, 180);
    u.RightSlots[1].Kind = "Wall";
    u.NoChannel = u.NoInstall = true;
    const struct {
        const char* width;
        std::vector<std::string> opening;
    } cases[] = {{"36", Row("Opening header precut", "1", "1")},
                 {"36.75", Row("Opening header bar", "0.334", "1", "38")},
                 {"36.5", Row("Opening header precut", "1", "1")}};
    for (const auto& c : cases) {
        Door(c.width, "72");
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 5u) << c.width;
        EXPECT_EQ(rows[1], Row("Header kit", "1", "1")) << c.width;
        EXPECT_EQ(rows[3], c.opening) << c.width;
        EXPECT_EQ(rows[4], Row("Header by the foot", "2", "1", "2~")) << c.width;
    }
    // The piece texts for the cut sheet: square ends against plumb walls.
    EXPECT_EQ(mParts::LastHeader().PieceList,
              std::vector<std::string>{"56 1/2 ; Sq Cut Left End ; Sq Cut Right End "});
}

TEST_F(SwingaraPartsTest, ChannelsByGlassThickness) {
    u.AtBtm = 1;
    u.NoInstall = true;
    u.LeftSlots[0] = Panel("Inline", 10, 180);
    u.RightSlots[0] = Panel("Inline", 20, 180);
    u.LeftSlots[1].Kind = u.RightSlots[1].Kind = "Wall";
    auto channelRows = [this] {
        std::vector<std::vector<std::string>> found;
        for (const auto& r : Rows())
            if (r[0].rfind("TVU", 0) == 0) found.push_back(r);
        return found;
    };
    // One row for both sides; the 10-inch piece is cut 12.
    EXPECT_EQ(
        channelRows(),
        (std::vector<std::vector<std::string>>{Row("Channel low 3/8", "0.25", "1", "12~22~")}));
    u.RPnlHalf = true;
    EXPECT_EQ(channelRows(),
              (std::vector<std::vector<std::string>>{Row("Channel low 3/8", "0.2", "1", "12~"),
                                                     Row("Channel low 1/2", "0.25", "1", "22~")}));
}

// The threshold's first piece runs under the door (its width up to an even
// inch) and the inline panels beside it, 4 over; a panel right of the door
// that stands on its own gets a piece of its own.
TEST_F(SwingaraPartsTest, TheThresholdsFirstPieceSpansTheDoorAndItsInlinePanels) {
    u.Threshold = true;
    u.NoChannel = u.NoInstall = true;
    const struct {
        const char* door;
        const char* leftKind;
        const char* cuts;
    } cases[] = {
        {"31", "Inline", "66~19~"},        // 32 + 10.25 + 20.5 + 4
        {"29.5", "Inline", "64~19~"},      // 30 + 10.25 + 20.5 + 4
        {"29.5", "Lev Return", "54~19~"},  // a return beside the door stays out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.door) + " " + c.leftKind);
        Door(c.door, "72");
        u.LeftSlots[0] = Panel(c.leftKind, 10.25, 180);
        u.LeftSlots[1].Kind = "Wall";
        u.RightSlots[0] = Panel("Inline", 20.5, 180);
        u.RightSlots[1] = Panel("Lev Return", 15, 90);
        u.RightSlots[2].Kind = "Wall";
        std::vector<std::string> threshold;
        for (const auto& r : Rows())
            if (r[0] == PartCode("Threshold")) threshold = r;
        ASSERT_EQ(threshold.size(), 4u);
        EXPECT_EQ(threshold[2], "1");
        EXPECT_EQ(threshold[3], c.cuts);
    }
}

TEST_F(SwingaraPartsTest, DoorWeightAndHinges) {
    u.HngType = 1;
    const struct {
        const char *width, *height;
        bool panels, soffit, header;
        double weight;
        int hinges;
    } cases[] = {{"30", "78", false, false, false, 80.5, 3},
                 {"30", "78", true, true, false, 80.12, 3},
                 {"30", "78", true, false, true, 78.82, 2},
                 // Sleeve Over beside panels not to soffit: weighed as an open top.
                 {"30", "78", true, false, false, 80.5, 3},
                 {"30.75", "70", false, false, false, -1, 2},
                 {"30.8", "70", false, false, false, -1, 3}};
    for (const auto& c : cases) {
        Door(c.width, c.height);
        u.RightSlots[0].Kind = c.panels ? "Inline" : "Wall";
        u.PanelInstall = c.soffit ? 1 : 0;
        u.AtTop = c.header ? 5 : c.panels ? 6 : 0;
        if (c.weight >= 0) {
            EXPECT_DOUBLE_EQ(DoorWeight(), c.weight) << c.width << " " << c.panels;
        }
        EXPECT_EQ(HingeCount(), c.hinges) << c.width << " " << c.panels;
    }
}

TEST_F(SwingaraPartsTest, PullRiseAndPlainHandles) {
    Door("30", "70");
    u.cpSpan = 8;
    EXPECT_EQ(DefaultPullRise(), 32);
    Door("30", "60");
    u.cpSpan = 12;
    EXPECT_EQ(DefaultPullRise(), 24);
    for (int code : {1, 10, 11, 16, 24, 30, 32}) {
        u.DoorHandle = code;
        EXPECT_TRUE(IsPlainHandle()) << code;
    }
    for (int code : {2, 9, 12, 13, 14, 15, 20, 23, 29}) {
        u.DoorHandle = code;
        EXPECT_FALSE(IsPlainHandle()) << code;
    }
}

TEST_F(SwingaraPartsTest, ExtraHardwareNames) {
    u.TvnHalf = true;
    EXPECT_EQ(SharedVariables::ExtraHardwareName(17), "98\" Wall Seal for 1/2\" glass");
    EXPECT_EQ(SharedVariables::ExtraHardwareName(11), "");
    EXPECT_EQ(SharedVariables::ExtraHardwareName(5), "90\u00BA Sleeve Over Glass Clamp");
    EXPECT_EQ(mParts::ExtraHardwarePart(17), PartCode("Extra hardware 17 1/2"));
    EXPECT_EQ(mParts::ExtraHardwarePart(11), "");
}

}  // namespace
}  // namespace heavyglass::modSwingara
