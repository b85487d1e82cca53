// The frameless bypass helpers: towel-bar sizes by door width, hole counts
// and bar lengths by handle style, the door-glass list by thickness, the
// bypass door lites with their handles, the door glass lines and the
// handle part lines.
#include "main/pricing/tvx_bypass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/test_product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/pricing/draw_bypass.h"
#include "main/pricing/tests/lite_fixture.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"
#include "platform/forms/testing/test_host.h"

namespace hubara::TvxBypass {
namespace {

using hubara::testing::TestFormBlocks;
using hubara::testing::TestProductForm;

// Runs the bypass helpers against a form held by the fixture and a recording host. The helpers
// share the unit, which points at the form, and the cut-sheet text, to which lines are added, so
// both are reset after each test.
class TvxBypassTest : public hubara::testing::LiteTest {
  protected:
    void SetUp() override {
        LiteTest::SetUp();
        Open("Tvb030f");
    }
    void TearDown() override {
        form_.reset();
        SharedControls::CutSheetText().clear();
        // The settings path is carried over the reset of the unit. The reset also drops the
        // pointer to the form released above, and the base class tears down last.
        const std::string settings = Unit().SettingsPath;
        Unit() = UnitState();
        Unit().SettingsPath = settings;
        LiteTest::TearDown();
    }
    void Open(const std::string& name) {
        TestFormBlocks which;
        // Asks for the block of bar-length options, which a form built with the default blocks
        // does not have.
        which.bypassTowelBars = true;
        form_ = std::make_unique<TestProductForm>(name, which);
        UnitState& u = Unit();
        // The unit holds a plain pointer and does not own the form, so it must be set again each
        // time Open replaces the form.
        u.ActiveForm = form_.get();
        u.Qty = 1;
        u.DoorStyle = 4;
        u.LeftWallPlumb = "0";
        u.RightWallPlumb = "0";
        form_->doorGlass->DrGlass1.SetText("Clear");
        form_->doorGlass->DrBead.SetText("3/8");
        // These captions are the size of a door's glass. The tests below work from them: half of
        // 70 is the handle height and 29 1/2 centres the bar.
        form_->doorGlassLabels->DGW.SetCaption("29 1/2");
        form_->doorGlassLabels->DGH.SetCaption("70");
    }
    // With true it names the options that are enabled, with false the ones that are ticked, each
    // followed by a space and from the shortest to the longest.
    std::string Sizes(bool enabledOnes) const {
        std::string out;
        auto& t = *form_->bypassTowelBars;
        for (forms::OptionButton* o : {&t.t18, &t.t20, &t.t24, &t.t27})
            if (enabledOnes ? o->Enabled() : o->Value()) out += o->Name() + " ";
        return out;
    }
    const DrawBypass& Lite(size_t i) const {
        // A bad index or a piece of another type throws here, so the test fails instead of reading
        // the wrong object.
        return dynamic_cast<const DrawBypass&>(*Unit().GlassPieces.at(i));
    }

