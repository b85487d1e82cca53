// Fhd048f: two inline panels on buttresses.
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

namespace cl = cut_list;

using two_inline::AddInline;

// Sizes and lists a door standing between two panels that each sit on a buttress. Index 1 is the
// left panel and index 2 the right, and the inline, rise, slope and plumb values keep that pairing
// through sizing, plan, notes and cut rows. The door alone is level, so the level opening and the
// threshold base are both just its width.
class Fhd048f : public TwoInlineForm {
  public:
    Fhd048f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Left Panel", "Right Panel"};
    blocks::RiseEntry rise1{*this, 1};
    blocks::RiseEntry rise2{*this, 2};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    double ThresholdBase() const override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
};

Fhd048f::Fhd048f()
    : TwoInlineForm("Fhd048f", "Lumora Hinge Fhd048", {.loadDefaults = {"optHngLeft"}}) {
    // Each rise is registered right after the panel it belongs to; Rise1 with Inline1, Rise2 with
    // Inline2.
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddCheckedRise(rise1, &UnitState::Rise1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(rise2, &UnitState::Rise2);
}

void Fhd048f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    // A panel without a width or a usable rise is sized to 0 by itself and leaves the other alone.
    // At height 70, rises of 10 and 8 give 58 15/16 and 60 15/16.
    SetPanelGlass(1, u.Inline1 > 0 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  ButtressHeight(u.Rise1));
    SetPanelGlass(2, u.Inline2 > 0 && SizedOnRise(u.Rise2), u.Inline2 - kInlineDeduction,
                  ButtressHeight(u.Rise2));
}

void Fhd048f::SetOpenings() {
    TwoInlineForm::SetOpenings();
    // Set after the shared step so that the door width alone stands as the level opening: 30,
    // although the full opening may be 65.
    Unit().LevelOpening = Unit().DoorWidth;
}

void Fhd048f::AddPanelElements() {
    const auto& p = Unit().PlanCoordinates;
    // Sides 1 and 2 are fixed, since neither panel moves with the hinges.
    AddInline("But Inline", p[0], 1, p[6]);
    AddInline("But Inline", p[1], 2, p[7]);
}

void Fhd048f::LayoutNotes() {
    const UnitState& u = Unit();
    // The plain Plumb1 and Plumb2 serve the left and right wall here, unlike the buttress forms,
    // where Plumb2 belongs to the level panel.
    cl::AddValueNotes({{" L Seat Sloped:", u.Slope1},
                       {" R Seat Sloped:", u.Slope2},
                       {" L Wall Out:", u.Plumb1},
                       {" R Wall Out:", u.Plumb2}});
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

double Fhd048f::ThresholdBase() const { return Unit().DoorWidth; }

// Neither panel stands on the level, so the list is empty.
std::vector<double> Fhd048f::LevelWidths() const { return {}; }

void Fhd048f::JambsAndPosts() {
    const UnitState& u = Unit();
    const double h = u.UnitHeight;
    // Rows run from the left wall to the right one, with the two door jambs in the middle. Slope
    // shortens the wall jamb but not the snap post beside the door: height 70, rise 8 and slope
    // 1/4 give 61 1/8 and 61 3/8. A negative slope lengthens the jamb.
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - u.Rise1 - 0.625 - u.Slope1},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.875},
                     {1, "SnapPost", "", "SNAP POST", h - u.Rise1 - 0.625},
                     {2, "WallJamb", "", "WALL JAMB", h - 1.25 + u.ThresholdDoorAdjust},
                     {1, "SnapPost", "", "SNAP POST", h - u.Rise2 - 0.625},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.875},
                     {1, "WallJamb", "", "WALL JAMB", h - u.Rise2 - 0.625 - u.Slope2}});
}

void Fhd048f::PanelGlassLines() {
    const UnitState& u = Unit();
    // Each seat glass takes the slope and plumb of its own side; crossing them would draw one
    // panel to the other's wall.
    cl::AddGlassLine(cl::SeatGlass(1, "Left", u.Slope1, u.Plumb1));
    cl::AddGlassLine(cl::SeatGlass(2, "Right", u.Slope2, u.Plumb2));
}

// Any hinge side other than "Left", an empty one included, gives the right-hand key.
std::string Fhd048f::LayoutKey() const { return Unit().HingeSide == "Left" ? "D048L" : "D048R"; }

QUORVEX_FORM(Fhd048f)

}  // namespace hubara
