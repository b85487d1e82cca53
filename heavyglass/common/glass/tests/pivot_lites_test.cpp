// Axlara's lites: the door turns on pivots set into its top and bottom
// edges, the top one seated in the transom of a "Curb to Transom" door;
// their glass order names every pivot notch square; the panels carry no
// door hinges, only their clamps' cut-outs.
#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/basic/numbers.h"

namespace heavyglass::mGlass {
namespace {

using testing::ProgramRun;

class PivotLitesTest : public ::testing::Test {
  protected:
    PivotLitesTest() {
        u.HngType = 4;
        u.HngEdge = 2;
        u.nchHole = 0.5;
        u.nchSpan = 2;
        u.nchEdge = 1.625;
        u.drDeduct = 0.375;
        u.drBtmGap = 0.4375;
        u.drTopGap = 0.4375;
        u.DoorStyleIndex = CurbToSoffit;
        u.LeftSlots[0].Kind = "Wall";
        u.RightSlots[0].Kind = "Wall";
        form.DoorWidth = 30;
        form.DoorHeight = 80;
        form.UnitHeight = 80;
        form.HingeLeft = true;
        form.GlassName = "Clear";
        SetPartPriceLookup([](const std::string&) -> std::optional<double> { return 10; });
    }
    ~PivotLitesTest() override { SetPartPriceLookup(nullptr); }
    template <class Lite>
    Lite& Build(size_t i) {
        BuildGlassLites(form);
        return dynamic_cast<Lite&>(*GlassPieces().Pieces.at(i));
    }
    // Type, edge, from and distance of each hinge.
    static std::vector<std::string> Pivots(const GlassPiece& lite) {
        std::vector<std::string> out;
        for (const LiteFitting& h : lite.Hinges())
            out.push_back(std::to_string(h.Type) + " " + std::to_string(h.Location) + " " +
                          std::to_string(h.From) + " " + basic::Str(h.Distance));
        return out;
    }

