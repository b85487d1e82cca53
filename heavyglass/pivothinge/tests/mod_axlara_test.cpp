#include "heavyglass/pivothinge/mod_axlara.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/ini/ini.h"

namespace heavyglass::modAxlara {
namespace {

class ModAxlaraTest : public ::testing::Test {
  protected:
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("Axlara", key, value, Start().SettingsPath);
    }
    testing::ProgramRun run{kAxlara};
    UnitState& u = SharedVariables::Unit();
};

TEST_F(ModAxlaraTest, EachSeriesReadsItsOwnNotchSettings) {
    LoadSeriesNotch(4);
    EXPECT_DOUBLE_EQ(u.HngEdge, 2);
    EXPECT_DOUBLE_EQ(u.nchSpan, 2);
    EXPECT_DOUBLE_EQ(u.nchEdge, 1.625);
    LoadSeriesNotch(1);
    EXPECT_DOUBLE_EQ(u.HngEdge, 1.75);
    EXPECT_DOUBLE_EQ(u.nchSpan, 1.875);
    Set("HdHngEdge", "2.5");
    Set("HdNchType", "1");
    LoadSeriesNotch(4);
    EXPECT_DOUBLE_EQ(u.HngEdge, 2.5);
    EXPECT_EQ(u.nchType, 1);
    LoadSeriesNotch(3);  // no such series: the unit keeps its notch
    EXPECT_DOUBLE_EQ(u.HngEdge, 2.5);
}

TEST_F(ModAxlaraTest, TheNotchAgainstTheSeriesStandard) {
    struct Case {
        int type;
        double hole, span, edge, hinge;
        bool holeOff, spanOff, edgeOff, hingeOff, standard;
    };
    const Case cases[] = {
        {1, .5, 1.875, 1.25, 1.75, false, false, false, false, true},
        {4, .5, 2, 1.625, 2, false, false, false, false, true},
        {4, .5, 2, 1.625, 1.75, false, false, false, true, false},
        {4, .5, 1.875, 1.25, 2, false, true, true, false, false},
        {3, .5, 1.875, 1.25, 1.75, false, true, true, true, true},
        {1, .625, 1.875, 1.25, 1.75, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        u.HngType = c.type;
        u.nchType = 0;
        u.nchHole = c.hole, u.nchSpan = c.span, u.nchEdge = c.edge, u.HngEdge = c.hinge;
        EXPECT_EQ(IsNonStandardNotchHole(), c.holeOff) << c.type << " " << c.hinge;
        EXPECT_EQ(IsNonStandardNotchSpan(), c.spanOff) << c.type << " " << c.hinge;
        EXPECT_EQ(IsNonStandardNotchEdge(), c.edgeOff) << c.type << " " << c.hinge;
        EXPECT_EQ(IsNotchEdgeOff(), c.hingeOff) << c.type << " " << c.hinge;
        EXPECT_EQ(IsStandardNotch(true), c.standard) << c.type << " " << c.hinge;
        EXPECT_EQ(u.StandardNotch, c.standard);
    }
    EXPECT_TRUE(run.host.Boxes().empty());
}

TEST_F(ModAxlaraTest, DoorDeductsAreStandardWhateverTheTopGapHolds) {
    u.drBtmGap = .4375, u.drDeduct = .375, u.drHdrGap = .125, u.drTopGap = 3;
    EXPECT_TRUE(CheckDoorDeducts(false));
    u.drHdrGap = .25;
    run.host.Answer("Non-standard door deducts are being used", "OK");
    EXPECT_FALSE(CheckDoorDeducts(false));
    EXPECT_EQ(run.host.Boxes().size(), 1u);
    u.drHdrGap = .125;
    u.drDeductInline = true;
    EXPECT_FALSE(CheckDoorDeducts(true));
}

TEST_F(ModAxlaraTest, TheTransomComesWithItsStyle) {
    for (int style : {-1, 0, 1, 2, 3}) {
        u.DoorStyle = style;
        EXPECT_EQ(HasTransom(), style == CurbToTransom) << style;
    }
    EXPECT_EQ(DoorStyleOf("Curb to Wall Block"), 2);
    EXPECT_EQ(DoorStyleOf("2"), -1);
    EXPECT_EQ(DoorStyleText(3), "Curb to Transom");
    EXPECT_EQ(DoorStyleText(4), "");
}

TEST_F(ModAxlaraTest, ANewUnitForgetsItsStyleAndGlassOnly) {
    u.DoorStyle = 2;
    u.glassOnly = true;
    u.DoorKD = true;
    u.HngType = 4;
    ResetUnit();
    EXPECT_EQ(u.DoorStyle, -1);
    EXPECT_FALSE(u.glassOnly);
    EXPECT_FALSE(u.DoorKD);
    EXPECT_EQ(u.HngType, -1);
}

}  // namespace
}  // namespace heavyglass::modAxlara
