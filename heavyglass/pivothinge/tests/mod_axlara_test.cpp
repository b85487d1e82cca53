/*
 * Checks the rules behind the product form without opening a form: notch and deduct standards,
 * style names, the install styles on offer, load limits and pivot hardware. Most of these
 * functions take their input from the shared unit, so a test fills the fields, calls the function
 * and compares its result or the fields it wrote. Dealer settings come in where a series' notch is
 * loaded. The hardware rows depend on their arguments alone and are tested without the fixture.
 */
#include "heavyglass/pivothinge/mod_axlara.h"

#include <gtest/gtest.h>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivothinge/unit_parts.h"
#include "platform/ini/ini.h"

namespace heavyglass::modAxlara {
namespace {

// The unit behind u is the one the functions under test read and write, so a field left over from
// an earlier step counts in the next call.
class ModAxlaraTest : public ::testing::Test {
  protected:
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("Axlara", key, value, Start().SettingsPath);
    }
    testing::ProgramRun run{kAxlara};
    UnitState& u = SharedVariables::Unit();
};

// Series 4 and 1 have different values when nothing has been set for them: hinge distance 2
// against 1.75, span 2 against 1.875.
TEST_F(ModAxlaraTest, EachSeriesReadsItsOwnNotchSettings) {
    LoadSeriesNotch(4);
    EXPECT_DOUBLE_EQ(u.HngEdge, 2);
    EXPECT_DOUBLE_EQ(u.nchSpan, 2);
    EXPECT_DOUBLE_EQ(u.nchEdge, 1.625);
    LoadSeriesNotch(1);
    EXPECT_DOUBLE_EQ(u.HngEdge, 1.75);
    EXPECT_DOUBLE_EQ(u.nchSpan, 1.875);
    // The Hd keys belong to series 4. Writing them does not touch the unit until
    // LoadSeriesNotch(4) runs again.
    Set("HdHngEdge", "2.5");
    Set("HdNchType", "1");
    LoadSeriesNotch(4);
    EXPECT_DOUBLE_EQ(u.HngEdge, 2.5);
    EXPECT_EQ(u.nchType, 1);
    LoadSeriesNotch(3);  // no such series: the unit keeps its notch
    EXPECT_DOUBLE_EQ(u.HngEdge, 2.5);
}

// The hole standard of 0.5 is shared, while span, edge and hinge distance go by series: 1.875,
// 1.25 and 1.75 for series 1, and 2, 1.625 and 2 for series 4. One value off makes the notch
// non-standard. Type 3 has no values of its own: three checks report a difference, yet the notch
// as a whole counts as standard.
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
        // The result is also stored in the unit, so the call has a side effect besides its return
        // value.
        EXPECT_EQ(u.StandardNotch, c.standard);
    }
    // With true as its argument IsStandardNotch() shows no box, not even for the rows where it
    // returns false.
    EXPECT_TRUE(run.host.Boxes().empty());
}

// The top gap of 3 is far from any style's value and must not matter, since that gap follows the
// style.
TEST_F(ModAxlaraTest, DoorDeductsAreStandardWhateverTheTopGapHolds) {
    u.drBtmGap = .4375, u.drDeduct = .375, u.drHdrGap = .125, u.drTopGap = 3;
    EXPECT_TRUE(CheckDoorDeducts(false));
    u.drHdrGap = .25;
    run.host.Answer("Non-standard door deducts are being used", "OK");
    EXPECT_FALSE(CheckDoorDeducts(false));
    // One box in all: the standard deducts of the first call were passed without one.
    EXPECT_EQ(run.host.Boxes().size(), 1u);
    u.drHdrGap = .125;
    // With the gaps back at standard, this flag alone makes the deducts non-standard.
    u.drDeductInline = true;
    EXPECT_FALSE(CheckDoorDeducts(true));
}

