// frmSwingara driven as a dealer drives it: the transom box, French leaves,
// the slot lists and their clearing, the stock lite's door width, the edge
// choices' deducts, the hinge marks of the preview, the transom clips, and
// the questions that belong to the dealer's own picks.
#include "heavyglass/hinge/frm_swingara.h"

#include <gtest/gtest.h>

#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "heavyglass/hinge/unit_file.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// The tests drive the controls where a dealer's action matters and write UnitState directly where
// just a calculation is under test. A direct write runs no control handler, so such a test calls
// display(), my3d() or the calculating function itself.
class FrmSwingaraTest : public testing::SwingaraTest {
  protected:
    // Sizes go in as text in inches, as a dealer types them. Nothing here calls display(), so a
    // test that depends on the recompute has to call it afterwards. Calling Door again within a
    // test overwrites the three sizes.
    frmSwingara& Door(const std::string& width, const std::string& height,
                      const std::string& unit) {
        frmSwingara& f = Form();
        f.txtDoorWidth.SetText(width);
        f.txtDrHeight.SetText(height);
        f.txtUnitHeight.SetText(unit);
        return f;
    }
    // The entry is looked up by its text, so a kind the list doesn't offer fails here. ASSERT_GE
    // returns from Pick alone; the calling test carries on with its next line.
    static void Pick(forms::ComboBox& list, const std::string& text) {
        const int i = list.FindEntry(text);
        ASSERT_GE(i, 0) << text;
        list.UserPick(i);
    }
    // List order is kept, so comparing the result with an expected vector checks the order of the
    // entries as well as their presence.
    static std::vector<std::string> Entries(const forms::ComboBox& list) {
        std::vector<std::string> e;
        for (int i = 0; i < list.ListCount(); ++i) e.push_back(list.List(i));
        return e;
    }
    // Offsets keep the order in which the scene stores the hinge records, and marks whose Where
    // isn't 4 are dropped. Expected lists must follow that stored order.
    static std::vector<float> BottomHinges(const scene::PlanElement& e) {
        std::vector<float> at;
        for (const scene::HingeRecord& h : e.Hinges)
            if (h.Where == 4) at.push_back(h.Offset);
        return at;
    }
};

TEST_F(FrmSwingaraTest, TheTransomBoxShowsForFourToThirtyInchesAboveTheDoor) {
    // The door is 80 high, so 84 and 110 leave exactly 4 and 30 inches and both limits count as
    // inside. 83 leaves 3 and 111 leaves 31, just outside.
    for (auto [unit, shown] :
         {std::pair{"84", true}, {"83", false}, {"110", true}, {"111", false}}) {
        frmSwingara& f = Door("36", "80", unit);
        f.display();
        EXPECT_EQ(f.ckTransom.Visible(), shown) << unit;
    }
}

TEST_F(FrmSwingaraTest, FrenchLeavesSplitTheDoorWidthUpToTheSixteenth) {
    struct Case {
        const char* width;
        double d1, d2;
    };
    // Half of 59.0625 is 29.53125, which isn't a whole sixteenth. The first leaf is rounded up to
    // 29.5625 and the second takes the remainder, 29.5, so the two still add up to the door width.
    for (const Case& c : {Case{"60", 30, 30},
                          {"59.0625", 29.5625, 29.5},
                          {"49", 24.5, 24.5},
                          {"49.0625", 24.5625, 24.5}}) {
        frmSwingara& f = Door(c.width, "80", "80");
        f.OptHngLeft.SetValue(true);
        f.optFrench.SetValue(true);
        EXPECT_DOUBLE_EQ(*f.D1(), c.d1) << c.width;
        EXPECT_DOUBLE_EQ(*f.D2(), c.d2) << c.width;
        // A changed width is split again by the recompute.
        f.txtDoorWidth.SetText("61");
        f.display();
        EXPECT_DOUBLE_EQ(*f.D1(), 30.5);
    }
}