    forms::testing::TestHost host_;
    // Must be declared after the host it installs, so that it is destroyed first.
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<TestProductForm> form_;
};

TEST_F(TvxBypassTest, TowelBarSizeFollowsTheDoorWidth) {
    // The size steps up just past a limit: 51 still takes 18 and 51.0625 takes 20, and likewise at
    // 57. A longer bar can be offered before it becomes the default: at 44 the 20 can be picked
    // while 18 is ticked, and at 58 the 27 can be picked while 24 is ticked.
    const struct {
        double width;
        int size;
        const char* ticked;
        const char* offered;
    } cases[] = {
        {40, 18, "t18 ", "t18 "},
        {44, 18, "t18 ", "t18 t20 "},
        {51, 18, "t18 ", "t18 t20 "},
        {51.0625, 20, "t20 ", "t18 t20 "},
        {57, 20, "t20 ", "t18 t20 t24 "},
        {57.0625, 24, "t24 ", "t18 t20 t24 "},
        {58, 24, "t24 ", "t18 t20 t24 t27 "},
        {61.0625, 27, "t27 ", "t18 t20 t24 t27 "},
    };
    Unit().HandleStyle = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The form stays open between the rows, so each call has to undo the ticks and enabled
        // options of the width before.
        Unit().DoorWidth = c.width;
        SetTbarLengthForWidth();
        EXPECT_EQ(Unit().TowelBarSize, c.size);
        EXPECT_EQ(Sizes(false), c.ticked);
        EXPECT_EQ(Sizes(true), c.offered);
        EXPECT_TRUE(form_->bypassTowelBars->tbars.Visible());
    }
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(TvxBypassTest, NarrowDoorsAndStylesWithoutBars) {
    Unit().HandleStyle = 2;
    // One sixteenth under the 40 inches that still get an 18-inch bar.
    Unit().DoorWidth = 39.9375;
    // An old size is left in place to show that the refusal sets it to zero.
    Unit().TowelBarSize = 24;
    host_.Answer("Door opening is too small", "OK");
    SetTbarLengthForWidth();
    EXPECT_EQ(Unit().TowelBarSize, 0);
    EXPECT_EQ(Sizes(false), "");
    EXPECT_EQ(Sizes(true), "");
    // Takes the message away, so the count at the end of the test covers only the one about the
    // knob.
    EXPECT_EQ(host_.TakeMessages().size(), 1u);

    Unit().HandleStyle = 12;  // offered but not changeable
    Unit().DoorWidth = 50;
    SetTbarLengthForWidth();
    EXPECT_FALSE(form_->bypassTowelBars->tbars.Enabled());

    Unit().HandleStyle = 3;  // knobs: no bar
    // With this finish a knob style brings up a message that the customer must supply the knob.
    // The width is still 50, so the options vanish because of the style.
    Unit().FinishIndex = 3;
    host_.Answer("Customer must supply knob", "OK");
    SetTbarLengthForWidth();
    EXPECT_FALSE(form_->bypassTowelBars->tbars.Visible());
    EXPECT_EQ(Unit().TowelBarSize, 0);
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
}

// A hinged door's C-pull and towel-bar combination has its own length; a
// form without the length options leaves it, whatever the style and width.
TEST_F(TvxBypassTest, AFormWithoutLengthOptionsKeepsItsLength) {
    // Built with the default blocks, so it has no bar-length options. The unit points at a local
    // here, which is valid only inside this test.
    TestProductForm hinged("Fhd035f");
    Unit().ActiveForm = &hinged;
    Unit().HandleStyle = 0;
    Unit().FinishIndex = 3;
    // Widths of 0 and 30 are under the minimum that, for a bar style on a bypass form, clears the
    // size and shows a message. Here neither may happen.
    for (double width : {0.0, 30.0, 50.0}) {
        Unit().DoorWidth = width;
        Unit().TowelBarSize = 24;
        SetTbarLengthForWidth();
        EXPECT_EQ(Unit().TowelBarSize, 24) << width;
    }
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(TvxBypassTest, HoleCountsAndBarLengths) {
    // Holes for the knob and for the bar are counted separately, so one style can have both:
    // styles 1 and 9 give one knob hole and two bar holes. Style 18 counts none in either
    // function.
    const struct {
        int style, knob, bar;
    } styles[] = {{0, 0, 0},  {1, 1, 2},  {2, 0, 4},  {3, 2, 0},  {5, 0, 2}, {9, 1, 2},
                  {10, 0, 4}, {11, 2, 0}, {12, 0, 4}, {13, 0, 4}, {18, 0, 0}};
    for (const auto& s : styles) {
        Unit().HandleStyle = static_cast<int16_t>(s.style);
        EXPECT_EQ(KnobHoleCount(), s.knob) << s.style;
        EXPECT_EQ(BarHoleCount(), s.bar) << s.style;
    }
    // Each bar that has a length adds two holes, whatever the length is.
    Unit().TowelBar1 = 24;
    EXPECT_EQ(TowelBarHoleCount(), 2);
    Unit().TowelBar2 = 18;
    EXPECT_EQ(TowelBarHoleCount(), 4);

    // A length that no code has for its own, so it shows which codes fall back on the unit's size:
    // 0 to 3, 12 to 14 and 17 return it as the whole number 22, and the others return their own
    // length, such as 20 for code 5.
    Unit().TowelBarSize = 22.5;
    const int lengths[] = {22, 22, 22, 22, 18, 20, 24, 27, 18, 24, 24, 30, 22, 22, 22, 6, 8, 22};
    // Indexed by handle code like the lengths above. The two are independent: code 14 has two
    // holes but takes its length from the unit.
    const int holes[] = {0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 0};
    for (int code = 0; code < 18; ++code) {
        EXPECT_EQ(TowelBarLength(code), lengths[code]) << code;
        EXPECT_EQ(HandleCodeHoles(code), holes[code]) << code;
    }
}

TEST_F(TvxBypassTest, DoorGlassListFollowsTheBead) {
    auto& glass = form_->doorGlass->DrGlass1;
    FillDoorGlassList();
    EXPECT_EQ(glass.ListCount(), 3);
    EXPECT_EQ(glass.Text(), "Clear");
    form_->doorGlass->DrBead.SetText("1/4");
    // Picked while the 1/4 list applies, so that going back to 3/8 has a choice to drop.
    glass.SetText("Aquatex");
    FillDoorGlassList();
    EXPECT_EQ(glass.ListCount(), 5);
    form_->doorGlass->DrBead.SetText("3/8");
    FillDoorGlassList();
    EXPECT_EQ(glass.ListIndex(), -1);  // Aquatex is no 3/8 glass

    // Open destroys the earlier form, so the glass reference above is no longer valid and the
    // check below goes through the form again. This line's form gets no entries at all.
    Open("Lmb030f");
    FillDoorGlassList();
    EXPECT_EQ(form_->doorGlass->DrGlass1.ListCount(), 0);
}

TEST_F(TvxBypassTest, BothWallsPlumbMakeOneLiteForBothDoors) {
    UnitState& u = Unit();
    u.HandleStyle = 2;
    // Three units of two doors each make the quantity of six on the single lite.
    u.Qty = 3;
    u.TowelBarSize = 24;
    AddBypassGlassPieces("0", "0");
    ASSERT_EQ(u.GlassPieces.size(), 1u);
    const DrawBypass& lite = Lite(0);
    EXPECT_EQ(lite.Quantity(), 6);
    EXPECT_EQ(lite.PolishText(), "Polished");
    // The 29 1/2 width counts as 30 in the polish length, giving 60 plus 140, or 200.
    EXPECT_EQ(lite.PolishAmt(), 2 * 30 + 2 * 70);
    EXPECT_EQ(lite.GlassDesc1(), "3/8");
    ASSERT_EQ(lite.Handles().size(), 1u);
    EXPECT_EQ(lite.Handles()[0].location, 1);
    EXPECT_FLOAT_EQ(lite.Handles()[0].edge, 2.75f);  // (29 1/2 - 24) / 2
    // Half of the 70-inch glass height.
    EXPECT_FLOAT_EQ(lite.Handles()[0].bottom, 35);
    EXPECT_FLOAT_EQ(lite.Handles()[0].tbar, 24);
    EXPECT_EQ(u.GlassPieceCount, 1);

    // One entry stands for both doors, with all six pieces and an empty plumb text, as there are
    // no two sides to tell apart.
    EXPECT_EQ(DoorGlassLines(), (std::vector<DoorGlassLine>{{6, 4, ""}}));
}

TEST_F(TvxBypassTest, AWallOutOfPlumbMakesTwoLitesAndTwoLines) {
    UnitState& u = Unit();
    u.HandleStyle = 2;
    // The wall is given twice on purpose: AddBypassGlassPieces takes it as an argument, while
    // DoorGlassLines has no arguments and reads it from the unit.
    u.LeftWallPlumb = "1/4";
    AddBypassGlassPieces("1/4", "0");
    ASSERT_EQ(u.GlassPieces.size(), 2u);
    EXPECT_FLOAT_EQ(Lite(0).PlumbConditionL(), 0.25f);
    // The left door's lite comes first, with location 2, and the right door's second, with
    // location 1. The two lines below keep the same order.
    EXPECT_EQ(Lite(0).Handles()[0].location, 2);
    EXPECT_EQ(Lite(1).Handles()[0].location, 1);
    EXPECT_EQ(DoorGlassLines(), (std::vector<DoorGlassLine>{{1, 4, "1/4"}, {1, 4, "0"}}));
}

// Walls 1/8 and 1/4 out of plumb mark each lite's door by its plumb side.
TEST_F(TvxBypassTest, LitesByHandleStyle) {
    struct Case {
        int style, knobDoor;
        // door:kind[:hole] per lite; door 2 left, 1 right; kind 0 no
        // handle, 1 knob or pull, 2 bar.
        std::vector<std::string> lites;
    };
    // The knob door decides which side gets which handle. For style 18 with choice 1 the left lite
    // has the knob with a 0.875 hole and the right lite the bar with 0.5; choice 2 swaps them.
    // Style 5 leaves one door without a handle, and styles 3 and 13 put the same handle on both.
    const Case cases[] = {
        {0, 1, {"2:0", "1:0"}},
        {18, 1, {"2:1:0.875", "1:2:0.5"}},
        {18, 2, {"2:2:0.5", "1:1:0.875"}},
        {1, 1, {"2:1:0.5", "1:2:0.5"}},
        {1, 2, {"2:2:0.5", "1:1:0.5"}},
        {5, 1, {"2:0", "1:2:0.5"}},
        {5, 2, {"2:2:0.5", "1:0"}},
        {3, 0, {"2:1:0.5", "1:1:0.5"}},
        {13, 0, {"2:2:0.5", "1:2:0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.knobDoor));
        UnitState& u = Unit();
        // Pieces are added to the list, so those of the case before have to go first.
        u.GlassPieces.clear();
        u.TowelBarSize = 24;
        u.HandleStyle = static_cast<int16_t>(c.style);
        u.KnobChoice = static_cast<int16_t>(c.knobDoor);
        AddBypassGlassPieces("1/8", "1/4");
        std::vector<std::string> got;
        for (size_t i = 0; i < u.GlassPieces.size(); ++i) {
            const DrawBypass& l = Lite(i);
            // The walls differ so that each lite can be recognised by its value. Eighths and
            // quarters are exact in binary, which makes the direct comparison sound.
            const bool left = l.PlumbConditionL() == 0.125f;
            // A lite carries only the plumb value of its own side; the other side must be zero.
            EXPECT_EQ(left ? 0.0f : 0.25f, l.PlumbConditionR());
            std::string text = left ? "2:" : "1:";
            if (l.Handles().empty()) {
                text += "0";
            } else {
                const LiteHandle& h = l.Handles()[0];
                EXPECT_EQ(h.location, left ? 2 : 1);
                // A bar length above zero marks a bar. The limit of 0.6 lies between the two hole
                // sizes, 0.5 and 0.875, so no exact float comparison is needed.
                text +=
                    std::string(h.tbar > 0 ? "2" : "1") + ":" + (h.hole > 0.6f ? "0.875" : "0.5");
            }
            got.push_back(text);
        }
        EXPECT_EQ(got, c.lites);
    }
    // A knock-on style between plumb walls has no drilled lite at all.
    Unit().GlassPieces.clear();
    // Style 6 still has a door glass line, as the next test shows; only the list of lites stays
    // empty.
    Unit().HandleStyle = 6;
    AddBypassGlassPieces("0", "0");
    EXPECT_TRUE(Unit().GlassPieces.empty());
}

TEST_F(TvxBypassTest, GlassLinesByHandleStyle) {
    // Each line holds a quantity, a number for the kind of glass line and the plumb text. The
    // middle number is not a hole count: style 11 gives 5, although its knob count is 2 and its
    // bar count is 0. Doors that are alike share one line of 2 with an empty text. Doors that
    // differ get a line each, left first, so changing the knob door for style 5 turns 3 and 4 into
    // 4 and 3.
    struct Case {
        int style, knobDoor;
        std::vector<DoorGlassLine> lines;
    };
    const Case cases[] = {
        {6, 0, {{2, 3, ""}}},
        {5, 1, {{1, 3, "0"}, {1, 4, "0"}}},
        {5, 2, {{1, 4, "0"}, {1, 3, "0"}}},
        {9, 2, {{1, 4, "0"}, {1, 5, "0"}}},
        {14, 0, {}},
        {11, 0, {{2, 5, ""}}},
        {18, 1, {{1, 6, "0"}, {1, 4, "0"}}},
        {7, 0, {}},
    };
    for (const Case& c : cases) {
        Unit().HandleStyle = static_cast<int16_t>(c.style);
        Unit().KnobChoice = static_cast<int16_t>(c.knobDoor);
        EXPECT_EQ(DoorGlassLines(), c.lines) << c.style;
    }

    // A wall out of plumb points its door's line to the detail drawing.
    SharedControls::CutSheetText().clear();
    Unit().HandleStyle = 3;
    // Only the right wall is out, so the pointer to the drawing is looked for in the second line,
    // the right door's place in the order used above.
    Unit().RightWallPlumb = "1/8";
    AddDoorGlassLines("29 1/2", "70", "3/8");
    const std::vector<std::string> lines = basic::Split(SharedControls::CutSheetText(), "\r\n");
    // Stops the test here if the text is too short, since the checks below index into the lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("3/8 Clear Polish w/Holes"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Detail Drawing - next pg"), std::string::npos) << lines[1];
}

TEST_F(TvxBypassTest, HandlePartLines) {
    UnitState& u = Unit();
    u.Qty = 2;
    u.TowelBarSize = 24;
    // This style needs three parts, a bar, a finger pull and a bar pull, and each one gives a
    // written line and an allocation record.
    u.HandleStyle = 9;
    SharedControls::CutSheetText().clear();
    AddHandleParts();
    std::vector<std::string> lines = basic::Split(SharedControls::CutSheetText(), "\r\n");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("24\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("TTG FP"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Tbar Pull"), std::string::npos) << lines[2];
    EXPECT_EQ(u.AllocationLines.size(), 3u);

    // A customer-supplied knob is written but not recorded.
    SharedControls::CutSheetText().clear();
    // Emptied so that the count below belongs to the knob style alone.
    u.AllocationLines.clear();
    u.HandleStyle = 1;
    // With finish 6 the knob is left to the customer. Its line is still printed after the bar's,
    // but only the bar is recorded, hence one allocation line.
    u.FinishIndex = 6;
    AddHandleParts();
    lines = basic::Split(SharedControls::CutSheetText(), "\r\n");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Cust Supplied"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("KNOB"), std::string::npos);
    EXPECT_EQ(u.AllocationLines.size(), 1u);

    // Quantities are for two units, thus four doors: one bar or knob per door makes 4, and style
    // 12 takes two finger pulls per door, which makes 8. Style 17 has a bar like style 2 but no
    // bar pull, and style 4 has no parts.
    const struct {
        int style, finish;
        std::vector<HandlePart> parts;
    } cases[] = {
        {2, 8, {{HandlePartKind::TowelBar, 4}, {HandlePartKind::TbarPull, 4}}},
        {17, 0, {{HandlePartKind::TowelBar, 4}}},
        {3, 0, {{HandlePartKind::Knob, 4}}},
        {12, 0, {{HandlePartKind::FingerPull, 8}}},
        {13, 0, {{HandlePartKind::TowelBar, 4}, {HandlePartKind::TbarPull, 4}}},
        {4, 0, {}},
    };
    for (const auto& c : cases) {
        u.HandleStyle = static_cast<int16_t>(c.style);
        u.FinishIndex = static_cast<int16_t>(c.finish);
        EXPECT_EQ(HandleParts(), c.parts) << c.style;
    }
}

TEST_F(TvxBypassTest, HeightCodesInCatalogueOrder) {
    FillHeightCodes();
    auto& box = form_->door->cmbUnitHeight;
    // Joining the entries into one string checks their number and their order in a single
    // comparison.
    std::string codes;
    for (int i = 0; i < box.ListCount(); ++i) codes += box.List(i) + " ";
    EXPECT_EQ(codes, "UR UN URM URW ZUR ZUN ZURM ZURW ");
}

}  // namespace
}  // namespace hubara::TvxBypass
