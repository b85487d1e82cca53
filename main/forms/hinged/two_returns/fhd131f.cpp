// Fhd131f: two returns and an inline panel on a buttress, the full-height
// return and the buttress panel made as one notched lite when "N&otched
// Panel" is ticked.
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

// Sizes, draws and lists a door unit with two returns and an inline panel standing on a buttress.
// Glass 1 and 2 are the returns and 3 is the buttress panel; when notched, 2 and 3 become one
// lite, and sizing, plan and cut list each branch on that. The door location decides whether the
// door stands between the returns or at the wall, which governs butt glazing, the second plumb and
// the order of the headers. The callback on the door location sets the control states that
// AfterSizes later reads.
class Fhd131f : public NotchedReturnsForm {
  public:
    Fhd131f();
    std::string LayoutKey() const override;

    blocks::ReturnPanel return1{*this, 1, 1};
    blocks::ReturnPanel return2{*this, 2, 2};
    // The last number is the panel's glass number, the same one used by AddPanel, SetPanelGlass
    // and ShowNotched; the returns above take 1 and 2.
    blocks::InlinePanel inline1{*this, 1, 3};
    blocks::RiseEntry rise{*this, 1};
    blocks::PanelGlassList glass{*this};
    posts::DoorLocationOptions doorLocation{*this};
    posts::ReturnSideOptions returnSide{*this, "Buttress Location"};
    posts::PostChoice post{*this, false};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb"};
    blocks::PickerLabel lblWall2{*this, names::lblWall2, "Wall"};
    blocks::PickerLabel lblPlm2{*this, names::lblPlm2, "Plumb"};
    blocks::PickerLabel lblPlm3{*this, names::lblPlm3, "Plumb"};
    blocks::TowelBarLabel lblTB1{*this, 1, "Add Return Towel Bar"};
    returns::ButtressOptions buttress{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void AfterSizes() override;
    double ButtGlazedEdge() const override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd131f::Fhd131f()
    : NotchedReturnsForm("Fhd131f", "Lumora Hinge Fhd131",
                         {.loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
                          .levels = {{"lblLev1", "Seat Slope"}},
                          .NotchCount = 1}) {
    // The member controls are built before this body runs, so they can be bound here. Each panel
    // is tied to the state field it fills and to its glass number.
    AddPanel(return1, &UnitState::Return1, 1);
    AddPanel(return2, &UnitState::Return2, 2);
    AddPanel(inline1, &UnitState::Inline1, 3);
    AddCheckedRise(rise, &UnitState::Rise1);
    // Between the returns the door leaves no butt-glazed edge and the wall
    // beyond return 2 its plumb.
    doorLocation.then = [this] {
        // Butt glazing joins the two returns directly, which cannot be done with the door between
        // them. The tick is therefore cleared as well as disabled, and Plumb2 is zeroed when its
        // label is switched off, so no hidden choice reaches the cut list.
        const bool center = Unit().DoorLocation == "Center";
        forms::CheckBox& butt = buttress.options.ckButtGlz;
        if (center) butt.SetValue(forms::vbUnchecked);
        butt.SetEnabled(!center);
        lblPlm2.Label.SetEnabled(center);
        if (!center) Unit().Plumb2 = 0;
    };
    // Wired to the same check box that the callback above clears and disables.
    WireButtGlazing(buttress.options.ckButtGlz);
}

void Fhd131f::SizePanels() {
    UnitState& u = Unit();
    // Set on each pass because the notched branch below puts it to 0; without this the 0 would
    // remain after the tick is removed.
    u.PanelUnits = 1;
    // Where the returns meet glass to glass, each one grows by 0.5 into the space of the post.
    const double butt = Ticked(names::ckButtGlz) ? 0.5 : 0;
    const double full = LevelHeight();
    SetPanelGlass(1, u.Return1 > 1, u.Return1 - kReturnDeduction + butt, full, false);
    SetPanelGlass(2, u.Return2 > 1, u.Return2 - kReturnDeduction + butt, full, false);
    // The buttress panel needs its rise as well as its width, since its height is what remains
    // above the buttress.
    SetPanelGlass(3, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  ButtressHeight(u.Rise1), false);
    if (Notched()) {
        u.PanelUnits = 0;
        // Comes after the three sizes are set, as it shows panels 2 and 3 as one notched glass.
        ShowNotched(2, 3, true);
    }
}

void Fhd131f::AfterSizes() {
    // The label's enabled state, set by the door location callback, serves as the flag here, so
    // the plumb and its wall caption appear and vanish together.
    const bool wall = lblPlm2.Label.Enabled();
    lblPlm2.Label.SetVisible(wall);
    lblWall2.Label.SetVisible(wall);
}

// The two returns are the lites that meet, and both have the full level height, so one height is
// doubled: 76 gives 152.
double Fhd131f::ButtGlazedEdge() const { return 2 * GlassHeight(1); }

void Fhd131f::SqFtGlass() {
    NotchedReturnsForm::SqFtGlass();
    // The notch is counted only for KD panel glass, after the base has done its own measuring.
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = 1;
}

void Fhd131f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const bool wall = u.DoorLocation == "Wall";
    // With the door at the wall the returns adjoin, so return 1 faces the same way as the other
    // panels. With the door between them it is turned round.
    const int side = SC::ReturnSideIndex(), angle = wall ? 90 : 45;
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0,
                  wall ? side : SC::ReturnSideIndexReversed(), 45},
                 1, u.TowelBar1);
    if (Notched()) {
        // The notched panel covers return 2 and the buttress inline, whose width becomes the step.
        // The early return keeps the two separate panels from being drawn over it.
        AddPlanPanel({"Nch Return", plan::Value(plan::kReturn2), h, rise,
                      plan::Value(plan::kInline), side, angle});
        return;
    }
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, side, angle});
    // The buttress panel is drawn only above the rise: a height of 76 and a rise of 20 leave 56.
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise, rise, 0, side, angle});
}