// -1 stands for no style chosen and has no transom either. Styles are looked up by their full
// text, so "2" gives -1 although 2 is a valid index, and an index past the last style gives an
// empty text.
TEST_F(ModAxlaraTest, TheTransomComesWithItsStyle) {
    for (int style : {-1, 0, 1, 2, 3}) {
        u.DoorStyleIndex = style;
        EXPECT_EQ(HasTransom(), style == CurbToTransom) << style;
    }
    EXPECT_EQ(DoorStyleOf("Curb to Wall Block"), 2);
    EXPECT_EQ(DoorStyleOf("2"), -1);
    EXPECT_EQ(DoorStyleText(3), "Curb to Transom");
    EXPECT_EQ(DoorStyleText(4), "");
}

// The fields are first moved away from their reset values. Style and series go back to -1 rather
// than 0, because 0 is a real style.
TEST_F(ModAxlaraTest, ANewUnitForgetsItsStyleAndGlassOnly) {
    u.DoorStyleIndex = 2;
    u.glassOnly = true;
    u.DoorKD = true;
    u.HngType = 4;
    ResetUnit();
    EXPECT_EQ(u.DoorStyleIndex, -1);
    EXPECT_FALSE(u.glassOnly);
    EXPECT_FALSE(u.DoorKD);
    EXPECT_EQ(u.HngType, -1);
}

