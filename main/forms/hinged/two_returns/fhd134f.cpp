// Fhd134f: a door with two consecutive returns on one buttress, with an
// optional step-over and an angled buttress face.
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_model.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/hardware.h"
#include "main/pricing/option_pickers.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using cut_list::GlassLine;
using posts::PostRow;

namespace {

// The angled buttress's face takes 5/16 off the door.
constexpr double kAngledDoor = 0.3125;

}  // namespace

// Sizes, draws and lists the parts for a door followed by two returns that share one buttress and
// one rise. The entries land in the state returned by Unit(), SizePanels derives glass 1 and 2
// from it, and the plan, notes and cut list are built from the same choices. The post choice also
// owns the step-over and the angled face, so Angled() is asked wherever the face changes a size or
// a part. Butt glazing widens both lites and replaces the sill parts and the post between the
// returns.
class Fhd134f : public TwoReturnsForm {
  public:
    Fhd134f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::ReturnPanel return1{*this, 1, 1};
    blocks::ReturnPanel return2{*this, 2, 2};
    blocks::RiseEntry rise{*this, 1};
    blocks::PanelGlassList glass{*this};
    posts::ReturnSideOptions returnSide{*this};
    // No 90 post; the angled buttress and the step box follow the post.
    posts::ButtressPostChoice post{*this, true, nullptr, false};
    returns::SeatConditions seat{*this};
    returns::ButtressOptions buttress{*this};
    blocks::UnitResults results{*this};

  protected:
    double DoorNarrowing() const override;
    void SizePanels() override;
    double ButtGlazedEdge() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    bool Angled() const { return post.Angled(); }
};

Fhd134f::Fhd134f()
    : TwoReturnsForm("Fhd134f", "Lumora Hinge Fhd134",
                     {.loadDefaults = {"optRtnLeft", "optHngLeft"}, .ButtressCount = 1}) {
    AddPanel(return1, &UnitState::Return1, 1);
    AddPanel(return2, &UnitState::Return2, 2);
    // One rise serves both returns, so both panels depend on it in SizePanels.
    AddCheckedRise(rise, &UnitState::Rise1);
    WireButtGlazing(buttress.options.ckButtGlz);
    // "N&otched Panel" only matters to the notch adder; nothing here reads it.
    buttress.options.NOTCHED.Click = [] {};
}

// Angled() is true for the plain and the reverse angled face alike, so both narrow the door by
// 0.3125; other posts leave it alone.
double Fhd134f::DoorNarrowing() const { return Angled() ? kAngledDoor : 0; }

void Fhd134f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const bool bg = u.ButtGlazed;
    // The allowance is 0 without butt glazing, 0.3125 on a 90 post and 0.5 on the rest. A glazed
    // return 1 of 30 on an angled post becomes 30 + 0.5 + 0.1875, less the return deduction;
    // return 2 never gets the 0.1875.
    const double butt = bg ? (u.PostAngle == "90" ? 0.3125 : 0.5) : 0;
    const bool seated = SizedOnRise(u.Rise1);
    const double h = ButtressHeight(u.Rise1);
    SetPanelGlass(1, u.Return1 > 0 && seated,
                  u.Return1 - kReturnDeduction + butt + (Angled() ? 0.1875 : 0), h, bg);
    // Return 2 starts where the first return's seat slope ends, so its glass is shorter by Slope1.
    // A height of 58 with a slope of 0.25 leaves 57.75. CutList takes the same slope off the last
    // jamb.
    SetPanelGlass(2, u.Return2 > 0 && seated, u.Return2 - kReturnDeduction + butt, h - u.Slope1,
                  bg);
}

// Each return polishes one edge at their shared corner. Both are counted at glass 1's height, so a
// height of 58 gives 116.
double Fhd134f::ButtGlazedEdge() const { return 2 * GlassHeight(1); }

void Fhd134f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight) - plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    const int steps = post.StepOver();
    // This variable is emptied by the first call to next(), so the order of the statements below
    // decides which element is lifted.
    double rise = plan::Value(plan::kRise1);
    // Only the first element carries the rise.
    auto next = [&rise] { return std::exchange(rise, 0.0); };
    // With 2 steps the first step takes the rise and everything after it gets 0. With no steps the
    // loop is skipped and return 1 takes it.
    for (int i = 0; i < steps; ++i) AddPlanPanel({"But Inline", 1, h, next(), 0, side});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h, next(), 0, side, 45});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h, next(), 0, side, 90});
}