TEST_F(FrmSwingaraTest, EachSlotOffersTheKindsThatMayFollowTheOneBefore) {
    frmSwingara& f = Door("30", "80", "80");
    EXPECT_EQ(Entries(f.panels.cmbLeftOfDoor(0)).size(), 11u);
    EXPECT_EQ(f.panels.cmbLeftOfDoor(0).Text(), "Wall");
    EXPECT_FALSE(f.panels.cmbLeftOfDoor(1).Visible());
    Pick(f.panels.cmbLeftOfDoor(0), "Lev Inline");
    Pick(f.panels.cmbLeftOfDoor(1), "Lev Return");
    // Entries are matched as exact text. The positive angles have two spaces after "Wall" where
    // the negative ones have a space and a minus sign.
    const std::vector<std::string> angled = {"Wall  45 deg", "Wall -45 deg", "Wall  22 deg",
                                             "Wall -22 deg"};
    std::vector<std::string> afterLevel = {"Wall",       "But Return",     "Nch Return",
                                           "Lev Return", "Dbl Nch Return", "But Nch Return"};
    afterLevel.insert(afterLevel.end(), angled.begin(), angled.end());
    EXPECT_EQ(Entries(f.panels.cmbLeftOfDoor(2)), afterLevel);
    Pick(f.panels.cmbLeftOfDoor(2), "But Return");
    // After a buttress return the level and plain notched kinds drop out; a wall, straight or
    // angled, or another buttress kind may follow.
    std::vector<std::string> afterButtress = {"Wall", "But Return", "But Nch Return"};
    afterButtress.insert(afterButtress.end(), angled.begin(), angled.end());
    EXPECT_EQ(Entries(f.panels.cmbLeftOfDoor(3)), afterButtress);
    Pick(f.panels.cmbLeftOfDoor(3), "But Nch Return");
    // The list after a buttress has seven entries, three kinds and four angled walls. With "But
    // Nch Return" already used in slot 3, six remain.
    EXPECT_EQ(Entries(f.panels.cmbLeftOfDoor(4)).size(), 6u);  // no second "But Nch" on the side
    Pick(f.panels.cmbLeftOfDoor(4), "But Return");
    EXPECT_EQ(Entries(f.panels.cmbLeftOfDoor(5)), std::vector<std::string>{"Wall"});
}

TEST_F(FrmSwingaraTest, AWallEndsTheSideAndTheFittingsOfThePanelsBeyond) {
    frmSwingara& f = Door("30", "80", "80");
    // Four panels in a row give the wall picked later in slot 1 something to clear on its far
    // side. They are picked from slot 0 outwards because what a slot offers depends on the one
    // before it.
    for (auto [i, kind] :
         {std::pair{0, "Lev Inline"}, {1, "Lev Return"}, {2, "Lev Return"}, {3, "Lev Return"}})
        Pick(f.panels.cmbLeftOfDoor(i), kind);
    UnitState& u = Unit();
    u.LeftSlots[2].Width = 20;
    f.panels.PostLeftOfDoor(2).SetCaption("90 Deg");
    // The first two clamps sit on the same panel and differ in the edge named third, Left(1)
    // against Top(3). Panel 0 survives the new wall, so they show that clearing goes by edge as
    // well as by panel.
    u.ManualClamps = {{"Left panel(0)", "GTW", "Left(1)", "4", "Top(3)"},
                      {"Left panel(0)", "GTW", "Top(3)", "4", "Left(1)"},
                      {"Left panel(2)", "GTW", "Top(3)", "4", "Left(1)"}};
    u.ManualTbars = {{"Left panel(1)", 24}};
    u.ManualHooks = {{"Left panel(3)", 3, 3}};
    Pick(f.panels.cmbLeftOfDoor(1), "Wall");
    for (int i = 2; i <= 5; ++i) {
        EXPECT_FALSE(f.panels.cmbLeftOfDoor(i).Visible()) << i;
        EXPECT_EQ(u.LeftSlots[i].Kind, "") << i;
    }
    EXPECT_EQ(f.panels.PostLeftOfDoor(2).Caption(), "");
    EXPECT_EQ(u.LeftSlots[2].Width, 0);
    // Removed fittings are flagged Deleted and stay in their vectors, so the indexes still point
    // to the same entries after the pick.
    EXPECT_TRUE(u.ManualClamps[0].Deleted);  // the edge that faced slot 1
    EXPECT_FALSE(u.ManualClamps[1].Deleted);
    EXPECT_TRUE(u.ManualClamps[2].Deleted);
    EXPECT_TRUE(u.ManualTbars[0].Deleted);
    EXPECT_TRUE(u.ManualHooks[0].Deleted);
}

