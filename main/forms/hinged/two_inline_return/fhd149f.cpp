// Fhd149f: a level inline and an inline on a buttress in the door line, and
// the return on a second buttress of its own, with step-over pieces between
// them and an angled return buttress; the two inlines can be one notched
// glass when the door stands on the return's side.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes the three fixed glasses beside the door, draws them in plan and writes the cut sheet. The
// base form gets a table of boxes and options, and the overrides read the shared unit state and
// the frame's choices, so the sizes, the plan and the parts follow the same entries. Notched() is
// the main switch: it merges the two inlines into one glass and changes the sizing, plan, strips,
// glass lines and hardware, so an edit to one of these branches usually needs a match in the
// others. CutList picks one post row, hands it to its helpers and fixes the order of the sheet by
// the order of its calls.
class Fhd149f : public StandardTwoInlineReturnForm {
  public:
    Fhd149f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // Both helpers take the row CutList chose, not the unit's post angle, because the finish can
    // change which row is cut.
    void InlineLines(const posts::PostRow& row) const;
    void ReturnLines(const posts::PostRow& row) const;
    void PanelGlassLines() const;
};

// Controls are tied together by name only. A name in entryOrder or loadDefaults that is spelled
// differently from its control still compiles.
Fhd149f::Fhd149f()
    : StandardTwoInlineReturnForm(
          "Fhd149f",
          {.boxes = {{"txtInline", 1, "Level Inline"},
                     {"txtInline2", 2, "Buttress Inline"},
                     {"txtReturn1", 3}},
           .rises = {{"txtRise", 0, "Inline Rise"}, {"txtRise2", 0, "Return Rise"}},
           .entryOrder = {"txtInline", "txtInline2", "txtRise", "txtReturn1", "txtRise2"},
           .doorLocations = {"Left", "Right"},
           .locationCaption = "Return Location",
           .doorSetsPanel = true,
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
           .No116 = true,
           .PolyStrike = true,
           .stepBoxFamily = true,
           .adjAngledAnyFinish = true,
           .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
           .plumbs = {{"lblPlm1", {}, "Inline Wall"},
                      {"lblPlm2", {}, "Return Wall"},
                      {"lblPlm3", {}, "Buttress Face"}},
           .NotchCount = 1,
           .ButtressCount = 1,
           .doorWidthChains = true}) {
    WireButtGlazing(options.ckButtGlz);
    // The notched glass only with the door on the return's side.
    auto sides = [this] {
        // The box is cleared before it is disabled, so a notch chosen earlier cannot stay set
        // where the user can no longer untick it.
        const bool same = Unit().ReturnSide == Unit().DoorLocation;
        if (!same) options.NOTCHED.SetValue(forms::vbUnchecked);
        options.NOTCHED.SetEnabled(same);
    };
    // Moving either the door or the return can make or break the match, so both events run the
    // same check.
    frame.doorThen = sides;
    frame.sideThen = sides;
}

std::string Fhd149f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D149", {u.ReturnSide, u.DoorLocation, u.HingeSide}, true);
}

void Fhd149f::SizePanels() {
    UnitState& u = Unit();
    const double deduction = SC::ButtressPanelHeightDeduction();
    u.PanelUnits = 2;
    // The level inline hangs on no rise, so only its width gates it. An inline of 12 gives 10 7/8,
    // or 10 9/16 when the frame is angled.
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - kInlineDeduction - (frame.Angled() ? 0.3125 : 0),
                  LevelHeight(), false);
    // A glass on a buttress loses its own rise from the height: 76 high on a rise of 6 gives 68
    // 15/16.
    SetPanelGlass(2, u.Inline2 > 1 && SizedOnRise(u.Rise1), u.Inline2 - kInlineDeduction,
                  u.UnitHeight - u.Rise1 - deduction, false);
    // The return uses the second rise, so its height can differ from the buttress inline's: 76 on
    // a rise of 4 gives 70 15/16. An angled frame adds 3/16 to the width, so a return of 30 goes
    // from 29 1/16 to 29 1/4.
    SetPanelGlass(3, u.Return1 > 1 && SizedOnRise(u.Rise2),
                  u.Return1 - kReturnDeduction + (frame.Angled() ? 0.1875 : 0),
                  u.UnitHeight - u.Rise2 - deduction, false);
    if (!Notched()) return;
    // The two inlines now count as one unit. The count is set to 2 at the top of each run, so
    // clearing the notch restores it.
    u.PanelUnits = 1;
    ShowNotched(1, 2, true);
}

// The door strikes against the notched glass.
bool Fhd149f::PolyStrikeCondition() const {
    return Unit().ReturnSide == Unit().DoorLocation && Notched();
}

void Fhd149f::AddPanelElements() {
    const double height = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int away = SC::ReturnSideIndexReversed(), side = SC::ReturnSideIndex();
    if (Notched()) {
        // One element stands for both inlines: the level inline is its width and the buttress
        // inline its step.
        plan::Add({.kind = "Nch Inline",
                   .width = plan::Value(plan::kInline),
                   .height = height,
                   .rise = rise,
                   .step = plan::Value(plan::kInline2),
                   .direction = away});
    } else {
        plan::Add({.kind = "Lev Inline",
                   .width = plan::Value(plan::kInline),
                   .height = height,
                   .direction = SC::OtherSideIndex()});
        plan::Add({.kind = "But Inline",
                   .width = plan::Value(plan::kInline2),
                   .rise = rise,
                   .direction = away});
    }
    // The return's buttress rise stands on its first element.
    double rise2 = plan::Value(plan::kRise2);
    // Taken before the loop, which sets rise2 to zero. The step-over pieces and the return all
    // need the height above the buttress.
    const double above = height - rise2;
    // The exchange gives the rise to the first piece and zero to the rest. With one piece the
    // return below gets 0; with no pieces the loop is skipped and the return carries the rise
    // itself.
    for (int i = 0; i < frame.StepOver(); ++i)
        plan::Add({.kind = "But Inline",
                   .width = 1,
                   .height = above,
                   .rise = std::exchange(rise2, 0.0),
                   .direction = side});
    plan::Add({.kind = "But Return",
               .width = plan::Value(plan::kReturn1),
               .height = above,
               .rise = rise2,
               .direction = side,
               .angle = frame.On90() ? 90 : 45});
}