void Fhd134f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" 1st Rtn Seat Slope:", u.Slope1},
                             {" 2nd Rtn Seat Slope:", u.Slope2},
                             {" Wall Out:", u.Plumb1}});
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // The first two rows cannot both be set: AngledButtress tells the reverse face from the plain
    // one once Angled() holds.
    const std::pair<bool, const char*> notes[] = {
        {Angled() && !u.AngledButtress, " Angled Buttress-   "},
        {Angled() && u.AngledButtress, " Reverse Angled Buttress-   "},
        {u.ButtGlazed, " Butt Glazed-   "},
        {Ticked(names::optHH), " Heavy Header-   "},
        {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
        {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
        {u.No116, " No 116 option  "}};
    for (const auto& [set, text] : notes) {
        if (set) SC::AddCutSheetText(text, false);
    }
    SC::AddCutSheetLine(" Buttress Stepover:" + post.steps.Stepbox.Text() + "\"");
    NonStandardThresholdNote();
    if (u.AngledButtress) {
        SC::AddCutSheetLine(
            "This angled buttress option need to be discussed with customer service, ");
        SC::AddCutSheetLine("there are multiple ways to address the installation");
    }
}

std::string Fhd134f::LayoutKey() const {
    return LayoutKeyOf("D134", {Unit().ReturnSide, Unit().HingeSide});
}

void Fhd134f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    // This is the height above the buttress at the door end; the slopes are taken off as the parts
    // move toward the wall. With 80 and a rise of 20 it is 59.375; slopes of 0.25 and 0.125 then
    // give a post of 59.125 and a last jamb of 59.
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    const posts::PostRow& row = returns::CutRow135(u.PostAngle, true);
    const bool square = !row.mitered;
    const std::string header = BeginExtrusions(q);
    // The threshold spans the door alone, since both returns stand on the buttress. Kinds other
    // than 119 and 124 write no threshold part.
    if (u.ThresholdKind == names::kThold119)
        cut_list::AddPart(q, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(u.DoorWidth),
                          "SQ Cut");
    if (u.ThresholdKind == names::kThold124)
        cut_list::AddPart(q, "Threshold", "124", "T-HOLD", SC::AddThresholdExtra(u.DoorWidth));
    const double steps = post.StepOver();
    Headers(header, row, {{u.DoorWidth + steps, true}, {u.Return1, false}, {u.Return2, true}});
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
    // The adjustable parts take the place of the second wall jamb and both snap post calls.
    if (Angled()) {
        SC::AddAdjustableParts(u.Rise1);
    } else {
        cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
        SC::AddSnapPost(post.steps.Stepbox.Text(), u.Rise1);
        posts::AddSnapPost(row, q, seat);
    }
    // The butt glazed branch adds no post, because the glass edges meet directly. On a mitered row
    // the two T-holds are cut 22 1/2 on opposite ends, so together they make the 45 degree turn of
    // a 135 corner.
    if (u.ButtGlazed) {
        cut_list::AddPart(q, "WallJamb", "", "T-HOLD", u.Return1 + row.returnButtTHold,
                          square ? "" : "22 1/2 " + u.ReturnSide + " end");
        cut_list::AddPart(q, "WallJamb", "", "T-HOLD", u.Return2 + row.returnButtTHold,
                          square ? "" : "22 1/2 " + SC::OppositeReturnSide() + " end");
    } else {
        cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.625);
        posts::AddPost(row, q, seat - u.Slope1);
        cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625);
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", seat - u.Slope1 - u.Slope2);
    {
        // The door section is built on the door the glass was sized for.
        const auto door = NarrowedDoor();
        // The named local lives until the closing brace, so this call has to stay inside the
        // block; an unnamed temporary would be gone before it ran.
        cut_list::AddDoorSections();
    }
    const bool bg = u.ButtGlazed;
    // Butt glazing polishes both returns and counts their bead at 2.
    cut_list::AddGlassLine(cut_list::ButtressGlass(1, u.ReturnSide, u.Slope1, 0, bg, 3));
    // The wall condition Plumb1 goes to this lite and 0 to the first, because return 2 is the one
    // that reaches the wall.
    cut_list::AddGlassLine(cut_list::ButtressGlass(2, u.ReturnSide, u.Slope2, u.Plumb1, bg, 2));
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Return1 + u.Return2);
    HardwareStart(1);
    PostHardware(0, 1);
    if (bg) posts::AddButtGlazeParts(u.PostAngle);
}

QUORVEX_FORM(Fhd134f)

}  // namespace hubara