TEST_F(FrmSwingaraTest, AKindTypedIntoASlotThatNoListOffersIsRefused) {
    frmSwingara& f = Door("30", "80", "80");
    // The reply is set up before the step that raises the message. The typed text is judged when
    // focus tries to leave: MoveFocus returns false, the list keeps the focus, and the slot's
    // stored kind stays "Wall".
    host.Answer("\"Lev Sideways\" is not a panel kind", "OK");
    f.panels.cmbLeftOfDoor(0).SetFocus();
    f.panels.cmbLeftOfDoor(0).UserText("Lev Sideways");
    EXPECT_FALSE(f.MoveFocus(&f.txtDoorWidth));
    EXPECT_TRUE(f.panels.cmbLeftOfDoor(0).HasFocus());
    EXPECT_EQ(Unit().LeftSlots[0].Kind, "Wall");
}

TEST_F(FrmSwingaraTest, AnUnknownKindFromAFileIsReadAsAWallWithAWarning) {
    const std::string path =
        home.Write("Quotes/k.xml",
                   "<TvnUnit><FileType>Swingara</FileType><scmbColor>0</"
                   "scmbColor><txtDoorWidth>30</txtDoorWidth>"
                   "<txtDrHeight>80</txtDrHeight><txtUnitHeight>80</txtUnitHeight>"
                   "<varLeftOfDoor0>Dbl Inline</varLeftOfDoor0></TvnUnit>");
    host.Answer("This quote's file", "OK");
    // The unit is loaded before the form is fetched and shown, so the note about the replaced kind
    // has to last from the load until the form's warning box can show it.
    modSwingara::LoadUnitXml(path);
    frmSwingara& f = Form();
    f.Show();
    EXPECT_EQ(Unit().LeftSlots[0].Kind, "Wall");
    EXPECT_NE(f.limits.txtWarn.Text().find("Left slot 0 held \"Dbl Inline\""), std::string::npos);
    EXPECT_TRUE(f.limits.txtWarn.Visible());
}

TEST_F(FrmSwingaraTest, AStockLiteGivesTheDoorItsWidth) {
    frmSwingara& f = Door("30", "80", "80");
    f.txtTotal.SetText("");
    Unit().RightSlots[0].Post = 90;
    f.menus.mnuHelp->UserClick();  // the lites show with the stock-door help
    // This lite belongs to the H10/Q11 series and the test has chosen no hinge of that series, so
    // the request for one is answered in advance. The door width must be filled in all the same.
    host.Answer("Select a H10 or Q11 series hinge", "OK");
    Pick(f.glassFrame.cmbSG, f.glassFrame.cmbSG.List(3));
    EXPECT_EQ(f.txtDoorWidth.Text(), "26.5625");
}

TEST_F(FrmSwingaraTest, EdgeChoicesGiveTheirDeducts) {
    struct Case {
        int edge, choice, style;
        double gap;
    };
    UnitState& u = Unit();
    frmSwingara& f = Door("30", "80", "80");
    u.setbLow = 0.125, u.setbClamp = 0.0625, u.walldHigh = 0.3125;
    // Rows read edge (0 top, 1 bottom, 2 wall), choice, install style, expected gap. The same
    // choice can depend on the style at one edge and not at another: choice 1 at the top gives
    // 0.1875 in style 1 but 0.5 in styles 0 and 2, while at the bottom it gives 0.1875 in both 0
    // and 2.
    const Case cases[] = {
        {0, 1, 1, 0.1875}, {0, 1, 0, 0.5},    {0, 1, 2, 0.5},         {0, 2, 2, 0.5},
        {0, 5, 0, 0.75},   {0, 4, 0, 0.0625}, {1, 4, 0, 0.0625},      {1, 1, 0, 0.1875},
        {1, 1, 2, 0.1875}, {2, 7, 0, 0.4375}, {2, 3, 0, u.walldClip},
    };
    for (const Case& c : cases) {
        u.PanelInstall = c.style;
        // All three gaps go back to 0.5 so that no result carries over from the row before. The
        // handlers are then called directly, which runs them even when the choice is the one
        // already set.
        u.TopGap = u.BtmGap = u.WallGap = 0.5;
        if (c.edge == 0) f.optTop_Click(c.choice);
        if (c.edge == 1) f.optBtm_Click(c.choice);
        if (c.edge == 2) f.optWall_Click(c.choice);
        const double gap = c.edge == 0 ? u.TopGap : c.edge == 1 ? u.BtmGap : u.WallGap;
        EXPECT_DOUBLE_EQ(gap, c.gap) << c.edge << " " << c.choice << " " << c.style;
    }
}

