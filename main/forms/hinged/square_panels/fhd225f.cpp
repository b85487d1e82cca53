// Fhd225f: one return on a buttress, with step-over pieces or an angled
// buttress between it and the door.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Covers a door with one return raised on a buttress, where the corner is either square with
// step-over pieces or an angled buttress. Angled() makes that choice and is asked again in the
// door narrowing, the glass width and the cuts, so a change to one corner type touches several
// methods. The rise entered for the buttress sets the glass height, the plan panel and the lengths
// of the pieces standing on the seat.
class Fhd225f : public SquarePanelRowForm {
  public:
    Fhd225f();
    std::string LayoutKey() const override;

  protected:
    // Half of the 0.625 in Fhd231f, which has such a corner on both sides of the door.
    double DoorNarrowing() const override { return Angled() ? 0.3125 : 0; }
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd225f::Fhd225f()
    : SquarePanelRowForm("Fhd225f", {.boxes = {{"txtReturn1", 1}},
                                     .rises = {{"txtRise"}},
                                     .locationCaption = "Return Location",
                                     .posts = {"90", "135", "ADJ"},
                                     .loadDefaults = {"optRtnLeft", "optHngLeft"},
                                     .No116 = true,
                                     .stepBoxFamily = true,
                                     .adjAngledAnyFinish = true,
                                     .levels = {{"lblLev1", "Return Slope"}},
                                     .plumbs = {{"lblPlm1", "Wall Condition"}},
                                     .opening = FrameRow::Opening::None,
                                     .ButtressCount = 1}) {}

void Fhd225f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    // Both a return width and a usable rise are needed before the glass counts. The angled corner
    // gives back 0.1875 of the deducted width.
    SetPanelGlass(1, u.Return1 > 0 && SizedOnRise(u.Rise1),
                  u.Return1 - kReturnDeduction + (Angled() ? 0.1875 : 0), ButtressHeight(u.Rise1));
}

void Fhd225f::AddPanelElements() {
    AddStepOverReturn(plan::Value(plan::kReturn1), plan::Value(plan::kRise1),
                      SC::ReturnSideIndex());
}

void Fhd225f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Rtn Sloped:", u.Slope1}, {" Rtn Wall Out:", u.Plumb1}});
    ButtressNotes(false, Stepover::Named);
    ClosingNotes();
}

std::string Fhd225f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D225", {u.ReturnSide, u.HingeSide}, true);
}

void Fhd225f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool angled = Angled();
    // w adds the step-over to the door and is meant for the header alone; the thresholds below
    // take the plain DoorWidth. With a door of 28 and Steps() of 4, the header is worked out from
    // 32 and the threshold from 28.
    const double w = u.DoorWidth + Steps(), r = u.Return1, seat = R(u.Rise1);
    BeginCuts();
    const std::string_view h = HeaderVariant();
    AddCuts({
        {u.ThresholdKind == names::kThold119, 1, "Threshold", "119", "T-HOLD",
         SC::AddThresholdExtra(u.DoorWidth), "SQ Cut"},
        Threshold124(u.DoorWidth),
        {true, 1, "Header", h, "HEADER", HeaderOver(row, w, 9), HeaderComment(row)},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, r, 9), HeaderComment(row)},
        {true, angled ? 1 : 2, "WallJamb", "", "WALL JAMB", J()},
    });
    // The square corner needs two snap posts: the step-over piece, cut from the rise, and the
    // corner post, cut from the seat height.
    if (angled) {
        SC::AddAdjustableParts(u.Rise1);
    } else {
        SC::AddSnapPost(StepText(), u.Rise1);
        posts::AddSnapPost(row, Q(), seat);
    }
    // A return of 30 gets a strip of 29.5 at an angled corner and 29.375 at a square one. The jamb
    // on the buttress loses the return slope: a seat height of 50 with a slope of 0.25 leaves
    // 49.75.
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", r - (angled ? 0.5 : 0.625)},
        {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope1},
    });
    DoorSections();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, u.ReturnSide, u.Slope1, u.Plumb1));
    cut_list::AddHeaderBead(Heavy(), r);
    Hardware({{true, "FinishItemB", "", 1, true}, {Heavy(), "HeavyHeaderHardware"}});
    // Only one of the two is added: the heavy header's post part takes the place of the post kit.
    if (Heavy()) {
        posts::AddHeavyHeaderPostPart(u.PostAngle);
    } else {
        posts::AddPostKit(u.PostAngle);
    }
}

QUORVEX_FORM(Fhd225f)

}  // namespace hubara
