// Fhd132f: two returns and an inline panel on a buttress, notched or not.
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
using forms::Label;
using posts::PostRow;

// Turns the entries for a door with an inline panel and two returns into glass sizes, a plan
// drawing and a cut sheet. The controls and the steps share the state returned by Unit(); glass 1
// is the inline panel, 2 the first return and 3 the second, and that numbering has to match across
// wiring, sizing and cut list. Rise1 belongs to the inline panel and Rise2 to the second return,
// while the first return is level. Notched() switches the sizing, plan and cut list to treat the
// inline panel and first return as one lite.
class Fhd132f : public NotchedReturnsForm {
  public:
    Fhd132f();
    std::string LayoutKey() const override;
    void SqFtGlass() override;

    blocks::InlinePanel inline1{*this, 1, 1};
    blocks::ReturnPanel return1{*this, 1, 2};
    blocks::ReturnPanel return2{*this, 2, 3};
    blocks::RiseEntry rise1{*this, 1};
    blocks::RiseEntry rise2{*this, 2};
    blocks::PanelGlassList glass{*this};
    posts::ReturnSideOptions returnSide{*this, "Lev Return Loc"};
    posts::PostChoice post{*this, false};
    forms::Label& steplabel = Add<forms::Label>("steplabel", {.caption = "Buttress step over"});
    blocks::StepBox step{*this};
    returns::SeatConditions seat{*this};
    blocks::PickerLabel lblPlm2{*this, names::lblPlm2, "Plumb"};
    blocks::PickerLabel lblPlm3{*this, names::lblPlm3, "Plumb"};
    returns::ButtressOptions buttress{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd132f::Fhd132f()
    : NotchedReturnsForm("Fhd132f", "Lumora Hinge Fhd132",
                         {.loadDefaults = {"optRtnLeft", "optHngLeft"},
                          .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                          .NotchCount = 1}) {
    // Each rise is checked after the return that its buttress carries.
    AddPanel(inline1, &UnitState::Inline1, 1);
    // The last argument is the glass number that SizePanels and CutList use for the same panel, so
    // renumbering here means renumbering there.
    AddPanel(return1, &UnitState::Return1, 2);
    AddCheckedRise(rise1, &UnitState::Rise1);
    AddPanel(return2, &UnitState::Return2, 3);
    AddCheckedRise(rise2, &UnitState::Rise2);
    // A post choice takes the step-over pieces away.
    for (forms::OptionButton* o : {&post.optPost135, &post.optPostAdj}) {
        // The capture copies the handler already on the button, so the earlier behaviour still
        // runs before the step box is cleared. Calling o->Click inside the lambda instead would
        // make it call itself without end.
        o->Click = [this, chosen = o->Click] {
            chosen();
            step.Stepbox.SetText("0");
        };
    }
    // The box is there to be read by the unit file; it sets nothing here.
    buttress.options.ckButtGlz.Click = [] {};
    // The step-over changes the number of plan pieces and which piece carries rise 2, so the form
    // is displayed again.
    step.Stepbox.Click = [this] { Display(); };
}

// The two panels on the buttress lose their own rise and the buttress deduction from the height;
// return 1 takes the level height. With a unit height of 80 and Rise1 of 20, glass 1 is 60 less
// the deduction.
void Fhd132f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const double d = SC::ButtressPanelHeightDeduction();
    // The condition needs an entry above 1 as well as a rise that SizedOnRise accepts, so a blank
    // or token width does not count as a panel.
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  u.UnitHeight - u.Rise1 - d, false);
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction, LevelHeight(), false);
    SetPanelGlass(3, u.Return2 > 1 && SizedOnRise(u.Rise2), u.Return2 - kReturnDeduction,
                  u.UnitHeight - u.Rise2 - d, false);
    // This replaces the count of 2 set at the top, because the notched lite joins two panels into
    // one.
    if (Notched()) {
        u.PanelUnits = 1;
        ShowNotched(2, 1, true);
    }
}

void Fhd132f::SqFtGlass() {
    // Its own counting stands in place of the family's, so the family's is passed over.
    HingedForm::SqFtGlass();  // NOLINT(bugprone-parent-virtual-call)
    // This runs after the base count, so the 1 is the value that remains for a notched KD unit;
    // otherwise the base's result stands.
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = 1;
}