TEST_F(FrmSwingaraTest, InstallStylesSetTheTopAndKeepTheOtherChoices) {
    frmSwingara& f = Door("30", "80", "80");
    Pick(f.panels.cmbLeftOfDoor(0), "Lev Inline");
    UnitState& u = Unit();
    // The bottom and wall choices are made first so that the style change has something to keep.
    // Style 3 moves the top to 4 and leaves them alone; style 2 moves the top to 2 and also
    // disables and clears bottom choice 7.
    f.edges.optBtm(7).SetValue(true);
    f.edges.optWall(1).SetValue(true);
    f.glassFrame.cmbPanelInstallStyle.SetListIndex(3);
    EXPECT_EQ(u.AtTop, 4);
    EXPECT_EQ(u.AtBtm, 7);
    EXPECT_EQ(u.AtWall, 1);
    f.glassFrame.cmbPanelInstallStyle.SetListIndex(2);
    EXPECT_FALSE(f.edges.optBtm(7).Enabled());
    EXPECT_FALSE(f.edges.optBtm(7).Value());
    EXPECT_EQ(u.AtTop, 2);
}

TEST_F(FrmSwingaraTest, ThePanelsLowerHingeKeepsClearOfTheButtress) {
    frmSwingara& f = Door("30", "80", "80");
    f.OptHngLeft.SetValue(true);
    UnitState& u = Unit();
    u.HngEdge = 8;
    u.LeftSlots[0].Kind = "But Return";
    // With the hinge edge at 8, buttress heights of 3.5 and 10.9 count as near, while 3.0 and 11.0
    // don't. The height is written straight to the slot, and the function reads it without a
    // redraw.
    for (auto [h, near] : {std::pair{3.0, false}, {3.5, true}, {10.9, true}, {11.0, false}}) {
        u.LeftSlots[0].ButtressHeight = h;
        EXPECT_EQ(modSwingara::LowerHingeNearButtress(), near) << h;
    }
}

TEST_F(FrmSwingaraTest, AThirdHingeStandsAtTheMiddleOrAboveTheButtress) {
    frmSwingara& f = Door("36", "80", "80");
    f.cmbHingeType.SetListIndex(0);
    f.ck3Hinges.SetValue(1);
    f.OptHngLeft.SetValue(true);
    UnitState& u = Unit();
    struct Case {
        const char* kind;
        double buttress;
        std::vector<float> bottom;
    };
    // On an 80 inch door, 72 and 8 are the hinges 8 inches from either end and 40 is the middle. A
    // 50 inch buttress moves the third mark to 44; with a 30 inch one this element has no third
    // mark among those at Where 4.
    for (const Case& c : {Case{"But Return", 30, {72, 8}},
                          {"But Return", 50, {72, 8, 44}},
                          {"Lev Inline", 0, {72, 8, 40}}}) {
        u.LeftSlots[0].Kind = c.kind;
        u.LeftSlots[0].ButtressHeight = c.buttress;
        // The marks are read from the scene, so my3d() has to run after each change to the slot.
        // The offsets are whole numbers, which floats hold exactly, so plain equality works.
        f.my3d();
        EXPECT_EQ(BottomHinges(scene::Scene().Elements.at(0)), c.bottom) << c.kind << c.buttress;
    }
}

TEST_F(FrmSwingaraTest, TheTowelBarSpanComesFromTheHandleAndIsKept) {
    frmSwingara& f = Door("30", "80", "80");
    UnitState& u = Unit();
    for (auto [code, span] : {std::pair{21, 30}, {6, 0}, {5, 24}, {3, 18}}) {
        u.DoorHandle = code;
        // The stored span is cleared so that the answer has to come from the handle code and not
        // from the previous round. The function both returns the span and writes it to tbSpan.
        u.tbSpan = 0;
        EXPECT_EQ(modSwingara::TowelBarSpan(), span) << code;
        EXPECT_FLOAT_EQ(u.tbSpan, static_cast<float>(span));
    }
    u.tbSpan = 0;
    f.optNoDoor.SetValue(1);
    // Without a door the result is empty, which differs from the 0 returned for handle 6, a door
    // whose handle gives no span.
    EXPECT_EQ(modSwingara::TowelBarSpan(), std::nullopt);
    EXPECT_FLOAT_EQ(u.tbSpan, 0);
}

