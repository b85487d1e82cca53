// Fhd050f: the door standing level between two inlines on buttresses, the
// return continuing on the second inline's buttress; the return can be
// butt glazed to that inline instead of a post.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists the parts of a center or wall door between two raised inlines, with a
// return behind the second one. The constructor passes the base a table of boxes, pickers and
// posts, and the overrides supply the sizes, openings, plan, notes and cut list. They share state
// through Unit(): SqFtGlass reads panel glass heights, so the panels must be sized before it. Take
// care with the numbering: Rise2, Slope2 and Plumb2 belong to the first inline, while Rise1 and
// Slope1 belong to the seat under the second inline and the return.
class Fhd050f : public StandardTwoInlineReturnForm {
  public:
    Fhd050f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void FirstInlineLines() const;
    // The second inline and the return at the post; the comment of the
    // jamb that closes them.
    std::string ReturnLines(const posts::PostRow& row) const;
    void PanelGlassLines() const;
};

Fhd050f::Fhd050f()
    : StandardTwoInlineReturnForm(
          "Fhd050f",
          {.boxes = {{"txtInline", 1}, {"txtInline2", 2}, {"txtReturn1", 3}},
           .rises = {{"txtRise", 0, "Return Rise"}, {"txtRise2", 0, "Inline Rise"}},
           .entryOrder = {"txtInline", "txtRise", "txtInline2", "txtReturn1", "txtRise2"},
           .doorLocations = {"Center", "Wall"},
           .locationCaption = "Return Location",
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
           .No116 = true,
           .levels = {{"lblLev1", "Seat Slope", "Rtn Seat Slope"},
                      {"lblLev2", "Seat Slope", "Inline Seat Slope"},
                      {"lblLev3", "Return Slope"}},
           .plumbs = {{"lblPlm1", {}, "Return Wall"}, {"lblPlm2", {}, "Inline Wall"}},
           .opening = FrameRow::Opening::NoHandler,
           .KeepsAdjustablePost = true}) {
    WireButtGlazing(options.ckButtGlz);
    // The notched box only notes the layout, with the door at the wall.
    frame.doorThen = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        // The tick is cleared before the box is disabled, so that no notch stays ticked where the
        // user can no longer reach it.
        if (!wall) options.NOTCHED.SetValue(forms::vbUnchecked);
        options.NOTCHED.SetEnabled(wall);
    };
}

std::string Fhd050f::LayoutKey() const {
    return LayoutKeyOf("D050", {Unit().ReturnSide, Unit().HingeSide}, true);
}

// A panel is sized only when its width is above 1 and its own rise passes SizedOnRise. Glass 1 is
// tested on Rise2, glasses 2 and 3 on Rise1, so one buttress can be ready while the other is not.
void Fhd050f::SizePanels() {
    UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    const double deduction = SC::ButtressPanelHeightDeduction();
    const bool onRise = SizedOnRise(u.Rise1);
    u.PanelUnits = 3;
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise2), u.Inline1 - kInlineDeduction,
                  u.UnitHeight - u.Rise2 - deduction);
    // Glasses 2 and 3 meet at the post. Butt glazing adds each one's allowance for the post angle
    // to its width; with a post the allowance is 0.
    SetPanelGlass(2, u.Inline2 > 1 && onRise,
                  u.Inline2 - kInlineDeduction + (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  u.UnitHeight - u.Rise1 - deduction, w);
    // The return begins where the second inline's seat ends, so it also loses that seat's slope:
    // with Slope1 at 0.5 it is half an inch shorter than glass 2.
    SetPanelGlass(3, u.Return1 > 1 && onRise,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  u.UnitHeight - u.Rise1 - deduction - u.Slope1, w);
}

// No panel stands level: the level opening is the door.
void Fhd050f::SetOpenings() {
    UnitState& u = Unit();
    u.LevelOpening = u.DoorWidth;
    // A 28 inch door with inlines of 20 and 14 has a level opening of 28 and a total opening of
    // 62. The return turns away at the post and is not counted.
    u.Opening = u.DoorWidth + u.Inline1 + u.Inline2;
    ShowOpening();
}

// The notched box changes no glass here.
void Fhd050f::SqFtGlass() {
    // Its own counting stands in place of the family's, so the family's is passed over.
    HingedForm::SqFtGlass();  // NOLINT(bugprone-parent-virtual-call)
    // The butt joint has one edge on glass 2 and one on glass 3, so both heights are added: 47 and
    // 46.5 pass 93.5.
    CountNotchAndButtGlazing(Unit().PanelGlass2Height + Unit().PanelGlass3Height, false);
}

// The first inline goes on the side away from the return, the other two panels on the return's
// side.
void Fhd050f::AddPanelElements() {
    const int side = SC::ReturnSideIndex();
    plan::Add({.kind = "But Inline",
               .width = plan::Value(plan::kInline),
               .rise = plan::Value(plan::kRise2),
               .direction = SC::ReturnSideIndexReversed()});
    plan::Add({.kind = "But Inline",
               .width = plan::Value(plan::kInline2),
               .rise = plan::Value(plan::kRise1),
               .direction = side});
    // The inlines pass their rise separately, but the return passes a height with the rise already
    // taken off: 78 planned over a rise of 30 gives 48. A post that is not at 90 is drawn at 45,
    // whatever its real angle.
    plan::Add({.kind = "But Return",
               .width = plan::Value(plan::kReturn1),
               .height = plan::Value(plan::kHeight) - plan::Value(plan::kRise1),
               .direction = side,
               .angle = frame.On90() ? 90 : 45});
}