// Which styles are on offer depends on the door style and both flags, so the same position can
// mean different styles: position 2 is style 3 in the trimmed soffit list and style 4 in the
// trimmed wall-block list. That is why a style is found by its text.
TEST_F(ModAxlaraTest, ATrimmedInstallListNamesItsStylesByText) {
    EXPECT_EQ(InstallStylesOffered(CurbToSoffit, false, true), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(InstallStylesOffered(CurbToSoffit, true, true), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(InstallStylesOffered(CurbToWallBlock, true, true), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(InstallStylesOffered(CurbToWallBlock, true, false),
              (std::vector<int>{0, 1, 2, 3, 4}));
    // Third in the soffit door's list, and still the panel clamps' style.
    EXPECT_EQ(InstallStyleOf("To Soffit with Panel Clamps"), 3);
    EXPECT_EQ(InstallStyleOf("Not to Soffit"), 0);
    EXPECT_EQ(InstallStyleOf("2"), -1);
}

// Weight and width come in as arguments, series, hinge distance and style from the unit. The
// limits are inclusive: series 1 carries 100 lbs and 31.5 inches, series 4 carries 110 lbs and
// 36.5. For a door of 30 a quarter is 7.5, so a hinge at 7.5 passes and one at 7.5625 does not.
TEST_F(ModAxlaraTest, ThePivotsLoadRatingsAndPlaces) {
    u.HngEdge = 1.75;
    u.DoorStyleIndex = CurbToSoffit;
    struct Case {
        int type;
        double weight;
        const char* width;
        double hinge;
        const char* line;  // the one line, or none
    };
    const Case cases[] = {
        {1, 100, "30", 1.75, nullptr},
        {1, 100.01, "30", 1.75, "! Axlara load rating exceeded - Door Weight. Max 100 lbs."},
        {1, 90, "31.5", 1.75, nullptr},
        // Each line names the limit it checks.
        {1, 90, "31.5625", 1.75, "! Axlara load rating exceeded - Door Width. Max 31.5\""},
        {4, 110, "36.5", 2, nullptr},
        {4, 90, "36.5625", 2,
         "! Axlara load rating exceeded-Panel Width. Try smaller door width. Max 36.5"},
        {4, 110.5, "30", 2,
         "! Axlara load rating exceeded-Panel Weight. Try smaller door width. Max 110"},
        {4, 90, "30", 7.5, nullptr},
        {4, 90, "30", 7.5625,
         "! Hinges should be located no further in than 1/4 of the door width"},
        {4, 90, "30", 1.5, "! Locate hinges greater than 1 3/4\" from egde"},
    };
    for (const Case& c : cases) {
        u.HngType = c.type;
        u.HngEdge = c.hinge;
        const std::vector<std::string> lines =
            PivotLines({.DoorWeight = c.weight, .DoorWidth = c.width, .HingeLeft = true});
        // Whole lists are compared, so a row also fails if a second line turns up.
        EXPECT_EQ(lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
            << c.type << " " << c.weight << " " << c.width << " " << c.hinge;
    }
    // A French pair carries twice the rating.
    u.HngType = 1;
    // 200 lbs over two leaves is 100 each, right at the limit, and the width of 60 is 30 a leaf,
    // within 31.5.
    u.HngEdge = 1.75;
    EXPECT_TRUE(PivotLines({.Leaves = 2, .DoorWeight = 200, .DoorWidth = "60"}).empty());
}

TEST_F(ModAxlaraTest, AWallBlockTakesTheSeriesDistanceAndAWallNearPlumb) {
    u.DoorStyleIndex = CurbToWallBlock;
    u.HngType = 1;
    // Far enough from the edge for the general rule, but a wall block needs the series' own 1 3/4,
    // so one line comes.
    u.HngEdge = 2;
    EXPECT_EQ(PivotLines({.DoorWidth = "30", .HingeLeft = true}),
              std::vector<std::string>{
                  "! Locate hinges to default 1 3/4\" from egde for wall block installation"});
    // 1.5 is neither that default nor above the general minimum, hence two lines.
    u.HngEdge = 1.5;
    EXPECT_EQ(PivotLines({.DoorWidth = "30", .HingeLeft = true}).size(), 2u);
    // Back at the default, so the lines that follow come from the wall alone. 1/4 out is over the
    // 3/16 allowed, while 1/4 in gives no line.
    u.HngEdge = 1.75;
    const std::string out = "! 3/16\" is MAX 'out' plumb condition with Curb-to-Wall-Block ";
    EXPECT_EQ(PivotLines({.DoorWidth = "30", .HingeLeft = true, .LeftWallPlumb = "  1/4 out"}),
              std::vector<std::string>{out + "(left side)"});
    EXPECT_TRUE(
        PivotLines({.DoorWidth = "30", .HingeLeft = true, .LeftWallPlumb = "  1/4 in"}).empty());
    // The wall away from the hinges may lean.
    EXPECT_TRUE(
        PivotLines({.DoorWidth = "30", .HingeRight = true, .LeftWallPlumb = "  1/4 out"}).empty());
    u.HngType = 4;
    // The series 4 distance, so no hinge line joins the one about the transom.
    u.HngEdge = 2;
    u.DoorStyleIndex = CurbToTransom;
    EXPECT_EQ(
        PivotLines({.DoorWidth = "30"}),
        std::vector<std::string>{"! Transom option for Heavy Duty Axlara not yet available ."});
}

// A soffit leaf takes two pivot sets, so a pair takes four. With a header or a wall block, one of
// the two is replaced by a mount. Wall-block mounts are handed: a single door takes the one for
// its hinge side, and a pair takes one of each although both hinge flags are false.
TEST(AxlaraPivotParts, EachSeriesAndStyleTakesItsRows) {
    using Rows = std::vector<std::string>;
    auto rows = [](int series, int style, int leaves, bool left, bool right) {
        Rows out;
        for (const PivotRow& r : PivotHardware(series, style, leaves, left, right))
            out.push_back(r.Role + " x" + std::to_string(r.Count));
        return out;
    };
    EXPECT_EQ(rows(1, CurbToSoffit, 2, false, false), Rows{"Pivot set standard x4"});
    EXPECT_EQ(rows(1, CurbToHeader, 1, true, false),
              (Rows{"Pivot header mount standard x1", "Pivot set standard x1"}));
    EXPECT_EQ(rows(4, CurbToWallBlock, 2, false, false),
              (Rows{"Pivot wall-block mount heavy duty left x1",
                    "Pivot wall-block mount heavy duty right x1", "Pivot set heavy duty x2"}));
    EXPECT_EQ(rows(4, CurbToWallBlock, 1, false, true),
              (Rows{"Pivot wall-block mount heavy duty right x1", "Pivot set heavy duty x1"}));
    // No rows come for a transom on the heavy-duty series, nor while the series or the style is
    // still -1.
    EXPECT_TRUE(rows(4, CurbToTransom, 1, true, false).empty());
    EXPECT_TRUE(rows(-1, CurbToSoffit, 1, true, false).empty());
    EXPECT_TRUE(rows(1, -1, 1, true, false).empty());
}

}  // namespace
}  // namespace heavyglass::modAxlara