void Fhd131f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" Seat Wall Out:", u.Plumb1},
                             {" Wall Out:", u.Plumb2},
                             {" Butt Out:", u.Plumb3}});
    if (u.TowelBar1 > 0) SC::AddCutSheetLine(lblTB1.Label.Caption());
    // Kept in a local because the option list holds only a pointer to its text, which must stay
    // valid during the call.
    const std::string post = " Post:" + u.PostAngle;
    OptionNotes({{true, post.c_str()},
                 {Notched(), " Notched Panel-   "},
                 {u.ButtGlazed, "Butt Glazed-   "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string Fhd131f::LayoutKey() const {
    const UnitState& u = Unit();
    // The parentheses are needed, since + binds tighter than the conditional. A door location
    // other than "Wall" gives "C".
    return LayoutKeyOf("D131" + SideLetter(u.ReturnSide) + (u.DoorLocation == "Wall" ? "W" : "C"),
                       {u.HingeSide});
}

void Fhd131f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const posts::PostRow& row = returns::CutRow135(u.PostAngle, false);
    const bool square = !row.mitered;
    // Between two posts the door's header and threshold take 1/8 more; at
    // the wall the door takes the wall end's allowance, return 1 the
    // corner's.
    const double door = square ? 0 : 0.125;
    const std::string header = BeginExtrusions(q);
    const std::string& side = u.ReturnSide;
    const std::string other = SC::OppositeReturnSide();
    const double w = u.DoorWidth, r1 = u.Return1, r2 = u.Return2;
    const bool threshold = u.ThresholdKind == names::kThold119;
    // Only a mitered post needs the wall order, where the door is an end run and return 1 lies
    // between two corners. Square posts use the other branch wherever the door stands.
    if (u.DoorLocation == "Wall" && !square) {
        Headers(header, row, {{w, true, {}, door}, {r1, false}, {r2 + u.Inline1, true}});
        if (threshold)
            Thresholds(row, {{w, true, side, door}, {r1, false}, {r2, true, other}}, false);
    } else {
        // The last header runs on over return 2 and the buttress inline, while the threshold stops
        // at return 2 because the inline stands on the buttress. With 30 and 12 the header run is
        // 42 and the threshold run 30.
        Headers(header, row, {{r1, true}, {w, false, {}, door}, {r2 + u.Inline1, true}});
        if (threshold)
            Thresholds(row, {{r1, true, side}, {w, false, {}, door}, {r2, true, other}}, false);
    }
    // Only the two returns get strips here; the panel on the buttress has its parts from
    // ButtressLines.
    if (!threshold) BottomChannels({r1 - 0.5, r2 - 0.5});
    ButtressLines(0.875);
    // The butt-glazed joint between the returns replaces one post, so three units take three posts
    // instead of six.
    const int posts = (u.ButtGlazed ? 1 : 2) * q;
    posts::AddPost(row, posts, jamb);
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
    TowelBarLines();
    cut_list::AddDoorSections();
    const bool bg = u.ButtGlazed;
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
        {.glass = 1, .side = SC::OppositeReturnSide(), .plumb = u.Plumb2, .towelBar = u.TowelBar1},
        bg, 2));
    if (Notched()) {
        // The width repeats the sum SizePanels uses for glass 2, so a change to the deduction or
        // the 0.5 must be made in both. Butt glazing also drops the upright count from 4 to 2, as
        // for the plain lite below.
        NotchedGlass(u.Return2, bg ? 2 : 4, true, u.Return2 - kReturnDeduction + (bg ? 0.5 : 0),
                     bg);
    } else {
        cut_list::AddGlassLine({.glass = 2,
                                .up = bg ? 2 : 4,
                                .drawn = bg,
                                .side = SC::OppositeReturnSide(),
                                .polish = 3});
        // Only the separate buttress lite takes the seat slope and the seat's wall plumb.
        cut_list::AddGlassLine(cut_list::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
    }
    // The bead's length covers the three fixed panels and leaves out the door: 12 + 30 + 30 gives
    // 72.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(1, 2);
    // Added after the common hardware, and only when return 2 and the buttress panel are one lite.
    if (Notched()) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), 2);
}

QUORVEX_FORM(Fhd131f)

}  // namespace hubara
