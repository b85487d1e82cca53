// Fhd245f: the door beside an inline panel and two returns that all stand
// on one buttress; butt glazing joins all three without posts.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists the cuts for an inline, a first return and a second return, panels 1 to
// 3, that follow each other along one sloping seat. The slopes add up from the inline outward, so
// glass heights, post lengths and the last wall jamb each subtract the slopes that come before
// them. ButtGlazed swaps the two posts between the panels for glass joints and changes widths,
// sills and hardware with them. The order of panels and slopes must stay the same in the sizing
// and the cut list.
class Fhd245f : public SquarePanelRowForm {
  public:
    Fhd245f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    // The opening is the door width alone, because the panels stand on the buttress and are no
    // part of it.
    void SetOpenings() override { FrontOpening(Unit().DoorWidth); }
    // Two glass joints with two edges each make four edges, all counted at the inline's height.
    double ButtGlazedEdge() const override { return 4 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd245f::Fhd245f()
    : SquarePanelRowForm("Fhd245f",
                         {.boxes = {{"txtInline", 1}, {"txtReturn1", 2}, {"txtReturn2", 3}},
                          .rises = {{"txtRise", 0, "Buttress"}},
                          .locationCaption = "Return Location",
                          .posts = {"135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optHngLeft"},
                          .No116 = true,
                          .levels = {{"lblLev1", "Seat Slope"},
                                     {"lblLev2", "Return Slope"},
                                     {"lblLev3", "Return Slope"}},
                          .plumbs = {{"lblPlm1", "Wall Condition"}},
                          .opening = FrameRow::Opening::NoHandler,
                          .KeepsAdjustablePost = true}) {
    // The return boxes have no caption in the table above, so they are named here once the base
    // class has been built.
    SetEntryCaption("txtReturn1", "1st Return");
    SetEntryCaption("txtReturn2", "2nd Return");
}

// Each panel stands lower by the slopes of the seat before it.
void Fhd245f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    // All three panels share one rise, so if SizedOnRise refuses it none of them is sized,
    // whatever their widths.
    const bool bg = u.ButtGlazed, seated = SizedOnRise(u.Rise1);
    const double h = ButtressHeight(u.Rise1);
    // The inline has one glass joint when butt glazed, so it keeps its deduction and gets an
    // allowance for that joint back.
    SetPanelGlass(1, u.Inline1 > 1 && seated,
                  u.Inline1 - kInlineDeduction + (bg ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  h, bg);
    // The first return has a joint on both sides when butt glazed and is cut to its full width.
    // With h at 60, Slope1 0.25 and Slope2 0.125, the three heights are 60, 59.75 and 59.625.
    SetPanelGlass(2, u.Return1 > 1 && seated, bg ? u.Return1 : u.Return1 - kReturnDeduction,
                  h - u.Slope1, bg);
    // Slope3 lies under this panel, not before it, so it does not lower the height here.
    SetPanelGlass(3, u.Return2 > 1 && seated,
                  u.Return2 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  h - u.Slope1 - u.Slope2, bg);
}

void Fhd245f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    // The plan turns by 45 at each joint, giving 0, 45 and 90. All three are drawn at h - rise,
    // without the slopes that the sizing takes off.
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise, rise, 0, side});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, 0, 0, side, 45});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, side, 90});
}

void Fhd245f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" 1st Rtn Sloped:", u.Slope2},
                             {" 2nd Rtn Sloped:", u.Slope3},
                             {" Rtn Wall Out:", u.Plumb1}});
    LevelNotes();
}

std::string Fhd245f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D245", {u.ReturnSide, u.HingeSide});
}