    ProgramRun run{kAxlara};
    UnitState& u = SharedVariables::Unit();
    GlassFormValues form;
};

TEST_F(PivotLitesTest, ADoorTurnsOnPivotsMeasuredFromItsHingeSide) {
    // A panel beside a pivot door takes no gap of its own, nor the door's hinges.
    u.LeftSlots[0] = testing::Slot("Lev Inline", 12, 180);
    u.LeftSlots[1].Kind = "Wall";
    const DrawDoor& d = Build<DrawDoor>(1);
    EXPECT_FLOAT_EQ(d.PanelWidth, 29.625f);
    EXPECT_FLOAT_EQ(d.PanelHeight, 80 - 0.875f);
    EXPECT_EQ(Pivots(d), (std::vector<std::string>{"4 3 1 2", "4 4 1 2"}));
    EXPECT_EQ(d.CutoutName(1), "Standard_Notch");
    EXPECT_EQ(d.CutoutName(2), "Standard_Notch_Btm");
    EXPECT_DOUBLE_EQ(d.CutoutDistance(2), 2);
    ASSERT_EQ(d.Handles().size(), 1u);
    EXPECT_EQ(d.Handles()[0].Side, 2);  // away from the pivots
    EXPECT_TRUE(GlassPieces().Pieces[0]->Hinges().empty());
}

TEST_F(PivotLitesTest, AnOutOfPlumbSideMovesOnePivot) {
    struct Case {
        float left, right;
        int from, style;
        float top, bottom;
    };
    const Case cases[] = {
        {0.25f, 0, 1, CurbToSoffit, 2.25f, 2},
        {-0.25f, 0, 1, CurbToSoffit, 2, 2.25f},
        {0, 0.25f, 2, CurbToHeader, 2.25f, 2},
        {0.25f, 0, 2, CurbToSoffit, 2, 2},  // the other side's lean
        {0.25f, 0, 1, CurbToWallBlock, 2, 2},
        {-0.25f, 0, 1, CurbToWallBlock, 2, 2.25f},
    };
    for (const Case& c : cases) {
        u.DoorStyleIndex = c.style;
        DrawDoor d;
        d.PlumbConditionL = c.left;
        d.PlumbConditionR = c.right;
        EXPECT_FLOAT_EQ(d.AddHinge(4, 3, c.from, 2), c.top) << c.left << " " << c.style;
        EXPECT_FLOAT_EQ(d.AddHinge(4, 4, c.from, 2), c.bottom) << c.left << " " << c.style;
        EXPECT_DOUBLE_EQ(d.CutoutDistance(1), c.top);
    }
}

TEST_F(PivotLitesTest, RecomputesKeepTheUnitsPivotDistance) {
    u.LeftWallPlumb = "  1/4 out";
    for (int run = 0; run < 2; ++run) {
        const DrawDoor& d = Build<DrawDoor>(0);
        EXPECT_EQ(Pivots(d), (std::vector<std::string>{"4 3 1 2.25", "4 4 1 2"})) << run;
    }
    EXPECT_DOUBLE_EQ(u.HngEdge, 2);
}

TEST_F(PivotLitesTest, TheTransomSeatsTheTopPivotsOverTheDoors) {
    form.Transom = true;
    form.UnitHeight = 100;
    u.TransomHeight = 20;
    u.RightWallPlumb = "  1/4 out";
    u.LeftWallPlumb = "  1/8 in";
    form.French = true;
    form.D1 = form.D2 = 15;
    BuildGlassLites(form);
    ASSERT_EQ(GlassPieces().Pieces.size(), 3u);
    const GlassPiece& leaf = *GlassPieces().Pieces[0];
    EXPECT_FLOAT_EQ(leaf.PanelWidth, 14.75f);  // a French leaf loses a quarter inch
    const DrawTrans& t = dynamic_cast<DrawTrans&>(*GlassPieces().Pieces[2]);
    // Leaf 2's plumbs: none at its left, the right wall's 1/4 out at its right.
    EXPECT_EQ(Pivots(t), (std::vector<std::string>{"4 4 1 2", "4 4 2 2.25"}));
    // Each seat's notch is the bottom edge's template at the seat's distance.
    EXPECT_EQ(t.CutoutName(1), "Standard_Notch_Btm");
    EXPECT_EQ(t.CutoutLocations("Standard_Notch_Btm"), "Bottom\r\nBottom");
    EXPECT_DOUBLE_EQ(t.CutoutDistance(2), 2.25);
    EXPECT_FLOAT_EQ(t.PanelWidth, 30 + 0.25f - 0.375f);
    EXPECT_FLOAT_EQ(t.PanelHeight, 20);
}

// The transom's own clamps are the list's first two, as far as the layout gave them.
TEST_F(PivotLitesTest, TheTransomTakesOnlyTheClampsTheLayoutGave) {
    form.Transom = true;
    form.UnitHeight = 100;
    u.TransomHeight = 20;
    AutoFittings().TransomClips = {{.Panel = -1, .ClampType = 1, .Edge = 1, .MeasuredFrom = 3}};
    const DrawTrans& t = Build<DrawTrans>(1);
    ASSERT_EQ(t.Clamps().size(), 1u);
    EXPECT_FLOAT_EQ(t.Clamps()[0].Distance, 10);
    AutoFittings().TransomClips.clear();
    EXPECT_TRUE(Build<DrawTrans>(1).Clamps().empty());
}

TEST_F(PivotLitesTest, NoTransomLiteWithoutAHeightAndNoSeatsWithoutADoor) {
    form.Transom = true;
    u.TransomHeight = 0;
    BuildGlassLites(form);
    EXPECT_EQ(GlassPieces().Pieces.size(), 1u);
    u.TransomHeight = 12;
    u.noDoor = true;
    BuildGlassLites(form);
    ASSERT_EQ(GlassPieces().Pieces.size(), 1u);
    EXPECT_TRUE(GlassPieces().Pieces[0]->Hinges().empty());
}

TEST_F(PivotLitesTest, TheStockLiteTakesHeavyDutyPivotsAndTheStandardPull) {
    // 30 x 79 1/8 to a soffit cuts the 29 5/8 x 78 1/4 stock lite.
    form.DoorHeight = form.UnitHeight = 79.125;
    EXPECT_TRUE(Build<DrawDoor>(0).StockGlass());
    EXPECT_EQ(GlassPieces().StockDoorPart, "TV29578P38");
    const std::vector<std::function<void()>> changes = {
        [this] { u.HngEdge = 2.0625; },     [this] { u.nchSpan = 1.875; },
        [this] { u.HngType = 1; },          [this] { u.cpRise = 34; },
        [this] { form.TowelBarSpan = 18; }, [this] { form.GlassName = "Rain"; },
        [this] { form.DoorKD = true; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        const UnitState kept = u;
        const GlassFormValues keptForm = form;
        changes[i]();
        EXPECT_FALSE(Build<DrawDoor>(0).StockGlass()) << i;
        u = kept;
        form = keptForm;
    }
}

TEST_F(PivotLitesTest, TheGlassOrderNamesEveryPivotNotchSquare) {
    u.nchType = 0;
    const DrawDoor& d = Build<DrawDoor>(0);
    std::string error;
    auto doc = glass::GlassXml(d, &error);
    ASSERT_TRUE(doc) << error;
    std::vector<std::string> hinges;
    for (pugi::xml_node h : doc->child("GlassItem").child("Hinges").children()) {
        std::string line;
        for (pugi::xml_node c : h.children())
            line += std::string(c.name()) + "=" + c.text().get() + " ";
        hinges.push_back(line);
    }
    EXPECT_EQ(hinges, (std::vector<std::string>{
                          "LocatedOn=Top Distance=2 From=Left Type=S Hole=0.5 Span=2 Edge=1.625 ",
                          "LocatedOn=Bottom Distance=2 From=Left Type=S Hole=0.5 Span=2 "
                          "Edge=1.625 "}));
}

// A panel's fabrication is its clamps', towel bars' and hook's: a mouse-ear
// clamp (18) is its one hinge cut-out, the only one its order lists.
TEST_F(PivotLitesTest, APanelCountsItsClampsCutOuts) {
    DrawRightPanel p = testing::Plain<DrawRightPanel>(30, 72);
    for (int type : {1, 17, 18, 8, 9, 10, 19, 11}) p.AddClip(type, 1, 3, 10);
    p.AddTbar(24, 4, 40, true);
    p.AddHook(6, 10, false);
    p.ProcessData();
    EXPECT_EQ(p.prcFabHoles(), 2 + 2 + 1 + 1 + 1);  // bar, 17, 19, 11, hook
    EXPECT_EQ(p.prcClampCutouts(), 1);
    EXPECT_EQ(p.prcHingeCutouts(), 1);
    std::string error;
    auto doc = glass::GlassXml(p, &error);
    ASSERT_TRUE(doc) << error;
    pugi::xml_node hinges = doc->child("GlassItem").child("Hinges");
    ASSERT_EQ(std::distance(hinges.begin(), hinges.end()), 1);
    EXPECT_STREQ(hinges.first_child().child_value("Distance"), "10");
    EXPECT_STREQ(hinges.first_child().child_value("Type"), "S");
}

}  // namespace
}  // namespace heavyglass::mGlass
