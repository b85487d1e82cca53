// Fhd046f: a level inline panel and a panel on a buttress, or both made as
// one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

using two_inline::AddInline;
using two_inline::AddNotchedElement;
using two_inline::ButtressNotes;
using two_inline::IsWall;
using two_inline::Key046;

// Takes the widths, rise and options of a hinged door with two inline panels and turns them into
// glass sizes, plan elements, notes and cut rows. The NOTCHED tick, read through NotchedGlass,
// decides between two separate glasses and one notched piece; the sizing, plan, jamb and
// glass-line steps each branch on it. All steps share the state behind Unit(). The door-location
// step and FormEnabling reset values whose controls no longer apply, because the notes and cut
// rows read the state and not the controls.
class Fhd046f : public TwoInlineForm {
  public:
    Fhd046f();
    std::string LayoutKey() const override;
    void SqFtGlass() override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Level Panel", "Buttress Pnl"};
    blocks::ButtressBeside buttress{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    double ThresholdBase() const override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
    bool NotchedGlass() const override;
};

Fhd046f::Fhd046f()
    : TwoInlineForm("Fhd046f", "Lumora Hinge Fhd046",
                    {.loadDefaults = {"optHngLeft", "optPnlLeft", "optDrWall"},
                     .NotchCount = 1,
                     .doorWidthChains = true}) {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(buttress.rise, &UnitState::Rise1);
    // At the wall the level panel's wall is the door's; in the centre the
    // notched glass cannot be made.
    buttress.location.then = [this] {
        const bool wall = IsWall();
        if (wall) Unit().Plumb2 = 0;
        // The tick is cleared before the box is disabled; a disabled but ticked box would keep
        // NotchedGlass true with the door in the centre.
        if (!wall) options.NOTCHED.SetValue(forms::vbUnchecked);
        options.NOTCHED.SetEnabled(wall);
        inlines.lblPlm2.Label.SetEnabled(!wall);
    };
}

bool Fhd046f::NotchedGlass() const { return Ticked(names::NOTCHED); }

void Fhd046f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    // Both tags start blank on every pass, so the L and B marks of a notched glass do not outlive
    // its tick.
    inlines.panel1.Glass.Width.SetTag("");
    inlines.panel2.Glass.Width.SetTag("");
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - kInlineDeduction, LevelHeight());
    // The buttress glass needs a width and a usable rise; otherwise it is sized to 0. With height
    // 70 and rise 10 it comes to 58 15/16, against 68 11/16 for the level glass.
    SetPanelGlass(2, u.Inline2 > 0 && SizedOnRise(u.Rise1), u.Inline2 - kInlineDeduction,
                  ButtressHeight(u.Rise1));
    if (!NotchedGlass()) return;
    // One notched piece replaces the two panels, so the panel count set above is taken back to 0.
    u.PanelUnits = 0;
    ShowNotched(1, 2, true);
}

void Fhd046f::SetOpenings() {
    TwoInlineForm::SetOpenings();
    // Only the level run counts here: door 30 and level panel 20 give 50, while the buttress
    // panel's 15 is left out.
    Unit().LevelOpening = Unit().DoorWidth + Unit().Inline1;
}

void Fhd046f::SqFtGlass() {
    TwoInlineForm::SqFtGlass();
    if (CaptionOf(names::PnGlass1) == "KD" && NotchedGlass()) Unit().GlassNotchCount = 1;
}

void Fhd046f::FormEnabling() {
    UnitState& u = Unit();
    forms::Label& plumb3 = buttress.lblPlm3.Label;
    plumb3.SetEnabled(IsWall() && NotchedGlass());
    // Plumb3 goes into the notched drawing, so a value picked earlier is dropped once its label is
    // disabled.
    if (!plumb3.Enabled()) u.Plumb3 = 0;
    plumb3.SetVisible(plumb3.Enabled());
    // The location step sets this Enabled flag; here it only drives what is visible, so the two
    // must keep agreeing.
    const bool wallBeside = inlines.lblPlm2.Label.Enabled();
    buttress.lblWall2.SetVisible(wallBeside);
    inlines.lblPlm2.Label.SetVisible(wallBeside);
    // All four conditions must hold. Moving the hinges to the panel's side, for instance, both
    // disables the box and clears its tick.
    const bool poly =
        IsWall() && u.HingeSide != u.PanelSide && NotchedGlass() && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
}