void Fhd245f::CutList() {
    const UnitState& u = Unit();
    // Only ADJ is cut square; any other post angle falls to the 135 row and its miters.
    const bool square = u.PostAngle == "ADJ";
    const posts::PostRow& row = posts::CutRow(square ? "ADJ" : "135");
    // Sills and posts never occur together. Butt glazing with No116 set lists neither the sills
    // nor the strips and posts of the posted form.
    const bool bg = u.ButtGlazed, sills = bg && !u.No116, posted = !bg;
    const double seat = R(u.Rise1), s1 = u.Slope1, s2 = u.Slope2;
    const std::string_view h = HeaderVariant();
    const std::string miter = "22 1/2 deg ";
    BeginCuts();
    // The jamb at the far end of the seat loses all three slopes: a seat of 60 with 0.25, 0.125
    // and 0.125 gives 59.5. The middle sill is mitered at both ends and the outer ones only where
    // they meet it, so with a left return the inline's sill is mitered on the left and the second
    // return's on the right.
    AddCuts({
        {u.ThresholdKind == names::kThold119, 1, "Threshold", "119", "T-HOLD",
         SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes"},
        Threshold124(u.DoorWidth),
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Opening, 8), row.headerCut},
        {true, 1, "Header", h, "HEADER", u.Return1 + (square ? 3 : 0.75), row.headerCut},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return2, 8), row.headerCut},
        {true, 1, "WallJamb", "", "WALL JAMB", seat - s1 - s2 - u.Slope3},
        // Butt-glazed panels sit in wall-jamb sills.
        {sills, 1, "WallJamb", "", "T-HOLD", u.Return2 + (square ? 2 : -0.8125),
         square ? "Sq Cut" : miter + OtherSide(u.ReturnSide) + " end"},
        {sills, 1, "WallJamb", "", "T-HOLD", u.Return1 + (square ? 2 : 0.25),
         square ? "Sq Cut" : miter + "both ends"},
        {sills, 1, "WallJamb", "", "T-HOLD", u.Inline1 + (square ? 2 : -0.875),
         square ? "Sq Cut" : miter + u.ReturnSide + " end"},
        {posted, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.4375},
    });
    // The posts between the panels stand on the seat, each lowered by the
    // slopes before it.
    auto post = [&](double length) {
        // Returning here lets the two calls below stand without their own test for butt glazing.
        if (!posted) return;
        if (square) {
            SC::AddPostParts(Q(), false, length);
        } else {
            AddCuts({{true, 1, "Post", "135", "135 POST", length}});
        }
    };
    // The parts are listed from the second return back toward the door, a post and then the strip
    // beside it. With a seat of 60 and slopes of 0.25 and 0.125 this post is 59.625 and the next
    // one 59.75.
    post(seat - s1 - s2);
    AddCuts({{posted, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.4375}});
    post(seat - s1);
    // The snap jamb keeps the whole seat length, as no slope comes before it.
    AddCuts({
        {posted, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.8125},
        {true, 1, "SnapPost", "", "SNAP JAMB", seat},
        {true, 2, "WallJamb", "", "WALL JAMB", J()},
    });
    DoorSections();
    // Each line gets the slope under its own glass, unlike the heights, which use the slopes
    // before it. The up value drops by 2 for each glass joint, from 4 to 2 on the outer panels and
    // to 0 on the middle one. Only the second return ends at a wall, so it alone gets Plumb1.
    cut_list::AddGlassLine(SeatedGlass(1, s1, 0, bg ? 2 : 4, 3));
    cut_list::AddGlassLine(SeatedGlass(2, s2, 0, bg ? 0 : 4, 4));
    cut_list::AddGlassLine(SeatedGlass(3, u.Slope3, u.Plumb1, bg ? 2 : 4, 2));
    cut_list::AddHeaderBead(Heavy(), u.Inline1 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 2, true}});
    PostHardware(2, false);
    // Clips and corner parts are added in twos, matching the two glass joints that take the place
    // of the posts.
    if (bg) {
        SC::AddHardwareLine(SC::PartCode("ButtGlazeClip"), 2);
        if (u.PostAngle != "90") SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", "Other"), 2);
    }
}

QUORVEX_FORM(Fhd245f)

}  // namespace hubara