void Fhd149f::LayoutNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" Seat Sloped:", u.Slope1},
                       {" Rtn Sloped:", u.Slope2},
                       {" Seat Wall Out:", u.Plumb1},
                       {" Rtn Wall Out:", u.Plumb2},
                       {" Butt Out:", u.Plumb3}});
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // Matching notes print in table order. The two angled notes exclude each other through
    // AngledButtress.
    const std::pair<bool, const char*> notes[] = {
        {frame.Angled() && !u.AngledButtress, " Angled Buttress-   "},
        {frame.Angled() && u.AngledButtress, " Reverse Angled Buttress-   "},
        {Notched(), " Notched Panel-   "},
        {HeavyHeader(), " Heavy Header-   "},
        {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
        {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
        {u.No116, " No 116 option  "}};
    for (const auto& [set, text] : notes) {
        if (set) SC::AddCutSheetText(text, false);
    }
    SC::AddCutSheetLine(" Buttress Stepover:" + std::to_string(frame.StepOver()) + "\"");
    NonStandardThresholdNote();
    if (u.AngledButtress) cl::AddReverseButtressLines(false);
}

void Fhd149f::CutList() {
    const UnitState& u = Unit();
    // Matte Black cuts the 135 post square, as the adjustable one.
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    SC::AddExtrusionHeader();
    cl::AddHeavyHeaderInsert(HeavyHeader());
    // The front threshold stops at the buttress: a door of 24 and a level inline of 12 make 36.
    // The buttress inline gets its own strip in InlineLines.
    FrontThreshold(u.DoorWidth + u.Inline1);
    // Only the front header grows by the step-over. An opening of 46 with one piece at the 90 post
    // is cut 53 5/8, and a return of 30 is cut 36 5/8.
    HeaderLines({posts::Header(row, u.Opening + frame.StepOver(), true),
                 posts::Header(row, u.Return1, true)},
                row.mitered ? row.headerCut : "SQ Cut");
    InlineLines(row);
    HingedPrices().StrikeParts();
    ReturnLines(row);
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems();
    PostHardware(1, false);
    if (Notched()) cl::AddPanelHardware({{"NotchedPanel", 3}, {"ButtGlazeClip", 1}});
}

void Fhd149f::InlineLines(const posts::PostRow& row) const {
    const UnitState& u = Unit();
    // A height of 76 on a rise of 6 leaves 69 3/8. The seat slope comes off the wall jamb alone;
    // the snap post keeps the full length.
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    if (Notched()) {
        const bool is135 = std::string_view(row.key) == "135";
        // Three mitered strips follow the notch: down the wall, along the buttress and down the
        // step. An inline of 10 and a rise of 6 give 10 7/8 and 6 1/4 before the threshold
        // adjustment.
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope1, "Miter type 'C'"},
                         {1, "WallJamb", "", is135 ? "T-HOLD   " : "T-HOLD", u.Inline2 + 0.875,
                          "Miter type 'B'"},
                         {1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
                          "Miter type 'A'"}});
        return;
    }
    cl::AddPartRows(
        {{1, "WallJamb", "", "WALL JAMB", seat - u.Slope1},
         {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
         {1, "SnapPost", "", "SNAP POST", seat},
         {1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust}});
}

// The post on the return's buttress, after the step-over pieces; the
// angled buttress takes the adjustable parts instead.
void Fhd149f::ReturnLines(const posts::PostRow& row) const {
    const UnitState& u = Unit();
    const double seat = u.UnitHeight - u.Rise2 - 0.625;
    if (std::string_view(row.key) != "90" && frame.Angled()) {
        SC::AddAdjustableParts(u.Rise2);
    } else {
        cl::AddPartRows(
            {{1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust}});
        SC::AddSnapPost(std::to_string(frame.StepOver()), u.Rise2);
        posts::AddSnapPost(row, u.Qty, seat);
    }
    // The notch changes the return's strips too. They are mitered, and a return of 30 takes a 29
    // 1/8 T-hold instead of a 29 1/2 butt T-hold.
    if (Notched()) {
        cl::AddPartRows({{1, "WallJamb", "", "T-HOLD", u.Return1 - 0.875, "Miter type 'C'"},
                         {1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, "Miter type 'C'"}});
    } else {
        cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.5},
                         {1, "WallJamb", "", "WALL JAMB", seat - u.Slope2}});
    }
}

void Fhd149f::PanelGlassLines() const {
    const UnitState& u = Unit();
    if (Notched()) {
        // This stands in for glasses 1 and 2 together, so neither is listed again.
        InlineNotchedGlass();
    } else {
        cl::AddGlassLine({.glass = 1});
        // The buttress inline takes the seat slope and the inline wall's plumb, on the side
        // opposite the return. The return glass below uses the second pair.
        cl::AddGlassLine(cl::SeatGlass(2, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    }
    cl::AddGlassLine(cl::SeatGlass(3, u.ReturnSide, u.Slope2, u.Plumb2));
}

QUORVEX_FORM(Fhd149f)

}  // namespace hubara