void Fhd046f::AddPanelElements() {
    const UnitState& u = Unit();
    if (NotchedGlass()) {
        AddNotchedElement();
        return;
    }
    const auto& p = u.PlanCoordinates;
    // At the wall both panels lie on the same side of the door; in the centre the level panel
    // changes to the opposite side index.
    const int levelSide = IsWall() ? SC::OtherSideIndex() : SC::OtherSideIndexReversed();
    AddInline("Lev Inline", p[0], levelSide);
    AddInline("But Inline", p[1], SC::OtherSideIndex(), p[6]);
}

void Fhd046f::LayoutNotes() {
    const UnitState& u = Unit();
    ButtressNotes();
    OptionNotes({{NotchedGlass(), " Notched Panel- "},
                 {u.PolyStrike, " Poly Strike-  "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option "}});
    NonStandardThresholdNote();
}

// The buttress panel adds nothing here, as its own seat piece is cut from Inline2 in
// JambsAndPosts.
double Fhd046f::ThresholdBase() const { return Unit().DoorWidth + Unit().Inline1; }

std::vector<double> Fhd046f::LevelWidths() const { return {Unit().Inline1}; }

void Fhd046f::JambsAndPosts() {
    const UnitState& u = Unit();
    const double h = u.UnitHeight, r = u.Rise1, ja = u.ThresholdDoorAdjust;
    // Seat slope shortens the jamb standing on the buttress: height 70, rise 10 and no slope give
    // 59 3/8.
    const double seatJamb = h - r - 0.625 - u.Slope1;
    if (NotchedGlass()) {
        // Three mitred lengths follow the notch: down the wall, along the seat and down the
        // buttress face. With Inline2 15, rise 10 and no door adjustment the last two are 15 7/8
        // and 10 1/4.
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seatJamb, "miter type 'C'"},
                         {1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.875, "miter type 'B'"},
                         {1, "WallJamb", "", "WALL JAMB", r + 0.25 + ja, "miter type 'A'"}});
        // The strike parts print between the panel rows and the last jamb, which is why the rows
        // go out in two calls.
        HingedPrices().StrikeParts();
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - 1.25 + ja}});
        return;
    }
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seatJamb},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.875},
                     {1, "SnapPost", "", "SNAP POST", h - r - 0.625}});
    HingedPrices().StrikeParts();
    cl::AddPartRows({{2, "WallJamb", "", "WALL JAMB", h - 1.25 + ja}});
}

void Fhd046f::PanelGlassLines() {
    const UnitState& u = Unit();
    if (NotchedGlass()) {
        cl::AddNotchedDrawingLine(u.Inline1, u.Inline2, u.UnitHeight);
        const double ga = u.ThresholdPanelAdjust;
        // The drawing works from the entered widths, not from the sizes on the form. Rise 10 with
        // no adjustment gives a notch of 9 3/4, or 9 7/16 with No 116.
        AddNotchedLite({.wallSide = u.PanelSide,
                        .height = LevelHeight(),
                        .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                        .rise = u.Rise1 - 0.25 + ga - (u.No116 ? 0.3125 : 0),
                        .step = u.Inline2,
                        .seatLevel = -u.Slope1,
                        .wallPlumb = u.Plumb1,
                        .buttressPlumb = u.Plumb3,
                        .edgeWork = u.ButtGlazed ? 1.0f : 0.0f});
        return;
    }
    // A drawing is asked for only when Plumb2 is not 0, and the location step zeroes Plumb2 when
    // the door is at the wall.
    cl::AddGlassLine({.glass = 1,
                      .up = u.PolyStrike ? 2 : 4,
                      .drawn = u.Plumb2 != 0,
                      .side = SC::OppositeHand(),
                      .plumb = u.Plumb2});
    cl::AddGlassLine(cl::SeatGlass(2, u.PanelSide, u.Slope1, u.Plumb1));
}

std::string Fhd046f::LayoutKey() const { return Key046(); }

QUORVEX_FORM(Fhd046f)

}  // namespace hubara