TEST_F(FrmSwingaraTest, TheTransomMeetsTheFirstPanelWithClipsOfItsAngle) {
    frmSwingara& f = Door("36", "80", "90");
    host.Answer("Is this an OPERABLE Transom?", "No");
    Pick(f.panels.cmbRightOfDoor(0), "Lev Inline");
    UnitState& u = Unit();
    // The unit is 90 high and the door 80, which gives the transom height of 10. The panel's width
    // and post angle are set before the box is ticked because the clips checked below depend on
    // them.
    u.RightSlots[0].Width = 15;
    u.RightSlots[0].Post = 135;
    f.ckTransom.SetValue(1);
    ASSERT_DOUBLE_EQ(u.TransomHeight, 10);
    // This is a reference to the live list, so the checks after display() see the recomputed clips
    // without fetching them again.
    const auto& clips = AutoFittings().TransomClips;
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].ClampType, 16);  // the transom's own edge at the panel
    EXPECT_EQ(clips[1].ClampType, 1);   // the wall side
    EXPECT_EQ(clips[2].ClampType, 15);  // on the panel
    EXPECT_FLOAT_EQ(clips[2].Offset, 5);
    // At 135 degrees the two clips at the panel have types 16 and 15. With a straight 180 degree
    // post and an operable transom both become 1, the type the wall side had from the start.
    u.RightSlots[0].Post = 180;
    f.menus.mnuOperable->SetChecked(true);
    f.display();
    EXPECT_EQ(clips[0].ClampType, 1);
    EXPECT_EQ(clips[2].ClampType, 1);
}

TEST_F(FrmSwingaraTest, AnAngledWallAsksAboutWallClampsWhenPickedNotWhenRecomputed) {
    frmSwingara& f = Door("30", "80", "80");
    Pick(f.panels.cmbLeftOfDoor(0), "Lev Inline");
    UnitState& u = Unit();
    f.edges.optWall(2).SetValue(true);
    u.ManualClamps = {{"Left panel(0)", "GTW", "Left(1)", "4", "Top(3)"}};
    host.Answer("Do you want to delete manual clamps located on walls", "No");
    Pick(f.panels.cmbLeftOfDoor(1), "Wall  45 deg");
    EXPECT_EQ(u.LeftSlots[1].Kind, "Wall");
    EXPECT_EQ(u.ManualClamps.size(), 1u);
    host.Answer("Do you want to delete manual clamps located on walls", "Yes");
    // Picking the entry that is already selected asks again, so the question follows the pick and
    // not a change of value. "No" kept the clamp; "Yes" takes it out of the list altogether, not
    // just flagged, and resets AtWall to 0.
    Pick(f.panels.cmbLeftOfDoor(1), "Wall  45 deg");
    EXPECT_TRUE(u.ManualClamps.empty());
    EXPECT_EQ(u.AtWall, 0);
    // A clamp that stands on such a wall (a loaded unit) asks nothing later.
    u.ManualClamps = {{"Left panel(0)", "GTW", "Left(1)", "4", "Top(3)"}};
    const size_t shown = Shown().size();
    f.display();
    EXPECT_EQ(Shown().size(), shown);
    EXPECT_EQ(f.manualClampOnWall(1, 0), 0);
}

TEST_F(FrmSwingaraTest, MatteBlackShowsTheHingeKindItPricesWith) {
    frmSwingara& f = Door("30", "80", "80");
    host.Answer("Only the Beveled-HD Adj", "OK");
    f.cmbHingeType.SetListIndex(4);  // a standard kind
    f.glassFrame.cmbColor.SetListIndex(5);
    EXPECT_EQ(f.cmbHingeType.ListIndex(), 1);
    const UnitState& u = Unit();
    EXPECT_EQ(u.HngType, 3);
    EXPECT_EQ(u.HngRange, 1);
    EXPECT_DOUBLE_EQ(u.nchSpan, 2.75);  // the heavy duty notch
    // Leaving the colour and coming back would raise the notice a second time if it weren't
    // remembered; the count of shown messages stays at 1.
    f.glassFrame.cmbColor.SetListIndex(0);
    f.glassFrame.cmbColor.SetListIndex(5);  // the notice came once
    EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace
}  // namespace heavyglass