void Fhd132f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise1 = plan::Value(plan::kRise1);
    const double rise2 = plan::Value(plan::kRise2);
    const int side = SC::ReturnSideIndex(), reversed = SC::ReturnSideIndexReversed();
    // One element carries the return width, the rise and the inline width together, in place of
    // the separate return and inline elements below.
    if (Notched()) {
        AddPlanPanel({"Nch Return", plan::Value(plan::kReturn1), h, rise1,
                      plan::Value(plan::kInline), side, 45});
    } else {
        AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45});
        AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise1, rise1, 0, side, 45});
    }
    // The cast drops a fraction, so 2.5 draws two pieces. Zero or less draws none.
    const int steps = static_cast<int>(basic::Val(step.Stepbox.Text()));
    // Rise 2 is given once, to the first piece in the run. With 3 steps the pieces get rise2, 0
    // and 0, and the return after them gets 0; with no steps the return itself carries rise2.
    for (int i = 0; i < steps; ++i)
        AddPlanPanel({"But Inline", 1, h - rise2, i == 0 ? rise2 : 0, 0, reversed});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise2, steps == 0 ? rise2 : 0, 0,
                  reversed, 45});
}

void Fhd132f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" Return Sloped:", u.Slope2},
                             {" Seat Wall Out:", u.Plumb1},
                             {" Rtn Wall Out:", u.Plumb2},
                             {" Butt Out:", u.Plumb3}});
    // The rows are written in this order, and the threshold rows exclude each other because
    // ThresholdKind holds one value.
    const std::pair<bool, const char*> notes[] = {
        {Notched(), " Notched Panel-   "},
        {Ticked(names::optHH), " Heavy Header-   "},
        {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
        {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
        {u.No116, " No 116 option  "}};
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    for (const auto& [set, text] : notes) {
        if (set) SC::AddCutSheetText(text, false);
    }
    SC::AddCutSheetLine(" Buttress Stepover:" + step.Stepbox.Text() + "\"");
    NonStandardThresholdNote();
}

// Only the two sides choose the layout, so notched and plain units share a key.
std::string Fhd132f::LayoutKey() const {
    return LayoutKeyOf("D132", {Unit().ReturnSide, Unit().HingeSide});
}

void Fhd132f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const double steps = basic::Val(step.Stepbox.Text());
    const posts::PostRow& row = returns::CutRow135(u.PostAngle, true);
    const bool square = !row.mitered;
    // The inline panel and return 1 share one header piece, and the step-over lengthens the
    // door's. Return 1 of 30, inline 12, door 28, steps 2 and return 2 of 36 give 42, 30 and 36.
    Headers(BeginExtrusions(q), row,
            {{u.Return1 + u.Inline1, true}, {u.DoorWidth + steps, false}, {u.Return2, true}});
    // Return 2 is in neither branch, because its sill piece lies on the buttress and is cut
    // further down.
    if (u.ThresholdKind == names::kThold119) {
        Thresholds(row,
                   {{u.DoorWidth, true, u.ReturnSide}, {u.Return1, true, SC::OppositeReturnSide()}},
                   false);
    } else {
        BottomChannels({u.Return1 - 0.5});
    }
    ButtressLines(0.8125);
    if (square) {
        SC::AddPostParts(q, true, 0);
    } else {
        posts::AddPost(row, q, jamb);
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
    SC::AddSnapPost(step.Stepbox.Text(), u.Rise2);
    // This is the height left above the second buttress: 80 with a rise of 20 gives 59.375. The
    // snap post uses it whole, and the wall jamb below also loses Slope2.
    const double onButtress = u.UnitHeight - u.Rise2 - 0.625;
    posts::AddSnapPost(row, q, onButtress);
    // With the notched lite, return 2 sits on a T-hold cut from the wall
    // jamb, and it and its jamb are mitered 'C'.
    const std::string miter = Notched() ? "miter type 'C'" : "";
    if (Notched()) {
        cut_list::AddPart(q, "WallJamb", "", "T-HOLD", u.Return2 - 0.875, miter);
    } else {
        cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.5);
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", onButtress - u.Slope2, miter);
    cut_list::AddDoorSections();
    if (Notched()) {
        // This call covers glass 1 and 2 together, so neither gets a line of its own; glass 3
        // follows in both cases.
        NotchedGlass(u.Return1, 4, false, u.Return1 - kReturnDeduction, false);
    } else {
        cut_list::AddGlassLine(cut_list::SeatGlass(1, u.ReturnSide, u.Slope1, u.Plumb1));
        cut_list::AddGlassLine({.glass = 2, .side = {}});
    }
    cut_list::AddGlassLine(cut_list::SeatGlass(3, SC::OppositeReturnSide(), u.Slope2, u.Plumb2));
    // The door takes no header bead, so its width is left out of the sum.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    // The second kit comes first without the heavy header.
    const bool heavy = Ticked(names::optHH);
    // Exactly one PostHardware call runs. The heavy header passes 0 and comes before the second
    // kit; otherwise 1 is passed after it.
    if (heavy) PostHardware(0, 0);
    posts::AddSecondPostKit(u.PostAngle, 1);
    if (!heavy) PostHardware(0, 1);
    if (Notched()) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), 2);
}

QUORVEX_FORM(Fhd132f)

}  // namespace hubara