void Fhd050f::LayoutNotes() {
    const UnitState& u = Unit();
    FamilyNotes({{" Inline  Sloped:", u.Slope2},
                 {" Rtn Seat Sloped:", u.Slope1},
                 {" Return Sloped:", u.Slope3},
                 {" Rtn Wall Out:", u.Plumb1},
                 {" Inline Wall Out:", u.Plumb2}});
}

void Fhd050f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    SC::AddExtrusionHeader();
    cl::AddHeavyHeaderInsert(HeavyHeader());
    // Only the door stands on this threshold, so its length starts from the door width and not
    // from the opening.
    const double threshold = SC::AddThresholdExtra(u.DoorWidth);
    // Only the 119 and 124 kinds list a threshold part here; another kind adds no line.
    if (u.ThresholdKind == names::kThold119)
        cl::AddPartRows({{1, "Threshold", "119", "T-HOLD", threshold, "Sq Cut & Weep holes"}});
    if (u.ThresholdKind == names::kThold124)
        cl::AddPartRows({{1, "Threshold", "124", "T-HOLD", threshold}});
    PostHeaders(row, {u.Opening, u.Return1});
    FirstInlineLines();
    // ReturnLines lists parts of its own and hands back only the comment for the closing jamb, so
    // it has to run before that jamb is added.
    const std::string closing = ReturnLines(row);
    // The closing jamb stands at the far end of the return and loses both slopes on the way:
    // height 78, rise 30, Slope1 0.25 and Slope3 0.125 give 47.
    cl::AddPart(u.Qty, "WallJamb", "", "WALL JAMB",
                u.UnitHeight - u.Rise1 - 0.625 - u.Slope1 - u.Slope3, closing);
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems();
    PostHardware(1, false);
    if (u.ButtGlazed) {
        cl::AddPanelHardware({{"ButtGlazeClip", 2}, {"NotchedPanel", 2}});
        // There are two corner codes only: the 90 post has its own and the other posts share
        // "Other".
        SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", u.PostAngle == "90" ? "90" : "Other"),
                            1);
    }
}

// There are three outcomes: butt glazed with strips, butt glazed under No 116 with a plain jamb
// and nothing across, and with a post, where a butt T-hold is added. For an inline of 20 that
// T-hold is 19.1875.
void Fhd050f::FirstInlineLines() const {
    const UnitState& u = Unit();
    const double seat = u.UnitHeight - u.Rise2 - 0.625;
    // Butt glazed (and not left without its strips by No 116): the first
    // inline's channel runs across it too.
    if (u.ButtGlazed && !u.No116) {
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, "miter type 'C'"},
                         {1, "WallJamb", "", "T-HOLD", u.Inline1 - 1, "miter type 'C'"}});
    } else {
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope2}});
        if (!u.ButtGlazed)
            cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.8125}});
    }
    // The two snap posts stand on different buttresses. At height 78 with Rise2 at 24 and Rise1 at
    // 30 they are 53.375 and 47.375. The pair of wall jambs between them takes no rise, as the
    // door stands level.
    cl::AddPartRows({{1, "SnapPost", "", "SNAP POST", seat},
                     {2, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust},
                     {1, "SnapPost", "", "SNAP POST", u.UnitHeight - u.Rise1 - 0.625}});
}

std::string Fhd050f::ReturnLines(const posts::PostRow& row) const {
    UnitState& u = Unit();
    if (!u.ButtGlazed) {
        cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
                         {1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.5}});
        PostLine(row, u.UnitHeight - u.Rise1 - 0.625 - u.Slope1);
        return "";
    }
    // Butt glazed under No 116 there is neither a post nor a channel to list, and the closing jamb
    // gets no miter comment.
    if (u.No116) return "";
    // A row without miters adds 2 inches to each channel: an inline of 14 is cut at 16.
    if (!row.mitered) {
        cl::AddPartRows({{1, "WallJamb", "", "T-HOLD", u.Inline2 + 2},
                         {1, "WallJamb", "", "T-HOLD", u.Return1 + 2, "miter type 'C'"}});
        return "miter type 'C'";
    }
    const bool is90 = std::string_view(row.key) == "90";
    // The side letter is kept in the unit and must be set before the mark below is built from it.
    // A left return of 16 at the 90 post gives 16.3125 and the mark EL45; another mitered post
    // gives 16.1875 and EL22.
    u.MiterSide = std::string(u.ReturnSide == "Left" ? "L" : "R");
    cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD", u.Inline2 + row.inlineButtTHold,
                posts::EndCut(row, u.ReturnSide));
    cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD", u.Return1 + (is90 ? 0.3125 : 0.1875),
                "miter type 'E" + u.MiterSide + (is90 ? "45'" : "22'"));
    return "miter type 'C'";
}

void Fhd050f::PanelGlassLines() const {
    const UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    cl::AddGlassLine(cl::SeatGlass(1, SC::OppositeReturnSide(), u.Slope2, u.Plumb2));
    // Glass 2 ends at the post and not at a wall, so its plumb is 0; the return wall's plumb goes
    // to glass 3.
    cl::AddGlassLine(cl::ButtressGlass(2, u.ReturnSide, u.Slope1, 0, w, 3));
    cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope3, u.Plumb1, w, 2));
}

QUORVEX_FORM(Fhd050f)

}  // namespace hubara
